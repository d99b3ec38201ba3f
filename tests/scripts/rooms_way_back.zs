#! --scene principal
# Every room that the main room opens has a way back to it, by its button or the back key.
load-scene cocina
tap-object BotonVolver
expect-scene principal
load-scene bathroom
key Escape
expect-scene principal
load-scene habitacion
tap-object BotonVolver
expect-scene principal
load-scene realidad
key Escape
expect-scene principal
# The memory pairs' back key shows the end screen first; a second press leaves.
load-scene juegoparejas
key Escape
key Escape
expect-scene principal
# The jumper leaves half a second after the back key.
load-scene Jumpgame
key Escape
wait 1
expect-scene principal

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
load-scene juegoparejas
tap-object BotonVolver
expect-scene principal
load-scene Jumpgame
key Escape
expect-scene principal

#! --scene principal
# Leaving the bathroom early stores nothing, by the back key at every stage or by its button.
load-scene bathroom
frames 1
key Escape
expect-scene principal
load-scene bathroom
wait 1
tap-object grifo
wait 3
key Escape
expect-scene principal
expect-no-pref Suciedad
load-scene bathroom
wait 1
tap-object grifo
wait 14
down-object Esponja
move 360 560
wait 7
up
expect-field Esponja.Toalla.enabled true
# While the towel dries the creature, before it is done.
down-object Toalla
move 360 560
wait 2
key Escape
expect-scene principal
up
expect-no-pref Suciedad
expect-no-pref Enfermo
load-scene bathroom
frames 1
tap-object BotonVolver
expect-scene principal
expect-no-pref Suciedad

#! --scene principal
# The bedroom: the creature sleeps and its rest rises on its label while the room is open;
# leaving stores it, and the main room shows it.
set-pref Suenio int 40
load-scene habitacion
frames 1
expect-field criaturahabita.Durmiendo true
expect-text 40
wait 10
expect-field criaturahabita.Suenio 42
expect-text 42
expect-no-text 40
tap-object BotonVolver
expect-scene principal
expect-pref Suenio 42
frames 1
expect-field criatura.Suenio 42
# The back key does the same.
load-scene habitacion
wait 5
key Escape
expect-scene principal
expect-pref Suenio 43

#! --scene principal
# A need that is low shows in a thought bubble over the creature, with that need's tile
# icon; a tap on the bubble opens the room that cares for it, with the needs stored first.
# A well creature asks for nothing.
frames 1
expect-field PeticionCriatura.Pide
expect-field PeticionCriatura.Bocadillo.active false

set-pref Comida int 12
load-scene principal
frames 1
expect-field PeticionCriatura.Pide Comida
expect-field BtnComida.InfoBtn 12%
tap-object BocadilloPeticion
expect-scene cocina
expect-pref Comida 12

set-pref Comida int 60
set-pref Suciedad int 20
set-pref Suenio int 25
load-scene principal
frames 1
# The lowest first.
expect-field PeticionCriatura.Pide Suciedad
tap-object BocadilloPeticion
expect-scene bathroom

set-pref Suciedad int 90
load-scene principal
frames 1
expect-field PeticionCriatura.Pide Suenio
tap-object BocadilloPeticion
expect-scene habitacion

# A sad creature's bubble says how to cheer it up: petting.
set-pref Suenio int 90
set-pref Estado int 8
load-scene principal
frames 1
expect-field PeticionCriatura.Pide Estado
tap-object BocadilloPeticion
expect-scene principal
expect-text Acaríciala con el dedo para animarla

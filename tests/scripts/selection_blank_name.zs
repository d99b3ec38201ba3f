#! --scene seleccionaCriatura
# A name of nothing but spaces is refused with a hint, and the panel waits; a typed name adopts.
frames 1
wait 3
tap-object BtnAdoptar
wait 1
type-quoted "   "
tap-object BtnConfirmar
wait 1
expect-text Tu mascota necesita un nombre
expect-field interface_ini.AvisoNombre.active true
expect-scene seleccionaCriatura
expect-no-pref Nacimiento
type Pip
frames 1
expect-field interface_ini.AvisoNombre.active false
tap-object BtnConfirmar
wait 2
expect-scene principal
expect-log El nombre:

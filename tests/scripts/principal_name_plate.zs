#! --scene principal
# The name plate before the creature shows the stored name; with no name stored it is hidden.
# The age reads "Día" beside the creature's own day count. Opening the room without an
# adoption is no welcome.
frames 1
expect-field Saludo.Placa.active false
expect-field Saludo.Saludando false
expect-text Día
set-pref Nombre string Pelusa
load-scene principal
frames 1
expect-field Saludo.Nombre Pelusa
expect-field Saludo.Placa.active true
expect-text Pelusa
expect-field Saludo.Saludando false

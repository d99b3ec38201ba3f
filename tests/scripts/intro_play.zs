#! --scene Intro
# A first run: the menu shows the starting purse; Play stores it and, with no creature yet,
# opens the creature selection.
frames 1
expect-scene Intro
expect-text 5002
expect-no-pref Monedas
expect-field menuini.Loading.active false
tap-object BtnJugar
expect-scene seleccionaCriatura
expect-pref Monedas 5002
expect-pref Musica 1
expect-no-pref Nacimiento
# A returning player goes to the main room with the coins the store holds.
set-pref Nacimiento int 1700000000
set-pref Monedas int 0
load-scene Intro
frames 1
expect-text 0
tap-object BtnJugar
expect-scene principal
expect-pref Monedas 0

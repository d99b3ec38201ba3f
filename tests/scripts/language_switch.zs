#! --scene Intro --seed 1
# The options' language button: a Spanish game switched to English reads English at once,
# in the start menu and in every room after it, and back again; the choice is stored and
# holds after a restart, down to the memory pairs' end screen.
frames 2
expect-text JUGAR
tap-object BtnOpciones
frames 1
expect-text Idioma: Español
expect-no-pref Idioma
tap-object BtnIdioma
frames 1
expect-pref Idioma en
expect-field BotonIdioma.Idioma en
expect-text Language: English
expect-text Options
expect-text Delete game
expect-no-text Opciones
tap-object BtnCierraOpciones
frames 1
expect-text PLAY
expect-text Shop
expect-text Backups
load-scene principal
frames 2
expect-text Kitchen
expect-text Games
expect-no-text Cocina
load-scene cocina
frames 2
expect-text Milk
expect-text Back
load-scene Intro
frames 2
tap-object BtnOpciones
tap-object BtnIdioma
frames 1
expect-pref Idioma es
expect-text Opciones
expect-text Idioma: Español
tap-object BtnIdioma
frames 1
expect-pref Idioma en

#! restart --scene juegoparejas
frames 2
expect-text Level
# The seed deals the same faces as always: the ten pairs, in order.
tap-object Ficha1
tap-object Ficha12
tap-object Ficha2
tap-object Ficha13
tap-object Ficha3
tap-object Ficha18
tap-object Ficha4
tap-object Ficha19
tap-object Ficha5
tap-object Ficha16
tap-object Ficha6
tap-object Ficha17
tap-object Ficha7
tap-object Ficha8
tap-object Ficha9
tap-object Ficha14
tap-object Ficha10
tap-object Ficha15
tap-object Ficha11
tap-object Ficha20
wait 2
expect-text Well done!
expect-text Your coins
expect-text Play
expect-text Exit
expect-no-text Salir
expect-translated

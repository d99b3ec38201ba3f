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
# (Where a run cannot restart, as in the page, the same steps follow on in the same run.)
load-scene juegoparejas
frames 2
expect-text Level
expect-text Pairs
# Left at once: the end screen, in English.
key Escape
frames 2
expect-text Game over
expect-text Score
expect-text Your coins
expect-no-text Tus monedas
expect-translated

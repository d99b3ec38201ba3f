#! --scene Splash --seed 1 --lang en --start-utc 1800000000
# Every screen in English: the splash, the start menu and its panels, adopting and naming, the
# main room and its shop, the care rooms and the camera room (the minigames have a walk of
# their own, language_english_games.zs). A text
# drawn anywhere that the translation table does not cover fails the last line.
wait 4.5
expect-scene Intro
tap-object BtnOpciones
frames 2
tap-object BtnBorrarDatos
frames 2
tap-object BtnNoBorrar
tap-object BtnCierraOpciones
tap-object BtnCopias
frames 2
tap-object BtnCierraCopias
tap-object BtnTienda
frames 2
tap-object BtnCierraTienda
tap-object BtnJugar
wait 1
tap-object BtnAdoptar
wait 1
tap-object BtnConfirmar
frames 2
type Luna
frames 5
tap-object BtnConfirmar
wait 3
expect-scene principal
tap-object BotonTienda
frames 2
tap-object PestanaTienda2
frames 2
tap-object PestanaTienda3
frames 2
tap-object PestanaTienda1
frames 2
tap-object BotonCierraTienda
tap-object BotonJuegos
frames 2
key Escape
frames 2
tap-object BotonMedicina
wait 1
# A sick pet asks for medicine in its bubble.
set-pref Enfermo int 80
load-scene principal
wait 1
expect-text Medicine will help
tap-object BotonCompartir
wait 1
expect-scene principal
tap-object BotonCocina
wait 2
expect-scene cocina
tap-object BotonCompraLeche
frames 30
tap-object BotonVolver
wait 2
tap-object BotonBanyo
wait 2
expect-scene bathroom
frames 30
tap-object BotonVolver
wait 2
tap-object BotonHabita
wait 2
frames 30
tap-object BotonVolver
wait 2
tap-object BotonRealidad
wait 2
frames 30
key Escape
wait 2
expect-translated

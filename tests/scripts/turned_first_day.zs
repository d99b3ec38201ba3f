#! --scene Intro --seed 1 --size 1280x720 --dpi 320
# A first day on a phone held on its side: from the start menu to a named pet, a meal and a
# whole bath, every press where the turned layout draws it. In the middle of the scrub the
# phone is turned upright with the finger still on the sponge, and back: the bath goes on.
frames 1
wait 2
tap-object BtnJugar
wait 3
expect-scene seleccionaCriatura
tap-object BtnAdoptar
wait 1
type Nube
tap-object BtnConfirmar
wait 1
expect-scene principal
expect-pref Nombre Nube
tap-object BotonCocina
frames 1
expect-scene cocina
frames 1
tap-object Donuts
expect-pref Comida 88
wait 2.5
tap-object BotonVolver
frames 1
expect-scene principal
tap-object BotonBanyo
frames 1
expect-scene bathroom
wait 1
tap-object grifo
wait 14
expect-field Esponja.Esponja.enabled true
down-object Esponja
move 636 300
wait 3
turn
move 360 560
wait 2
turn
move 636 300
wait 3
expect-field Esponja.Limpio 100
up
down-object Toalla
move 636 300
frames 420
up
expect-pref Suciedad 100
tap-object BotonVolver
expect-scene principal

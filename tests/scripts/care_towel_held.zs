#! --scene seleccionaCriatura --seed 1
# A new player adopts the plain first candidate (every gene in range: a wash adds 1 sickness)
# and bathes it from the main room's button, holding the towel on for five seconds after the
# drying bar is full: one bath, one full wash.
frames 1
wait 3
tap-object BtnAdoptar
wait 1
type Nube
tap-object BtnConfirmar
wait 1
expect-scene principal
frames 1
tap-object BotonBanyo
frames 1
expect-scene bathroom
wait 1
tap-object grifo
wait 14
down-object Esponja
move 360 560
wait 7
up
expect-field Esponja.Limpio 100
down-object Toalla
move 360 560
wait 7
expect-log Lavado total
expect-pref Enfermo 1
wait 5
expect-pref Enfermo 1
up
expect-pref Suciedad 100
expect-pref Enfermo 1
key Escape
frames 1
expect-scene principal
frames 1
expect-field criatura.Enfermo 1
expect-field criatura.Suciedad 100

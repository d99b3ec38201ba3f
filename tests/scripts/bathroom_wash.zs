#! --scene principal
# The whole bath: the faucet fills the tub, the sponge scrubs until its bar is full, the towel
# dries until its bar is full while the tub drains; the creature is washed and it is stored.
# Eye size and width 0 are both out of range: the wash adds 1 + 2 sickness.
set-pref TamOjos int 0
set-pref Enfermo int 5
load-scene bathroom
frames 1
expect-log Res: 320
expect-field Esponja.scrfactor 2
expect-field Esponja.Esponja.enabled false
expect-field Esponja.Toalla.enabled false
# The faucet's closing clip plays as the room opens; then a tap opens it.
wait 1
tap-object grifo
expect-field grifo.abierto true
expect-field grifo.ConoInfo.active false
wait 14
expect-field grifo.abierto false
expect-field Esponja.Esponja.enabled true
expect-field criaturabanio.Posturas Sentado
# Let go at once: the scrub starts again from 0.
down-object Esponja
move 360 560
wait 1
up
expect-log Suelto esponja
expect-field Esponja.Limpio 0
down-object Esponja
move 360 560
wait 7
expect-field Esponja.Limpio 100
expect-field Esponja.Toalla.enabled true
up
expect-no-pref Suciedad
down-object Toalla
move 360 560
# Drying takes 400 frames of contact; the next one completes it and washes the creature.
frames 399
expect-field Esponja.Secado 100
expect-no-pref Suciedad
frames 1
expect-log Lavado total
up
expect-pref Suciedad 100
expect-pref Enfermo 8
tap-object BotonVolver
expect-scene principal
frames 1
expect-field criatura.Suciedad 100

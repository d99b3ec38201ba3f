#! --scene bathroom --seed 192
# A first bath from a fresh start, the way hands give it: the towel grabbed too early, the
# faucet, a long scrub, then the towel rubbed around the creature long after it is dry: the
# bath counts one full wash (1 sickness for a creature of even genes).
down-object Toalla
wait 0.43
up
tap-object grifo
wait 4.23
wait 2.30
wait 3.33
wait 1.28
wait 1.65
down-object Esponja
move 360 560
wait 0.68
wait 0.68
wait 0.97
wait 0.59
wait 0.49
wait 0.63
wait 0.59
wait 0.70
wait 0.32
wait 0.51
wait 0.38
wait 0.20
up
down-object Toalla
move 360 560
wait 0.26
wait 0.84
wait 1.00
wait 0.20
move 368 609
wait 0.41
wait 0.63
wait 0.90
move 383 517
wait 0.83
move 347 590
wait 0.73
wait 0.79
expect-log Lavado total
up
wait 1
expect-pref Suciedad 100
expect-pref Enfermo 1

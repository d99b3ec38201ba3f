#! --scene principal
# A finger held on the creature raises its mood two points a second, stores the even
# values, and soils it a little; letting go ends the press.
frames 1
down-object criatura
wait 1.5
expect-field criatura.Estado 63
expect-pref Estado 62
expect-field criatura.Suciedad 60
expect-field criatura.Sonando true
up
expect-field criatura.Sonando false
expect-log criatura

# A fully sick creature is not cheered up.
set-pref Enfermo int 100
load-scene principal
frames 1
down-object criatura
wait 1
up
expect-field criatura.EstadoFlo 62

# A finger on the wall turns the creature to look at it, except in the top fifth of the
# screen (above 1024 of these 1280 pixels), which belongs to the room's buttons. The look is
# read while the finger is down: letting go turns the creature back either way. (x 400 is
# bare wall, clear of the status bars, and of the bubble a sick creature asks with.)
set-pref Enfermo int 0
load-scene principal
frames 1
down 400 1030
frames 3
expect-log Pared
expect-field criatura.Rotacion (0, 1, 0, 0)
up
down 400 1018
frames 3
expect-log Pared
expect-field criatura.Rotacion (1.16635565e-05, 0.9942395, 0.10718142, -0.000108193824)
up
expect-field criatura.Rotacion (0, 1, 0, 0)

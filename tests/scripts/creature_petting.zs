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

# A press in the top fifth of the screen does nothing to the creature.
tap 100 1200
expect-log Pared

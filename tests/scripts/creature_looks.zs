#! --scene principal
# How the needs show on the creature, as a player sees them: a fresh creature looks clean and
# awake; a dirty, sick, tired one carries the dirt and the sick tint on its skin and half
# closes its eyes; petting closes them in a smile; the bath washes the dirt off.
frames 30
expect-field criatura.MatSuciedad.alpha 0
expect-field criatura.MatEnfermo.alpha 0
expect-field criatura.Parpado 0

set-pref Suciedad int 10
set-pref Enfermo int 80
set-pref Suenio int 5
load-scene principal
frames 30
expect-field criatura.Sucio 1
expect-field criatura.MatSuciedad.alpha 0.95
expect-field criatura.MatEnfermo.alpha 0.6
expect-field criatura.Sueno 1

# Petting: the eyes shut happily while the finger stays on the creature.
down-object criatura
wait 1
expect-field criatura.Acariciado true
expect-field criatura.Caricia 1
expect-field criatura.Parpado 1
up
wait 0.5
expect-field criatura.Caricia 0

# A full wash in the bathroom takes the dirt away there too.
load-scene bathroom
frames 2
expect-field criaturabanio.MatSuciedad.alpha 0.95
send criaturabanio BanioTotal
frames 1
expect-field criaturabanio.MatSuciedad.alpha 0
expect-pref Suciedad 100

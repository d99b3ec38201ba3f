#! --scene Intro --start-utc 1800000000 --clock-offset 86400
# Days away, moved by the clock offset: the creature was born four days before the clock's
# start and was last seen at age 4; the offset puts the game one day later.
set-pref Nacimiento int 1799654400
set-pref DiasVida int 4
load-scene principal
frames 1
expect-pref DiasVida 5
# One day: mood 70, cleanliness 20, fullness 50, rest as it was.
expect-field criatura.EstadoFlo 70
expect-field criatura.SuciedadF 20
expect-field criatura.ComidaF 50
expect-field criatura.SuenioF 61

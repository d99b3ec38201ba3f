#! --scene Intro --start-utc 1800000000 --clock-offset 172800
# Two days away (born four days before the clock's start, last seen at age 4).
set-pref Nacimiento int 1799654400
set-pref DiasVida int 4
load-scene principal
frames 1
expect-pref DiasVida 6
expect-field criatura.EstadoFlo 50
expect-field criatura.ComidaF 20
expect-field criatura.SuenioF 30
expect-field criatura.SuciedadF 20

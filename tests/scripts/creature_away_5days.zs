#! --scene Intro --start-utc 1800000000 --clock-offset 432000
# Five days away: recorded age 4, computed age 9. Every level applies in order and the last
# one wins; the next start finds the age recorded and lowers nothing again.
set-pref Nacimiento int 1799654400
set-pref DiasVida int 4
load-scene principal
frames 1
expect-pref DiasVida 9
expect-field criatura.EstadoFlo 10
expect-field criatura.ComidaF 20
expect-field criatura.SuenioF 10
expect-field criatura.SuciedadF 10
load-scene principal
frames 1
expect-field criatura.ComidaF 63

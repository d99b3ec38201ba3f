#! --scene principal
# Days away. Every start of a creature room records the age in days; when the age has grown
# by d days since the record, the running needs are lowered once. The script cannot move
# the birth time (it does not know the clock), so it lowers the recorded age instead: an
# age recorded d days below today's is d days away.
frames 1
expect-pref DiasVida 0

# One day: mood 70, cleanliness 20, fullness 50, rest as it was.
set-pref DiasVida int -1
load-scene principal
frames 1
expect-field criatura.EstadoFlo 70
expect-field criatura.SuciedadF 20
expect-field criatura.ComidaF 50
expect-field criatura.SuenioF 61
expect-field criatura.Comida 63
expect-pref DiasVida 0

# Only once per advance: the next start finds the age recorded.
load-scene principal
frames 1
expect-field criatura.EstadoFlo 60
expect-field criatura.ComidaF 63

# Two days.
set-pref DiasVida int -2
load-scene principal
frames 1
expect-field criatura.EstadoFlo 50
expect-field criatura.ComidaF 20
expect-field criatura.SuenioF 30
expect-field criatura.SuciedadF 20

# Three days or more: every level, the last one wins.
set-pref DiasVida int -5
load-scene principal
frames 1
expect-field criatura.EstadoFlo 10
expect-field criatura.ComidaF 20
expect-field criatura.SuenioF 10
expect-field criatura.SuciedadF 10
# The whole values follow at the next decay step.
wait 10.5
expect-field criatura.Comida 19
expect-field criatura.Suenio 9
expect-field criatura.Suciedad 9

#! --scene principal
# In the main room the needs fall only in the first second of every ten, from second 10
# on, and not at all while the creature is acting.
frames 1
wait 9.8
expect-field criatura.ComidaF 63
expect-field criatura.SuciedadF 62
expect-field criatura.SuenioF 61
expect-field criatura.EstadoFlo 60
wait 1.5
# One second of decay, or less if a meow started an action: the whole values drop by one,
# except the mood, which shows its fall only when petted.
expect-field criatura.Comida 62
expect-field criatura.Suciedad 61
expect-field criatura.Suenio 60
expect-field criatura.Estado 60
wait 8
expect-field criatura.Comida 62
expect-field criatura.Suciedad 61

# The same room again, with an action running through the first window.
load-scene principal
frames 1
wait 9.5
send criatura ActuaGato
wait 2.2
expect-log YA
expect-field criatura.ComidaF 63
expect-field criatura.Comida 63
wait 9
expect-field criatura.Comida 62

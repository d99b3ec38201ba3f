#! --scene principal
# A first visit to the main room from an empty data folder: the creature is the plain
# default one, starts at the default needs, is born now and is 0 days old, and nothing else
# is stored yet.
frames 1
expect-scene principal
expect-field criatura.Estado 60
expect-field criatura.Suenio 61
expect-field criatura.Suciedad 62
expect-field criatura.Comida 63
expect-field criatura.Enfermo 0
expect-field criatura.EstadoFlo 60
expect-field criatura.DiasVida 0
expect-field bixoprincipal.BotonesOk true
expect-pref DiasVida 0
expect-no-pref Estado
expect-no-pref Comida
expect-log ADN: no creature stored; showing the default one
expect-field criatura.ADN.Aspecto 100
expect-field criatura.Escala (4, 4, 4)
expect-field criatura.Meshgato.color (0.5, 0.5, 1, 1)
expect-text 0
# A first start stores the birth time; a second start finds the age 0 and changes nothing.
load-scene principal
frames 1
expect-pref DiasVida 0
expect-field criatura.EstadoFlo 60

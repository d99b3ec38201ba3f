#! --scene principal
# The main room from a saved game that holds only a mood: the status tiles show the
# creature's first values (every tile starts at 60%, so the stored mood is not 60), and the
# exit writes its five needs and opens the start menu a second and a half later.
set-pref Estado int 57
frames 1
expect-text 57%
expect-no-text 60%
expect-field BtnEstado.InfoBtn 57%
expect-field BtnComida.InfoBtn 63%
expect-field BtnBanyo.InfoBtn 62%
expect-field BtnSuenyo.InfoBtn 61%
expect-field interfacejuegoprin.TextoMonedasPrin 0
# Taken out of the store again: what the exit stores is the creature's own.
delete-pref Estado
tap-object BotonSalir
expect-field interfacejuegoprin.PanelOscuro.active true
wait 1
expect-scene principal
wait 0.6
expect-scene Intro
expect-pref Estado 57
expect-pref Comida 63
expect-pref Suciedad 62
expect-pref Suenio 61
expect-pref Enfermo 0

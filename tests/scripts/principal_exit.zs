#! --scene principal
# The main room from an empty saved game: the status tiles show the creature's first values,
# and the exit writes its five needs and opens the start menu a second and a half later.
frames 1
expect-text 60%
expect-field BtnEstado.InfoBtn 60%
expect-field BtnComida.InfoBtn 63%
expect-field BtnBanyo.InfoBtn 62%
expect-field BtnSuenyo.InfoBtn 61%
expect-field interfacejuegoprin.TextoMonedasPrin 0
expect-no-pref Estado
tap-object BotonSalir
expect-field interfacejuegoprin.PanelOscuro.active true
wait 1
expect-scene principal
wait 0.6
expect-scene Intro
expect-pref Estado 60
expect-pref Comida 63
expect-pref Suciedad 62
expect-pref Suenio 61
expect-pref Enfermo 0

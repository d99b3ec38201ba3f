#! --scene seleccionaCriatura
# A new player browses the candidates across the wrap both ways, names the default one
# and adopts it; the main room opens with that creature.
frames 1
expect-text Elige tu mascota
expect-field animabixo.Bixoactual 0
expect-field Gatito.ADN.Boca 1
tap-object BtnAtras
expect-field animabixo.Bixoactual 99
expect-field animabixo.Info 100 / 100
# Pushed back to z 2 on the release frame, and already one step on its way forward.
expect-field animabixo.Posicion (0, 1, 1.9)
tap-object BtnAdelante
expect-field animabixo.Bixoactual 0
expect-field animabixo.Info 1 / 100
tap-object BtnAdelante
expect-field animabixo.Bixoactual 1
tap-object BtnAtras
expect-field animabixo.Bixoactual 0
wait 3
expect-field animabixo.Meshgato.mesh CuerpoBola
expect-field animabixo.Escala (4, 4, 4)
# The naming panel slides in from the right.
expect-field interface_ini.PanelNombre.position (507, 260, 0)
tap-object BtnAdoptar
wait 1
expect-field interface_ini.PanelNombre.position (0, 260, 0)
expect-text Escribe su nombre
type Mi gatito ñ
expect-text Mi gatito ñ
tap-object BtnConfirmar
expect-field animabixo.Despega true
expect-no-pref Nacimiento
wait 1
expect-scene principal
expect-log ColorPiel: RGBA(0.500, 0.500, 1.000, 1.000)
expect-log El nombre: Mi gatito ñ
expect-log Nacimiento:
expect-pref Nombre Mi gatito ñ
expect-pref ColorOjo RGBA(0.000, 0.000, 1.000, 1.000)
expect-pref ColorPiel RGBA(0.500, 0.500, 1.000, 1.000)
expect-pref ColorPielr 0.5
expect-pref ColorPielg 0.5
expect-pref ColorPielb 1
expect-pref ColorPiela 1
expect-pref SepOjos 0
expect-pref TamOjos 95
expect-pref Aspecto 100
expect-pref Forma 0
expect-pref Piel 0
expect-pref Boca 1
expect-no-pref Monedas
# The main room's ad presenter switches adverts on when nothing said otherwise.
expect-pref MuestraPubli 1
expect-field criatura.ADN.Nombre Mi gatito ñ

#! --scene seleccionaCriatura
# Cancel stores nothing; the special creature name then gives the coins and no adverts.
frames 1
tap-object BtnAdelante
tap-object BtnAdoptar
wait 1
type 90618273
tap-object BtnCancelar
wait 1
expect-field interface_ini.PanelNombre.position (507, 260, 0)
expect-field interface_ini.Oks false
expect-field animabixo.Despega false
expect-scene seleccionaCriatura
expect-no-pref Nacimiento
expect-no-pref Nombre
tap-object BtnAdoptar
wait 1
tap-object BtnConfirmar
wait 1
expect-scene principal
expect-pref Nombre 90618273
expect-pref Monedas 160000
expect-pref MuestraPubli 0

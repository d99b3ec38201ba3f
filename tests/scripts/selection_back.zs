#! --scene seleccionaCriatura
# The back key leaves for the start menu even while the naming panel is shown; nothing is
# stored.
frames 1
expect-field interface_ini.Oks true
tap-object BtnAdoptar
wait 1
expect-field interface_ini.PanelNombre.position (0, 260, 0)
type Rex
key Escape
expect-scene Intro
expect-no-pref Nacimiento
expect-no-pref Nombre

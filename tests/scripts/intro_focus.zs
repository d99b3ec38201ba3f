#! --scene Intro
# Keyboard and game-controller focus: the named buttons move the highlight round the start
# menu's buttons and click the highlighted one; the options panel has a group of its own.
frames 1
expect-field Canvas.selectedButton BtnJugar
button NextButton
expect-field Canvas.selectedButton BtnOpciones
button SelectButton
expect-log ButtonToggle:PRESS
expect-field menuini.PanelOpciones.active true
frames 1
expect-field PanelOpciones.selectedButton Music
wait 0.2
button SelectButton
expect-field menuini.Music false
expect-pref Musica 0
# A second select within 0.1 s of the first clicks nothing.
button SelectButton
expect-log m_buttonPress
expect-field menuini.Music false
# The main menu's group is under the open panel: its select leaves the panel's buttons alone.
expect-field Canvas.selectedButton BtnOpciones
expect-field menuini.PanelTienda.active false
button NextButton
button NextButton
button NextButton
expect-field PanelOpciones.selectedButton BtnSonido
wait 0.2
button SelectButton
expect-pref AudioVolume 0
# Back past the first button wraps to the last one: close.
button PrevButton
button PrevButton
button PrevButton
button PrevButton
expect-field PanelOpciones.selectedButton BtnCierraOpciones
wait 0.2
button SelectButton
expect-field menuini.PanelOpciones.active false
# The main menu's select works again once the panel is closed.
wait 0.2
button NextButton
expect-field Canvas.selectedButton BtnTienda
button SelectButton
expect-field menuini.PanelTienda.active true

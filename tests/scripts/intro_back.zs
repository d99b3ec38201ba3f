#! --scene Intro
# The back key closes the open panel, one press each, and quits when none is open.
frames 1
tap-object BtnTienda
expect-field menuini.PanelTienda.active true
expect-field menuini.PanelOscuro.active true
# With the shop open the dimmer covers the options button: a tap there reaches nothing
# below, so the options open by message, over the shop.
tap-object BtnOpciones
expect-field menuini.PanelOpciones.active false
call menuini.BtnOpciones
expect-field menuini.PanelOpciones.active true
key Escape
expect-field menuini.PanelOpciones.active false
expect-field menuini.PanelTienda.active true
key Escape
expect-field menuini.PanelTienda.active false
expect-field menuini.PanelOscuro.active false
expect-scene Intro
# No panel is open: the back key quits the game, which ends the run cleanly.
key Escape

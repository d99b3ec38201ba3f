#! --scene principal
# The main room's buttons: the minigames panel and the shop open over the dimmer and the
# back key closes them without leaving; the room buttons open their rooms.
frames 1
tap-object BotonJuegos
expect-field interfacejuegoprin.PanelJuegos.active true
expect-field interfacejuegoprin.PanelOscuro.active true
key Escape
expect-field interfacejuegoprin.PanelJuegos.active false
expect-field interfacejuegoprin.PanelOscuro.active false
tap-object BotonTienda
expect-field interfacejuegoprin.PanelTienda.active true
expect-text 20000
tap-object BotonCierraTienda
expect-field interfacejuegoprin.PanelTienda.active false
wait 2
expect-scene principal

tap-object BotonCocina
expect-scene cocina

load-scene principal
frames 1
tap-object BotonJuegos
tap-object BotonJuegoJump
expect-scene Jumpgame

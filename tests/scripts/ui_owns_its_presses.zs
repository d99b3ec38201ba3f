#! --scene principal
# A press that goes down on a button or an open panel belongs to the UI: the creature, its
# toy chest and the floor behind do not see it.
frames 1
expect-field criatura.Estado 60
expect-field criatura.SuciedadF 62

# The shop is open: a finger held over the creature does not pet it.
tap-object BotonTienda
expect-field interfacejuegoprin.PanelTienda.active true
down-object criatura
wait 1.5
expect-field criatura.Estado 60
expect-field criatura.EstadoFlo 60
expect-field criatura.SuciedadF 62
expect-field criatura.Sonando false
up
expect-no-pref Estado
# Nor does a tap over the chest open it.
tap-object Baul
expect-field criatura.AbriendoBaul false
expect-field criatura.AnguloTapa 350
key Escape
expect-field interfacejuegoprin.PanelTienda.active false

# A finger held on a bottom button does not turn the creature towards the floor behind it.
down-object BotonJuegos
frames 10
expect-field criatura.Rotacion (0, 1, 0, -4.371139e-08)
up
expect-field interfacejuegoprin.PanelJuegos.active true
key Escape
expect-field interfacejuegoprin.PanelJuegos.active false

# With every panel closed the same presses reach the room again.
down-object criatura
wait 1.5
expect-field criatura.Estado 63
up
tap-object Baul
expect-field criatura.AbriendoBaul true

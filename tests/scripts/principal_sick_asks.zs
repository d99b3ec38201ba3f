#! --scene principal
# A sick creature shows it on its health tile (the sickness's other side) and asks for
# medicine first: its bubble says medicine helps. With none in stock a tap on the bubble
# opens the shop on its care tab, where it is bought; with a dose, the tap gives it.
set-pref Enfermo int 80
set-pref Comida int 5
set-pref Monedas int 500
frames 1
expect-field BtnSalud.InfoBtn 20%
expect-field PeticionCriatura.Pide Enfermo
expect-field PeticionCriatura.Texto La medicina le ayuda
expect-text La medicina le ayuda
tap-object BocadilloPeticion
expect-field interfacejuegoprin.PanelTienda.active true
frames 1
expect-field marcastienda.Elegida 3
tap-object ComprarMedicina
expect-pref Medicina 1
tap-object BotonCierraTienda
tap-object BocadilloPeticion
expect-pref Medicina 0
expect-pref Enfermo 30
expect-field BtnSalud.InfoBtn 70%
# Well enough now: the food it is short of comes next.
frames 1
expect-field PeticionCriatura.Pide Comida

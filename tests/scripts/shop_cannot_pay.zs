#! --scene principal
# A price the purse cannot pay is greyed, and a tap on it says how many coins are missing;
# the tab open is the one drawn as chosen.
set-pref Monedas int 1500
frames 1
tap-object BotonTienda
frames 1
expect-field marcastienda.Elegida 1
tap-object PestanaTienda2
frames 1
expect-field marcastienda.Elegida 2
expect-field marcastienda.Precios.grises Fondo1Comprar, Fondo2Comprar, Fondo3Comprar, Fondo4Comprar, Prop1Comprar, Prop2Comprar, Prop3Comprar, Prop4Comprar
tap-object Prop1Comprar
expect-pref Monedas 1500
expect-no-pref Props
expect-text Te faltan 500 monedas
wait 3.1
expect-no-text Te faltan 500 monedas
# One coin short reads as one.
set-pref Monedas int 1999
tap-object Prop1Comprar
expect-text Te falta 1 moneda
# Enough: not greyed, bought, and the prop is in the room at once.
set-pref Monedas int 2000
frames 1
expect-field marcastienda.Precios.grises Fondo1Comprar, Fondo2Comprar, Fondo3Comprar, Fondo4Comprar
tap-object Prop1Comprar
expect-pref Monedas 0
expect-field interfacejuegoprin.Props.active PropPelota

#! --scene principal
# Props cost 2000 and are owned for good: bought with exactly 2000 and put in the room at
# once, taken away and shown again, never sold twice, refused one coin short.
set-pref Monedas int 2000
frames 1
tap-object BotonTienda
tap-object PestanaTienda2
expect-field interfacejuegoprin.PropsTiendaText 2000, 2000, 2000, 2000
tap-object Prop3Comprar
expect-pref Monedas 0
expect-pref Props 4
expect-field interfacejuegoprin.PropsTiendaText 2000, 2000, Ok, 2000
expect-pref PropActual 3
expect-field interfacejuegoprin.Props.active PropLampara
frames 1
expect-field marcastienda.MarcasProps.active 3

tap-object Prop3
expect-pref PropActual 0
expect-field interfacejuegoprin.Props.active
tap-object Prop3
expect-pref PropActual 3
expect-field interfacejuegoprin.Props.active PropLampara
tap-object Prop3
expect-pref PropActual 0

set-pref Monedas int 5000
tap-object Prop3Comprar
expect-pref Monedas 5000
set-pref Monedas int 1999
tap-object Prop1Comprar
expect-pref Monedas 1999
expect-pref Props 4
# Not owned: cannot be shown.
tap-object Prop1
expect-pref PropActual 0

# Buying a second one adds its bit to the set.
set-pref Monedas int 2000
tap-object Prop1Comprar
expect-pref Props 5
expect-field interfacejuegoprin.PropsTiendaText Ok, 2000, Ok, 2000

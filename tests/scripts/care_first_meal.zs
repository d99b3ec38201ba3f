#! --scene seleccionaCriatura --seed 1
# A new player adopts the first candidate, stays in the main room a while (the needs fall), then
# goes to the kitchen by the main room's button and feeds it: the kitchen starts from what the
# pet feels, and the meal raises fullness and mood. The potion bought in the shop is what the
# kitchen opened next shows.
frames 1
wait 3
tap-object BtnAdoptar
wait 1
type Nube
tap-object BtnConfirmar
wait 1
expect-scene principal
expect-pref Estado 60
expect-pref Comida 63
frames 1
expect-field criatura.Comida 63
# The first decay window, from the tenth second.
wait 11
expect-field criatura.Comida 62
tap-object BotonCocina
frames 1
expect-scene cocina
frames 1
expect-field Interface.ComidaInfo 62
expect-field criaturacocina.Estado 60
tap-object Donuts
expect-pref Comida 87
expect-pref Estado 67
wait 2.5
tap-object BotonVolver
frames 1
expect-scene principal
frames 1
expect-field criatura.Comida 87
expect-field criatura.Estado 67

# The potion, then the kitchen straight away.
set-pref Monedas int 1000
tap-object BotonTienda
tap-object PestanaTienda3
tap-object ComprarPocion
expect-pref Monedas 600
tap-object BotonCierraTienda
tap-object BotonCocina
frames 1
expect-scene cocina
frames 1
expect-field Interface.ComidaInfo 100
expect-field criaturacocina.Estado 100
expect-pref Suciedad 100
expect-pref Suenio 100

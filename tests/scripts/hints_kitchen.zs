#! --scene principal
# A new player's first kitchen with 120 coins: every price the purse cannot pay is greyed, and
# a tap on one says how many coins are missing; a card says how to feed the pet and what the
# apple's number is, and rings the food in the middle. Throwing a food is the step it asks
# for: the hint is stored and never shows again, in this run or the next.
set-pref Monedas int 120
set-pref Comida int 30
load-scene cocina
frames 10
expect-text Toca la comida del centro para lanzársela
expect-text El número de la manzana: lo llena que está.
expect-field Interface.Grises Galletas Crema Donuts Cake Burguer Sandwich
expect-no-pref PistaCocina
# A tap on a greyed price: refused, and by how much.
tap-object BotonCompraCake
expect-log No hay monedas
expect-text Te faltan 230 monedas para Pastel
expect-pref Monedas 120
# The hint is not in the way of buying: milk is paid, and now it is greyed too.
tap-object BotonCompraLeche
expect-pref Monedas 20
expect-field Interface.Grises Leche Galletas Crema Donuts Cake Burguer Sandwich
expect-text Toca la comida del centro para lanzársela
wait 3.2
expect-no-text Te faltan
# A second tap before the first has been read: the refusal says it again.
tap-object BotonCompraLeche
frames 5
tap-object BotonCompraLeche
expect-text Te faltan 80 monedas para Leche
# The doughnut sits in the middle: thrown, the hint has been followed.
tap-object Donuts
expect-field Donuts.Mueve 1
expect-pref PistaCocina 1
expect-no-text Toca la comida del centro
wait 3
tap-object BotonVolver
expect-scene principal
load-scene cocina
frames 10
expect-no-text Toca la comida del centro
#! restart --scene cocina
frames 10
expect-pref PistaCocina 1
expect-no-text Toca la comida del centro
expect-field Interface.Grises Leche Galletas Crema Donuts Cake Burguer Sandwich

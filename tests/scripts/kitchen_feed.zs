#! --scene principal
# The kitchen: buy each food once with the coins it costs, scroll each food to the middle of
# the tray and throw it to the creature until it is full; the store and the main room show it.
# A starving, miserable pet.
set-pref Monedas int 2250
set-pref Comida int 0
set-pref Estado int 0
load-scene cocina
frames 1
expect-field Interface.MonedasInfo 2250
expect-field Interface.ComidaInfo 0
# A first visit finds one free unit of every food.
expect-pref Leche 1
expect-pref Sandwich 1
tap-object BotonCompraLeche
tap-object BotonCompraGalletas
tap-object BotonCompraCrema
tap-object BotonCompraDonuts
tap-object BotonCompraCake
tap-object BotonCompraBurguer
tap-object BotonCompraSandw
expect-pref Monedas 0
expect-field Interface.MonedasInfo 0
expect-pref Leche 2
expect-pref Galletas 2
expect-pref Crema 2
expect-pref Donuts 2
expect-pref Cake 2
expect-pref Burguer 2
expect-pref Sandwich 2
# With no coins left, a purchase changes nothing and says so.
tap-object BotonCompraLeche
expect-log No hay monedas
expect-pref Monedas 0
expect-pref Leche 2
# The tray shows the bought stock at its next refresh.
wait 6
expect-field Donuts.Info 2
# The doughnut starts in the middle: thrown, it flies, the creature chews, the stock drops.
expect-field Donuts.EnMedio true
tap-object Donuts
expect-log Nombre:....Donuts , cantidad:....25
expect-pref Donuts 1
expect-pref Estado 7
# Stored with the bite itself: closing the game now would keep the meal.
expect-pref Comida 25
expect-field Donuts.Mueve 1
wait 2.5
expect-field Donuts.Mueve 0
# A drag along the bottom of the screen scrolls the tray one food to the right each time.
down 240 40
move 260 40
move 480 40
move 480 40
up
expect-field Crema.EnMedio true
expect-field Donuts.EnMedio false
tap-object Crema
expect-log cantidad:....55
wait 2.5
down 240 40
move 260 40
move 480 40
move 480 40
up
tap-object Galletas
expect-log cantidad:....75
wait 2.5
down 240 40
move 260 40
move 480 40
move 480 40
up
tap-object Leche
expect-log cantidad:....85
wait 2.5
# Back to the left, four foods along, to the cake.
down 600 40
move 580 40
move 0 40
move 0 40
up
down 600 40
move 580 40
move 240 40
move 240 40
up
expect-field Cake.EnMedio true
tap-object Cake
expect-log cantidad:....100
expect-field Interface.ComidaInfo.vibra true
wait 2.5
# Full: the burger is refused with a sound and its stock stays.
down 480 40
move 460 40
move 240 40
move 240 40
up
expect-field Burguer.EnMedio true
tap-object Burguer
expect-pref Burguer 2
expect-field Burguer.Mueve 0
expect-pref Estado 17
expect-pref Leche 1
expect-pref Galletas 1
expect-pref Crema 1
expect-pref Cake 1
expect-pref Sandwich 2
# Leaving stores the fullness; the main room's creature shows the kitchen's.
tap-object BotonVolver
expect-scene principal
expect-pref Comida 100
frames 1
expect-field criatura.Comida 100
expect-field criatura.Estado 17

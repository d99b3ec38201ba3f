#! --scene principal
# Three quick taps on the doughnut while it flies to the mouth: one tap, one food, one flight.
set-pref Donuts int 3
set-pref Comida int 10
tap-object BotonCocina
frames 1
expect-scene cocina
frames 1
tap-object Donuts
expect-field Donuts.Mueve 1
expect-pref Donuts 2
expect-pref Comida 35
tap-object Donuts
frames 5
tap-object Donuts
frames 5
tap-object Donuts
expect-pref Donuts 2
expect-pref Comida 35
wait 2.5
expect-field Donuts.Mueve 0
# Back on the tray, the next tap throws the next one.
tap-object Donuts
expect-pref Donuts 1
expect-pref Comida 60

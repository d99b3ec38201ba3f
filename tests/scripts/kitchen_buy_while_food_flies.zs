#! --scene principal --seed 179
# A doughnut thrown, another bought while it flies, and the flying one tapped again: the tap
# does not eat a second doughnut before the first has landed.
set-pref Monedas int 5002
frames 1
tap-object BotonCocina
expect-scene cocina
frames 1
expect-pref Donuts 1
tap-object Donuts
expect-field Donuts.Mueve 1
expect-pref Donuts 0
tap-object BotonCompraDonuts
expect-pref Donuts 1
tap-object Donuts
expect-pref Donuts 1
wait 2.5
expect-field Donuts.Mueve 0
expect-pref Donuts 1

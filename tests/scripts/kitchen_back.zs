#! --scene principal
# The back key leaves the kitchen like its exit button, writing the fullness; a fullness
# that was never stored is a new creature's, 63, and is written back.
load-scene cocina
frames 1
expect-field Interface.ComidaInfo 63
key Escape
expect-scene principal
expect-pref Comida 63
set-pref Comida int 90
load-scene cocina
frames 1
tap-object Donuts
expect-pref Comida 100
# With the food still in the air.
expect-field Donuts.Mueve 1
key Escape
expect-scene principal
expect-pref Comida 100

#! --scene principal --seed 115
# A pet that has only ever lived in the main room: after its first decay step there, the
# kitchen's button opens the kitchen on the fullness the main room showed, not on an empty store.
wait 10.96
expect-field criatura.Comida 62
tap-object BotonCocina
expect-scene cocina
expect-field Interface.Comida 62
frames 1
expect-field Interface.Comida 62

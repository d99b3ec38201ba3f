#! --scene juegoparejas --seed 1 --lang en --start-utc 1800000000
# Both minigames in English to their end screens: memory pairs won (the seed deals the same
# faces every time), then a jumper's run to its fall. A text drawn anywhere that the
# translation table does not cover fails the last line.
frames 2
tap-object BtnPausa
wait 0.5
tap-object BtnSeguir
wait 0.5
tap-object Ficha1
tap-object Ficha12
tap-object Ficha2
tap-object Ficha13
tap-object Ficha3
tap-object Ficha18
tap-object Ficha4
tap-object Ficha19
tap-object Ficha5
tap-object Ficha16
tap-object Ficha6
tap-object Ficha17
tap-object Ficha7
tap-object Ficha8
tap-object Ficha9
tap-object Ficha14
tap-object Ficha10
tap-object Ficha15
tap-object Ficha11
tap-object Ficha20
wait 2
expect-text Well done!
expect-text Score
expect-text Best
expect-text Coins
expect-text Your coins
expect-text New best!
load-scene Jumpgame
frames 2
expect-text Best 0
tap-object BtnPlay
wait 8
# A run that ends where it stands (the creature still bounces on the meadow).
call GameControl.GameOver
frames 3
expect-field GameControl.gameState gameover
expect-text You fell!
expect-text Your coins
expect-text Again
expect-translated

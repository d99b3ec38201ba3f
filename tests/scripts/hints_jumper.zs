#! --scene Jumpgame --seed 1
# A new player's first jump game: the card says how to steer (tilt, or hold a side of the
# screen; the arrow keys on a computer) before Play and through the first moments of play,
# until the player has steered for a moment. Then it is stored and never shows again, in this
# run or the next.
frames 10
expect-text Para moverte, inclina el móvil o mantén pulsado un lado de la pantalla.
expect-no-pref PistaSaltos
# A tap on the sky before Play is no steering: the card stays.
tap 600 700
frames 30
tap-object BtnPlay
wait 1
expect-field Control.gameState playing
expect-text Para moverte
# Short holds on either side, with pauses between: a second and a half of steering in all.
down 100 300
wait 0.5
up
wait 0.4
down 640 250
wait 0.6
up
expect-field PistaSaltos.Vista false
expect-no-pref PistaSaltos
# A tilt of the phone is steering too.
tilt -0.35 0 -0.9
wait 0.5
tilt 0 0 -1
expect-field PistaSaltos.Vista true
expect-pref PistaSaltos 1
expect-no-text Para moverte
load-scene Jumpgame
frames 10
expect-no-text Para moverte
#! restart
frames 10
expect-pref PistaSaltos 1
expect-no-text Para moverte

#! --scene juegoparejas --lang en
# Hints a player taps away, in English: gone at once and not back after the game is closed;
# a room whose hint was not tapped away still shows its own.
frames 10
expect-text Find the pairs: tap two tiles; if they match, they stay face up.
expect-text (tap here to hide this)
tap-object PistaParejasTarjeta
expect-no-text Find the pairs
expect-pref PistaParejas 1
expect-field gamemanager.Aciertos 0
# The others are still to come.
load-scene cocina
frames 10
expect-text Tap the food in the middle to throw it
tap-object PistaCocinaTarjeta
expect-pref PistaCocina 1
expect-no-text Tap the food in the middle
#! restart --scene juegoparejas
frames 10
expect-no-text Find the pairs
load-scene cocina
frames 10
expect-no-text Tap the food in the middle
load-scene bathroom
frames 10
expect-text To bathe your pet, tap the faucet and fill the tub

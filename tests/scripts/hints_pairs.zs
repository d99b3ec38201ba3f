#! --scene juegoparejas --seed 1
# A new player's first memory game: the card along the bottom says the goal; a mismatch
# leaves it there, the first pair found is the goal understood. Stored then, it never shows
# again, in this run or the next.
frames 10
expect-text Busca las parejas: toca dos fichas; si son iguales, se quedan boca arriba.
expect-no-pref PistaParejas
# Two tiles that differ (seed 1 deals Cara8 and Cara6 to the first two).
tap-object Ficha1
frames 20
tap-object Ficha2
wait 2
expect-field gamemanager.Aciertos 0
expect-text Busca las parejas
tap-object Ficha1
frames 7
tap-object Ficha12
expect-field gamemanager.Aciertos 1
expect-pref PistaParejas 1
expect-no-text Busca las parejas
load-scene juegoparejas
frames 10
expect-no-text Busca las parejas
#! restart
frames 10
expect-pref PistaParejas 1
expect-no-text Busca las parejas

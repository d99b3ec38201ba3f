#! --scene juegoparejas --seed 1
# A mismatch stays face up for 1.5 s and turns back by itself at no cost; a tap during the
# wait turns it back at once for one point and starts a new attempt; taps on the baize, on
# the first tile again or on a found pair change nothing. (Deal: tiles 1 and 12 are a pair,
# 2 and 13, 3 and 18.)
frames 1
expect-field gamemanager.Reparto (Cara8, Cara6, Cara10, Cara2, Cara4, Cara7, Cara3, Cara3, Cara1, Cara9, Cara5, Cara8, Cara6, Cara1, Cara9, Cara4, Cara7, Cara10, Cara2, Cara5)
tap-object Ficha1
tap-object Ficha2
expect-log No Pareja
expect-field gamemanager.Fallo true
expect-field gamemanager.Tiradas 1
wait 1.4
expect-field gamemanager.Fallo true
expect-field Ficha1.Girado true
expect-field Ficha2.Girado true
wait 0.2
expect-field gamemanager.Fallo false
expect-field gamemanager.Cuenta 0
expect-field Ficha1.Girado false
expect-field Ficha2.Girado false
expect-field gamemanager.PuntosPartida 0
# Turned back, the tiles rest face down again and rock.
wait 1
expect-field Ficha1.Girando false

# A pair, then a mismatch cut short by a tap on a third tile: one point off, and that tile
# starts the next attempt.
tap-object Ficha1
tap-object Ficha12
expect-field gamemanager.PuntosPartida 10
tap-object Ficha2
tap-object Ficha3
expect-field gamemanager.Fallo true
tap-object Ficha13
expect-log Fallo
expect-field gamemanager.Fallo false
expect-field gamemanager.PuntosPartida 9
expect-field gamemanager.Ficha1 Ficha13
expect-field gamemanager.Cuenta 1
expect-field Ficha2.Girado false
expect-field Ficha13.Girado true
# The same tile again is no pair with itself.
tap-object Ficha13
expect-field gamemanager.Cuenta 1
expect-field gamemanager.Tiradas 3
expect-field gamemanager.Aciertos 1
# The baize between the tiles takes the tap and nothing changes.
tap 20 700
expect-field gamemanager.Cuenta 1
expect-field gamemanager.Ficha1 Ficha13
# The second tile of the pair.
tap-object Ficha2
expect-log Pareja
expect-field gamemanager.Aciertos 2
expect-field gamemanager.PuntosPartida 19
# A found pair's tiles stay found.
tap-object Ficha12
tap-object Ficha1
expect-field gamemanager.Aciertos 2
expect-field Ficha1.Girado true
expect-field Ficha1.Bloqueada true

# Leaving pays the 19 points; "Play" on the end screen deals a fresh game half a second later.
key Escape
expect-pref Monedas 19
expect-field gamemanager.BotonJuega 360 520
tap 360 520
expect-scene juegoparejas
wait 0.6
expect-scene juegoparejas
expect-field gamemanager.Saliendo false
expect-field gamemanager.PuntosPartida 0
expect-field gamemanager.Aciertos 0
expect-pref Monedas 19

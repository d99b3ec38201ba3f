#! --scene juegoparejas --seed 1
# Memory pairs from a first run, played by someone who knows where the faces lie: the seed
# deals the same faces every time, and the deal is read back before it is played. A win adds
# the time bonus, raises the level, stores the score and the best and pays it into the purse at once; "Exit"
# pays nothing more; a second game won and left with the back key pays its score once.
frames 1
expect-text Nivel
expect-text 0/10
expect-field gamemanager.CaraFicha 10
expect-field gamemanager.Reparto (Cara8, Cara6, Cara10, Cara2, Cara4, Cara7, Cara3, Cara3, Cara1, Cara9, Cara5, Cara8, Cara6, Cara1, Cara9, Cara4, Cara7, Cara10, Cara2, Cara5)
tap-object Ficha1
expect-field Ficha1.Girado true
tap-object Ficha12
expect-log Pareja
expect-field Ficha1.Bloqueada true
expect-field Ficha12.Bloqueada true
expect-field gamemanager.PuntosPartida 10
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
expect-field gamemanager.Aciertos 9
expect-text 9/10
expect-field gamemanager.PuntosPartida 90
expect-no-pref Nivel
# The last pair after 42.7 s: a bonus of 180 - 42 = 137 on top of the 100 for the pairs.
wait 41.8
tap-object Ficha11
tap-object Ficha20
expect-field gamemanager.Aciertos 10
expect-field gamemanager.Tiradas 10
expect-field gamemanager.PuntosPartida 237
expect-pref Nivel 1
expect-pref puntos 237
expect-pref Monedas 237
expect-field Ficha5.Final true
# The end screen: the score, the best (this one, the first), the coins paid and the purse,
# "Play" and "Exit" (in Spanish); "Exit" goes back to the room, paid once.
frames 1
expect-text ¡Bien hecho!
expect-text Puntos
expect-text 237
expect-text ¡Nuevo récord!
expect-pref MejorParejas 237
expect-text +237
expect-text Tus monedas
expect-field gamemanager.MonederoFinal 237
expect-text Jugar
expect-text Salir
expect-field gamemanager.BotonSal 360 380
tap 360 380
frames 1
expect-scene principal
expect-pref Monedas 237

# The next game still shows level 1 (the first win stored 1); its deal follows on from the
# same seed.
load-scene juegoparejas
frames 1
expect-text Nivel
expect-field gamemanager.Level 1
expect-field gamemanager.Puntos 237
expect-field gamemanager.MejorPartida 237
expect-field gamemanager.Reparto (Cara2, Cara5, Cara3, Cara4, Cara7, Cara10, Cara5, Cara9, Cara8, Cara8, Cara9, Cara2, Cara1, Cara6, Cara10, Cara1, Cara4, Cara3, Cara6, Cara7)
tap-object Ficha1
tap-object Ficha12
tap-object Ficha2
tap-object Ficha7
tap-object Ficha3
tap-object Ficha18
tap-object Ficha4
tap-object Ficha17
tap-object Ficha5
tap-object Ficha20
tap-object Ficha6
tap-object Ficha15
tap-object Ficha8
tap-object Ficha11
tap-object Ficha9
tap-object Ficha10
tap-object Ficha13
tap-object Ficha16
tap-object Ficha14
tap-object Ficha19
expect-field gamemanager.Aciertos 10
expect-field gamemanager.PuntosPartida 279
expect-pref Nivel 2
expect-pref puntos 516
expect-pref MejorParejas 279
# Taps after the win count nothing: the tiles are flying away.
tap-object Ficha1
expect-field gamemanager.Aciertos 10
expect-field gamemanager.PuntosPartida 279
# The back key keeps the end screen and pays nothing more (the win is paid); a second press leaves.
key Escape
expect-log Saliendo...
expect-pref Monedas 516
frames 1
expect-text +279
call gamemanager.Salir
expect-pref Monedas 516
key Escape
frames 1
expect-scene principal
expect-pref Monedas 516
expect-pref Nivel 2

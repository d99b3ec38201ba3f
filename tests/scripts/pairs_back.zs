#! --scene juegoparejas --seed 1
# The back key in the middle of a game pays its score into the purse once and shows the end
# screen; "Exit" then goes back to the room. The player's creature lies below the tiles,
# dressed from its stored genome, and blinks on the first frames.
set-pref Monedas int 100
set-pref ColorOjo string RGBA(0.200, 0.600, 0.300, 1.000)
set-pref ColorPielr float 1
set-pref ColorPielg float 0.5
set-pref ColorPielb float 0.25
set-pref ColorPiela float 1
set-pref SepOjos int 2
set-pref TamOjos int 50
set-pref Aspecto int 120
set-pref Forma int 1
set-pref Piel int 3
set-pref Boca int 2
load-scene juegoparejas
frames 1
expect-log SEPOJOS: 2
expect-log Aspecto num: 1
expect-field animabixojuego.Cuerpo CuerpoPera
expect-field animabixojuego.OjoDer.color (0.2, 0.6, 0.3, 1)
expect-field animabixojuego.AletaDer.color (1, 0.5, 0.25, 1)
# Half-size eyes, set 0.002 further apart; the body 1.2 times as wide.
expect-field animabixojuego.OjoDer.escala (0.5, 0.5, 0.5)
expect-field animabixojuego.Cerrados true
frames 10
expect-field animabixojuego.Cerrados false

expect-field gamemanager.Reparto (Cara1, Cara7, Cara10, Cara10, Cara4, Cara8, Cara9, Cara9, Cara7, Cara5, Cara5, Cara1, Cara3, Cara4, Cara6, Cara2, Cara2, Cara6, Cara8, Cara3)
tap-object Ficha1
tap-object Ficha12
tap-object Ficha3
tap-object Ficha4
expect-field gamemanager.PuntosPartida 20
key Escape
expect-log Saliendo...
expect-field gamemanager.Saliendo true
expect-pref Monedas 120
expect-field Ficha7.Final true
# The end screen in place of the display: this game's score, the coins it paid, the purse.
expect-text Fin de la partida
expect-no-text Nivel
expect-text +20
expect-field gamemanager.MonedasGanadas 20
expect-field gamemanager.MonederoFinal 120
# Leaving again through the game's own call pays nothing more.
call gamemanager.Salir
expect-pref Monedas 120
# A tile tapped while leaving starts no attempt.
tap-object Ficha2
expect-field gamemanager.Ficha1 Ficha3
expect-field gamemanager.Cuenta 0
expect-field gamemanager.Tiradas 2
# "Exit" on the end screen.
expect-field gamemanager.BotonSal 360 380
tap 360 380
frames 1
expect-scene principal
expect-pref Monedas 120
expect-no-pref puntos

#! --scene juegoparejas --seed 1
# The pause menu over the pairs: the "II" button or "PauseGame" stops the game where it is
# (the clock, the wait before a mismatch turns back, the taps on the tiles) and the back key
# resumes it without leaving or paying; the mismatch then turns back after what was left of
# its 1.5 s. "Otra vez" deals a fresh game, paying nothing; "Salir" leaves for the room,
# paying the game's score once, as the back key does.
set-pref Monedas int 100
frames 1
expect-field gamemanager.Reparto (Cara8, Cara6, Cara10, Cara2, Cara4, Cara7, Cara3, Cara3, Cara1, Cara9, Cara5, Cara8, Cara6, Cara1, Cara9, Cara4, Cara7, Cara10, Cara2, Cara5)
expect-field gamemanager.Pausado false
tap-object Ficha1
tap-object Ficha12
expect-field gamemanager.PuntosPartida 10

# "Otra vez": the fade, then a fresh deal; the abandoned game pays nothing.
tap-object BtnPausa
expect-field gamemanager.Pausado true
# The panel slides in on the real clock.
wait 0.5
tap-object BtnOtraVez
expect-log onCommandRestart
expect-field GameMenu.timeScale 1
wait 0.5
expect-scene juegoparejas
expect-field gamemanager.Pausado false
expect-field gamemanager.PuntosPartida 0
expect-pref Monedas 100
expect-field gamemanager.Reparto (Cara1, Cara7, Cara10, Cara10, Cara4, Cara8, Cara9, Cara9, Cara7, Cara5, Cara5, Cara1, Cara3, Cara4, Cara6, Cara2, Cara2, Cara6, Cara8, Cara3)
tap-object Ficha3
tap-object Ficha4
expect-log Pareja
expect-field gamemanager.PuntosPartida 10

# A mismatch, paused half a second into its wait.
tap-object Ficha1
tap-object Ficha2
expect-log No Pareja
wait 0.5
button PauseGame
expect-field gamemanager.Pausado true
expect-field GameMenu.timeScale 0
wait 3
expect-field PanelPausa.shown 1
# Standing still: the mismatch stays up, the clock does not reach 3 s, and a tap under the
# menu turns no tile.
expect-field gamemanager.Fallo true
expect-field Ficha1.Girado true
expect-field Ficha2.Girado true
expect-no-text 3
tap-object Ficha7
expect-field Ficha7.Girado false
expect-field gamemanager.Tiradas 2
expect-field gamemanager.Cuenta 0

# The back key resumes: no leaving, no paying; the wait goes on from where it stood.
key Escape
expect-log onCommandUnpause
expect-field gamemanager.Pausado false
expect-field gamemanager.Saliendo false
expect-field GameMenu.timeScale 1
expect-scene juegoparejas
expect-pref Monedas 100
wait 0.8
expect-field PanelPausa.shown 0
expect-field gamemanager.Fallo true
wait 0.3
expect-field gamemanager.Fallo false
expect-field Ficha1.Girado false
expect-field gamemanager.PuntosPartida 10

# "Salir" pays the game's 10 points once and goes back to the room.
button PauseGame
wait 0.5
tap-object BtnSalirPausa
expect-log Saliendo...
expect-pref Monedas 110
frames 2
expect-scene principal
expect-pref Monedas 110

# Once the game is over its own end screen has the word: "PauseGame" does nothing there.
load-scene juegoparejas
frames 1
key Escape
expect-text Fin de la partida
button PauseGame
expect-field GameMenu.paused false
expect-field GameMenu.m_gameover true
expect-field PanelPausa.shown 0
key Escape
frames 1
expect-scene principal
expect-pref Monedas 110

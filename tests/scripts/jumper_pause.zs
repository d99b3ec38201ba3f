#! --scene Jumpgame --seed 1
# The pause menu over the jumper: "PauseGame" stops the run where it is (the body, its
# bounces, the steering, the camera, the score) and the back key resumes it without leaving;
# the run then ends as it would have without the pause (the climb of jumper_run.zs). Once the
# end panel is up the pause does nothing. "Otra vez" starts afresh and "Salir" leaves the way
# the back key does: mid-run it pays nothing, and nothing is ever paid twice.
set-pref Monedas int 0
frames 2
expect-field GameMenu.paused false
expect-field GameMenu.timeScale 1
tap-object BtnPlay
# A player steering towards the next platform above, tilting the phone left and right.
tilt -1.00 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt -0.77 0 -1
frames 5
tilt 0.39 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 0.26 0 -1
frames 5
tilt -0.13 0 -1
frames 5
tilt 0.07 0 -1
frames 5
tilt -0.04 0 -1
frames 5
tilt 0.02 0 -1
frames 5
tilt -0.01 0 -1
frames 5
tilt 0.01 0 -1
frames 5
tilt -0.01 0 -1
frames 5
tilt 0.01 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt -0.81 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 0.55 0 -1
frames 5
tilt -0.28 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt -0.84 0 -1
frames 5
tilt 0.42 0 -1
frames 5
tilt -0.21 0 -1
frames 5
tilt 0.10 0 -1
frames 5
tilt -0.05 0 -1
frames 5
tilt 0.03 0 -1
frames 5
tilt -0.02 0 -1
frames 5
tilt 0.01 0 -1
frames 5
tilt -0.00 0 -1
frames 5
tilt -0.00 0 -1
frames 5
tilt -0.64 0 -1
frames 5
tilt 0.32 0 -1
frames 5
tilt -0.16 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 0.87 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt -1.00 0 -1
frames 5
expect-field GameGUI.score 25
tilt 0 0 -1
button PauseGame
expect-field GameGUI.Pausado true
expect-field GameMenu.timeScale 0
expect-field Playermovement.Posicion (2.5080018, 25.939438, 12)
expect-field Playermovement.Saltos 46
expect-field GameControl.Posicion (0, 25.23996, 12)
tilt 1 0 -1
wait 3
expect-field PanelPausa.shown 1
expect-field Playermovement.Posicion (2.5080018, 25.939438, 12)
expect-field Playermovement.Saltos 46
expect-field GameControl.Posicion (0, 25.23996, 12)
expect-field GameGUI.score 25
# The back key resumes: the run goes on, nothing is paid and the scene stays.
tilt 0 0 -1
key Escape
expect-log onCommandUnpause
expect-field GameGUI.Pausado false
expect-field GameMenu.timeScale 1
expect-field GameGUI.Loading false
expect-field GameControl.gameState playing
expect-scene Jumpgame
expect-pref Monedas 0
wait 8
expect-log Final:
expect-field GameControl.gameState gameover
expect-field GameGUI.score 28
expect-pref Monedas 14
expect-field GameGUI.PanelFin true
# The end panel has the screen: no pause over it.
button PauseGame
expect-field GameMenu.paused false
expect-field GameMenu.m_gameover true
expect-field GameMenu.timeScale 1
key Escape
wait 1
expect-scene principal
expect-pref Monedas 14

# "Otra vez" in the pause menu: the fade, then the game afresh with the clock running.
load-scene Jumpgame
frames 2
tap-object BtnPlay
frames 30
tap-object BtnPausa
expect-field GameMenu.paused true
# The panel slides in on the real clock.
wait 0.5
tap-object BtnOtraVez
expect-log onCommandRestart
expect-field GameMenu.timeScale 1
wait 0.5
expect-scene Jumpgame
expect-field GameControl.gameState inicio
expect-field GameGUI.score 0
expect-field GameMenu.paused false
expect-pref Monedas 14

# "Salir" in the pause menu leaves as the back key does mid-run: to the room, paying nothing.
tap-object BtnPlay
frames 30
button PauseGame
wait 0.5
tap-object BtnSalirPausa
expect-field GameGUI.Loading true
expect-field GameMenu.timeScale 1
wait 1
expect-scene principal
expect-pref Monedas 14
expect-pref BestScorePlatforms 28

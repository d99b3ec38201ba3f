#! --scene Jumpgame --seed 1
# The jumper from a first run: the creature bounces on the meadow until Play, a run steered by
# the tilt climbs from platform to platform, falls, pays half its score in coins once and
# keeps its best; a second, lower run pays again but leaves the best alone. The best shows
# during play, and the end panel shows the score, the best, the coins paid and the purse.
frames 2
expect-field GameControl.gameState inicio
expect-field GameGUI.PanelFin false
expect-text Jugar
expect-text Récord 0
tap-object BtnPlay
expect-field GameControl.gameState playing
# The first batch (0, 3, 6, 9) and, once the jumper is above 0, the next one ahead of it.
expect-field GameControl.Alturas (0, 3, 6, 9, 12, 15, 18)
expect-field GameControl.Moviles 0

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
# Past the best (none yet), the best climbs with the score.
expect-text Récord 25
# Upright again, the creature misses the next platform and falls out of the view.
tilt 0 0 -1
wait 8
expect-log Final:
expect-field GameControl.gameState gameover
expect-field GameGUI.score 28
expect-pref Monedas 14
expect-pref BestScorePlatforms 28
expect-field GameGUI.PanelFin true
expect-field GameGUI.ScorePan 28
# The first score sets the record: the record line shows it beside "new record".
expect-field GameGUI.BestScorePan 28
expect-field GameGUI.NewRecordTxt true
expect-field GameGUI.MonedasPan +14
expect-field GameGUI.MonederoPan 14
expect-text Tus monedas
# The end announced again pays nothing more.
send "Main Camera" CheckHighscore
expect-pref Monedas 14
# The back key on the end panel leaves for the main room, paying nothing.
key Escape
expect-field GameGUI.Loading true
expect-field GameGUI.Jugador false
wait 1
expect-scene principal
expect-pref Monedas 14

# A second visit: the best is read back, and a lower score leaves it alone.
load-scene Jumpgame
frames 2
expect-field GameGUI.bestScore 28
tap-object BtnPlay
expect-text Récord 28
tilt 1.00 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt -0.10 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt 1.00 0 -1
frames 5
tilt -0.18 0 -1
frames 5
tilt 0.09 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt 0.39 0 -1
frames 5
tilt -0.19 0 -1
frames 5
tilt 0.09 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt -1.00 0 -1
frames 5
tilt -1 0 -1
wait 8
expect-field GameGUI.score 17
expect-pref Monedas 22
expect-pref BestScorePlatforms 28
expect-field GameGUI.BestScorePan 28
expect-field GameGUI.NewRecordTxt false
expect-field GameGUI.MonedasPan +8
expect-field GameGUI.MonederoPan 22
# "Otra vez" starts afresh.
tap-object BtnReinicia
frames 2
expect-field GameControl.gameState inicio
expect-field GameGUI.score 0
expect-field GameGUI.PanelFin false

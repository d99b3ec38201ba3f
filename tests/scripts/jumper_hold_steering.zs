#! --scene Jumpgame --seed 1
# The jumper steered by holding the left or right half of the screen, as a mouse or a finger
# does when hold steering is on: it feeds the same tilt the game reads, so the climb is the
# one a tilted phone would make.
frames 2
tap-object BtnPlay
down 100 300
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
move 620 300
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
up
frames 5
frames 5
frames 5
down 100 300
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
up
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
down 620 300
frames 5
frames 5
frames 5
frames 5
move 100 300
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
up
frames 5
frames 5
frames 5
frames 5
frames 5
down 100 300
frames 5
up
frames 5
frames 5
down 620 300
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
frames 5
move 100 300
frames 5
up
down 620 300
wait 8
up
frames 2
expect-log Final:
expect-field GameGUI.score 28
expect-pref Monedas 14
expect-pref BestScorePlatforms 28

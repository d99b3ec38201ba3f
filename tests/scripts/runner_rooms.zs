#! --scene principal
# The runner against the real scene order: start in the main room, edit the saved game
# and check it, visit the kitchen and come back with the store as it was left.
expect-scene principal
frames 1
set-pref runner.visitas int 3
set-pref runner.peso float 1.25
set-pref runner.nota string hola, mundo #1
expect-pref runner.visitas 3
expect-pref runner.peso 1.25000001
expect-pref runner.nota hola, mundo #1
delete-pref runner.visitas
expect-no-pref runner.visitas
save
load-scene cocina
expect-scene cocina
wait 0.5
load-scene principal
expect-scene principal
expect-pref runner.peso 1.25
expect-no-pref runner.visitas
screenshot principal.png
expect-log screenshot: no renderer in this run
quit

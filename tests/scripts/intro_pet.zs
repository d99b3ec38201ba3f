#! --scene Intro
# The start menu shows the player's own creature, dressed from the stored genome the way the
# room dresses it (the default one before any adoption), and a tap on it makes it laugh.
frames 1
expect-field Mascota.Meshgato.mesh CuerpoBola
expect-field Mascota.Escala (2.8, 2.8, 2.8)
expect-log ADN: no creature stored; showing the default one

set-pref Forma int 2
set-pref Aspecto int 50
set-pref ColorPielr float 0.25
set-pref ColorPielg float 0.5
set-pref ColorPielb float 0.75
set-pref ColorPiela float 1
load-scene Intro
frames 1
expect-field Mascota.Meshgato.mesh CuerpoJudia
expect-field Mascota.Escala (1.4, 2.8, 2.8)
expect-field Mascota.Meshgato.color (0.25, 0.5, 0.75, 1)
expect-field Mascota.Toques 0

tap-object Mascota
expect-field Mascota.Toques 1
expect-field Mascota.anim A_Salta
# A press on a button is the menu's, not a tap on the pet.
tap-object BtnTienda
expect-field Mascota.Toques 1

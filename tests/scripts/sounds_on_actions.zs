#! --scene principal
# Every action is heard, and every sound started is one log line "sound: NAME": arriving
# in a room, petting and tapping the creature, a status button (whose own handler plays
# nothing, so it gets the shared click), a purchase refused for want of coins, and the next
# room's arrival.
set-pref Monedas int 0
frames 1
expect-log sound: SceneChange
down-object criatura
wait 1
up
expect-log sound: RuidoToca
wait 1
tap-object criatura
frames 10
expect-log sound: RuidoRisa
tap-object BtnComida
expect-log sound: UiClick
tap-object BotonTienda
tap-object Fondo2Comprar
expect-pref Monedas 0
expect-log sound: BeepRuidoCancel
tap-object BotonCierraTienda
load-scene seleccionaCriatura
frames 1
expect-log sound: SceneChange
# The selection's browse button plays its own beep.
tap-object BtnAdelante
expect-log sound: Beep

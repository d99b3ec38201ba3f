#! --scene principal --set ad_provider=house --set ad_load_seconds=1000000
# House adverts that never finish loading: no advert shows and play goes on.
# Every room is reached from the main room's own buttons and left by its way back; the
# shop still sells and its video button does nothing but its beep.
set-pref Monedas int 3000
set-pref Nacimiento int 1700000000
frames 1
wait 2.5
tap-object BotonCocina
frames 1
expect-scene cocina
tap-object BotonVolver
expect-scene principal
frames 1
tap-object BotonBanyo
frames 1
expect-scene bathroom
key Escape
expect-scene principal
frames 1
tap-object BotonHabita
frames 1
expect-scene habitacion
tap-object BotonVolver
expect-scene principal
frames 1
tap-object BotonRealidad
frames 1
expect-scene realidad
key Escape
expect-scene principal
frames 1
tap-object BotonJuegos
tap-object BotonParejas
frames 1
expect-scene juegoparejas
key Escape
key Escape
expect-scene principal
frames 1
tap-object BotonJuegos
tap-object BotonJuegoJump
frames 1
expect-scene Jumpgame
key Escape
wait 1
expect-scene principal
frames 1
tap-object BotonTienda
tap-object PestanaTienda2
tap-object Prop1Comprar
expect-pref Monedas 1000
tap-object PestanaTienda3
tap-object BotonVideo
frames 2
expect-pref Monedas 1000
tap-object BotonCierraTienda
tap-object BotonSalir
wait 1.6
expect-scene Intro
tap-object BtnTienda
tap-object BotonVideo
tap-object BtnCierraTienda
tap-object BtnJugar
expect-scene principal

#! --scene juegoparejas --seed 169
# A pairs game won in one go and left at once by the end screen's "Exit": the win is paid,
# once, and kept.
tap-object Ficha11
tap-object Ficha2
tap-object Ficha14
tap-object Ficha15
tap-object Ficha5
tap-object Ficha10
tap-object Ficha7
tap-object Ficha6
tap-object Ficha1
tap-object Ficha8
tap-object Ficha16
tap-object Ficha17
tap-object Ficha4
tap-object Ficha3
tap-object Ficha20
tap-object Ficha9
tap-object Ficha18
tap-object Ficha13
tap-object Ficha12
tap-object Ficha19
expect-field gamemanager.Aciertos 10
expect-field gamemanager.PuntosPartida 279
expect-pref Monedas 279
frames 1
expect-field gamemanager.BotonSal 360 380
tap 360 380
tilt -0.56 0.08 -1
expect-scene principal
expect-pref Monedas 279

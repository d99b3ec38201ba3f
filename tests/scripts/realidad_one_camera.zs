#! --scene realidad --set camera_source=synthetic1
# One camera: it shows, and the switch, which needs two, is not offered.
frames 2
expect-field PlanoFondo.devices 1
expect-field PlanoFondo.running true
expect-field PlanoFondo.BtnCamara.active false
tap-object BotonSalir
expect-log Camara apagada
expect-scene principal

#! --scene realidad --set camera_source=none
# No camera: the room opens with its plain background, hides the switch, says so, and
# lets the player leave.
frames 2
expect-field PlanoFondo.devices 0
expect-field PlanoFondo.running false
expect-field PlanoFondo.mainTexture SinImagen
expect-field PlanoFondo.BtnCamara.active false
expect-field PlanoFondo.AvisoSinCamara.active true
expect-text Sin cámara
expect-log Camara: no hay ninguna
tap-object BotonCompartir
expect-log ShareScreenShot: no picture to take in this run
key Escape
expect-scene principal

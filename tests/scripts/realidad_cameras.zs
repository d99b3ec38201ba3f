#! --scene realidad --set camera_source=synthetic
# The camera room over two test cameras: the first one shows, the switch is offered;
# switching mirrors the plane for the second and the next switch restores it; the back key
# stops the camera before the main room opens.
frames 2
expect-field PlanoFondo.devices 2
expect-field PlanoFondo.camara Synthetic camera 1
expect-field PlanoFondo.running true
expect-field PlanoFondo.mainTexture CameraTexture
expect-field PlanoFondo.BtnCamara.active true
expect-field PlanoFondo.AvisoSinCamara.active false
expect-log Synthetic camera 1
tap-object BtnCamara
expect-log Camara apagada
expect-log Synthetic camera 2
expect-field PlanoFondo.CualCam 1
expect-field PlanoFondo.camara Synthetic camera 2
expect-field PlanoFondo.localScale (-1, 1, 1)
expect-field PlanoFondo.running true
tap-object BtnCamara
expect-field PlanoFondo.CualCam 0
expect-field PlanoFondo.localScale (1, 1, 1)
expect-field PlanoFondo.localRotation (0, 0, 0, 1)
tap-object BotonRota
tap-object BotonRota
expect-field PlanoFondo._TextureRotation (0, 1, 0)
key Escape
expect-log Camara apagada
expect-scene principal

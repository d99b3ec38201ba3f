#! --scene principal
# The main room's share button (headless: no frame to take, the interface comes back) and
# the exit's web backup, which stays on the device while no endpoint is set.
frames 1
tap-object BotonCompartir
expect-log Record 0
expect-log ShareScreenShot: no picture to take in this run
expect-field ShareScreenShot.isProcessing false
expect-field ShareScreenShot.shareScore 0
tap-object BotonSalir
expect-log copia en la nube: sin dirección (backup_base_url), no se envía
wait 1.6
expect-scene Intro

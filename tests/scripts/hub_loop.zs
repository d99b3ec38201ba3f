#! --scene Intro
# The whole hub from a first run: the start menu's purse, the selection of a creature across
# the wrap of the batch, naming and adopting it, the main room with its status tiles, petting
# the mood up to the buzz at 90, the exit that writes the needs, and Play back to the room.
frames 1
expect-text 5002
tap-object BtnJugar
expect-pref Monedas 5002
expect-scene seleccionaCriatura

frames 1
tap-object BtnAtras
expect-field animabixo.Bixoactual 99
tap-object BtnAdelante
expect-field animabixo.Bixoactual 0
tap-object BtnAdoptar
wait 1
type Mi gatito ñ
tap-object BtnConfirmar
wait 1
expect-scene principal
expect-pref Nombre Mi gatito ñ
expect-log Nacimiento:
expect-pref ColorOjo RGBA(0.000, 0.000, 1.000, 1.000)
expect-pref ColorPiel RGBA(0.500, 0.500, 1.000, 1.000)
expect-pref ColorPielr 0.5
expect-pref ColorPielg 0.5
expect-pref ColorPielb 1
expect-pref ColorPiela 1
expect-pref SepOjos 0
expect-pref TamOjos 95
expect-pref Aspecto 100
expect-pref Forma 0
expect-pref Piel 0
expect-pref Boca 1
expect-field criatura.ADN.Nombre Mi gatito ñ
expect-field interfacejuegoprin.TextoMonedasPrin 5002

# Two points a second from 60: the mood reaches 90 after 15 s, stores it and buzzes its tile.
down-object criatura
wait 14.5
expect-field BtnEstado.botonvibra.enabled false
wait 1
expect-pref Estado 90
expect-field BtnEstado.InfoBtn 90%
expect-field BtnEstado.botonvibra.enabled true
up

# Leaving stores all five needs: the petted mood (on past 90 with the jump), the food and
# rest a decay step took, the cleanliness the petting rubbed off.
tap-object BotonSalir
wait 1.6
expect-scene Intro
expect-pref Estado 91
expect-pref Comida 62
expect-pref Suciedad 45
expect-pref Suenio 60
expect-pref Enfermo 0

# Back in: the room's creature has the needs the exit stored.
tap-object BtnJugar
expect-scene principal
frames 1
expect-field criatura.Estado 91
expect-text 91%
expect-text 62%

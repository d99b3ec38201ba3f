#! --scene principal
# A new player's first bath, by taps and with loose timing. A card says what to do and rings
# it, one step at a time: the faucet, the tub filling (shown on the bar), the sponge, the
# towel. A stroke that counts nothing says why. Once the bath is done the hint is stored and
# never shows again, in this run or the next.
load-scene bathroom
frames 10
expect-text Para bañar a tu mascota, toca el grifo y llena la bañera
expect-text (toca aquí para ocultarlo)
expect-field PistaBanio.Paso 0
expect-no-pref PistaBanio
# Too quick: the handle still turns from the room opening, so the tap closes it again.
tap-object grifo
expect-field grifo.abierto false
expect-field PistaBanio.Paso 0
wait 0.8
tap-object grifo
expect-field grifo.abierto true
expect-text La bañera se está llenando: mira la barra de arriba
wait 3
expect-field Esponja.Llenado 24
expect-text 24
wait 10
expect-field Esponja.Esponja.enabled true
expect-text Arrastra la esponja y frota a tu mascota sin soltar hasta llenar la barra
# Picked up and let go at once, nowhere near the pet.
down-object Esponja
up
expect-text Pasa la esponja por encima de tu mascota
# Two seconds of scrubbing, then let go.
down-object Esponja
move 360 560
wait 2
up
expect-field Esponja.Limpio 0
expect-text Frota sin soltar hasta que la barra llegue a 100
down-object Esponja
move 350 570
wait 7.5
up
expect-field Esponja.Limpio 100
expect-text Ahora sécala con la toalla, sin soltar, hasta llenar la barra
expect-no-pref PistaBanio
# The soap is a toy; let go, it says what comes next.
down-object Jabon
move 300 400
frames 20
up
expect-text El jabón es para jugar. Ahora sécala con la toalla
down-object Toalla
move 360 560
wait 3
up
expect-text Seca sin soltar hasta que la barra llegue a 100
down-object Toalla
move 370 550
wait 7.5
up
expect-log Lavado total
expect-pref PistaBanio 1
expect-no-text Ahora sécala con la toalla, sin soltar
expect-no-text (toca aquí para ocultarlo)
load-scene bathroom
frames 10
expect-field PistaBanio.Vista true
expect-no-text Para bañar a tu mascota
#! restart --scene bathroom
frames 10
expect-pref PistaBanio 1
expect-no-text Para bañar a tu mascota
expect-no-text (toca aquí para ocultarlo)

#! --scene principal
# "Cura" that gives nothing says why: with no medicine, where to buy it; with medicine but a
# creature well enough, that it needs none. The reason goes after three seconds.
frames 1
tap-object BotonMedicina
expect-text No tienes medicina: cómprala en la Tienda
wait 2.5
expect-text No tienes medicina: cómprala en la Tienda
wait 1
expect-no-text No tienes medicina: cómprala en la Tienda
set-pref Medicina int 1
set-pref Enfermo int 10
load-scene principal
frames 1
tap-object BotonMedicina
expect-text Tu mascota no necesita medicina
expect-pref Medicina 1

#! --scene principal
# The shop's care: medicine bought into the stock and given from the room's medicine
# button to a creature at least half sick; the potion; a new creature for the coins.
set-pref Monedas int 2000
set-pref Enfermo int 60
frames 1
tap-object BotonTienda
tap-object PestanaTienda3
tap-object ComprarMedicina
expect-pref Monedas 1850
expect-pref Medicina 1
expect-field interfacejuegoprin.InfoMed 1
tap-object BotonCierraTienda

tap-object BotonMedicina
expect-pref Medicina 0
expect-pref Enfermo 10
# No stock left: refused.
tap-object BotonMedicina
expect-pref Enfermo 10

# With stock but a creature below 50: refused, the stock kept.
set-pref Medicina int 2
tap-object BotonMedicina
expect-pref Medicina 2

# The potion: four needs full at once, sickness as it was.
tap-object BotonTienda
tap-object PestanaTienda3
tap-object ComprarPocion
expect-pref Monedas 1450
expect-field criatura.Estado 100
expect-field criatura.Comida 100
expect-field criatura.Suenio 100
expect-field criatura.Suciedad 100

# Too few coins for the exchange: refused.
set-pref Monedas int 999
tap-object ComprarCambio
expect-pref Monedas 999
expect-scene principal
set-pref Monedas int 1000
set-pref Nacimiento int 1700000000
tap-object ComprarCambio
expect-scene seleccionaCriatura
expect-pref Monedas 0
expect-no-pref Nacimiento
expect-pref Medicina 2

# Play from the start menu goes to the selection until a new creature is stored.
load-scene Intro
frames 1
tap-object BtnJugar
expect-scene seleccionaCriatura

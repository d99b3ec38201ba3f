#! --scene principal
# The main room's shop sells backgrounds at 20000 coins for good: bought with exactly
# 20000 (nothing left, the bit stored, "Ok" on its price), chosen and undone, never sold
# twice, and refused to a purse one coin short.
set-pref Monedas int 20000
frames 1
tap-object BotonTienda
expect-field interfacejuegoprin.PanelTienda.active true
expect-field interfacejuegoprin.InfoMonedas 20000
expect-field interfacejuegoprin.TextosTiendaFondos 20000, 20000, 20000, 20000

# Background 2 (space): bought, not yet on show.
tap-object Fondo2Comprar
expect-pref Monedas 0
expect-pref Fondo 2
expect-field interfacejuegoprin.TextoMonedasPrin 0
expect-field interfacejuegoprin.TextosTiendaFondos 20000, Ok, 20000, 20000
expect-text Ok
expect-field interfacejuegoprin.Fondos.active FondoCasa

# Chosen: the space background with the helmet, marked in use; chosen again: undone.
tap-object Fondo2
expect-log Potencia de ....2
expect-pref FondoActual 2
expect-field interfacejuegoprin.Fondos.active FondoSpace
expect-field interfacejuegoprin.Casco.active true
frames 1
expect-field marcastienda.MarcasFondos.active 2
tap-object Fondo2
expect-pref FondoActual 0
expect-field interfacejuegoprin.Fondos.active FondoCasa
expect-field interfacejuegoprin.Casco.active false
tap-object Fondo2
expect-pref FondoActual 2

# Bought again: refused, nothing charged.
set-pref Monedas int 40000
tap-object Fondo2Comprar
expect-pref Monedas 40000
expect-pref Fondo 2

# One coin short: refused. A background not owned cannot be chosen.
set-pref Monedas int 19999
tap-object Fondo3Comprar
expect-pref Monedas 19999
expect-pref Fondo 2
tap-object Fondo3
expect-pref FondoActual 2

# The choice survives the room: back in, the space background and the helmet.
tap-object BotonCierraTienda
load-scene principal
frames 1
expect-field interfacejuegoprin.Fondos.active FondoSpace
expect-field interfacejuegoprin.Casco.active true
expect-field interfacejuegoprin.TextosTiendaFondos 20000, Ok, 20000, 20000

#! --scene principal
# With adverts switched off nothing is shown, and the requests are still written to the log.
set-pref MuestraPubli int 0
frames 1
wait 3.5
expect-log Muestra Banner
expect-field publicidadadmob.bannerView 0
expect-field TestAds.banner false
tap-object BotonCocina
expect-log Completo banner
frames 2
expect-field TestAds.showing none
expect-scene cocina

#! --scene principal
# The shop's way to the coin shop of the start menu: the menu opens its shop panel on
# arrival, once. There a video watched to the end pays 95 once, a skipped one nothing, and
# the menu's count follows, so Play stores what the player has.
frames 1
tap-object BotonTienda
tap-object PestanaTienda3
tap-object BotonTiendaInicial
expect-pref Tienda 1
# Leaving shows a full-screen advert; the player closes it.
expect-field TestAds.showing interstitial
send TestAds Finish
wait 1.6
expect-scene Intro
frames 1
expect-pref Tienda 0
expect-field menuini.PanelTienda.active true
expect-field menuini.PanelOscuro.active true
# A first run: the starting purse.
expect-field menuini.Monedas 5002
expect-text 5002

# Watched to the end: 95 more, the popup, once.
tap-object BotonVideo
expect-field TestAds.showing service video
send TestAds Finish
frames 2
expect-log Granting the user a reward...
expect-pref Monedas 5097
expect-field menuini.Monedas 5097
expect-text 5097
expect-field PlayV4VCAdButton.InfoPuntos.active true
expect-field PlayV4VCAdButton.Estado 1
send TestAds Finish
frames 2
expect-pref Monedas 5097
# The popup holds about five seconds, then shrinks away.
wait 4.9
expect-field PlayV4VCAdButton.Estado 1
expect-field PlayV4VCAdButton.InfoPuntos.active true
wait 0.5
expect-field PlayV4VCAdButton.InfoPuntos.active false
expect-field PlayV4VCAdButton.Estado 0

# Skipped: nothing.
tap-object BotonVideo
send TestAds Skip
frames 2
expect-log Granting the user a reward...
expect-pref Monedas 5097
expect-field PlayV4VCAdButton.InfoPuntos.active false

# No video ready: the press does nothing more than its beep.
send TestAds NotReady
tap-object BotonVideo
expect-field TestAds.showing none

# The next visit opens with no panel; Play stores the coins the menu shows.
tap-object BtnCierraTienda
load-scene Intro
frames 1
expect-field menuini.PanelTienda.active false
tap-object BtnJugar
expect-pref Monedas 5097

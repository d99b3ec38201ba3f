#! --scene Intro
# The ad presenter: made once for the whole run, the banner two seconds in, the first
# full-screen advert loaded at once and shown between rooms, the next one asked for when it
# closes; the requests for a child audience.
frames 1
expect-pref MuestraPubli 1
wait 2.1
expect-log Muestra Banner
expect-log HandleAdLoaded event received.
expect-field TestAds.banner true
expect-field TestAds.childDirected true
expect-field AdPresenter.interstitial.loaded true
set-pref Nacimiento int 1700000000
tap-object BtnJugar
expect-scene principal
frames 1
expect-log Oculta banner
expect-field TestAds.banner false

# The kitchen button: a full-screen advert over the loading kitchen.
tap-object BotonCocina
expect-log Completo banner
frames 1
expect-log HandleInterstitialOpened event received
expect-field TestAds.showing interstitial
expect-scene cocina
send TestAds Finish
frames 2
expect-log HandleInterstitialClosed event received
expect-log HandleInterstitialLoaded event received.
expect-field AdPresenter.interstitial.loaded true

# Only one presenter, however many scenes bring one.
load-scene principal
frames 1
load-scene Intro
frames 1
expect-field publicidadadmob.presenters 1

# The banner comes back a little over 3 s after the shop closes.
load-scene principal
wait 3.5
expect-field TestAds.banner true
tap-object BotonTienda
expect-field TestAds.banner false
tap-object BotonCierraTienda
wait 2.9
expect-field TestAds.banner false
wait 0.2
expect-field TestAds.banner true

# The presenter's own rewarded video: loaded on request, shown on arrival, noted only.
send publicidadadmob MuestraVideo
expect-log Completo video
frames 1
expect-log HandleRewardBasedVideoLoaded event received.
frames 1
expect-log HandleRewardBasedVideoOpened event received
expect-log HandleRewardBasedVideoStarted event received
send TestAds Finish
frames 1
expect-log HandleRewardBasedVideoRewarded event received for 10 coins
expect-log HandleRewardBasedVideoClosed event received

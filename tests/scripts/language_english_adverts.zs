#! --scene principal --seed 1 --lang en --start-utc 1800000000 --set ad_provider=house --set ad_first_interstitial_seconds=0 --set ad_interstitial_gap_seconds=0
# The house adverts in English: a full-screen card between rooms with its close button, and
# the video the shop pays for, to its reward. A text drawn that the translation table does not
# cover fails the last line.
set-pref Nacimiento int 1800000000
wait 3
tap-object BotonTienda
tap-object PestanaTienda3
wait 1
tap-object BotonVideo
wait 2
expect-text Reward in
wait 30
expect-text Reward earned!
# Its close button, top right.
tap 645 1205
wait 1
tap-object BotonCierraTienda
wait 1
tap-object BotonCocina
wait 1
expect-text Advert
wait 8
expect-translated

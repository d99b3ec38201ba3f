#! --scene Intro
# The options panel: the music switch is stored at once and kept for the next visit, and
# the link buttons open the addresses the settings make.
frames 1
expect-field menuini.Music true
tap-object BtnOpciones
expect-field menuini.PanelOpciones.active true
expect-text Música
tap-object Music
expect-field menuini.Music false
expect-pref Musica 0
expect-text No
tap-object BtnRate
expect-log open url: market://details?id=com.zuduvo.pet
tap-object BtnFacebook
expect-log open url: fb://page/100000000000000
tap-object BtnYoutube
expect-log open url: https://www.youtube.com/user/zuduvo
tap-object BtnMasJuegos
expect-log open url: https://play.google.com/store/apps/dev?id=Zuduvo%20Studio
tap-object BtnCierraOpciones
expect-field menuini.PanelOpciones.active false
load-scene Intro
frames 1
expect-field menuini.Music false
tap-object BtnJugar
expect-pref Musica 0

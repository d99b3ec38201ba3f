#! --scene Intro
# The start menu's settings: graphics quality steps within its levels, the sound switch
# silences the clicks, both are stored at once; deleting the saved game asks first.
set-pref Monedas int 40
set-pref Nacimiento int 1700000000
frames 1
tap-object BtnOpciones
expect-text Gráficos: Alta
expect-text Sonidos: Sí
tap-object BtnCalidadMenos
expect-text Gráficos: Media
expect-pref GraphicsQuality 1
tap-object BtnCalidadMenos
tap-object BtnCalidadMenos
expect-text Gráficos: Baja
expect-pref GraphicsQuality 0
tap-object BtnCalidadMas
expect-text Gráficos: Media
expect-log ClickEvent
# Sound off: the menu's click and the kit's clicks play at volume 0.
tap-object BtnSonido
expect-text Sonidos: No
expect-pref AudioVolume 0
expect-field Menu.volume 0
expect-field BtnCalidadMas.volume 0
# The switch reaches every room's sounds, but not the background music (it has its own).
load-scene principal
frames 1
expect-field criatura.volume 0
load-scene Intro
frames 1
tap-object BtnOpciones
expect-text Sonidos: No
expect-text Gráficos: Media
tap-object BtnSonido
expect-pref AudioVolume 1
expect-field Menu.volume 1
# The kit's words, as the buttons send them; an unknown word does nothing.
call OptionsMenu.onCommand QualityNext
frames 1
expect-text Gráficos: Alta
call OptionsMenu.onCommand qualitynext
call OptionsMenu.onCommand QualityPrev
frames 1
expect-text Gráficos: Media
expect-pref GraphicsQuality 1
# Delete asks first: "No" keeps everything.
tap-object BtnBorrarDatos
expect-text ¿Borrar la partida?
expect-pref Monedas 40
tap-object BtnNoBorrar
expect-no-text ¿Borrar la partida?
expect-pref Monedas 40
expect-field menuini.PanelOpciones.active true
# The question closes with the panel and is not there on the next opening.
tap-object BtnBorrarDatos
key Escape
expect-field menuini.PanelOpciones.active false
tap-object BtnOpciones
expect-no-text ¿Borrar la partida?
# "Yes" empties the store and the menu opens afresh, as on a first run.
tap-object BtnBorrarDatos
tap-object BtnSiBorrar
expect-log DeleteData: every saved key is deleted
expect-no-pref Monedas
expect-no-pref Nacimiento
expect-no-pref AudioVolume
expect-no-pref GraphicsQuality
expect-no-pref Musica
expect-field menuini.Monedas 5002
expect-field menuini.PanelOpciones.active false
expect-text 5002
frames 5
expect-no-pref Musica
expect-no-pref Monedas

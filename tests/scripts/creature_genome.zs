#! --scene principal
# An adopted genome is shown on the room creature; an index outside its list is logged
# and leaves that part as the room built it.
set-pref ColorOjo string RGBA(0.250, 0.500, 0.750, 1.000)
set-pref ColorPiel string RGBA(0.300, 0.600, 0.900, 1.000)
set-pref ColorPielr float 0.3
set-pref ColorPielg float 0.6
set-pref ColorPielb float 0.9
set-pref ColorPiela float 1
set-pref Aspecto int 85
set-pref Forma int 2
set-pref Piel int 7
set-pref SepOjos int 1
set-pref Nombre string Pelusa
frames 1
expect-log Color Piel: RGBA(0.300, 0.600, 0.900, 1.000)
expect-log SEPOJOS: 1
expect-log Piel 7 is outside the 5 skin textures
expect-field criatura.ADN.Forma 2
expect-field criatura.ADN.Nombre Pelusa
expect-field criatura.ADN.ColorOjo RGBA(0.250, 0.500, 0.750, 1.000)
expect-field criatura.Meshgato.mesh CuerpoJudia
expect-field criatura.Meshgato.texture PielLisa
expect-field criatura.Meshgato.color (0.3, 0.6, 0.9, 1)
expect-field criatura.matOjos.texture OjosDormilones
expect-field criatura.Escala (3.4, 4, 4)
expect-field criatura.EscalaAct (3.4, 4, 4)

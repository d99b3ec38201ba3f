# The game opens on its splash: the logo slides in with a chime, stays, slides out with a
# swish, then the title fades up from black; 4.1 s in all, then the start menu.
expect-scene Splash
frames 1
expect-field Logo.SlideOut true
expect-field Titulo.m_on false
expect-text Zuduvo Studio
wait 1.5
expect-field Logo.SlideOut true
expect-scene Splash
# 1.6 s: the logo leaves.
wait 0.2
expect-field Logo.SlideOut false
expect-field Splash.shown 1
# 2.1 s: the title's veil starts black and is clear one second later.
wait 0.5
expect-field Splash.shown 2
expect-field Titulo.m_on true
expect-text ¡Tu mascota te espera!
wait 1.1
expect-field Titulo.m_on false
expect-field Titulo.image.color (0, 0, 0, 0)
expect-scene Splash
# 3.7 s: the title is hidden with a swish; 0.4 s later the next scene in the order opens.
wait 0.4
wait 0.3
expect-scene Splash
wait 0.2
expect-scene Intro
expect-field menuini.Monedas 5002

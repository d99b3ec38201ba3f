#! --scene Intro
# The backup copies from the start menu: a fresh game has none yet; the panel closes again,
# and the button gives way while the options panel is open.
frames 2
tap-object BtnCopias
expect-text Copias de seguridad
expect-text Todavía no hay copias
tap-object BtnCierraCopias
expect-no-text Todavía no hay copias
tap-object BtnOpciones
frames 1
expect-no-text Copias de seguridad

# The back key leaves the splash at once for the start menu; there the back key quits.
expect-scene Splash
frames 10
key Escape
expect-log splash: skipped
expect-scene Intro
expect-field menuini.Monedas 5002
key Escape

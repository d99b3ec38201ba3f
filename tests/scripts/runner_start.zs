#! --seed 7 --size 1080x1920 --dpi 480 --frame-time 0.02 --clock-offset 86400
# With no --scene the run starts in the first scene of the order, the splash, and the first
# log line says how the run was set up.
expect-scene Splash
expect-log headless: scene "Splash", seed 7, frame time 0.02 s, screen 1080x1920 at 480 dpi, clock
frames 3

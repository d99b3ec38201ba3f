#! --scene habitacion
# In the bedroom the creature sleeps: rest recovers by 0.2 a second, up to 100.
set-pref Suenio int 50
frames 1
expect-field criaturahabita.Durmiendo true
expect-field criaturahabita.Posturas Duerme
wait 10
expect-field criaturahabita.Suenio 52
# Asleep, it takes no touches.
down-object criaturahabita
wait 0.5
up
expect-field criaturahabita.Sonando false
expect-field criaturahabita.EstadoFlo 60

#! --scene seleccionaCriatura
# The main room greets a newly adopted pet once: confetti, a jump and a banner with its name
# the first time it opens after the adoption, and a plain room on the next visit. The name
# plate shows the stored name on every visit.
frames 1
wait 3
tap-object BtnAdoptar
wait 1
type Lula
tap-object BtnConfirmar
wait 1
expect-scene principal
expect-log Saludo: Lula
expect-field Saludo.Saludando true
expect-field Saludo.Cartel ¡Hola, Lula!
expect-field Saludo.Confeti true
expect-field criatura.anim A_Salta
expect-field Saludo.Nombre Lula
expect-field Saludo.Placa.active true
wait 4
expect-field Saludo.Saludando false
expect-field Saludo.Cartel hidden
expect-field Saludo.Confeti false

# The next visit: the same name, no welcome.
load-scene principal
frames 2
expect-field Saludo.Saludando false
expect-field Saludo.Cartel hidden
expect-field Saludo.Confeti false
expect-field Saludo.Nombre Lula
expect-field Saludo.Placa.active true

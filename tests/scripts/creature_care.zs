#! --scene principal
# The shop's and the bath's care reaches the creature by named messages. A store that holds
# only an eye size of 0 reads body width 0 too, both out of range: the wash adds 1 + 2 sickness.
set-pref TamOjos int 0
frames 1
send criatura BanioTotal
expect-log Lavado total
expect-pref Suciedad 100
expect-pref Enfermo 3
expect-field criatura.Suciedad 100
send criatura RecibeMedicina
expect-pref Enfermo 0
send criatura RecibeMagia
expect-field criatura.Estado 100
expect-field criatura.Comida 100
expect-field criatura.Suciedad 100
expect-field criatura.Suenio 100
expect-field criatura.Enfermo 0
# Paid for, the potion is stored at once.
expect-pref Estado 100
expect-pref Comida 100
# Leaving the main room writes the five needs.
send criatura GrabaEnNube
expect-pref Estado 100
expect-pref Suenio 100
expect-pref Suciedad 100
expect-pref Comida 100
expect-pref Enfermo 0
save
# The next room's creature loads them.
load-scene cocina
frames 1
expect-field criaturacocina.Estado 100
expect-field criaturacocina.ComidaF 100

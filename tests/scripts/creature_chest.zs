#! --scene principal
# The toy chest: a tap opens the lid at 30 degrees a second from 350 down to 300; a tap on
# the open chest shuts it at once.
frames 1
expect-field criatura.AnguloTapa 350
tap-object Baul
expect-field criatura.AbriendoBaul true
wait 1
expect-field criatura.AbriendoBaul true
wait 1
expect-field criatura.AbriendoBaul false
tap-object Baul
expect-field criatura.AbriendoBaul false
expect-field criatura.AnguloTapa 350

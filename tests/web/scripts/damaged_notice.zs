#! --data-dir /data
# The page's damaged saved game: the notice points to the start menu's backups, not to a path.
expect-error is not a valid store
expect-error salvaged 0 rows
wait 0.5
expect-text Tu partida estaba dañada
expect-text de inicio: «Copias de seguridad».
expect-no-text Copia del original guardada en:

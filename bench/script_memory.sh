#!/usr/bin/env bash
# The peak resident memory of a play script run in a window, after 1, 10 and 30 s of game
# time (frames stepped back to back, each drawn): it must not grow with the run's length.
#
#   bench/script_memory.sh [GAME_BINARY] [--scene=NAME] [--size=WxH]
#
# The binary defaults to build/zuduvo in the source tree; SDL_VIDEODRIVER=offscreen (Mesa's
# software GL) and SDL_AUDIODRIVER=dummy unless they are set. Prints one line a length:
#   seconds=S peak_mib=M wall_s=W
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
game="$src/build/zuduvo"
scene=principal
size=720x1280
for arg in "$@"; do
  case "$arg" in
    --scene=*) scene="${arg#--scene=}" ;;
    --size=*) size="${arg#--size=}" ;;
    *) game="$arg" ;;
  esac
done
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for seconds in 1 10 30; do
  printf 'set-pref Nacimiento int 1700000000\nwait %s\n' "$seconds" > "$work/run.zs"
  rm -rf "$work/data"
  /usr/bin/time -f "%M %e" -o "$work/time" "$game" --scene "$scene" --size "$size" --data-dir "$work/data" \
    --script "$work/run.zs" > /dev/null
  read -r kib wall < "$work/time"
  echo "seconds=$seconds peak_mib=$((kib / 1024)) wall_s=$wall"
done

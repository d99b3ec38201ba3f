#!/usr/bin/env bash
# Resident memory of the game in a window against the floor every windowed GLES 2 program
# pays here: the bare SDL2 + GLES 2 program (bench_reference_bare) clearing and swapping 60
# frames a second in a window of the same size. Under SDL_VIDEODRIVER=offscreen (Mesa's
# software GL) and SDL_AUDIODRIVER=dummy unless they are set.
#
#   bench/memory.sh [--game=PATH] [--bare=PATH] [--scene=NAME] [--size=WxH] [--runs=N]
#                   [--seconds=S] [--no-script]
#
# The binaries default to build/zuduvo and build/bench/bench_reference_bare (a build with
# -DZUDUVO_BENCH=ON). Each program runs N times (3) for S seconds (6) and is then asked to
# quit (SIGTERM); its peak resident memory is the kernel's (/usr/bin/time), and just before
# the quit its resident memory is split from /proc/PID/smaps into the software GL's code
# (libLLVM, the DRI driver, EGL/GLES), other code, and data (heap, anonymous maps, stacks),
# with its thread count. Prints one line a program (medians), the game's own share (the
# game's median peak less the floor's), then, unless --no-script, the peak of a play script
# run in the window after 1, 10 and 30 s of game time (it must not grow with the length).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
game="$src/build/zuduvo"
bare="$src/build/bench/bench_reference_bare"
scene=principal
size=720x1280
runs=3
seconds=6
script=1
for arg in "$@"; do
  case "$arg" in
    --game=*) game="${arg#--game=}" ;;
    --bare=*) bare="${arg#--bare=}" ;;
    --scene=*) scene="${arg#--scene=}" ;;
    --size=*) size="${arg#--size=}" ;;
    --runs=*) runs="${arg#--runs=}" ;;
    --seconds=*) seconds="${arg#--seconds=}" ;;
    --no-script) script=0 ;;
    *) echo "bench/memory.sh: unknown option \"$arg\"" >&2; exit 2 ;;
  esac
done
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
work="$(mktemp -d "${TMPDIR:-/tmp}/zuduvo-memory-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# One run of "$@" for $seconds: prints "peak_kib gl_kib code_kib data_kib threads".
measure() {
  /usr/bin/time -f "%M" -o "$work/time" "$@" > "$work/out" 2>&1 &
  local timer=$! pid=""
  for _ in $(seq 50); do
    pid="$(pgrep -P "$timer" | head -1 || true)"
    [[ -n "$pid" ]] && break
    sleep 0.1
  done
  sleep "$seconds"
  local split threads
  split="$(awk '
    /^[0-9a-f]+-[0-9a-f]+ / { path = $6; kind = "data"
      if (path ~ /^\// && path !~ /\/dev\//) kind = (path ~ /libLLVM|_dri\.so|libgallium|libEGL|libGLES|libglapi/) ? "gl" : "code" }
    /^Rss:/ { kib[kind] += $2 }
    END { printf "%d %d %d", kib["gl"], kib["code"], kib["data"] }' "/proc/$pid/smaps")"
  threads="$(awk '/^Threads:/ { print $2 }' "/proc/$pid/status")"
  kill -TERM "$pid"
  wait "$timer" || true
  echo "$(cat "$work/time") $split $threads"
}

# The median of column $1 over the lines of file $2.
median() { awk -v c="$1" '{ print $c }' "$2" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

report() {
  local name="$1" file="$2"
  printf '%-34s peak %6s MiB   at quit: GL code %5s, other code %4s, data %5s MiB; %s threads\n' "$name" \
    "$(mib "$(median 1 "$file")")" "$(mib "$(median 2 "$file")")" "$(mib "$(median 3 "$file")")" \
    "$(mib "$(median 4 "$file")")" "$(median 5 "$file")"
}

echo "== resident memory at ${size}, ${runs} runs of ${seconds} s each (medians; $(nproc) processors, LP_NUM_THREADS=${LP_NUM_THREADS:-unset})"
: > "$work/bare.txt"
: > "$work/game.txt"
for _ in $(seq "$runs"); do
  measure "$bare" --idle=60 --size="$size" >> "$work/bare.txt"
  rm -rf "$work/data"
  measure "$game" --scene "$scene" --size "$size" --data-dir "$work/data" >> "$work/game.txt"
done
report "floor (bare GLES 2 program, 60 Hz)" "$work/bare.txt"
report "game, \"$scene\" in play" "$work/game.txt"
floor_kib="$(median 1 "$work/bare.txt")"
game_kib="$(median 1 "$work/game.txt")"
printf '%-34s %6s MiB (the peak less the floor)\n' "the game's own share" "$(mib $((game_kib - floor_kib)))"
echo "result: floor_mib=$(mib "$floor_kib") game_mib=$(mib "$game_kib") own_mib=$(mib $((game_kib - floor_kib)))"

if [[ "$script" == 1 ]]; then
  echo "== a play script in the window, frames stepped back to back"
  for length in 1 10 30; do
    printf 'set-pref Nacimiento int 1700000000\nwait %s\n' "$length" > "$work/run.zs"
    rm -rf "$work/data"
    /usr/bin/time -f "%M %e" -o "$work/time" "$game" --scene "$scene" --size "$size" --data-dir "$work/data" \
      --script "$work/run.zs" > /dev/null 2>&1 || true
    read -r kib wall < "$work/time"
    echo "seconds=$length peak_mib=$(mib "$kib") wall_s=$wall"
  done
fi

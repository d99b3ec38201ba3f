#!/usr/bin/env bash
# One table of the window's figures, each measured on 2 cores (taskset -c 0,1 with
# LP_NUM_THREADS=2) and on all of them, one right after the other:
#   every room's frame (bench_render, medians) against the textured reference drawing the
#   same triangles and quads (bench_reference_frame --textured), at each size;
#   idle CPU against the bare program at the same drawn rate (bench_idle);
#   start-up to the first finished frame against the bare program (bench_startup);
#   the main room's peak resident memory in play against the bare program's (bench/memory.sh).
#
#   bench/side_by_side.sh [BUILD_DIR] [--frames=N] [--sizes=WxH,...] [--rooms=NAME,...]
#                         [--runs=N]
#
# BUILD_DIR (default build) must hold a build with -DZUDUVO_BENCH=ON. Under
# SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy unless they are set. Prints Markdown.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$src/build"
frames=150
sizes=720x1280,1080x1920
rooms=Intro,seleccionaCriatura,principal,cocina,bathroom,habitacion,realidad,juegoparejas,Jumpgame
runs=5
for arg in "$@"; do
  case "$arg" in
    --frames=*) frames="${arg#--frames=}" ;;
    --sizes=*) sizes="${arg#--sizes=}" ;;
    --rooms=*) rooms="${arg#--rooms=}" ;;
    --runs=*) runs="${arg#--runs=}" ;;
    -*) echo "bench/side_by_side.sh: unknown option \"$arg\"" >&2; exit 2 ;;
    *) build="$arg" ;;
  esac
done
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
work="$(mktemp -d "${TMPDIR:-/tmp}/zuduvo-side-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Runs "$@" on 2 cores ("2") or all of them ("all").
on() {
  local cores="$1"
  shift
  if [[ "$cores" == 2 ]]; then
    LP_NUM_THREADS=2 taskset -c 0,1 "$@"
  else
    "$@"
  fi
}
value() { tr ' ' '\n' < "$2" | grep "^$1=" | head -1 | cut -d= -f2; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

echo "$(nproc) processors; $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo
echo "| room | size | cores | game ms | fps | textured reference ms | ratio |"
echo "|---|---|---|---|---|---|---|"
IFS=, read -r -a room_list <<< "$rooms"
IFS=, read -r -a size_list <<< "$sizes"
for room in "${room_list[@]}"; do
  for size in "${size_list[@]}"; do
    for cores in 2 all; do
      on "$cores" "$build/bench/bench_render" --frames="$frames" --scene="$room" --size="$size" \
        --geometry="$work/geometry.txt" > "$work/game.txt" 2>&1
      on "$cores" "$build/bench/bench_reference_frame" "$work/geometry.txt" --frames="$frames" --textured \
        > "$work/reference.txt" 2>&1
      game=$(grep '^result:' "$work/game.txt" > "$work/g" && value total_ms "$work/g")
      fps=$(value fps "$work/g")
      reference=$(grep '^result:' "$work/reference.txt" > "$work/r" && value textured_reference_ms "$work/r")
      echo "| $room | $size | $cores | $game | $fps | $reference | $(ratio "$game" "$reference") |"
    done
  done
done

echo
echo "| figure | cores | game | bare program | ratio |"
echo "|---|---|---|---|---|"
for cores in 2 all; do
  on "$cores" "$build/bench/bench_idle" > "$work/idle.txt" 2>&1 || true
  grep '^result:' "$work/idle.txt" > "$work/i" || true
  echo "| idle CPU-s/s (bare at the game's drawn rate, $(value idle_drawn_hz "$work/i") /s) | $cores |" \
       "$(value idle_game_cpu "$work/i") | $(value idle_bare_cpu "$work/i") | $(value idle_ratio "$work/i") |"
done
for cores in 2 all; do
  on "$cores" "$build/bench/bench_startup" --runs="$runs" > "$work/startup.txt" 2>&1 || true
  grep '^result:' "$work/startup.txt" > "$work/s" || true
  echo "| start-up to the first finished frame, ms | $cores | $(value startup_game_ms "$work/s") |" \
       "$(value startup_bare_ms "$work/s") | $(value startup_ratio "$work/s") |"
done
for size in "${size_list[@]}"; do
  for cores in 2 all; do
    on "$cores" "$src/bench/memory.sh" --game="$build/zuduvo" --bare="$build/bench/bench_reference_bare" \
      --size="$size" --runs=3 --no-script > "$work/memory.txt" 2>&1 || true
    grep '^result:' "$work/memory.txt" > "$work/m" || true
    echo "| peak resident MiB, main room in play, $size | $cores | $(value game_mib "$work/m") |" \
         "$(value floor_mib "$work/m") | $(ratio "$(value game_mib "$work/m")" "$(value floor_mib "$work/m")") |"
  done
done

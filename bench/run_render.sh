#!/usr/bin/env bash
# The main room's render and start-up figures against their references, built in Release.
#
#   bench/run_render.sh [BUILD_DIR] [--frames=N] [--runs=N] [--scene=NAME] [--size=WxH]
#
# BUILD_DIR defaults to build-bench in the source tree. Under SDL_VIDEODRIVER=offscreen
# (Mesa's software GL) and SDL_AUDIODRIVER=dummy unless they are set. Prints:
#   the game's frame of "principal" (or the --scene= room) (logic / scene / UI / total ms, fps) from bench_render,
#   the reference frame (the same triangles and quads drawn the plainest way) and the ratio,
#   the same reference with the game's textured surfaces textured, and that ratio,
#   start-up to the first finished frame, game vs bare SDL2 + GLES 2 program, and the ratio,
#   idle CPU (CPU-seconds per second) in the main room vs the bare program at the same drawn
#   frame rate and at 60 (bench_idle; under Xvfb set SDL_VIDEODRIVER=x11 and DISPLAY).
# Wall times on a shared machine move with its load: the CPU figures (all threads) are the
# steadier ones to compare two builds with.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$src/build-bench"
frames=300
runs=20
scene=principal
size=720x1280
for arg in "$@"; do
  case "$arg" in
    --frames=*) frames="${arg#--frames=}" ;;
    --runs=*) runs="${arg#--runs=}" ;;
    --scene=*) scene="${arg#--scene=}" ;;
    --size=*) size="${arg#--size=}" ;;
    *) build="$arg" ;;
  esac
done
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

"$src/tools/deps.sh" test
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUDUVO_BENCH=ON >/dev/null
cmake --build "$build" --target bench_render bench_reference_frame bench_startup bench_reference_bare bench_idle zuduvo

work="$(mktemp -d "${TMPDIR:-/tmp}/zuduvo-render-XXXXXX")"
trap 'rm -rf "$work"' EXIT
geometry="$work/frame.txt"

echo "== game frame"
"$build/bench/bench_render" --frames="$frames" --geometry="$geometry" --scene="$scene" --size="$size" | tee "$work/game.txt"
echo "== reference frame"
"$build/bench/bench_reference_frame" "$geometry" --frames="$frames" | tee "$work/reference.txt"
"$build/bench/bench_reference_frame" "$geometry" --frames="$frames" --textured | tee "$work/textured.txt"
echo "== start-up"
"$build/bench/bench_startup" --runs="$runs" | tee "$work/startup.txt"
echo "== idle"
"$build/bench/bench_idle" | tee "$work/idle.txt"

# Every program ends with a "result: key=value ..." line; gather them.
value() { grep -h '^result:' "$work"/*.txt | tr ' ' '\n' | grep "^$1=" | head -1 | cut -d= -f2; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
total=$(value total_ms)
reference=$(value reference_ms)
textured=$(value textured_reference_ms)
echo
echo "== summary (medians; $(grep -o 'OpenGL ES.*' "$work/game.txt" | head -1))"
printf '%-44s %s\n' "game frame: logic / scene / UI ms" "$(value logic_ms) / $(value scene_ms) / $(value ui_ms)"
printf '%-44s %s ms, %s fps (CPU %s ms)\n' "game frame: total" "$total" "$(value fps)" "$(value cpu_ms)"
printf '%-44s %s ms (CPU %s ms)   ratio %s (aim 1.2)\n' "reference frame" "$reference" \
  "$(value reference_cpu_ms)" "$(ratio "$total" "$reference")"
printf '%-44s %s ms (CPU %s ms)   ratio %s\n' "reference frame, same surfaces textured" "$textured" \
  "$(value textured_reference_cpu_ms)" "$(ratio "$total" "$textured")"
printf '%-44s %s ms vs %s ms   ratio %s (aim 1.5)\n' "start-up to the first finished frame" \
  "$(value startup_game_ms)" "$(value startup_bare_ms)" "$(value startup_ratio)"
printf '%-44s %s vs %s (bare, %s drawn/s)   ratio %s (aim 1.5); vs bare at 60: %s\n' "idle CPU-seconds per second" \
  "$(value idle_game_cpu)" "$(value idle_bare_cpu)" "$(value idle_drawn_hz)" "$(value idle_ratio)" "$(value idle_ratio60)"

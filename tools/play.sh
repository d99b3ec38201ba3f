#!/usr/bin/env bash
# Builds the game and plays it. Extra arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUDUVO_BENCH=OFF >/dev/null
cmake --build build --target zuduvo
exec ./build/zuduvo "$@"

#!/usr/bin/env bash
# Builds everything and runs every test.
#   --sanitize   a separate tree (build-sanitize) with AddressSanitizer and UndefinedBehaviorSanitizer
#   --no-window  a separate tree (build-nowindow) built without the SDL2 window: the tests only
#   --werror     compiler warnings fail the build (CI turns it on)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh test

dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
werror=OFF
for arg in "$@"; do
  case "$arg" in
    --sanitize)
      dir=build-sanitize
      flags=(-DCMAKE_BUILD_TYPE=Debug -DZUDUVO_SANITIZE=ON -DZUDUVO_BENCH=OFF)
      export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
      export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
      ;;
    --no-window)
      dir=build-nowindow
      flags=(-DCMAKE_BUILD_TYPE=Debug -DZUDUVO_WINDOW=OFF -DZUDUVO_BENCH=OFF)
      ;;
    --werror) werror=ON ;;
    *) echo "tools/test.sh: unknown option \"$arg\" (--sanitize, --no-window, --werror)" >&2; exit 2 ;;
  esac
done

cmake -S . -B "$dir" -G Ninja "${flags[@]}" -DZUDUVO_WERROR="$werror" >/dev/null
cmake --build "$dir"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages the build needs, only those that are missing.
# Usage: tools/deps.sh [build|test]
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libsqlite3-dev libglm-dev libtomlplusplus-dev
          libsdl2-dev libgles-dev libegl-dev libstb-dev fonts-dejavu-core libgl1-mesa-dri
          libcurl4-openssl-dev libv4l-dev)
if [[ "${1:-build}" == test ]]; then
  packages+=(googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"

#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (and, with --tests, what the tests need).
# Installs only what is missing; uses sudo when not root.
set -euo pipefail
packages=(build-essential cmake pkg-config libglfw3-dev libgl-dev libgl1-mesa-dri libopenal-dev
          libstb-dev libcurl4-openssl-dev libcairo2-dev libvorbis-dev fonts-dejavu-core)
if [ "${1:-}" = "--tests" ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-apps xdotool imagemagick python3
             clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"

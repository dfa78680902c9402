#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (and, with --tests, what the tests, the fuzzers,
# make bench and make callgrind call; with --soak, that and what only the soak calls).
# Installs only what is missing, as root or through sudo; where neither is possible it says
# in one line which packages to install and how, and stops.
set -euo pipefail
packages=(build-essential cmake pkg-config libglfw3-dev libgl-dev libgl1-mesa-dri libopenal-dev libasound2-dev
          libstb-dev libcurl4-openssl-dev libcairo2-dev libvorbis-dev fonts-dejavu-core)
if [ "${1:-}" = "--tests" ] || [ "${1:-}" = "--soak" ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-apps xdotool imagemagick python3
             clang libclang-rt-14-dev valgrind time procps)
fi
# The soak's window manager, which minimises and activates windows under Xvfb, and xprop
# (x11-utils), with which the soak finds the window manager and the full-screen state.
[ "${1:-}" = "--soak" ] && packages+=(openbox x11-utils)
if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "setup: no Debian package tools here; install these packages (or your system's equivalents) and run again: ${packages[*]}" >&2
  exit 1
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup: missing packages: ${missing[*]}; install them as root with: apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages Primal Scope builds and runs with; skips what is present.
set -euo pipefail

packages=(
  cmake g++ pkg-config libgtest-dev libbenchmark-dev
  libsdl2-dev libbullet-dev librecast-dev libsqlite3-dev libcurl4-openssl-dev
  libpugixml-dev nlohmann-json3-dev libglm-dev libstb-dev libepoxy-dev
  libegl-dev libgl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libcpp-httplib-dev libnotify-dev fonts-dejavu-core
  clang libclang-rt-dev valgrind
  xdg-utils xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Cannot install packages (not root, no sudo). Please install: ${missing[*]}" >&2
  exit 1
fi

#!/usr/bin/env bash
# Installs every Debian package the client, its tests and its benchmarks need.
# Safe to run again; works as root or through sudo.
set -euo pipefail

packages=(
  build-essential g++ clang cmake ninja-build pkg-config git
  nlohmann-json3-dev
  libboost1.81-dev libssl-dev
  libcurl4-openssl-dev
  zlib1g-dev
  libsqlite3-dev
  libfmt-dev
  libpcre2-dev
  libpugixml-dev
  libzip-dev
  libstb-dev libexif-dev
  libcairo2-dev libpango1.0-dev fonts-noto-core fonts-dejavu-core
  libsdl2-dev libsdl2-mixer-dev xvfb xauth
  openssl
  libgtest-dev libgmock-dev libbenchmark-dev
)

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages a build needs, only those missing. Usage: install-deps.sh run|test|fuzz
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libprotobuf-dev protobuf-compiler
  nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libicu-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  librsvg2-dev libcpp-httplib-dev libfontconfig-dev fonts-dejavu-core fonts-noto-core fonts-noto-cjk
  libgtest-dev libgmock-dev
)
if [[ "${1:-run}" == "test" || "${1:-run}" == "fuzz" ]]; then
  packages+=(openssl libbenchmark-dev xvfb xauth python3)
fi
if [[ "${1:-run}" == "fuzz" ]]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing. --authoring adds the tools that render the sounds.
set -euo pipefail

packages=(
  clang-19 libclang-rt-19-dev clang-format-19 clang-tidy-19
  cmake ninja-build mold ccache pkg-config
  libsdl2-dev libpng-dev libzstd-dev libegl1 libegl-mesa0 libgles2 libgl1-mesa-dri
  librsvg2-dev libfreetype-dev libunibreak-dev fonts-rocknroll fonts-mplus
  libvorbis-dev libbox2d-dev
  nlohmann-json3-dev libsimdjson-dev libssl-dev openssl ca-certificates libcurl4-openssl-dev
  libboost-dev chromium libsqlite3-dev libpq-dev postgresql
  libfmt-dev libglm-dev libgtest-dev libgmock-dev
  xvfb
)
if [ "${1:-}" = --authoring ]; then
  packages+=(python3 abcmidi fluidsynth musescore-general-soundfont-small vorbis-tools)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ $status == installed* ]] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"

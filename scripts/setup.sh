#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need (when missing)
# and builds everything into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake g++ make pkg-config libgtest-dev libwxgtk3.2-dev libwxgtk-webview3.2-dev
          libwxsqlite3-3.2-dev wx3.2-i18n libsqlite3-dev libexpat1-dev libcurl4-openssl-dev
          libimage-exiftool-perl libarchive-zip-perl xvfb xauth imagemagick gettext tango-icon-theme xdotool python3)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

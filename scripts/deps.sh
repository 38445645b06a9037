#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test the project (python3-ezdxf with
# python3-matplotlib for its drawing add-on, and gdal-bin: the outside readers and writers that the DXF
# tests check the host's DXF files with; clang-format-14, by which the test command checks that the
# sources are formatted).
set -euo pipefail
pkgs=(cmake ninja-build gdal-bin g++ clang-format-14 ccache lld pkg-config libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev libxml2-dev libxlsxwriter-dev libminizip-dev python3-openpyxl python3-ezdxf python3-matplotlib librsvg2-bin libcairo2-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

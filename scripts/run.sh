#!/usr/bin/env bash
# Installs what the program needs, builds it and starts it on the display.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
integrali_install "${INTEGRALI_PACKAGES_RUN[@]}"

cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DINTEGRALI_BENCH=OFF
cmake --build build-run --parallel --target integrali

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  echo "The program is built (build-run/start_window/integrali) but needs a graphical session to run." >&2
  exit 1
fi
exec build-run/start_window/integrali

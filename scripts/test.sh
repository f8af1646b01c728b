#!/usr/bin/env bash
# Installs what the build and the tests need, builds everything and runs every test;
# then runs the evaluation's tests once more under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
integrali_install "${INTEGRALI_PACKAGES_TEST[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# The rectangle sums spread over threads: any unsynchronised access fails the run.
# (Without address-space randomisation, which some kernels set too wide for the
# sanitizer's memory layout.)
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
  -DINTEGRALI_WINDOWS=OFF -DINTEGRALI_BENCH=OFF
cmake --build build-tsan --parallel
TSAN_OPTIONS=halt_on_error=1 setarch "$(uname -m)" -R \
  ctest --test-dir build-tsan --output-on-failure --parallel "$(nproc)"

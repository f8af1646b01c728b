# Debian packages the project needs, and a helper that installs them.
# Sourced by scripts/test.sh and scripts/run.sh.

# Building and running the program (configured without tests and benchmarks).
INTEGRALI_PACKAGES_RUN=(
  g++ cmake ninja-build
  qt6-base-dev qt6-translations-l10n
  fonts-dejavu-core fonts-liberation
)

# Building and passing the tests (adds the test frameworks, the benchmark
# library, an X server for the end-to-end test, the resource compiler and the
# desktop entry validator).
INTEGRALI_PACKAGES_TEST=(
  "${INTEGRALI_PACKAGES_RUN[@]}"
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool openbox x11-utils
  binutils-mingw-w64-x86-64 cpp
  desktop-file-utils
)

integrali_install() {
  local sudo=()
  if [ "$(id -u)" != 0 ]; then sudo=(sudo); fi
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  if [ ${#missing[@]} -eq 0 ]; then return 0; fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

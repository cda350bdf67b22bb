#!/usr/bin/env bash
# Installs the Debian packages the build, the bakers and the tests need.
# Idempotent: when everything is present it only asks dpkg and returns.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build pkg-config
  # engine backend
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libstb-dev libvorbis-dev nlohmann-json3-dev
  # OpenGL through Mesa: windows, and the headless offscreen driver's renderer
  libegl1 libegl-mesa0 libgl1-mesa-dri libgles2
  # art baker
  librsvg2-dev
  # shipped third-party data
  fonts-comfortaa fluid-soundfont-gm
  # sound bakers
  sox libsox-fmt-all vorbis-tools fluidsynth abcmidi espeak-ng
  # sound report contact sheets
  imagemagick
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the automation players (tools/automation)
  python3
  # fuzz targets (tools/fuzz/run-fuzz): clang's libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
  # the linker of every build (cmake/Warnings.cmake): links the test programs several times faster
  lld
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "Missing packages. Please run as root:"
  echo "  apt-get update && apt-get install -y ${missing[*]}"
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

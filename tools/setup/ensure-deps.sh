#!/usr/bin/env bash
# Installs what the game needs: `ensure-deps.sh play` (the default) what building and running it
# need, `ensure-deps.sh tests` that and what the tests, the fuzzers, the benchmarks and the package
# checks need, `ensure-deps.sh web` what the browser build and its test need beside `play`. Idempotent: when everything is present it only looks and returns.
#
# On Debian (dpkg and apt-get) the packages are installed with apt-get. Elsewhere nothing is
# installed: each need is looked for by its own mark (a pkg-config module, a program, a file), the
# missing ones are named, and the build goes on when all are there.
set -euo pipefail

set_name=${1:-play}

# One need a line: the Debian package, then how to find it without dpkg
# (pkg:MODULE, cmd:PROGRAM, file:PATH, or - for none worth checking).
play_needs=(
  # toolchain
  "g++ cmd:g++" "cmake cmd:cmake" "ninja-build cmd:ninja" "pkg-config cmd:pkg-config"
  # engine backend
  "libsdl2-dev pkg:sdl2" "libsdl2-mixer-dev pkg:SDL2_mixer" "libsdl2-ttf-dev pkg:SDL2_ttf" "libstb-dev pkg:stb"
  "libvorbis-dev pkg:vorbisfile" "nlohmann-json3-dev pkg:nlohmann_json"
  # OpenGL through Mesa: windows, and the headless offscreen driver's renderer
  "libegl1 -" "libegl-mesa0 -" "libgl1-mesa-dri -" "libgles2 -"
  # art baker
  "librsvg2-dev pkg:librsvg-2.0"
  # shipped third-party data
  "fonts-comfortaa file:/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
  "fonts-sil-andika file:/usr/share/fonts/truetype/andika/Andika-Bold.ttf"
  "fluid-soundfont-gm file:/usr/share/sounds/sf2/FluidR3_GM.sf2"
  # sound bakers
  "sox cmd:sox" "libsox-fmt-all -" "vorbis-tools cmd:oggenc" "fluidsynth cmd:fluidsynth" "abcmidi cmd:abc2midi"
  "espeak-ng cmd:espeak-ng"
)
test_needs=(
  # sound report contact sheets
  "imagemagick cmd:convert"
  # tests and benchmarks
  "libgtest-dev file:/usr/include/gtest/gtest.h" "libgmock-dev file:/usr/include/gmock/gmock.h"
  "libbenchmark-dev pkg:benchmark"
  # the automation players (tools/automation)
  "python3 cmd:python3"
  # fuzz targets (tools/fuzz/run-fuzz): clang's libFuzzer and sanitizer runtimes
  "clang cmd:clang" "libclang-rt-14-dev -"
  # the linker of the test builds (cmake/Warnings.cmake): links the test programs several times faster
  "lld cmd:ld.lld"
  # the launcher's and the software centres' files checked as the desktops read them
  "desktop-file-utils cmd:desktop-file-validate" "appstream cmd:appstreamcli"
  # the Debian package (tools/package/build-deb)
  "dpkg-dev cmd:dpkg-buildpackage" "debhelper cmd:dh" "lintian cmd:lintian"
)

web_needs=(
  # the browser build (tools/web/build): Debian's emscripten, and apt-get source's unpacker for the
  # libraries tools/web/deps builds from Debian's sources
  "emscripten cmd:emcc" "dpkg-dev cmd:dpkg-source"
  # the browser test (tools/web/browser-test): chromium, headless, driven from node; the players
  "chromium cmd:chromium" "python3 cmd:python3"
)

case "$set_name" in
  play) needs=("${play_needs[@]}") ;;
  tests) needs=("${play_needs[@]}" "${test_needs[@]}") ;;
  web) needs=("${play_needs[@]}" "${web_needs[@]}") ;;
  *) echo "usage: $0 [play|tests|web]" >&2; exit 2 ;;
esac

present_without_dpkg() {
  local mark=$1
  case "$mark" in
    -) return 0 ;;
    pkg:*) pkg-config --exists "${mark#pkg:}" 2>/dev/null ;;
    cmd:*) command -v "${mark#cmd:}" >/dev/null 2>&1 ;;
    file:*) [ -e "${mark#file:}" ] ;;
  esac
}

missing=()
if command -v dpkg-query >/dev/null 2>&1 && command -v apt-get >/dev/null 2>&1; then
  for need in "${needs[@]}"; do
    p=${need%% *}
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
else
  for need in "${needs[@]}"; do
    p=${need%% *}
    mark=${need#* }
    if ! present_without_dpkg "$mark"; then
      missing+=("$p (${mark})")
    fi
  done
  if [ ${#missing[@]} -ne 0 ]; then
    echo "This system has no apt-get: install these with its own package manager (Debian's names,"
    echo "then what is looked for), and run this again:"
    printf '  %s\n' "${missing[@]}"
    exit 1
  fi
  exit 0
fi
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

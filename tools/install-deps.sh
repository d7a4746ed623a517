#!/usr/bin/env bash
# Installs what building and testing the calculator needs on Debian 12, skipping the
# packages that are already there. Uses sudo when not run as root.
#   tools/install-deps.sh [--fuzz] [--bench] [--windows]
#     --fuzz     adds clang for the libFuzzer targets
#     --bench    adds GMP for bench/versus_gmp
#     --windows  adds the MinGW-w64 cross compiler, Wine, NSIS, a virtual X server, and what
#                tools/build-qt-mingw.sh needs to build Qt for MinGW from Debian's source,
#                to build the program and its tests for Windows, run the tests and make the
#                zip and the setup program (GoogleTest is then built from the sources that
#                Debian's googletest package puts in /usr/src)
set -euo pipefail
# Qt Charts' CMake files need Qt's OpenGL module, which Debian 12 ships apart from
# qt6-base-dev and does not pull in with qt6-charts-dev: hence libqt6opengl6-dev.
packages=(g++ make cmake pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
          libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-wqy-microhei
          qt6-translations-l10n)
for option in "$@"; do
  case "$option" in
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --bench) packages+=(libgmp-dev) ;;
    --windows) packages+=(g++-mingw-w64-x86-64 wine64 googletest nsis dpkg-dev ninja-build
                          perl xvfb xauth) ;;
    *) echo "usage: $0 [--fuzz] [--bench] [--windows]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"

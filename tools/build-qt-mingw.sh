#!/usr/bin/env bash
# Builds the Qt that the Windows build of the calculator links: Debian's own source of the
# host Qt (qt6-base), cross-compiled with MinGW-w64 (POSIX threads, the compiler family of
# Qt's MinGW kit) by the host Qt's tools, shared and release, with only what the program
# uses: Core, Gui, Widgets, Test, the windows and offscreen platform plugins and the
# Windows style. It is installed into a cache
# outside the checkout, keyed by the Qt version:
#
#   ${ZORVIK_QT_MINGW:-${XDG_CACHE_HOME:-~/.cache}/zorvik/qt-6.4.2-mingw}
#
# (cmake/mingw-w64.cmake finds it there). A complete cache is left as it is, so the script
# costs nothing the second time; an incomplete one is built again. From nothing it costs
# about 1,960 CPU-seconds (16 minutes of two idle cores) and needs about 1.2 GB of disk
# while it builds (the source, the build tree and a private apt index, removed at the
# end); the cache keeps about 80 MB.
#
#   tools/build-qt-mingw.sh      (after tools/install-deps.sh --windows)
#
# Exit status 75 (EX_TEMPFAIL) means the source could not be fetched (no network, or an
# archive that lacks it): nothing is wrong with the checkout, and .ci/run then builds the
# Qt-free Windows targets only. Any other failure is a real one.
#
# The source comes from the Debian archive this machine already uses: the script reads
# the configured archives, adds their source side (deb-src) to a private apt state of its
# own (the system's apt lists are left alone, so no root is needed) and runs apt-get
# source for exactly the installed version of the host Qt, whose tools build it.
set -euo pipefail

qt_version=6.4.2
cache=${ZORVIK_QT_MINGW:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvik/qt-$qt_version-mingw}
work=$cache.build
checkout=$(cd "$(dirname "$0")/.." && pwd)
jobs=${ZORVIK_JOBS:-2}

# The modules in the order they are built; each leaves a stamp in the cache when it is
# installed, and a module whose stamp is there is not built again. Qt Charts and Qt SVG,
# which the plot windows use, are not among them: the Debian archive that CI and this
# build reach serves no source of qt6-charts or qt6-svg (apt-get source fails with 404),
# so the Windows build leaves the plots out (ZORVIK_PLOTS=OFF in the windows preset).
modules=(qt6-base)
complete=yes
for module in "${modules[@]}"; do
  [ -e "$cache/zorvik-$module.done" ] || complete=no
done
if [ "$complete" = yes ]; then
  echo "Qt $qt_version for MinGW is ready in $cache"
  exit 0
fi

# The host Qt must be the same version: its moc, rcc and uic build the cross Qt and the
# program, and its CMake packages describe them.
host_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true; }
for module in "${modules[@]}"; do
  case "$(host_version "$module-dev")" in
    "$qt_version"[-+]*) ;;
    *) echo "build-qt-mingw: needs $module-dev $qt_version installed (tools/install-deps.sh --windows)" >&2
       exit 1 ;;
  esac
done

mkdir -p "$work"
# --- the source, from the configured Debian archives through a private apt state ------
apt_state=$work/apt
mkdir -p "$apt_state/lists/partial" "$apt_state/cache/archives/partial" "$apt_state/sources.list.d"
: > "$apt_state/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] && sed -n 's/^deb \(.*deb\.debian\.org.*\)/deb-src \1/p' "$f" >> "$apt_state/sources.list"
done
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && grep -q 'deb\.debian\.org' "$f" &&
    sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt_state/sources.list.d/$(basename "$f")"
done
apt_options=(-o "Dir::Etc::SourceList=$apt_state/sources.list"
             -o "Dir::Etc::SourceParts=$apt_state/sources.list.d"
             -o "Dir::State::Lists=$apt_state/lists"
             -o "Dir::Cache=$apt_state/cache"
             -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")
unreachable=75
apt-get "${apt_options[@]}" -q update || {
  echo "build-qt-mingw: the archives' source index could not be fetched" >&2
  exit $unreachable
}

fetch_source() {  # <source package> <binary package whose version it must be>
  local version dir
  version=$(host_version "$2")
  dir=$work/src/$1
  if [ ! -e "$dir/.unpacked" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    if ! (cd "$dir" && apt-get "${apt_options[@]}" -q source --only-source "$1=$version" >/dev/null)
    then
      echo "build-qt-mingw: apt-get source $1=$version failed" >&2
      return 1
    fi
    touch "$dir/.unpacked"
  fi
  # The one folder apt-get source unpacked: <package>-<upstream version>
  find "$dir" -mindepth 1 -maxdepth 1 -type d -name "$1-*"
}

# --- the toolchain: a copy of ours in the cache, so the cache does not depend on this
# checkout (Qt's own qt.toolchain.cmake refers to it) -------------------------------
mkdir -p "$cache/share/zorvik"
cp "$checkout/cmake/mingw-w64.cmake" "$cache/share/zorvik/mingw-w64.cmake"
host_cmake=/usr/lib/$(gcc -dumpmachine)/cmake

# The configure line, kept in the cache beside the licence notes, since it is part of how
# to rebuild the DLLs we ship from their source.
qtbase_options=(
  -prefix "$cache" -release -shared -opensource -confirm-license
  -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
  -qt-host-path /usr -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-feature-sql -no-feature-network -no-feature-xml
  -no-feature-printsupport -no-feature-vulkan -no-feature-concurrent -no-libjpeg -no-gif
  -no-ico
  # Direct2D is not wanted, and its DirectWrite 3 font engine then fails to link the
  # platform plugin; Debian's source leaves out wintab, which tablet events need.
  -no-feature-direct2d -no-feature-directwrite3 -no-feature-tabletevent
  -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-freetype
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$cache/share/zorvik/mingw-w64.cmake"
  -DQT_HOST_PATH_CMAKE_DIR="$host_cmake")

# Configures, builds and installs one module, unless its stamp says it is in the cache.
build_module() {  # <source package> <function that configures it in the current folder>
  local module=$1 configure=$2 src build
  [ -e "$cache/zorvik-$module.done" ] && return 0
  src=$(fetch_source "$module" "$module-dev") || exit $unreachable
  build=$work/build/$module
  rm -rf "$build" && mkdir -p "$build"
  (cd "$build" && "$configure" "$src")
  cmake --build "$build" --parallel "$jobs"
  cmake --install "$build"
  # Its licence texts and Debian's copyright file (the licences of Qt and of every library
  # it bundles), and which source it was, for whoever wants to rebuild the DLLs we ship.
  cp "$src/debian/copyright" "$cache/share/zorvik/$module.copyright"
  rm -rf "$cache/share/zorvik/$module.licenses"
  cp -r "$src/LICENSES" "$cache/share/zorvik/$module.licenses"
  echo "$module $(host_version "$module-dev")" > "$cache/share/zorvik/$module.source"
  touch "$cache/zorvik-$module.done"
}

configure_qtbase() { "$1/configure" "${qtbase_options[@]}"; }

if [ ! -e "$cache/zorvik-qt6-base.done" ]; then
  # An interrupted earlier install leaves files that a new one would mix with.
  find "$cache" -mindepth 1 -maxdepth 1 ! -name share -exec rm -rf {} +
fi
printf '%q ' configure "${qtbase_options[@]}" | sed "s|$cache|<prefix>|g" \
  > "$cache/share/zorvik/qt6-base.configure"
start=$SECONDS
build_module qt6-base configure_qtbase
echo "build-qt-mingw: qt6-base ready after $((SECONDS - start)) s"

echo "build-qt-mingw: the source and build trees took $(du -sh "$work" | cut -f1) of disk"
rm -rf "$work"
echo "Qt $qt_version for MinGW is ready in $cache ($(du -sh "$cache" | cut -f1))"

#!/usr/bin/env bash
# Installs the Windows setup program under Wine as a user would (silently), checks what it
# installed, starts the installed calculator on its own Windows platform, then uninstalls
# it and checks that nothing of it is left. Works in a copy of the Wine prefix that the
# Windows tests prepared, so that each check starts on a system without the calculator
# (a leftover installation would make the setup program ask before it replaces it). Needs
# an X display for the calculator's window:
#   xvfb-run -a .ci/check-windows-setup.sh <build folder of the windows preset>
set -euo pipefail
build=$(cd "$1" && pwd)
setup=$(ls "$build"/zorvik-*-windows-x64.exe)
export WINEPREFIX=$build/setup-check-prefix WINEDEBUG=-all
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
drive=$WINEPREFIX/drive_c
installed=$drive/Zorvik
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Zorvik超级计算器"
fail() { echo "check-windows-setup: $*" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "needs an X display (xvfb-run -a $0 $*)"

rm -rf "$WINEPREFIX"
cp -a "$build/wine-prefix" "$WINEPREFIX"
# A setup program that waits for an answer in spite of /S fails the check, not the CI run.
timeout 300 "$wine" "$setup" /S '/D=C:\Zorvik'
timeout 300 "$wineserver" -w
for file in zorvik.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll \
            platforms/qwindows.dll styles/qwindowsvistastyle.dll 帮助/矩阵运算.txt \
            LICENSE.txt licenses/README.txt Uninstall.exe; do
  [ -f "$installed/$file" ] || fail "the setup program did not install $file"
done
[ -f "$menu/Zorvik超级计算器.lnk" ] || fail "no Start-menu entry"

# The installed program starts: its first start writes 配置.ini beside it (Wine's
# C:\ is writable, as a folder of the user's own is on Windows).
"$wine" "$installed/zorvik.exe" &
program=$!
for _ in $(seq 120); do
  [ -f "$installed/配置.ini" ] && break
  kill -0 "$program" 2>/dev/null || fail "the installed program ended at its start"
  sleep 0.5
done
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
[ -f "$installed/配置.ini" ] || fail "the installed program did not write 配置.ini"

# The uninstaller copies itself away and runs from there: wait for every Wine process.
timeout 300 "$wine" "$installed/Uninstall.exe" /S
timeout 300 "$wineserver" -w
[ ! -e "$installed" ] || fail "the uninstaller left $(cd "$installed" && find . -mindepth 1 | head -5)"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entry"
echo "check-windows-setup: installed, started and uninstalled $(basename "$setup")"

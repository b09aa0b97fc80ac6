#!/usr/bin/env bash
# Tests the Windows installer under Wine, in a Wine prefix of its own, as a
# player uses it: a silent install over an older version (whose stale file and
# entry must go), talvane.exe started from the installed folder, a silent
# uninstall, and an install into a game folder whose files the uninstaller
# must leave alone. Called by scripts/test-windows.sh with the Windows build
# folder, after the installer is made.
#
# Wine runs every program as one user with full rights: that the installer
# needs no administrator rights cannot be shown here, only that it writes
# nothing outside the user's folders and registry.
set -euo pipefail
build=$(cd "$1" && pwd)
start=$SECONDS
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
installer=$build/talvane-$version-windows-x64-setup.exe
[ -f "$installer" ] || { echo "No installer at $installer" >&2; exit 1; }

# No shortcut of the prefix may reach the host's menus; no DLL from the build
# may help the installed program start.
export WINEPREFIX=$build/installer-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
wineserver -w
# One server for the whole test: a server that is just going away when the
# next program starts loses that program ("recvmsg: Connection reset by peer").
wineserver -p
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT

fail() {
  echo "Installer test: $*" >&2
  exit 1
}
# The uninstaller copies itself away and returns at once; the copy does the
# work. With the server kept running, wineserver -w cannot tell when it is
# done: wait for its last step instead, its entry gone.
wait_for_uninstall() {
  for _ in $(seq 120); do
    wine reg query "$key" >/dev/null 2>&1 || { sleep 1; return 0; }
    sleep 1
  done
  fail "the uninstaller did not finish in two minutes"
}
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvane'
winvar() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unixpath() { winepath -u "$1" 2>/dev/null; }
program_dir=$(unixpath "$(winvar LOCALAPPDATA)\\Programs\\Talvane")
shortcut=$(unixpath "$(winvar APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Talvane.lnk")
entry() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { print $3 }'; }
entries() { wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null | tr -d '\r' | grep -ci 'talvane' || true; }

# An older version that shipped a file the current one does not (packed with
# zlib: much quicker to make than the players' LZMA).
older_files=$build/installer-older-files
rm -rf "$older_files" && mkdir -p "$older_files"
echo "from an older version" >"$older_files/stale-old.dll"
(cd "$build" && cpack -G NSIS -D CPACK_NSIS_COMPRESSOR=zlib -D CPACK_PACKAGE_VERSION=0.0.1 -D CPACK_PACKAGE_FILE_NAME=talvane-older \
   -D "CPACK_INSTALLED_DIRECTORIES=$older_files;." >/dev/null)
wine "$build/talvane-older-setup.exe" /S
[ -f "$program_dir/stale-old.dll" ] || fail "the older version did not install into $program_dir"
[ "$(entry DisplayVersion)" = 0.0.1 ] || fail "the older version has no entry"
wine reg add "$key" /v StaleValue /d "from an older version" /f >/dev/null 2>&1

echo "== Upgrade"
wine "$installer" /S
[ ! -e "$program_dir/stale-old.dll" ] || fail "the upgrade left the older version's file"
[ -z "$(entry StaleValue)" ] || fail "the upgrade left the older version's entry"
[ "$(entries)" = 1 ] || fail "Apps & features has $(entries) entries for Talvane"
for file in talvane.exe Qt6Core.dll platforms/qwindows.dll translations/qtbase_de.qm translations/qtbase_fr.qm \
            LICENSE.txt NOTICES.txt README.txt Uninstall.exe; do
  [ -f "$program_dir/$file" ] || fail "$file is not installed"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
[ "$(entry DisplayVersion)" = "$version" ] || fail "the entry says version '$(entry DisplayVersion)'"
[ "$(entry DisplayName)" = Talvane ] || fail "the entry's name is '$(entry DisplayName)'"
wine reg query "$key" /v DisplayIcon 2>/dev/null | grep -qi 'talvane.exe,0' || fail "the entry has no icon"
wine reg query "$key" /v Publisher >/dev/null 2>&1 || fail "the entry has no publisher"

echo "== Start"
installed_version=$(cd "$program_dir" && wine talvane.exe --version 2>/dev/null | tr -d '\r')
[ "$installed_version" = "Talvane $version" ] || fail "talvane.exe --version printed '$installed_version'"
(cd "$program_dir" && exec wine talvane.exe >/dev/null 2>&1) &
started=$!
sleep 20
kill -0 "$started" 2>/dev/null || fail "the installed talvane.exe ended at once"
wine taskkill /f /im talvane.exe >/dev/null 2>&1 || true
wait "$started" || true

echo "== Uninstall"
wine "$program_dir/Uninstall.exe" /S
wait_for_uninstall
[ ! -e "$program_dir" ] || fail "$program_dir is still there: $(ls -R "$program_dir")"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is still there"
! wine reg query "$key" >/dev/null 2>&1 || fail "the Apps & features entry is still there"

echo "== Install into a game folder, and uninstall"
game=$(unixpath 'C:\Games\RTCW')
mkdir -p "$game/main"
printf 'bind F5 "vsay_team Medic"\r\n' >"$game/main/Kestrune.cfg"
printf 'exec Kestrune.cfg\r\n' >"$game/main/autoexec.cfg"
printf '[Options]\r\nini=0\r\n' >"$game/main/Talvane.ini"
echo "the game" >"$game/WolfMP.exe"
before=$(cd "$game" && find . -type f -exec sha256sum {} + | sort)
wine "$installer" /S '/D=C:\Games\RTCW'
[ -f "$game/talvane.exe" ] || fail "nothing installed into the game folder"
wine "$game/Uninstall.exe" /S
wait_for_uninstall
after=$(cd "$game" && find . -type f -exec sha256sum {} + | sort)
[ ! -e "$game/platforms" ] && [ ! -e "$game/styles" ] && [ ! -e "$game/translations" ] ||
  fail "the uninstaller left Qt's plugin or translation folders"
[ "$before" = "$after" ] || fail "the game folder changed: $(diff <(echo "$before") <(echo "$after"))"
! wine reg query "$key" >/dev/null 2>&1 || fail "the Apps & features entry is still there"

echo "The installer installs, upgrades and uninstalls ($((SECONDS - start)) s)."

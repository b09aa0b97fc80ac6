#!/usr/bin/env bash
# Cross-builds Talvane and its tests for 64-bit Windows with MinGW-w64 and the
# Qt for Windows kit in ../shared/qt-mingw, and runs the tests under Wine (the
# real Windows profile and registry functions, as Wine implements them; the GUI
# tests on Qt's offscreen platform), in a Wine prefix of its own. Exits
# non-zero when a test fails or none ran.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# The Windows compilers, Wine, GoogleTest's sources (built for Windows here),
# the build machine's Qt tools (moc, rcc), Qt's own translations (which the
# packages carry) and strace (which sees talvane.exe read them), beside what
# every build needs.
scripts/deps.sh qt6-base-dev-tools mingw-w64 wine wine64 googletest xz-utils nsis qt6-translations-l10n strace

kit_archive=${TALVANE_QT_KIT_ARCHIVE:-$root/../shared/qt-mingw/qt6-mingw64.tar.xz}
build=$root/build-win
kit=$build/kit/qt6-mingw64
if [ ! -d "$kit/lib/cmake/Qt6" ]; then
  echo "Unpacking $(basename "$kit_archive")"
  rm -rf "$build/kit" && mkdir -p "$build/kit"
  tar -C "$build/kit" -xJf "$kit_archive"
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
      -DQT_KIT="$kit" -DCMAKE_PREFIX_PATH="$kit" -DQT_HOST_PATH=/usr \
      -DTALVANE_GUI=ON -DTALVANE_BENCH=OFF -DTALVANE_WERROR=ON >/dev/null
cmake --build "$build"

# A Wine prefix of the build's own; Wine finds the Qt and MinGW DLLs on WINEPATH.
winpath() { echo "Z:${1//\//\\}"; }
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Creating the Wine prefix"
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
export WINEPATH="$(winpath "$kit/bin");$(winpath /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(winpath /usr/x86_64-w64-mingw32/lib)"
# Qt's offscreen platform on Windows reads fonts from a folder, not from the
# system: the GUI tests get the same DejaVu Sans as on Linux. Wine passes no
# QT_ variable on from here, so it stands in the prefix's user environment.
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ /f \
     /d "$(winpath /usr/share/fonts/truetype/dejavu)" >/dev/null 2>&1
# A test program that crashes ends at once with the exception's code (a page
# fault: status 5), which fails its test. Wine's own crash debugger would print
# a backtrace and then end the program with status 0, or never end. For a
# backtrace, run the program by hand in a prefix with the debugger left in.
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ /f \
     /d '' >/dev/null 2>&1

cd "$build"
# --no-tests=error: a run in which no test ran fails too. Each test runs once:
# one that crashes or does not end fails.
ctest --output-on-failure --no-tests=error -j "$(nproc)"

# The zip for players, and a first start of it from an empty folder: with
# only what the zip holds (no WINEPATH), Talvane must come up and stay up,
# waiting at the game-folder dialog of a first start.
cpack -G ZIP >/dev/null
zip=$build/talvane-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' CMakeCache.txt)-windows-x64.zip
trial=$build/zip-trial
rm -rf "$trial" && mkdir -p "$trial"
(cd "$trial" && cmake -E tar xf "$zip")
set +e
(cd "$trial" && WINEPATH= timeout 20 wine talvane.exe >/dev/null 2>&1)
status=$?
set -e
wineserver -k >/dev/null 2>&1 || true
if [ "$status" -ne 124 ]; then
  echo "talvane.exe from $zip ended at once (status $status) instead of waiting at its first window" >&2
  exit 1
fi
# Qt's own translation for each language Talvane speaks lies in the zip's
# translations folder as Qt made it, and talvane.exe started in that language
# reads it from there: --help installs the translations as a start does, then
# ends. Wine's server opens the files, so a server of this run's own is traced
# with it.
qt_translations=$(sed -n 's/^TALVANE_QT_TRANSLATIONS_DIR:PATH=//p' CMakeCache.txt)
for ts in "$root"/translations/talvane_*.ts; do
  language=$(basename "$ts" .ts) && language=${language#talvane_}
  qm=translations/qtbase_$language.qm
  [ -f "$trial/$qm" ] || { echo "$zip holds no $qm" >&2; exit 1; }
  cmp -s "$trial/$qm" "$qt_translations/qtbase_$language.qm" || { echo "$zip holds another $qm than Qt's" >&2; exit 1; }
  wineserver -w
  (cd "$trial" && env -u LANGUAGE LANG="$language.UTF-8" LC_ALL="$language.UTF-8" WINEPATH= timeout 60 \
     strace -f -qq --seccomp-bpf -e trace=openat -o "$build/zip-trial-$language.strace" wine talvane.exe --help \
     >"$build/zip-trial-$language.txt" 2>&1) || true
  grep -Eq "/zip-trial/$qm\", [^)]*\) = [0-9]+\$" "$build/zip-trial-$language.strace" || {
    echo "talvane.exe from $zip, started in the language '$language', did not read its $qm; it printed:" >&2
    head -3 "$build/zip-trial-$language.txt" >&2
    exit 1
  }
done
echo "Made $zip; it starts from an empty folder and reads Qt's own translations beside talvane.exe."

# The installer of the same files, installed, upgraded and removed in a Wine
# prefix of its own.
cpack -G NSIS >/dev/null
bash "$root/scripts/test-installer.sh" "$build"

#!/usr/bin/env bash
# Cross-builds Talvane's core library and its tests for 64-bit Windows with
# MinGW-w64 and the Qt for Windows kit in ../shared/qt-mingw, and runs the
# tests under Wine (the real Windows profile and registry functions, as Wine
# implements them), in a Wine prefix of its own. Exits non-zero when a test
# fails or none ran.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

packages=(cmake ninja-build qt6-base-dev qt6-base-dev-tools mingw-w64 wine wine64 googletest xz-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "The Windows build needs these packages first:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi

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
      -DTALVANE_GUI=OFF -DTALVANE_BENCH=OFF -DTALVANE_WERROR=ON >/dev/null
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
export QT_PLUGIN_PATH="$(winpath "$kit/plugins")"

cd "$build"
# --no-tests=error: a run in which no test ran fails too.
ctest --output-on-failure --no-tests=error -j "$(nproc)"

#!/usr/bin/env bash
# Builds Talvane with AddressSanitizer and UndefinedBehaviorSanitizer, warnings
# as errors, builds the fuzz targets with clang, and runs every test (the fuzz
# targets for a fixed count of runs over their seed corpus).
set -euo pipefail
cd "$(dirname "$0")/.."
# xkb-data: the keymap files the layout tests compile; Xorg with the dummy driver, setxkbmap and
# libx11 (an XKB group lock): an X server whose layout a test can switch (Xvfb keeps its US keymap).
scripts/deps.sh xkb-data xserver-xorg-core xserver-xorg-video-dummy x11-xkb-utils libx11-dev
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DTALVANE_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz_profile fuzz_registry fuzz_steam fuzz_config
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALVANE_SANITIZE=ON -DTALVANE_WERROR=ON \
      -DTALVANE_FUZZ_BIN_DIR="$PWD/build-fuzz/tests/fuzz" >/dev/null
cmake --build build-test
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-test
ctest --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Builds Talvane (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALVANE_TESTS=OFF >/dev/null
cmake --build build --target talvane
exec ./build/src/talvane "$@"

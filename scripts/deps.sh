#!/usr/bin/env bash
# Installs the Debian 12 packages Talvane needs to build, run and test, and any
# more named as arguments. As root it installs what is missing; otherwise it
# prints the command to run.
set -euo pipefail

# xvfb and xdotool: for the test that presses real keys through an X server.
# libxkbcommon: the player's layout on X11 (the tests' own packages come from scripts/test.sh).
# qt6-l10n-tools: lrelease compiles the translations (also for the Windows build), lupdate checks them.
# qt6-translations-l10n: Qt's own texts (a message box's buttons, a text box's menu) in German and French.
packages=(cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev libgl-dev libgtest-dev fonts-dejavu-core
          xvfb xdotool libxkbcommon-dev libxkbcommon-x11-dev qt6-l10n-tools qt6-translations-l10n "$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Talvane needs these packages first:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
# qt6-base-dev: the windowed backend (Widgets, PrintSupport, Test; it brings the GL headers
# its CMake files look for). poppler-utils: the tests read printed PDFs back.
# fonts-liberation2: the families with the metrics of Arial, Times New Roman and Courier New
# the windows and printouts map to (the captions fit the boxes they were drawn for);
# fonts-dejavu-core where they are missing. qt6-translations-l10n: Qt's own dialogs in Italian.
# adwaita-icon-theme: the pictures of the buttons that name a common action.
# libcurl4-openssl-dev: the update windows' downloads; pkg-config finds it. lld: the linker.
# libxcb1-dev: the tests of the windows on a real X screen read what the window manager was told
# (the program itself needs no X library: it resolves its one X request in the one Qt loaded).
# xvfb, openbox, xdotool: the tests of how windows stack on a real X screen (a virtual
# server, a window manager, and the user's clicks).
# clang-16 with its sanitizer runtimes (libclang-rt-16-dev) and llvm-16, whose symbolizer
# names the file and line in their reports: the compiler of make test and make fuzz
# (libclang-rt-16-dev holds libFuzzer).
packages=(cmake ninja-build g++ make libgtest-dev libgmock-dev libbenchmark-dev ccache
          qt6-base-dev libgl-dev poppler-utils fonts-dejavu-core fonts-liberation2
          qt6-translations-l10n adwaita-icon-theme
          libcurl4-openssl-dev pkg-config lld clang-16 libclang-rt-16-dev llvm-16
          libxcb1-dev xvfb openbox xdotool)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

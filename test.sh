#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: ./test.sh [PRESET [CTEST OPTIONS]]
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
install_packages "${PACKAGES[@]}"

preset=${1:-release}
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"

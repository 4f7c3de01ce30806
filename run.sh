#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/packages.sh"
install_packages "${PACKAGES[@]}"

(cd "$root" && cmake --preset release && cmake --build --preset release --target xianyun)
exec "$root/build/release/bin/xianyun" "$@"

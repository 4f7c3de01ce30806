#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: ./test.sh [PRESET [CTEST OPTIONS]]
set -euo pipefail
cd "$(dirname "$0")"

usage="usage: ./test.sh [PRESET [CTEST OPTIONS]], where PRESET is release (the default), debug, sanitize or threads"
preset=${1:-release}
if [[ $preset == -* ]]; then
    echo "test.sh: a preset comes first, and the options of ctest after it: ./test.sh release $*" >&2
    echo "$usage" >&2
    exit 2
fi
case $preset in
    release | debug | sanitize | threads) ;;
    fuzz)
        echo "test.sh: the fuzz preset has no tests to run; tools/fuzz.sh [SECONDS [TARGET...]] builds it and runs its targets" >&2
        exit 2
        ;;
    *)
        echo "test.sh: there is no preset $preset" >&2
        echo "$usage" >&2
        exit 2
        ;;
esac
source tools/packages.sh
install_packages "${PACKAGES[@]}"

cmake --preset "$preset"
cmake --build --preset "$preset"

# The sanitizers claim fixed address ranges, which address randomisation can take from them. Containers often
# forbid switching it off.
launcher=()
if [[ $preset == sanitize || $preset == threads ]] && setarch -R true 2>/dev/null; then launcher=(setarch -R); fi
"${launcher[@]}" ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"

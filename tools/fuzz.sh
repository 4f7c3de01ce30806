#!/usr/bin/env bash
# Installs what is missing, builds the fuzzer and runs its targets side by side: tools/fuzz.sh [SECONDS [TARGET...]]
# Each target keeps its log, its corpus and any input that found a fault in build/fuzz/runs/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_packages "${PACKAGES[@]}" clang-16 libclang-rt-16-dev llvm-16

cmake --preset fuzz
cmake --build --preset fuzz

seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]})) || targets=(share save opponent frames requests)
# Most inputs write a save, so waiting for a disk would take up the time.
[[ -w /dev/shm ]] && export TMPDIR=/dev/shm
# Exceptions clog the stand-in stack of this check, until a run crawls.
export ASAN_OPTIONS=detect_stack_use_after_return=0

# Leaks are looked for once, at the end. The entropic schedule would take a quarter of the time.
fuzz() {
    local folder=build/fuzz/runs/$1
    mkdir -p "$folder/corpus"
    if build/fuzz/bin/xianyun-fuzz --target="$1" --seeds="$folder/corpus" "$folder/corpus" \
        -artifact_prefix="$folder/" -max_total_time="$seconds" -max_len=16384 -timeout=25 \
        -entropic=0 -detect_leaks=0 >"$folder/log" 2>&1; then
        echo "$1: $(grep DONE "$folder/log")"
    else
        echo "$1: FAULT, see $folder/log"
        return 1
    fi
}

jobs=()
for target in "${targets[@]}"; do
    fuzz "$target" &
    jobs+=($!)
done
status=0
for job in "${jobs[@]}"; do wait "$job" || status=1; done
exit $status

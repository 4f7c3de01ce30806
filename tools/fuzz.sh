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

# A line a minute on standard error, so that a long run shows how far it has come: each target's runs and coverage.
tell() {
    local gone=0 target line last waiting
    trap 'kill $waiting 2>/dev/null; exit 0' TERM
    while true; do
        sleep 60 &
        waiting=$!
        wait $waiting
        gone=$((gone + 60))
        line="fuzz: $gone of $seconds s"
        for target in "${targets[@]}"; do
            # libFuzzer's status lines begin "#RUNS" and hold "cov: EDGES".
            last=$(grep -a '^#[0-9]' "build/fuzz/runs/$target/log" 2>/dev/null | tail -n 1 | awk '{
                for (i = 1; i < NF; ++i) if ($i == "cov:") cov = $(i + 1)
                print substr($1, 2) " runs, cov " cov
            }') || true
            line+=", $target ${last:-starting}"
        done
        echo "$line" >&2
    done
}

jobs=()
for target in "${targets[@]}"; do
    fuzz "$target" &
    jobs+=($!)
done
tell &
teller=$!
status=0
for job in "${jobs[@]}"; do wait "$job" || status=1; done
kill $teller 2>/dev/null || true
wait $teller || true
exit $status

#!/usr/bin/env bash
# Fails when a layer includes a later one, or when Qt or SDL shows up outside the platform layer.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(engine core protocol config store battle world game net client ui platform app scenes)
breaches=$(
    for ((i = 0; i < ${#layers[@]} - 1; i++)); do
        later=$(IFS='|' && echo "${layers[*]:i+1}")
        grep -rsnE "^#include \"($later)/" "${layers[i]}" || true
    done
    grep -rnE '^#include <(Q|SDL)' . --exclude-dir=platform --exclude=main.cpp || true
)
[[ -z $breaches ]] || { echo "$breaches"; exit 1; }

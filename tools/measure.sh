#!/usr/bin/env bash
# Prints the whole-program figures of docs/performance.md. It takes about three minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release --target xianyun session-driver bare-window >/dev/null
PYTHONPATH=tests/app xvfb-run -a -s "-screen 0 1920x1080x24" python3 -B bench/whole_program.py build/release/bin

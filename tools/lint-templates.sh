#!/usr/bin/env bash
# Fails on any warning of qmllint about a template: lint-templates.sh QMLLINT MODULE_FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."

find assets -name '*.qml' -print0 | xargs -0 -r "$1" -I "$2"

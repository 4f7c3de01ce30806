#!/usr/bin/env bash
# Fails on any warning of qmllint about a template: lint-templates.sh QMLLINT MODULE_FOLDER
# The module folder is the build's `qml`, such as build/release/qml once ./test.sh has run.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -ne 2 ]]; then
  echo "usage: $0 QMLLINT MODULE_FOLDER (such as /usr/lib/qt6/bin/qmllint build/release/qml)" >&2
  exit 2
fi
if [[ ! -x $1 ]]; then
  echo "$0: no qmllint at $1" >&2
  exit 2
fi
if [[ ! -d $2 ]]; then
  echo "$0: no module folder at $2; a build makes it, such as ./test.sh release for build/release/qml" >&2
  exit 2
fi
find assets -name '*.qml' -print0 | xargs -0 -r "$1" -I "$2"

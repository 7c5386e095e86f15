#!/usr/bin/env bash
# Installs what is missing, builds Lumvar with its tests and runs every test, headless.
set -euo pipefail
source "$(dirname "$0")/common.sh"
lumvar_install
lumvar_build "$LUMVAR_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$LUMVAR_ROOT/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds Lumvar with its tests and runs every test, headless.
set -euo pipefail
source "$(dirname "$0")/common.sh"
lumvar_install
lumvar_locales
lumvar_build "$LUMVAR_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$LUMVAR_ROOT/build"
# As on a Polish pupil's desktop: the C library's Polish locale, not only "C".
LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

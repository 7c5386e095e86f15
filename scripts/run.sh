#!/usr/bin/env bash
# Installs what is missing, builds Lumvar and starts it.
set -euo pipefail
source "$(dirname "$0")/common.sh"
lumvar_install
lumvar_build "$LUMVAR_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Brak ekranu (zmienna DISPLAY): uruchamiam program w wirtualnym ekranie (xvfb-run)."
    exec xvfb-run -a "$LUMVAR_ROOT/build/bin/lumvar" "$@"
fi
exec "$LUMVAR_ROOT/build/bin/lumvar" "$@"

#!/usr/bin/env bash
# Builds the Debian package (build-package/lumvar_VERSION_ARCH.deb): a Release build with
# Debian's hardening flags, installed under /usr, its dependencies found by dpkg-shlibdeps.
set -euo pipefail
source "$(dirname "$0")/common.sh"
lumvar_install
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
dir="$LUMVAR_ROOT/build-package"
lumvar_build "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DLUMVAR_TESTS=OFF -DLUMVAR_BENCH=ON
(cd "$dir" && cpack -G DEB)
ls -1 "$dir"/lumvar_*.deb

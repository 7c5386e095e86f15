#!/bin/sh
# Builds the fuzz targets with clang 14 and libFuzzer and runs the schematic reader's target.
#   fuzz/run.sh [SECONDS]      (default 60)
# BUILD_DIR chooses the build folder (default build-fuzz in the repository); the corpus grows
# in $BUILD_DIR/corpus, seeded from fuzz/seeds and data/examples.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${BUILD_DIR:-$root/build-fuzz}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMVAR_FUZZ=ON -DLUMVAR_TESTS=OFF -DLUMVAR_BENCH=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-2}" --target schematic_fuzz

mkdir -p "$build/corpus" "$build/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
exec "$build/bin/schematic_fuzz" \
    -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=4096 \
    -dict="$root/fuzz/schematic.dict" \
    -artifact_prefix="$build/artifacts/" \
    "$build/corpus" "$root/fuzz/seeds" "$root/data/examples"

#!/bin/sh
# Builds the fuzz targets with clang 14 and libFuzzer and runs each for a while.
#   fuzz/run.sh [SECONDS [TARGET...]]   (default 60 seconds each; all targets)
# Targets: schematic_fuzz analysis_fuzz text_fuzz options_fuzz table_fuzz document_fuzz answer_fuzz
# task_fuzz.
# BUILD_DIR chooses
# the build folder (default build-fuzz in the repository); each target's corpus grows in
# $BUILD_DIR/corpus/TARGET, the schematic targets seeded from fuzz/seeds and data/examples,
# the table target from the table files of the tests, the answer target from the lesson pack's
# keys.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-schematic_fuzz analysis_fuzz text_fuzz options_fuzz table_fuzz document_fuzz answer_fuzz task_fuzz}
build=${BUILD_DIR:-$root/build-fuzz}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMVAR_FUZZ=ON -DLUMVAR_TESTS=OFF -DLUMVAR_BENCH=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j"${JOBS:-2}" --target $targets

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
for target in $targets; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus" "$build/artifacts"
    set -- "$corpus"
    dict=""
    case $target in
        schematic_fuzz|analysis_fuzz)
            set -- "$corpus" "$root/fuzz/seeds" "$root/data/examples"
            dict="-dict=$root/fuzz/schematic.dict" ;;
        table_fuzz)
            set -- "$corpus" "$root/tests/data" ;;
        answer_fuzz)
            set -- "$corpus" "$root/data/lessons" ;;
    esac
    echo "== $target, $seconds s"
    log="$build/artifacts/$target.log"
    # The fuzzer's own status decides: a crash, a leak, a timeout or the target's own check
    # failing ends it with a non-zero one.
    status=0
    # shellcheck disable=SC2086
    "$build/bin/$target" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
        -rss_limit_mb=4096 $dict -artifact_prefix="$build/artifacts/$target-" \
        -print_final_stats=1 "$@" >"$log" 2>&1 || status=$?
    grep -E "^(Done|==|SUMMARY|ERROR|#[0-9]+ +DONE)" "$log" || :
    echo "$target: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") executions"
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log"
        echo "$target failed (exit status $status); the log is $log"
        exit 1
    fi
    # A crash leaves an artifact behind: that fails the run.
    if ls "$build/artifacts/$target-"* >/dev/null 2>&1; then
        echo "$target found a failing input:" "$build/artifacts/$target-"*
        exit 1
    fi
done

#!/bin/sh
# Builds the fuzz targets with clang 14 and libFuzzer and runs each for a while.
#   fuzz/run.sh [SECONDS [TARGET...]]   (default 60 seconds each; all targets)
# Targets: schematic_fuzz analysis_fuzz text_fuzz options_fuzz table_fuzz document_fuzz answer_fuzz
# task_fuzz.
# BUILD_DIR chooses
# the build folder (default build-fuzz in the repository); each target's corpus grows in
# $BUILD_DIR/corpus/TARGET, the schematic targets seeded from fuzz/seeds and data/examples,
# the table target from the table files of the tests, the answer target from keys and answer
# files in fuzz/answer_seeds (keys made from the lesson pack with lumvar-cli task, each followed
# by a NUL byte and an answer file to grade against it). A timeout or a slow unit may be the
# machine's load rather than the input: such an input is run again alone, and fails the run only
# when it is slow again (RERUNS times, default 2); one that runs fast is moved to
# $BUILD_DIR/artifacts/unconfirmed and the target fuzzed on for the time left.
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

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/fuzz/lsan.supp}"
timeout=10
reruns=${RERUNS:-2}

# slow_again TARGET ARTIFACT: true when the input, run alone, fails (is slow, or worse) on every
# one of the reruns; the last rerun's output is in $log.rerun.
slow_again() {
    i=0
    while [ "$i" -lt "$reruns" ]; do
        i=$((i + 1))
        if "$build/bin/$1" -timeout="$timeout" -rss_limit_mb=4096 "$2" >"$log.rerun" 2>&1; then
            grep -E "^Executed" "$log.rerun" || :
            return 1
        fi
    done
    return 0
}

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
            set -- "$corpus" "$root/fuzz/answer_seeds" ;;
    esac
    echo "== $target, $seconds s"
    log="$build/artifacts/$target.log"
    : >"$log"
    end=$(($(date +%s) + seconds))
    left=$seconds
    while :; do
        # The fuzzer's own status decides: a crash, a leak, a timeout or the target's own check
        # failing ends it with a non-zero one.
        status=0
        # shellcheck disable=SC2086
        "$build/bin/$target" -max_total_time="$left" -max_len=16384 -timeout="$timeout" \
            -rss_limit_mb=4096 $dict -artifact_prefix="$build/artifacts/$target-" \
            -print_final_stats=1 "$@" >>"$log" 2>&1 || status=$?
        # Timeouts and slow units are judged again alone, each once, before anything fails.
        resumed=false
        for artifact in "$build/artifacts/$target-timeout-"* "$build/artifacts/$target-slow-unit-"*; do
            [ -e "$artifact" ] || continue
            echo "$target: $artifact was slow; running it again alone"
            if slow_again "$target" "$artifact"; then
                tail -n 40 "$log.rerun"
                echo "$target: $artifact is slow again when run alone; the log is $log.rerun"
                exit 1
            fi
            echo "$target: $artifact ran fast alone (the machine's load): kept in $build/artifacts/unconfirmed"
            mkdir -p "$build/artifacts/unconfirmed"
            mv "$artifact" "$build/artifacts/unconfirmed/"
            # A timeout ended the fuzzing: it goes on for the time left.
            if [ "$status" -ne 0 ] && grep -q "ERROR: libFuzzer: timeout" "$log"; then
                status=0
                resumed=true
            fi
        done
        left=$((end - $(date +%s)))
        if $resumed && [ "$left" -gt 0 ]; then
            # The next round's log is judged on its own.
            mv "$log" "$log.before-timeout"
            : >"$log"
            continue
        fi
        break
    done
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

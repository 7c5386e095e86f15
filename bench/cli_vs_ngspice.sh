#!/usr/bin/env bash
# Whole-process timing of `lumvar-cli solve` against `ngspice -b` on the same networks (the lab
# board, the largest board and the bulb board), runs alternating so that both see the same
# machine state. Prints the median wall and CPU (user + system) time of each and their ratio.
#   bench/cli_vs_ngspice.sh [RUNS]      (default 51; uses $BUILD_DIR, default build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-51}
BUILD_DIR=${BUILD_DIR:-$PWD/build-bench}

source scripts/common.sh
lumvar_install
lumvar_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DLUMVAR_TESTS=OFF -DLUMVAR_BENCH=ON
command -v ngspice >/dev/null || { echo "ngspice is not installed" >&2; exit 1; }

boards=$(mktemp -d)
trap 'rm -rf "$boards"' EXIT
"$BUILD_DIR/bin/analysis_bench" --write-boards "$boards"

python3 - "$RUNS" "$BUILD_DIR/bin/lumvar-cli" "$boards" <<'PY'
import os, resource, statistics, subprocess, sys, time

runs, cli, boards = int(sys.argv[1]), sys.argv[2], sys.argv[3]

def run(argv):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall * 1e3, cpu * 1e3

print(f"{'board':8} {'program':10} {'wall ms':>8} {'CPU ms':>8}   ({runs} runs, medians)")
for board in ("lab", "largest", "bulb"):
    commands = {
        "lumvar-cli": [cli, "solve", f"{boards}/{board}.smt"],
        "ngspice": ["ngspice", "-b", f"{boards}/{board}.cir"],
    }
    times = {name: [] for name in commands}
    for name, argv in commands.items():  # one unmeasured run each: files into the page cache
        run(argv)
    for _ in range(runs):
        for name, argv in commands.items():
            times[name].append(run(argv))
    medians = {}
    for name in commands:
        wall = statistics.median(t[0] for t in times[name])
        cpu = statistics.median(t[1] for t in times[name])
        medians[name] = (wall, cpu)
        print(f"{board:8} {name:10} {wall:8.1f} {cpu:8.1f}")
    ratio_wall = medians["lumvar-cli"][0] / medians["ngspice"][0]
    ratio_cpu = medians["lumvar-cli"][1] / medians["ngspice"][1]
    print(f"{board:8} {'ratio':10} {ratio_wall:8.2f} {ratio_cpu:8.2f}   (lumvar-cli / ngspice)")
PY

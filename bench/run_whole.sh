#!/usr/bin/env bash
# Whole-run timings of tokalike-text on generated inputs, then the
# scanner throughput benchmark if it was built.  Not part of the tests.
#
# Usage: bench/run_whole.sh BUILD_DIR      (make bench: BUILD_DIR=build)
# Environment: RUNS (timed runs per figure, default 9),
#              SCANNER_ARGS (extra arguments for each bench_scanner_*).
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
prog="$build/tokalike-text"
if [ ! -x "$prog" ]; then
    echo "$0: $prog not found; build first (make build)" >&2
    exit 1
fi
runs=${RUNS:-9}

dir=$(mktemp -d "${TMPDIR:-/tmp}/tokalike-bench.XXXXXX")
trap 'rm -rf "$dir"' EXIT
python3 "$here/gen_inputs.py" "$dir/in"
cd "$dir/in"

status=0
timed() {  # LABEL ARG...: times "$prog ARG..." in the input directory
    local label=$1
    shift
    python3 "$here/time_runs.py" --runs "$runs" --out "$dir/$label.out" \
        "$label" -- "$prog" "$@" || status=1
}

echo
echo "Whole runs of $prog, median of $runs (1 warm-up):"
timed a_59k_prose a1.txt a2.txt a3.txt a4.txt
timed a_setup_pass1_r65000 -r 65000 a1.txt a2.txt a3.txt a4.txt
timed b_59999_one_word b.txt
timed b2_one_word_two_files b2_1.txt b2_2.txt
timed c_20k_prose_x -x c1.txt c2.txt
timed v_r1_59999_of_51_words -r 1 v.txt
timed x_59999_of_400_words_x -x x.txt
# 254 MB of report: timed without keeping a copy of it.
python3 "$here/time_runs.py" --runs "${M_RUNS:-3}" --peak-runs 1 \
    m_r1_e_s_538_files -- "$prog" -r 1 -e -s -w79 m*.txt || status=1

echo
echo "Side by side with cat reading the same files, in turn, median of $((runs * 2 + 1)) each:"
python3 "$here/side_by_side.py" --runs $((runs * 2 + 1)) p_59k_prose_vs_cat \
    -- "$prog" p??.txt --vs cat p??.txt || status=1
timed p_59k_prose p??.txt

echo
echo "Worst shapes for the run search, every language, median of 3:"
python3 "$here/worst_shapes.py" "$build" --runs 3 || status=1

echo
echo "Runs reported (report headings) in each warm-up's output:"
for out in "$dir"/*.out; do
    printf '  %-32s %s\n' "$(basename "$out" .out)" \
        "$(grep -c '\[[0-9]*\]$' "$out" || true)"
done

found=0
for scanner in "$build"/bench/bench_scanner_*; do
    [ -x "$scanner" ] || continue
    found=1
    echo
    echo "Scanner throughput ($scanner):"
    # shellcheck disable=SC2086
    "$scanner" ${SCANNER_ARGS:-} 2>&1 || status=1
done
if [ $found -eq 0 ]; then
    echo
    echo "bench_scanner_* not built (Google Benchmark not found); skipped."
fi
exit $status

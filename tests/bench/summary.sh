#!/usr/bin/env bash
# bench/run's summary: every goal of every benchmark is listed and the missed ones are
# counted, whatever the benchmark and however it ended. Runs bench/run on stand-in
# benchmarks that print their goals through the benchmarks' own goal.h; and checks that
# no benchmark prints a goal or a verdict of its own.
set -uo pipefail
fixture=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bench"
ln -s "$fixture" "$work/bench/bench_alpha"
ln -s "$fixture" "$work/bench/bench_beta_failing"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Expects Line, whole, among the lines of the output File.
has() { grep -qxF -- "$2" "$1" || fail "no line '$2' in: $(cat "$1")"; }
# A goal's line in the summary: the benchmark and platform, then the goal as printed.
goal() { printf '%-30s %-58s %8.3f  (<= %.2f)  %s' "$1" "$2" "$3" "$4" "$5"; }

BENCH_PLATFORMS=offscreen "$source_dir/bench/run" "$work" >"$work/all.out" 2>&1
status=$?
[ "$status" -ne 0 ] || fail "bench/run ended with status 0 although a benchmark failed"
sed -n '/^== goals$/,$p' "$work/all.out" >"$work/summary"
grep -q 'MISSED' "$work/summary" || fail "no summary with its goals: $(cat "$work/all.out")"
has "$work/summary" "$(goal 'bench_alpha, offscreen:' 'a met goal' 0.5 1 ok)"
has "$work/summary" "$(goal 'bench_alpha, offscreen:' 'a missed goal' 1.5 1 MISSED)"
grep -q '^bench_alpha, offscreen: *a goal that could not be measured .*MISSED (not measured: no counter here)$' \
  "$work/summary" || fail "the goal not measured is not listed as missed: $(cat "$work/summary")"
has "$work/summary" "$(goal 'bench_beta_failing, offscreen:' 'a met goal' 0.5 1 ok)"
has "$work/summary" "bench_beta_failing, offscreen: ended with status 3; any goals after that point are missing"
has "$work/summary" "4 goals, 2 missed, 1 benchmark runs failed"
grep -q 'not a goal' "$work/summary" && fail "a figure that is no goal reached the summary"

# One benchmark alone, by its short name.
BENCH_PLATFORMS=offscreen "$source_dir/bench/run" "$work" alpha >"$work/one.out" 2>&1 ||
  fail "bench/run of one benchmark that ran to its end failed: $(cat "$work/one.out")"
has "$work/one.out" "3 goals, 2 missed"
grep -q 'beta' "$work/one.out" && fail "a benchmark not asked for ran"
BENCH_PLATFORMS=offscreen "$source_dir/bench/run" "$work" gamma >"$work/none.out" 2>&1 &&
  fail "bench/run accepted a benchmark that does not exist"

# Every goal goes through goal.h; a benchmark that printed its own verdict would keep its
# goal out of the summary.
if own=$(grep -nE '"[^"]*(goal|MISSED|NOT met|\bmet\b)[^"]*"' "$source_dir"/bench/*.cpp | grep -v 'printGoal'); then
  fail "goals printed outside goal.h:"$'\n'"$own"
fi

[ "$failures" -eq 0 ] && echo "ok: every goal listed, missed ones counted, failed benchmarks reported"
exit $((failures > 0))

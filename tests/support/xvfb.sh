#!/usr/bin/env bash
# Runs a test program on an Xvfb display of its own; where Xvfb is missing, the test is
# skipped (77, as ctest reads it) with the reason.
set -uo pipefail
binary=$1
. "$(dirname "$0")/../e2e/requires.sh"
require xvfb-run Xvfb xauth
xvfb-run -a -s "-screen 0 1024x768x24" "$@"
status=$?
# A QTest program's status is its count of failures: 77 of them must not read as a skip.
[ "$status" -eq 77 ] && status=1
exit "$status"

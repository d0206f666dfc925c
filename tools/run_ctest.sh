#!/usr/bin/env bash
# Runs the test build's suite. A test that fails is run once more, alone; the
# run passes only if every such test passes then. Either way the end of the
# output lists each test that failed, with the last lines it printed, so a
# failure is readable from the tail of a long log.
set -uo pipefail
cd "$(dirname "$0")/.."

log=build/test/Testing/Temporary/LastTest.log
failed_list=build/test/Testing/Temporary/LastTestsFailed.log

ctest --preset test "$@"
status=$?
if ((status == 0)); then exit 0; fi
if [[ ! -s $failed_list ]]; then
  echo "run_ctest: ctest failed (exit $status) with no failed test listed"
  exit "$status"
fi

# The first run's output of each failed test, kept before the second run writes its own log.
names=()
while IFS=: read -r _ name; do names+=("$name"); done <"$failed_list"
first=$(mktemp)
for name in "${names[@]}"; do
  {
    echo "---- $name: the last lines it printed ----"
    awk -v n="$name" '
      index($0, "Testing: " n) && $0 ~ ("Testing: " n "$") { on = 1 }
      on { print }
      on && index($0, "\"" n "\" end time:") { exit }
    ' "$log" | grep -v '^\[ *\(RUN\|OK\) *\]' | tail -n 40
  } >>"$first"
done

echo
echo "run_ctest: ${#names[@]} test(s) failed; running each again, alone"
ctest --preset test --rerun-failed -j1
again=$?

echo
echo "==== tests that failed in the full run ===="
cat "$first"
rm -f "$first"
if ((again == 0)); then
  echo "run_ctest: each failed test passed when run again alone: ${names[*]}"
  exit 0
fi
echo "run_ctest: failed again when run alone (see above)"
exit "$again"

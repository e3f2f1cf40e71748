#!/usr/bin/env bash
# Runs ctest in the build folder (arguments go to ctest), then the failed tests once more, and
# says plainly which tests failed, which passed only on their second try, and the totals.
set -uo pipefail
failed_log=Testing/Temporary/LastTestsFailed.log
rm -f "$failed_log"
ctest --output-on-failure "$@"
first=$?
total=$(ctest -N "$@" 2>/dev/null | sed -n 's/^Total Tests: //p')
total=${total:-0}
mapfile -t first_failed < <(sed -n 's/^[0-9]*://p' "$failed_log" 2>/dev/null)
if ((first != 0 && ${#first_failed[@]} == 0)); then
  echo "ctest failed without a list of failed tests"
  exit "$first"
fi
still_failed=()
if ((${#first_failed[@]} > 0)); then
  echo
  echo "Running the ${#first_failed[@]} failed tests once more: ${first_failed[*]}"
  # --rerun-failed runs exactly the tests of that list, whatever else selects tests.
  out="$(mktemp)"
  ctest --output-on-failure --rerun-failed "$@" 2>&1 | tee "$out"
  if ((PIPESTATUS[0] != 0)); then
    mapfile -t still_failed < <(sed -n '/^The following tests FAILED:/,$s/^[[:space:]]*[0-9]* - \([^ ]*\) (.*/\1/p' "$out")
    ((${#still_failed[@]} > 0)) || still_failed=("${first_failed[@]}")
  fi
  rm -f "$out"
fi
second_try=()
for t in "${first_failed[@]}"; do
  [[ " ${still_failed[*]} " == *" $t "* ]] || second_try+=("$t")
done
echo
echo "==== Test summary ===="
if ((${#second_try[@]} > 0)); then
  echo "Passed only on their second try (${#second_try[@]}): ${second_try[*]}"
else
  echo "No test needed a second try."
fi
if ((${#still_failed[@]} > 0)); then
  echo "Failed on both tries (${#still_failed[@]}): ${still_failed[*]}"
fi
echo "tests: $((total - ${#still_failed[@]})) passed, ${#still_failed[@]} failed"
((${#still_failed[@]} == 0))

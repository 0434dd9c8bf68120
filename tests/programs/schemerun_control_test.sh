#!/usr/bin/env bash
# The control test without windows, on typical learners' mistakes: each learner's task file of
# control/ (kept as UTF-8 text with LF line ends, made the program's own Windows-1251 with
# CR LF here) is checked by `schemerun --control` against its worked example of the course, and
# the report must be the one beside it (NAME.expect), with exit code 4. Then a scheme that
# passes, several files in one call, a file that cannot be read, and unusable arguments.
# Arguments: the schemerun executable and the source folder.
set -uo pipefail
run=$(realpath "$1")
here=$(realpath "$2")/tests/programs/control
course=$(realpath "$2")/course
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0

for fixture in "$here"/*.task; do
  sed 's/$/\r/' "$fixture" | iconv -f UTF-8 -t WINDOWS-1251 >"$(basename "$fixture")"
done

# NAME EXPECTED-CODE EXPECTED-REPORT ARGS...: the report on standard output and nothing on
# standard error.
check() {
  local name=$1 code=$2 expect=$3
  shift 3
  "$run" "$@" >"$name.out" 2>"$name.err"
  local got=$?
  if [ "$got" != "$code" ] || [ -s "$name.err" ] || ! diff -u "$expect" "$name.out"; then
    echo "FAIL $name: exit $got (expected $code); stderr: $(cat "$name.err")"
    failed=1
  fi
}

# A mistake: NAME EXAMPLE, the learner's file NAME.task and its report NAME.expect.
mistake() { check "$1" 4 "$here/$1.expect" --control "$1.task" "$course/$2"; }

sum=3-while/1-sum-to-n.example
mistake swapped "$sum"
mistake off-by-one "$sum"
mistake wrong-initial-value "$sum"
mistake wrong-operator "$sum"
mistake missing-statement "$sum"
mistake extra-statement "$sum"
mistake loop-never-ends "$sum"
mistake wrong-condition 2-branching/1-larger-of-two-full.example
mistake wrong-branch 2-branching/1-larger-of-two-full.example
mistake wrong-argument 7-procedures/2-order-two.example
mistake swapped-in-procedure 7-procedures/2-order-two.example
mistake until-never-ends 4-until/1-digit-count.example

check right 0 "$here/right-sum.expect" --control right-sum.task "$course/$sum"
# A class's files at once: one report each, a blank line between; a failed one decides the code.
{ cat "$here/right-sum.expect"; echo; cat "$here/swapped.expect"; } >class.expect
check class 4 class.expect --max-steps 1000 --control right-sum.task swapped.task "$course/$sum"
# A file that cannot be read is reported in its place, and the others are still checked.
{ cat "$here/missing-file.expect"; echo; cat "$here/right-sum.expect"; } >unusable.expect
check unusable 2 unusable.expect --control missing.task right-sum.task "$course/$sum"

usage() {  # NAME ARGS...: refused with exit code 2 and the usage
  local name=$1
  shift
  "$run" "$@" >/dev/null 2>"$name.err"
  local got=$?
  if [ "$got" != 2 ] || ! grep -q 'usage:' "$name.err"; then
    echo "FAIL $name: exit $got; stderr: $(cat "$name.err")"
    failed=1
  fi
}
usage no-learner --control "$course/$sum"
usage no-example --control right-sum.task swapped.task
usage with-test --test 'N(цел) = 1;' --control right-sum.task "$course/$sum"
usage with-events --events message --control right-sum.task "$course/$sum"
usage twice --control --control right-sum.task "$course/$sum"
exit $failed

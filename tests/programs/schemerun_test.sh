#!/usr/bin/env bash
# The schemerun process as a caller sees it: its exit code and standard error for a run that
# ends, a closed pipe, a full disk, the step limit, a directory given as the task file, a
# termination signal and a working folder that cannot be used; and --check of every example of
# the course, and of one whose expected result is wrong.
# Argument: the schemerun executable.
set -uo pipefail
run=$(realpath "$1")
course=$(realpath "$(dirname "$0")/../../course")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0
expect() {  # name expected-code actual-code stderr-file pattern (empty: nothing on stderr)
  if [ "$3" != "$2" ] || { [ -n "$5" ] && ! grep -q "$5" "$4"; } || { [ -z "$5" ] && [ -s "$4" ]; }; then
    echo "FAIL $1: exit $3 (expected $2); stderr: $(cat "$4")"
    failed=1
  fi
}

"$run" --example 6 >out 2>err
expect ended 0 $? err ''
"$run" --example 6 >/dev/full 2>err
expect full-disk 1 $? err 'cannot write the event log'
"$run" --max-steps 100000000 --example 6 --max-steps 5 >/dev/null 2>err
expect repeated-option 2 $? err 'usage:'
"$run" --max-steps 3 --example 6 >/dev/null 2>err
expect step-limit 3 $? err 'stopped after 3 steps'
"$run" "$work" >/dev/null 2>err
expect directory 2 $? err 'cannot read'
# A never-ending loop: the reader goes after one line, the writer must notice.
printf '#LastBlRow = 5\r\n#LastBlCol = 1\r\n1\\ \\ 0\\ 0\\\\\r\n7\\ \xd6\xe5\xeb  I;  \xc2\xe5\xf9  ;\\ 0\\ 0\\\\\r\n15\\ 1;L;1 = 1\\ 0\\ 1\\\\\r\n16\\ 1;L;\\ 0\\ 1\\\\\r\n2\\ \\ 0\\ 0\\\\\r\n!\r\n' >loop.task
"$run" --max-steps 100000000 loop.task 2>err | head -1 >/dev/null
expect closed-pipe 1 "${PIPESTATUS[0]}" err 'cannot write the event log'
# A termination signal ends the run as it would end the process, but not before the working
# files are removed.
for signal in TERM INT HUP; do
  "$run" --max-steps 100000000 loop.task >/dev/null 2>err &
  pid=$!
  for _ in $(seq 100); do [ -e '$$HelpSch.txt' ] && break; sleep 0.1; done
  kill -s "$signal" "$pid"
  wait "$pid" 2>/dev/null
  code=$?
  expected=$((128 + $(kill -l "$signal")))
  if [ "$code" != "$expected" ] || ls '$$'* >/dev/null 2>&1; then
    echo "FAIL signal $signal: exit $code (expected $expected); left: $(ls -A)"
    failed=1
  fi
done
# A working folder that cannot be used: nothing is run, and the reason is given at once.
mkdir gone && cd gone && rmdir ../gone
"$run" --example 6 >/dev/null 2>../err
expect folder-gone 2 $? ../err 'cannot be set up in the working folder'
cd "$work"
mkdir busy
flock busy sh -c 'cd busy && exec "$0" --example 6 >/dev/null 2>../err' "$run"
expect folder-in-use 2 $? err 'cannot be set up in the working folder'
# Every test line of every example of the course gives what it expects.
for example in "$course"/*/*.example; do
  "$run" --check "$example" >out 2>err
  expect "check ${example#"$course"/}" 0 $? err ''
  if grep -v ': passed$' out; then failed=1; fi
done
sed 's/-> S(цел) = 15;/-> S(цел) = 16;/' "$course/3-while/1-sum-to-n.example" >wrong.example
"$run" --check wrong.example >out 2>err
expect check-failed 4 $? err ''
if [ "$(head -2 out)" != "$(printf 'test 1: failed: S expected 16, came 15\ntest 2: passed')" ]; then
  echo "FAIL check-failed: $(cat out)"
  failed=1
fi
exit $failed

#!/usr/bin/env bash
# The performance figures of the project, each against its reference measured in the same run
# (or against its time budget). Run after scripts/build.sh:  bash bench/run.sh
# Prints one line a figure: name, our median, reference median, ratio, bar, PASS or MISS.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build
runs=${BENCH_RUNS:-11}   # processes per side for the start-up figure

need() { [ -x "$1" ] || { echo "run.sh: $1 is missing; build first (scripts/build.sh)" >&2; exit 1; }; }
for exe in "$build/bench/WindowProbe" "$build/bench/MinimalWindow" "$build/bench/TextWindow" "$build/EngineBench" "$build/DrawBench" "$build/schemerun"; do need "$exe"; done
command -v lua5.4 >/dev/null || { echo "run.sh: lua5.4 is missing" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "run.sh: GNU time (/usr/bin/time) is missing" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An offscreen screen of 1280 by 1024 for every window program.
cat >"$work/screen.json" <<JSON
{ "screens": [ { "name": "OffscreenScreen", "x": 0, "y": 0, "width": 1280, "height": 1024,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
export QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json"
mkdir -p "$work/run"
cd "$work/run"   # the window writes its working files in the current directory

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) { print "nan"; exit } m = int((NR + 1) / 2); print (NR % 2) ? v[m] : (v[m] + v[m + 1]) / 2 }'; }
ms_of() { local t0 t1; t0=$(date +%s%N); "$@" >/dev/null 2>&1; t1=$(date +%s%N); awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f\n", (b - a) / 1e6 }'; }
kb_of() { /usr/bin/time -f %M -o "$work/kb" "$@" >/dev/null 2>&1; cat "$work/kb"; }
# Processor milliseconds (user and system) and peak KiB of one process, its output to /dev/null.
cpu_kb_of() { /usr/bin/time -f '%U %S %M' -o "$work/cpu" "$@" >/dev/null 2>&1; awk '{ printf "%.0f %s\n", ($1 + $2) * 1000, $3 }' "$work/cpu"; }
# A Google Benchmark figure from the csv output: the column of the line named $2 ($3: real_time or cpu_time).
gb_value() { awk -F, -v n="\"$2\"" -v col="$3" 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == col) c = i } $1 == n { print $c }' "$1"; }

printf '%-12s %14s %16s %8s %8s  %s\n' figure ours reference ratio bar verdict
line() {  # name ours unit reference unit ratio-expression bar
  local ratio verdict
  ratio=$(awk -v a="$2" -v b="$4" 'BEGIN { printf "%.3f", a / b }')
  verdict=$(awk -v r="$ratio" -v bar="$6" 'BEGIN { print (r <= bar) ? "PASS" : "MISS" }')
  printf '%-12s %14s %16s %8s %8s  %s\n' "$1" "$2 $3" "$4 $5" "$ratio" "<= $6" "$verdict"
}

# The text window against the same reference, and what our program adds to it.
floor() {  # text unit reference unit ours
  awk -v t="$1" -v r="$3" -v o="$5" -v u="$2" 'BEGIN {
    printf "             (a bare text window of the same kind: %s %s, %.3f of the reference; ours %.3f of it)\n", t, u, t / r, o / t }'
}

# 1. Start-up to the first painted window, against the minimal Qt window; interleaved runs.
# The text window (a window of the program's size with a menu bar and two text fields, built
# from Qt alone) shows what the kind of window the programs must show costs by itself.
"$build/bench/WindowProbe" startup >/dev/null 2>&1 || { echo "run.sh: WindowProbe startup failed" >&2; exit 1; }
"$build/bench/MinimalWindow" >/dev/null 2>&1
"$build/bench/TextWindow" >/dev/null 2>&1
: >"$work/start_ours"; : >"$work/start_ref"; : >"$work/start_text"
for _ in $(seq "$runs"); do
  ms_of "$build/bench/WindowProbe" startup >>"$work/start_ours"
  ms_of "$build/bench/MinimalWindow" >>"$work/start_ref"
  ms_of "$build/bench/TextWindow" >>"$work/start_text"
done
line start-up "$(median <"$work/start_ours")" ms "$(median <"$work/start_ref")" ms 1.3
floor "$(median <"$work/start_text")" ms "$(median <"$work/start_ref")" ms "$(median <"$work/start_ours")"

# 2. One "Исполнить следующий блок" of the worked example with the repaint, on a 1280x1024 screen.
steps=$("$build/bench/WindowProbe" steps 5 2>/dev/null)
step_ms=$(awk '{ print $2 }' <<<"$steps")
line step "$step_ms" ms 1.67 "ms(budget)" 1.0
echo "             (${steps#median_ms * })"

# 3. A full redraw of a 50 by 10 scheme at the scheme panel's size, against a 60 Hz frame.
# (DrawBench may crash on its way out, after its figures are written: its status is not used.)
( "$build/DrawBench" --benchmark_filter='BM_DrawWholeScheme/1/' --benchmark_format=csv >"$work/draw.csv" || true ) 2>/dev/null
draw_ms=$(gb_value "$work/draw.csv" "BM_DrawWholeScheme/1/repeats:5_median" real_time)
line scroll "$draw_ms" ms 16.667 "ms(frame)" 0.25
echo "             (processor time $(gb_value "$work/draw.csv" "BM_DrawWholeScheme/1/repeats:5_median" cpu_time) ms)"

# 4. The million-turn loop through the engine (a view that keeps nothing) against Lua 5.4, and
# 5. the same loop through the schemerun program, its whole event log to /dev/null, and with
# only the messages and variables views printed, against the engine alone; its peak memory
# against a fixed bound, and at 10 000, 100 000 and 1 000 000 turns to show it stays flat.
# The engine's and the runner's runs take turns, so that a change in the machine's speed
# during the script weighs on both sides of a ratio alike.
loop_task() {  # turns -> task file in the program's form
  printf '%s\n' '#LastBlRow = 8' '#LastBlCol = 2' '1\ \ 0\ 0\\  0\ \ 0\ 0\\' \
    '7\ Цел  I;  Вещ  S;\ 0\ 0\\  0\ \ 0\ 0\\' '5\ S := 0\ 0\ 0\\  0\ \ 0\ 0\\' \
    "15\\ 3;L;I;1;$1;1\\ 0\\ 1\\\\  19\\ \\ 0\\ 0\\\\" '5\ S := S + I*I\ 0\ 1\\  21\ \ 0\ 0\\' \
    '16\ 3;L;\ 0\ 1\\  20\ \ 0\ 0\\' '4\ S\ 0\ 0\\  0\ \ 0\ 0\\' '2\ \ 0\ 0\\  0\ \ 0\ 0\\' '!' |
    sed 's/$/\r/' | iconv -f UTF-8 -t WINDOWS-1251 >"$work/loop$1.task"
}
for n in 10000 100000 1000000; do loop_task "$n"; done
# They also run on one processor, the last this script may use: where processors differ in speed
# (a virtual machine that shares its processors), each side of a ratio would otherwise be timed
# on whichever it was given.
cpu=$(taskset -pc $$ 2>/dev/null | sed 's/.*: //; s/.*[,-]//') || cpu=
pin=()
[ -n "$cpu" ] && taskset -c "$cpu" true 2>/dev/null && pin=(taskset -c "$cpu")
runner() { cpu_kb_of "${pin[@]}" "$build/schemerun" --max-steps 100000000 "$@"; }
engine_once() {  # the median of three runs in one process, the first of which warms it up
  "${pin[@]}" "$build/EngineBench" --benchmark_filter='BM_ForLoopNotKept/1000000' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv >"$work/engine.csv" 2>/dev/null
  gb_value "$work/engine.csv" "BM_ForLoopNotKept/1000000/iterations:1_median" cpu_time
}
: >"$work/engine"; : >"$work/run_full"; : >"$work/run_some"
for _ in 1 2 3 4 5; do
  engine_once >>"$work/engine"
  runner "$work/loop1000000.task" >>"$work/run_full"
  runner --events message,vars "$work/loop1000000.task" >>"$work/run_some"
done
engine_ms=$(median <"$work/engine")
lua_ms=$("${pin[@]}" lua5.4 "$root/bench/loop.lua" 1000000 5)
line engine "$engine_ms" ms "$lua_ms" "ms(Lua)" 90
echo "             (processor times; Lua with S a global variable: $("${pin[@]}" lua5.4 "$root/bench/loop.lua" 1000000 5 global) ms)"
full_ms=$(awk '{ print $1 }' "$work/run_full" | median)
some_ms=$(awk '{ print $1 }' "$work/run_some" | median)
line runner-log "$full_ms" ms "$engine_ms" "ms(engine)" 2.5
line runner-some "$some_ms" ms "$engine_ms" "ms(engine)" 1.25
line runner-mem "$(awk '{ print $2 }' "$work/run_full" | median)" KiB 32768 "KiB(bound)" 1.0
echo "             (whole log, peak KiB at 10 000 / 100 000 / 1 000 000 turns:" \
  "$(for n in 10000 100000 1000000; do runner "$work/loop$n.task" | awk '{ printf "%s ", $2 }'; done))"

# 6. Peak resident memory through a whole demonstration, against the minimal Qt window, and
# against the bare text window of the same kind.
: >"$work/mem_ours"; : >"$work/mem_ref"; : >"$work/mem_text"
for _ in 1 2 3; do
  kb_of "$build/bench/WindowProbe" whole >>"$work/mem_ours"
  kb_of "$build/bench/MinimalWindow" >>"$work/mem_ref"
  kb_of "$build/bench/TextWindow" >>"$work/mem_text"
done
line memory "$(median <"$work/mem_ours")" KiB "$(median <"$work/mem_ref")" KiB 1.25
floor "$(median <"$work/mem_text")" KiB "$(median <"$work/mem_ref")" KiB "$(median <"$work/mem_ours")"
line memory-text "$(median <"$work/mem_ours")" KiB "$(median <"$work/mem_text")" "KiB(text)" 1.1

# 7. The browser edition in headless Chromium, the page opened from its file: to the chooser's
# first paint and one step with its repaint, against their budgets; the million-turn loop run to
# its end by the core in the page, against the engine alone above; the file's size.
page=$root/build-web/schemes.html
if [ -f "$page" ] && [ -d "$root/web/node_modules/playwright-core" ] && [ -x /usr/bin/chromium ]; then
  figures=$(node "$root/bench/PageBench.mjs" "$page" "$work/loop1000000.task" 5) ||
    { echo "run.sh: bench/PageBench.mjs failed" >&2; exit 1; }
  read -r open_ms page_step_ms page_loop_ms <<<"$figures"
  line page-open "$open_ms" ms 1000 "ms(budget)" 1.0
  line page-step "$page_step_ms" ms 16 "ms(budget)" 1.0
  line page-loop "$page_loop_ms" ms "$engine_ms" "ms(engine)" 10
  line page-file "$(awk -v b="$(stat -c %s "$page")" 'BEGIN { printf "%.3f", b / 1e6 }')" MB 3 "MB(bound)" 1.0
else
  echo "page-*        skipped: build-web/schemes.html, web/node_modules or /usr/bin/chromium is missing (scripts/web.sh)"
fi

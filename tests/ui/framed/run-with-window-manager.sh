#!/usr/bin/env bash
# Runs a window test on a virtual X display of 1280 by 1024 with openbox framing its windows.
# Exits 77 (skipped) when the display server or the window manager is not installed.
set -u
command -v Xvfb >/dev/null && command -v openbox >/dev/null || exit 77
work=$(mktemp -d)
trap 'kill $wm $server 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1
"$@"

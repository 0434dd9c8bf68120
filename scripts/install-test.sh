#!/usr/bin/env bash
# Builds the Debian package and checks it as a school's technician would meet it: lintian finds
# no error or warning; installed with dpkg into a throw-away root, every program answers from
# the installed paths and the runner runs a worked example; the browser edition's page is there
# with the menu entry that opens it; removed again, nothing is left.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(mktemp -d)
work=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$root" "$work" "$log"' EXIT
# Shows what a step printed only when it fails.
quietly() { "$@" >"$log" 2>&1 || { cat "$log" >&2; return 1; }; }

quietly bash scripts/package.sh
deb=$(ls build/schemedemo_*.deb)
quietly lintian --fail-on error,warning "$deb"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg_root() { dpkg --root="$root" --force-not-root --force-depends --log=/dev/null "$@"; }

quietly dpkg_root -i "$deb"  # the dependencies are the host's, not the empty root's
# grep reads each output whole (no -q): a reader that stops early would close the pipe on the
# program, which schemerun rightly reports as a failed output.
for program in schemedemo3 schemedemo4 schemedemo5 schemedemo6 schemes schemerun; do
  "$root/usr/bin/$program" --version | grep -x "$program [0-9.]*" >/dev/null
  "$root/usr/bin/$program" --help | grep "^Usage: $program" >/dev/null
  test -s "$root/usr/share/man/man1/$program.1.gz"
done
(cd "$work" && "$root/usr/bin/schemerun" --example 6 | grep "^exec" >/dev/null)
course="$root/usr/share/schemedemo/course"
(cd "$work" && "$root/usr/bin/schemerun" "$course/5-for/1-factorial.example" | grep "^exec" >/dev/null)
test -s "$root/usr/share/doc/schemedemo/worked-example-format.md"
test -s "$root/usr/share/applications/schemes.desktop"
# The page as built, opened by its menu entry from where it is installed.
cmp build-web/schemes.html "$root/usr/share/schemedemo/schemes.html"
web_entry=$root/usr/share/applications/schemes-web.desktop
grep -x "Name\[ru\]=Схемы алгоритмов (в браузере)" "$web_entry" >/dev/null
grep -x "Exec=xdg-open /usr/share/schemedemo/schemes.html" "$web_entry" >/dev/null
test -z "$(ls -A "$work")"  # the working files are gone

quietly dpkg_root -r schemedemo
left=$(find "$root" -path "$root/var/lib/dpkg" -prune -o ! -type d -print)
if [ -n "$left" ]; then
  echo "left behind after removal:" "$left" >&2
  exit 1
fi
echo "package $(basename "$deb"): lintian clean, installs, runs and removes cleanly"

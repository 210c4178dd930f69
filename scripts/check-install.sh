#!/usr/bin/env bash
# check-install.sh BUILD_DIR: installs the build into a staging folder (DESTDIR)
# and runs the installed programs from another folder, as a user would.
set -euo pipefail
build=$(cd "$1" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
root="$stage/usr"
cli="$root/bin/vorla-cli"
for f in "$cli" "$root/share/vorla/examples/crest-sag-crest.dat" "$root/share/man/man1/vorla-cli.1" \
         "$root/share/vorla/help/Vorla2.html" "$root/share/vorla/verification-cases.json"; do
  [ -e "$f" ] || { echo "not installed: ${f#"$stage"}" >&2; exit 1; }
done
if [ -x "$root/bin/vorla" ]; then
  for f in "$root/share/applications/vorla.desktop" "$root/share/icons/hicolor/scalable/apps/vorla.svg"; do
    [ -e "$f" ] || { echo "not installed: ${f#"$stage"}" >&2; exit 1; }
  done
fi
work=$(mktemp -d)
trap 'rm -rf "$stage" "$work"' EXIT
cd "$work"
"$cli" --version | grep -q '^vorla-cli [0-9]'
"$cli" run "$root/share/vorla/examples/crest-sag-crest.dat" --time-stamp x | grep -q 'Inlet Compuation Results'
"$cli" check "$root/share/vorla/examples/metric-sag.dat" | grep -q '^OK$'
# The published examples, found from the installed program alone.
"$cli" verify --time-stamp x --pdf verification.pdf | tail -n 1 | grep -q '^\([0-9]*\) of \1 within tolerance$'
[ -s verification.pdf ]
man -l "$root/share/man/man1/vorla-cli.1" 2>/dev/null | grep -q 'vorla-cli'
echo "Installed programs work."

#!/usr/bin/env bash
# Builds the Debian package (build-package.sh) and checks it as a user and a
# distribution would: lintian finds no error, the desktop entry and the
# AppStream metadata validate, the manual page renders without a warning,
# and the installed package plays a whole game headless from
# /usr/games/morglub with its pictures found in /usr/share/games/morglub.
# The package is removed again afterwards (unless it was installed before).
# Usage: dist/check-package.sh [BUILD_DIR]
# Exit 77 when a checking tool is missing or installing is not allowed (not
# root), so that ctest reports it as skipped.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-package}")

for tool in lintian desktop-file-validate appstreamcli man help2man dpkg-buildflags dpkg-shlibdeps file dpkg-deb apt-get flock; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (debian-packages-test.txt)"; exit 77; }
done

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
ok() { echo "ok   $*"; }

deb=$("$root/dist/build-package.sh" "$build") || { echo "FAIL the package was not built"; exit 1; }
echo "package: $deb"
dpkg-deb --field "$deb" | sed 's/^/  /'
echo "files:"
dpkg-deb --contents "$deb" | awk '{ print "  " $6 }'

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

# lintian: the whole report, and no error in it.
lintian_out=$(lintian --fail-on error --display-info "$deb" 2>&1)
status=$?
echo "lintian:"; sed 's/^/  /' <<<"$lintian_out"
[ "$status" = 0 ] && ok "lintian: no error" || fail "lintian (status $status)"

for file in bin:usr/games/morglub pic:usr/share/games/morglub/Morglub.pic man:usr/share/man/man6/morglub.6.gz \
  desktop:usr/share/applications/org.morglub.Morglub.desktop metainfo:usr/share/metainfo/org.morglub.Morglub.metainfo.xml \
  icon:usr/share/icons/hicolor/128x128/apps/org.morglub.Morglub.png; do
  [ -f "$unpacked/${file#*:}" ] || fail "the package has no /${file#*:}"
done

if out=$(desktop-file-validate "$unpacked/usr/share/applications/org.morglub.Morglub.desktop" 2>&1) && [ -z "$out" ]; then
  ok "desktop-file-validate"
else
  fail "desktop-file-validate:"; echo "$out"
fi
grep -qx 'Exec=morglub --window' "$unpacked/usr/share/applications/org.morglub.Morglub.desktop" ||
  fail "the desktop entry does not start morglub --window"

if out=$(appstreamcli validate --no-net --pedantic "$unpacked/usr/share/metainfo/org.morglub.Morglub.metainfo.xml" 2>&1); then
  ok "appstreamcli validate"
else
  fail "appstreamcli validate:"
fi
echo "$out" | sed 's/^/  /'

# man's own warnings, as lintian looks for them: groff's complaints on
# standard error.
man_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
  "$unpacked/usr/share/man/man6/morglub.6.gz" 2>&1 >/dev/null)
if [ -z "$man_warnings" ]; then ok "man -l: no warnings"; else fail "man -l warns:"; echo "$man_warnings"; fi
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$unpacked/usr/share/man/man6/morglub.6.gz" 2>/dev/null | col -b)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS FILES ENVIRONMENT "EXIT STATUS"; do
  grep -q "^$section" <<<"$rendered" || fail "the manual page has no $section section"
done
# Every option of --help is in the manual page.
for option in $("$unpacked/usr/games/morglub" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$rendered" || fail "the manual page does not name $option"
done

if [ "$(id -u)" != 0 ]; then
  echo "SKIP: installing the package needs root"
  [ "$failures" = 0 ] && exit 77 || exit 1
fi

# Installing: one check at a time on this machine, and apt waits for dpkg's
# lock rather than failing when something else installs.
exec 9>/run/lock/morglub-package-check.lock
flock 9
installed_before=$(dpkg-query -W -f '${Status}' morglub 2>/dev/null | grep -c 'ok installed')
remove() { [ "$installed_before" = 1 ] || apt-get remove -y -o DPkg::Lock::Timeout=300 morglub >/dev/null 2>&1; }
trap 'remove; rm -rf "$unpacked"' EXIT
if DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=300 "$deb" >"$unpacked.apt.log" 2>&1; then
  ok "installed"
else
  fail "apt-get install:"; cat "$unpacked.apt.log"
fi
rm -f "$unpacked.apt.log"
if [ -x /usr/games/morglub ]; then
  # A whole game, its title pictures and pages read from the package's folder.
  if bash "$root/tests/e2e/run-case.sh" /usr/games/morglub "$root/tests/e2e/whole-game" >"$unpacked/e2e.log" 2>&1; then
    ok "/usr/games/morglub plays the whole game headless"
  else
    fail "/usr/games/morglub and the whole game:"; head -40 "$unpacked/e2e.log"
  fi
else
  fail "no /usr/games/morglub after installing"
fi

[ "$failures" = 0 ]

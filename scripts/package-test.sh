#!/usr/bin/env bash
# Builds the Debian package and puts it through what a user's system does with it: checks its
# control fields and file list, validates the desktop file and the AppStream listing, installs it
# with apt-get, runs both installed programs, purges it and checks that nothing of it is left.
# As root, on a machine where the package is not installed otherwise.
# Usage: scripts/package-test.sh [BUILD_DIR]   (a configured build folder; default build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev desktop-file-utils appstream lintian
deb=$(scripts/package.sh "$@" | tail -n 1)
deb=$(realpath "$deb")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

echo "== $deb"
dpkg-deb --info "$deb"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = verbatelle ] || fail "Package is $(field Package)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$(dirname "$deb")/CMakeCache.txt")
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), the project's is $version"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
case "$(field Depends)" in *libqt6widgets6*libstdc++6*) ;; *) fail "Depends lacks Qt or libstdc++: $(field Depends)" ;; esac
case "$(field Description)" in *Verbatelle\ pose*) ;; *) fail "no French description" ;; esac

dpkg-deb --contents "$deb" | tee "$work/contents"
# Paths without the leading "." and without the trailing "/" of folders.
awk '{print $6}' "$work/contents" | sed -e 's|^\.||' -e 's|/$||' | grep -v '^$' | sort >"$work/paths"
for path in /usr/bin/verbatelle /usr/bin/verbatelle-conjugate /usr/bin/verbatelle-revision \
            /usr/share/applications/verbatelle.desktop \
            /usr/share/icons/hicolor/scalable/apps/verbatelle.svg \
            /usr/share/icons/hicolor/48x48/apps/verbatelle.png \
            /usr/share/icons/hicolor/128x128/apps/verbatelle.png \
            /usr/share/icons/hicolor/256x256/apps/verbatelle.png \
            /usr/share/metainfo/io.github.verbatelle.Verbatelle.metainfo.xml \
            /usr/share/man/man1/verbatelle.1.gz /usr/share/man/man1/verbatelle-conjugate.1.gz \
            /usr/share/man/man1/verbatelle-revision.1.gz \
            /usr/share/doc/verbatelle/copyright /usr/share/doc/verbatelle/changelog.gz; do
  grep -qxF "$path" "$work/paths" || fail "$path is not in the package"
done
grep -v '^/usr' "$work/paths" && fail "the package installs outside /usr"
# The installed size is the files' size in KiB, give or take the folders' blocks.
bytes=$(awk '$1 !~ /^d/ {sum += $3} END {print sum}' "$work/contents")
size=$(field Installed-Size)
[ "$size" -ge $((bytes / 1024)) ] && [ "$size" -le $((bytes / 1024 + 4 * $(wc -l <"$work/paths"))) ] ||
  fail "Installed-Size $size KiB for $bytes bytes of files"

echo "== validating the desktop file and the AppStream listing"
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/verbatelle.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/io.github.verbatelle.Verbatelle.metainfo.xml" ||
  fail "appstreamcli validate"
gzip -t "$work/root/usr/share/man/man1/"*.1.gz || fail "a manual page is not valid gzip"
echo "== lintian"
# Debian's own checks: any error fails; warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' ||
  true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports errors"
# A copy left installed by an interrupted run goes first, so that what the package brings shows.
if dpkg-query -W -f='${Status}' verbatelle 2>/dev/null | grep -q "install ok installed"; then
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq verbatelle >/dev/null
fi
# Folders the package brings: the ones that must be gone again after the purge.
while read -r path; do
  [ -e "$path" ] || echo "$path"
done <"$work/paths" >"$work/new-paths"

echo "== installing"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; exit 1; }
dpkg-query -W -f='${Status}\n' verbatelle | grep -q "install ok installed" || fail "not installed"
[ "$(command -v verbatelle)" = /usr/bin/verbatelle ] || fail "verbatelle is not /usr/bin/verbatelle on PATH"
answer=$(/usr/bin/verbatelle-conjugate --answer aimer 0 0) || fail "installed verbatelle-conjugate exited with $?"
[ "$answer" = aime ] || fail "installed verbatelle-conjugate --answer aimer 0 0 printed '$answer'"
echo "verbatelle-conjugate --answer aimer 0 0: $answer"
# The scheduler's command line, on a store in memory: it writes nothing.
reply=$(printf 'answer\t2027-01-04T18:00:00Z\taimer\t0\t0\taime\n' |
  /usr/bin/verbatelle-revision --in-memory) || fail "installed verbatelle-revision exited with $?"
[ "$reply" = "$(printf 'juste\t-')" ] || fail "installed verbatelle-revision answered '$reply'"
echo "verbatelle-revision answer aimer 0 0 aime: $reply"
if command -v man >/dev/null; then
  for page in verbatelle verbatelle-conjugate verbatelle-revision; do
    man -w "$page" >/dev/null || fail "man does not find $page(1)"
  done
fi

# The program starts on the offscreen platform, stays up, and ends on SIGTERM like any
# program that has not asked to catch it: no crash, no abort, no hang.
# Its data folder is a temporary one: a test never writes into the user's own.
XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen /usr/bin/verbatelle >"$work/app.log" 2>&1 &
app=$!
sleep 3
if kill -0 "$app" 2>/dev/null; then
  kill -TERM "$app"
  status=0
  wait "$app" || status=$?
  [ "$status" -eq $((128 + 15)) ] || [ "$status" -eq 0 ] || fail "verbatelle ended with status $status on SIGTERM"
  echo "verbatelle: up for 3 s offscreen, ended by SIGTERM with status $status"
else
  status=0
  wait "$app" || status=$?
  fail "verbatelle did not stay up (status $status)"
fi
if grep -qiE 'fatal|could not|segmentation|abort' "$work/app.log"; then
  cat "$work/app.log"
  fail "verbatelle complained on start"
fi

echo "== purging"
apt-get purge -y -qq verbatelle >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get purge"; }
dpkg-query -W -f='${Status}\n' verbatelle 2>/dev/null | grep -q "install ok installed" && fail "still installed"
# Its files, and the folders that were not there before it.
awk '$1 !~ /^d/ {print $6}' "$work/contents" | sed 's|^\.||' | cat - "$work/new-paths" | sort -u |
while read -r path; do
  [ ! -e "$path" ] || echo "$path"
done >"$work/left"
[ ! -s "$work/left" ] || fail "left after the purge: $(tr '\n' ' ' <"$work/left")"

if [ "$failures" -ne 0 ]; then echo "package: $failures failed"; exit 1; fi
echo "package: built, validated, installed, run and purged (${SECONDS} s)"

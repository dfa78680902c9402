#!/bin/bash
# scripts/setup.sh for a user who is not root on a machine without sudo: one line says which
# packages are missing and how to install them, it stops with status 1 and installs nothing.
# Usage: bash setup_without_sudo.sh EXE BUILD_DIR (both unused)
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; cat "$tmp/err"; exit 1; }

# A PATH holding only what the script needs, as seen by user 1000 with libcurl's headers missing.
for tool in grep cat; do ln -s "$(command -v $tool)" "$tmp/$tool"; done
printf '#!/bin/bash\necho 1000\n' > "$tmp/id"
printf '#!/bin/bash\n[ "${@: -1}" = libcurl4-openssl-dev ] && exit 1\necho "install ok installed"\n' > "$tmp/dpkg-query"
printf '#!/bin/bash\necho called >> "%s/apt-called"\n' "$tmp" > "$tmp/apt-get"
chmod +x "$tmp/id" "$tmp/dpkg-query" "$tmp/apt-get"

PATH=$tmp "$(command -v bash)" "$here/scripts/setup.sh" >"$tmp/out" 2>"$tmp/err"
status=$?
[ $status -eq 1 ] || fail "status $status, want 1"
[ ! -e "$tmp/apt-called" ] || fail "apt-get was run"
[ ! -s "$tmp/out" ] || fail "printed on stdout: $(cat "$tmp/out")"
[ "$(wc -l < "$tmp/err")" -eq 1 ] || fail "want one line on stderr"
want="setup: missing packages: libcurl4-openssl-dev; install them as root with: apt-get update && apt-get install -y libcurl4-openssl-dev"
[ "$(cat "$tmp/err")" = "$want" ] || fail "unexpected line"
echo "setup without sudo: $(cat "$tmp/err")"

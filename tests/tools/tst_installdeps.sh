#!/usr/bin/env bash
# tools/install-deps.sh waits while another apt run holds the package lists' lock, then goes on.
# apt itself takes the lock, with package lists in a folder of the test's own and no sources;
# dpkg-query reports one listed package missing, and its install is recorded instead of made.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
holder=""
cleanup() {
  [[ -n "$holder" ]] && kill "$holder" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/bin" "$tmp/lists/partial" "$tmp/parts"
: >"$tmp/sources.list"
: >"$tmp/attempts"
missing="$(cat "$root"/tools/packages/*.txt | sed -e 's/#.*//' -e 's/[[:space:]]//g' | grep -v '^$' | sort -u | head -1)"
export OB_TEST_DIR="$tmp" OB_TEST_MISSING="$missing"

cat >"$tmp/bin/apt-get" <<'SH'
#!/usr/bin/env bash
for a; do
  if [[ "$a" == install ]]; then echo "$*" >"$OB_TEST_DIR/installed"; exit 0; fi
done
echo update >>"$OB_TEST_DIR/attempts"
exec /usr/bin/apt-get -o Dir::State::Lists="$OB_TEST_DIR/lists" -o Dir::Etc::SourceList="$OB_TEST_DIR/sources.list" \
  -o Dir::Etc::SourceParts="$OB_TEST_DIR/parts" "$@"
SH
cat >"$tmp/bin/dpkg-query" <<'SH'
#!/usr/bin/env bash
[[ "${*: -1}" == "$OB_TEST_MISSING" ]] && exit 1
exec /usr/bin/dpkg-query "$@"
SH
cat >"$tmp/bin/sudo" <<'SH'
#!/usr/bin/env bash
exec "$@"
SH
chmod +x "$tmp/bin/"*

# Another apt run: holds the lock until the script has tried the update again after finding it held.
python3 - "$tmp" <<'PY' &
import fcntl, os, sys, time
tmp = sys.argv[1]
fd = os.open(os.path.join(tmp, "lists", "lock"), os.O_RDWR | os.O_CREAT, 0o640)
fcntl.lockf(fd, fcntl.LOCK_EX)
open(os.path.join(tmp, "held"), "w").close()
while len(open(os.path.join(tmp, "attempts")).read().split()) < 2:
    time.sleep(0.05)
os.close(fd)
PY
holder=$!
until [[ -e "$tmp/held" ]]; do sleep 0.05; done

out="$(PATH="$tmp/bin:$PATH" "$root/tools/install-deps.sh" 2>&1)" || {
  echo "FAIL: install-deps.sh failed while another apt run held the lists' lock:"
  echo "$out"
  exit 1
}
wait "$holder"
holder=""
grep -q "waiting for it" <<<"$out" || { echo "FAIL: it did not say it waits:"; echo "$out"; exit 1; }
grep -qw -- "$missing" "$tmp/installed" || { echo "FAIL: $missing was not installed after the wait"; exit 1; }
echo "PASS: waited for the lock ($(wc -l <"$tmp/attempts") update attempts), then installed $missing"

#!/usr/bin/env bash
# Installs the Debian packages listed in tools/packages/*.txt that are not installed yet.
# Safe to run again; waits for the locks of another apt run (dpkg's, the package lists').
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

mapfile -t wanted < <(cat "$here"/packages/*.txt | sed -e 's/#.*//' -e 's/[[:space:]]//g' | grep -v '^$' | sort -u)
missing=()
for p in "${wanted[@]}"; do
  status="$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)"
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  echo "install-deps: all ${#wanted[@]} packages present"
  exit 0
fi
echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
lock_wait=900
apt_opts=(-o DPkg::Lock::Timeout=$lock_wait -o Acquire::Retries=3)

# apt-get with its arguments, run again while another apt run holds a lock it needs. The lock
# time-out above is dpkg's only: "update" gives up at once on the package lists' lock, which the
# daily apt job holds shortly after boot (as does a second copy of this script).
apt_waiting() {
  local deadline=$((SECONDS + lock_wait)) err said=0
  err="$(mktemp)"
  until "${sudo_cmd[@]}" env LC_ALL=C apt-get "${apt_opts[@]}" "$@" 2>"$err"; do
    if ! grep -q "Could not get lock" "$err" || ((SECONDS >= deadline)); then
      cat "$err" >&2
      rm -f "$err"
      return 1
    fi
    if ((!said)); then
      echo "install-deps: another apt run holds a lock ($(grep -m1 -o '/[^ ]*lock' "$err")); waiting for it"
      said=1
    fi
    sleep 2
  done
  cat "$err" >&2
  rm -f "$err"
}

apt_waiting update -qq
apt_waiting install -y -qq --no-install-recommends "${missing[@]}"

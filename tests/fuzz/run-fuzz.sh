#!/usr/bin/env bash
# Builds one libFuzzer program with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every seed of its corpus once (a finding there names the seed), then fuzzes for a bounded
# time. Usage: run-fuzz.sh NAME ARGS-FILE CORPUS SECONDS MOC [HEADER...]
# ARGS-FILE holds the compiler arguments one a line (sources, include folders, libraries); each
# HEADER is run through MOC first and its meta-object code compiled in. OB_FUZZ_FLAGS, when set,
# adds libFuzzer options to both runs. OB_FUZZ_PCH names a header precompiled by
# run-fuzz.sh --precompile OUT ARGS-FILE HEADER (the build makes one of the Qt headers), which
# every source then reads instead of parsing those headers again.
set -euo pipefail
# Line tables are all a finding's stack needs; lld links where it is installed.
flags=(-std=c++17 -O1 -gline-tables-only -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize=vptr
       -fno-sanitize-recover=undefined -DQT_NO_DEBUG_OUTPUT -pthread)
if [[ "${1:-}" == --precompile ]]; then
  mapfile -t args < <(grep -v '^$' "$3")
  clang++ "${flags[@]}" "${args[@]}" -x c++-header "$4" -o "$2.tmp"
  mv "$2.tmp" "$2"
  exit 0
fi
name="$1"
args_file="$2"
corpus="$3"
seconds="$4"
moc="$5"
shift 5
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mapfile -t args < <(grep -v '^$' "$args_file")
for header in "$@"; do
  out="$work/moc_$(basename "${header%.h}").cpp"
  "$moc" "$header" -o "$out"
  args+=("$out")
done
linker=()
command -v ld.lld >/dev/null && linker=(-fuse-ld=lld)
pch=()
[[ -n "${OB_FUZZ_PCH:-}" ]] && pch=(-include-pch "$OB_FUZZ_PCH")
clang++ "${flags[@]}" "${pch[@]}" "${linker[@]}" "${args[@]}" -o "$work/$name"
mkdir -p "$work/corpus"
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
read -r -a flags <<< "${OB_FUZZ_FLAGS:-}"
"$work/$name" -runs=0 "${flags[@]}" "$corpus"
"$work/$name" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 "${flags[@]}" "$work/corpus" "$corpus"

#!/usr/bin/env bash
# Builds one libFuzzer program with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every seed of its corpus once (a finding there names the seed), then fuzzes for a bounded
# time. Usage: run-fuzz.sh NAME ARGS-FILE CORPUS SECONDS MOC [HEADER...]
# ARGS-FILE holds the compiler arguments one a line (sources, include folders, libraries); each
# HEADER is run through MOC first and its meta-object code compiled in. OB_FUZZ_FLAGS, when set,
# adds libFuzzer options to both runs.
set -euo pipefail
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
# Line tables are all a finding's stack needs; lld links where it is installed.
linker=()
command -v ld.lld >/dev/null && linker=(-fuse-ld=lld)
clang++ -std=c++17 -O1 -gline-tables-only -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize=vptr \
  -fno-sanitize-recover=undefined -DQT_NO_DEBUG_OUTPUT "${linker[@]}" "${args[@]}" -o "$work/$name"
mkdir -p "$work/corpus"
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
read -r -a flags <<< "${OB_FUZZ_FLAGS:-}"
"$work/$name" -runs=0 "${flags[@]}" "$corpus"
"$work/$name" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 "${flags[@]}" "$work/corpus" "$corpus"

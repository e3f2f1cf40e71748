#!/usr/bin/env bash
# Builds the frame-parser fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer), runs it over the seed corpus of well-formed
# and malformed frames, then fuzzes for a bounded time.
set -euo pipefail
source_dir="$1"
seconds="${2:-20}"
# The build folder, which holds the RTC layer's include folders.
build_dir="${3:-$source_dir/build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$build_dir/include/obrtc" -I"$build_dir/include-private/obrtc" "$source_dir/tests/obrtc/fuzz/framefuzz.cpp" "$source_dir/obrtc/src/datachannelframes.cpp" \
  -o "$work/framefuzz"
python3 "$source_dir/tests/obrtc/fuzz/makecorpus.py" "$work/seeds"
mkdir -p "$work/corpus"
# Every seed alone first: a finding there names its file.
"$work/framefuzz" -runs=0 "$work/seeds"
"$work/framefuzz" -max_total_time="$seconds" -max_len=20000 -timeout=10 -rss_limit_mb=2048 "$work/corpus" "$work/seeds"

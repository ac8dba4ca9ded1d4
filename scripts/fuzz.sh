#!/usr/bin/env bash
# Builds the stroke-string fuzz target with clang (libFuzzer, ASan, UBSan) and runs it.
#   scripts/fuzz.sh [seconds]     default 20; the build goes to $BUILD_DIR (default build-fuzz)
#   FUZZ_WORKERS=n                runs n fuzzing processes side by side (default 1)
# Exits non-zero when the fuzzer finds a crash, a sanitizer report or a hang.
set -euo pipefail

seconds="${1:-20}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-fuzz}"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTAVIN_FUZZ=ON -DKESTAVIN_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target stroke_string_fuzz -j "${JOBS:-3}"

# The seeds stay untouched: new inputs go to a scratch corpus in the build directory.
work="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts/"
mkdir -p "$work" "$artifacts"
# The system's strings are under 100 bytes; 1024 leaves room for long runs of commands without letting
# hundreds of whole-screen fills slow every input down.
workers="${FUZZ_WORKERS:-1}"
fork=()
if [ "$workers" -gt 1 ]; then fork=(-fork="$workers"); fi
"$build/tests/fuzz/stroke_string_fuzz" "$work" "$root/tests/fuzz/corpus" "${fork[@]}" \
  -max_total_time="$seconds" -timeout=10 -max_len=1024 -print_final_stats=1 \
  -artifact_prefix="$artifacts"

#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for a bounded number of
# inputs, starting from the corpus in fuzz/corpus (left unchanged; new inputs go to a
# temporary folder):
#     scripts/fuzz.sh [RUNS]        (default 2000 inputs per fuzzer)
# A crash, a leak or a broken promise of the code under test fails the script and leaves the
# input that caused it in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-2000}
CC=${FUZZ_CC:-clang} CXX=${FUZZ_CXX:-clang++} \
  cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "${FUZZ_JOBS:-4}" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in common_document menuad_document picture; do
  case $name in
    common_document) corpus=fuzz/corpus/common ;;
    menuad_document) corpus=fuzz/corpus/menuad ;;
    picture) corpus=fuzz/corpus/picture ;;
  esac
  mkdir -p "$work/$name"
  # Documents up to 64 KiB, pictures up to 256 KiB; memory capped below the machine's.
  max_len=65536
  [ "$name" = picture ] && max_len=262144
  if ! build-fuzz/fuzz_$name -runs="$runs" -max_len="$max_len" -rss_limit_mb=2048 \
      -seed=1 -artifact_prefix=build-fuzz/crash-$name- "$work/$name" "$corpus" \
      >"$work/$name.log" 2>&1; then
    tail -40 "$work/$name.log" >&2
    echo "fuzz: fuzz_$name failed; the input is in build-fuzz/" >&2
    exit 1
  fi
  echo "fuzz: fuzz_$name ran $runs inputs: $(grep -o 'cov: [0-9]*' "$work/$name.log" | tail -1)"
done

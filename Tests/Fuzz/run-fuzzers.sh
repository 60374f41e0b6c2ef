#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build for the given number of seconds each, from its seeds under Corpus/
# and its dictionary under Dictionaries/, with leak detection on. New inputs go to a scratch corpus. A crash, leak or
# broken invariant stops the run: the reproducer is printed (base64) and left in the scratch directory.
#
#   Tests/Fuzz/run-fuzzers.sh [seconds per target, default 10] [target names...]
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-10}
shift || true
fuzzers_dir=build/asan/Tests/Fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(SaveGame Config TaggedSerialization ImportText StringConversion GameplayTag InputScript TextValidator)
fi

shopt -s nullglob
scratch=$(mktemp -d)
for target in "${targets[@]}"; do
  mkdir -p "$scratch/$target"
  options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$scratch/$target-")
  if [ -f "Tests/Fuzz/Dictionaries/$target.dict" ]; then
    options+=(-dict="Tests/Fuzz/Dictionaries/$target.dict")
  fi
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$fuzzers_dir/${target}Fuzzer" "${options[@]}" "$scratch/$target" "Tests/Fuzz/Corpus/$target" \
      > "$scratch/$target.log" 2>&1; then
    cat "$scratch/$target.log"
    for reproducer in "$scratch/$target"-*; do
      echo "reproducer $reproducer (base64):"
      base64 "$reproducer"
    done
    exit 1
  fi
  echo "${target}Fuzzer: $(grep -o 'number_of_executed_units: [0-9]*' "$scratch/$target.log" | grep -o '[0-9]*') executions in ${seconds} s"
done
rm -rf "$scratch"

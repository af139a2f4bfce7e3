#!/usr/bin/env bash
# Runs the fuzzers side by side. What they find, and what they have learnt, stays in <build>/fuzz.
set -euo pipefail
build=$(realpath "${1:?usage: run.sh <build folder> [seconds]}")
tools=$(realpath "$(dirname "$0")")
mkdir -p "$build"/fuzz/{save,rich_text}
cd "$build/fuzz"

limits=("-max_total_time=${2:-120}" -timeout=10 -print_final_stats=1 -verbosity=0 -print_funcs=0)
"$build/fuzz_save" "${limits[@]}" -max_len=40000 save &
save=$!
"$build/fuzz_rich_text" "${limits[@]}" -max_len=400 -dict="$tools/rich_text.dict" rich_text
wait $save

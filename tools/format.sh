#!/usr/bin/env bash
# Formats every source, or with --check only says what is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" = --check ] && mode=(--dry-run --Werror)
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.hpp' \) -print0 |
  xargs -0 -P "$(nproc)" -n 50 clang-format-19 "${mode[@]}"

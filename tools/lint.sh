#!/usr/bin/env bash
# Checks that includes point down the tiers and that SDL stays in the host. Without --quick it
# checks the formatting too.
set -u
cd "$(dirname "$0")/.."
failed=0

report() {
  [ -z "$2" ] && return
  printf '%s\n%s\n' "$1" "$2"
  failed=1
}

tiers=('engine' 'core|state|tutorial' 'ground|player|menu' 'base|workshop|board' 'debug' 'app')
for ((i = 0; i < ${#tiers[@]} - 1; i++)); do
  above=$(IFS='|'; echo "${tiers[*]:i+1}")
  for folder in ${tiers[i]//|/ }; do
    report "Includes that point up a tier:" "$(grep -rsnE "#include \"($above)/" "src/$folder")"
  done
done
report "Includes that do not start at src/:" "$(grep -rn '#include "\.\./' src)"
report "SDL outside engine/host/:" "$(grep -rnE '#include <SDL' src | grep -v '^src/engine/host/')"

if [ "${1:-}" != --quick ]; then
  tools/format.sh --check || failed=1
fi
exit $failed

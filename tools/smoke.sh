#!/usr/bin/env bash
# Starts the real game off the screen with an empty data folder, lets it draw, ends it with SIGTERM
# and expects a clean exit with no error logged.
set -euo pipefail
game=$(realpath "${1:?usage: smoke.sh <game>}")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd "$home"

status=0
XDG_DATA_HOME=$home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  timeout --preserve-status --signal=TERM --kill-after=20 5 "$game" >log 2>&1 || status=$?
cat log
if [ $status -ne 0 ] || grep -qE '^(error:|\[(error|assertion|exception)\])' log; then
  echo "The game did not run and end cleanly (status $status)" >&2
  exit 1
fi

#!/usr/bin/env bash
# Starts the real game off the screen with an empty data folder, lets it draw, ends it with SIGTERM
# and expects a clean exit with no error logged. Then starts it again on the saves that this made,
# with a cryptography library that cannot be opened, and expects the start to stop with the reason
# and leave the saves as they were.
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

saves=$home/claydelver
if ! compgen -G "$saves/SaveData*" >/dev/null; then
  echo "The game left no saves in $saves" >&2
  exit 1
fi
mkdir broken_library
: >broken_library/libcrypto.so.3
(cd "$saves" && sha256sum SaveData*) >sums
status=0
XDG_DATA_HOME=$home LD_LIBRARY_PATH=$home/broken_library SDL_VIDEODRIVER=offscreen \
  SDL_AUDIODRIVER=dummy timeout --kill-after=20 20 "$game" >log 2>&1 || status=$?
if [ $status -ne 1 ] || ! grep -q '^error: The cryptography library cannot be opened' log; then
  cat log
  echo "Saves that cannot be decrypted did not stop the start (status $status)" >&2
  exit 1
fi
(cd "$saves" && sha256sum --quiet -c "$home/sums")

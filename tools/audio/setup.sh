#!/bin/sh
# Installs what render.py needs. Only for changing the sounds: the game ships the rendered files.
set -eu
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends \
    python3 vorbis-tools abcmidi fluidsynth musescore-general-soundfont-small

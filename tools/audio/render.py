#!/usr/bin/env python3
"""Renders assets/audio/sources to the Ogg files beside it: every clip, or those named.

    tools/audio/render.py [effects/button music/surface ...]

Needs the packages that `tools/setup.sh --authoring` installs.
"""

import array
import re
import subprocess
import sys
import tempfile
from multiprocessing import Pool
from pathlib import Path

sys.dont_write_bytecode = True
import synth  # noqa: E402

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
MUSIC_RMS = 10 ** (-15 / 20)  # loud, because the game plays music at about an eighth of full volume
MUSIC_CEILING = 0.85
MUSIC_KNEE = 0.55


def encode(name, samples, channels, quality):
    pcm = array.array("h", (round(sample * 32767) for sample in samples))
    subprocess.run(
        ["oggenc", "-Q", "-r", f"-C{channels}", f"-R{synth.RATE}", f"-q{quality}", "-s1",
         "-o", AUDIO / f"{name}.ogg", "-"],
        input=pcm.tobytes(), check=True)


def render_effect(recipe):
    encode(f"effects/{recipe.name}", synth.render(recipe), 1, 4)


def loop_seconds(score):
    """The length of one pass, from the metre, the tempo and the bars of the first voice."""
    beats = int(re.search(r"^M:(\d+)/4", score, re.M)[1])
    tempo = int(re.search(r"^Q:1/4=(\d+)", score, re.M)[1])
    return re.split(r"^V:.*$", score, flags=re.M)[1].count("|") * beats * 60 / tempo


def perform(path):
    """Plays a score on the soundfont; returns interleaved stereo samples, the last echo included."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder) / "piece.mid", Path(folder) / "piece.raw"
        report = subprocess.run(["abc2midi", path, "-o", midi], capture_output=True, text=True,
                                check=True).stdout
        if re.search("Warning|Error", report):
            raise RuntimeError(f"{path}:\n{report}")
        subprocess.run(["fluidsynth", "-niq", "-g", "0.5", "-r", str(synth.RATE), "-T", "raw",
                        "-O", "float", "-F", raw, SOUNDFONT, midi], check=True)
        return array.array("f", raw.read_bytes())


def soften(sample):
    """Bends the few loudest peaks under the ceiling and leaves the rest alone."""
    over, room = abs(sample) - MUSIC_KNEE, MUSIC_CEILING - MUSIC_KNEE
    if over <= 0:
        return sample
    return (MUSIC_KNEE + room * over / (over + room)) * (1 if sample > 0 else -1)


def render_music(path):
    length = 2 * round(loop_seconds(path.read_text()) * synth.RATE)
    loop = [0.0] * length
    # What rings on past the end is folded over the start, so the loop has no seam.
    for i, sample in enumerate(perform(path)):
        loop[i % length] += sample
    gain = MUSIC_RMS / (sum(sample * sample for sample in loop) / length) ** 0.5
    encode(f"music/{path.stem}", (soften(sample * gain) for sample in loop), 2, 3)


def main(names):
    sources = AUDIO / "sources"
    effects = {f"effects/{recipe.name}": recipe
               for path in sorted(sources.glob("effects/*.txt"))
               for recipe in synth.read_recipes(path)}
    music = {f"music/{path.stem}": path for path in sorted(sources.glob("music/*.abc"))}
    for name in names:
        if name not in effects and name not in music:
            raise SystemExit(f"no source for '{name}'")
    names = names or [*effects, *music]
    with Pool(3) as pool:
        pool.map(render_effect, [effects[name] for name in names if name in effects])
        pool.map(render_music, [music[name] for name in names if name in music])


if __name__ == "__main__":
    main(sys.argv[1:])

"""Turns an effect's recipe into samples. The recipe format is in assets/audio/README.md."""

import math
import random
import re
import zlib
from dataclasses import dataclass, field

RATE = 44100
SILENT_DECAY = math.log(1000)  # a struck note has fallen by 60 dB at its end

# Partials of each pitched voice: (frequency ratio, level, how much faster it dies away).
VOICES = {
    "sine": [(1, 1, 1)],
    "soft": [(1, 1, 1), (3, 0.11, 1.3), (5, 0.04, 1.6)],
    "flute": [(1, 1, 1), (2, 0.14, 1), (3, 0.07, 1.2)],
    "pluck": [(1, 1, 1), (2, 0.5, 1.6), (3, 0.3, 2.4), (4, 0.14, 3.2), (5, 0.08, 4)],
    "horn": [(1, 1, 1), (2, 0.7, 1), (3, 0.45, 1.2), (4, 0.25, 1.5), (5, 0.12, 2), (6, 0.06, 2)],
    "buzz": [(n, 1 / n, 1) for n in range(1, 9)],
    "wood": [(1, 1, 1), (3.93, 0.28, 3), (9.2, 0.06, 6)],
    "clay": [(1, 1, 1), (1.59, 0.5, 1.5), (2.31, 0.35, 2.2), (2.95, 0.18, 3)],
    "metal": [(1, 1, 1), (2.76, 0.55, 1.3), (5.4, 0.25, 2), (8.93, 0.08, 3)],
    "glass": [(1, 1, 1), (2.32, 0.35, 1.6), (4.25, 0.14, 2.6)],
    "bell": [(1, 1, 1), (2, 0.4, 1.5), (3, 0.15, 2.2), (4.2, 0.08, 3.5)],
}
NOISES = ("noise", "rumble")
LAYER_DEFAULTS = {
    "at": 0.0, "len": 0.2, "gain": 1.0, "attack": 0.003, "hold": 0.0, "step": 0.0, "q": 1.2,
    "vibrato": 0.0, "tremolo": 0.0, "grains": 0.0, "span": 0.0, "scatter": 0.3, "fade": 0.7,
}
CLIP_DEFAULTS = {"peak": -10.0, "room": 0.0}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


@dataclass
class Recipe:
    name: str
    settings: dict
    layers: list = field(default_factory=list)


def frequency(pitch):
    note = re.fullmatch(r"([A-G])([sb]?)(\d)", pitch)
    if not note:
        return float(pitch)
    step = SEMITONES[note[1]] + {"s": 1, "b": -1, "": 0}[note[2]] + 12 * (int(note[3]) + 1)
    return 440 * 2 ** ((step - 69) / 12)


def read_settings(words, defaults):
    settings = dict(defaults)
    for key, value in (word.split("=") for word in words):
        if key not in defaults:
            raise ValueError(f"unknown setting '{key}'")
        settings[key] = float(value)
    return settings


def read_layer(words):
    if words[0] not in VOICES and words[0] not in NOISES:
        raise ValueError(f"unknown voice '{words[0]}'")
    glides = [[frequency(pitch) for pitch in note.split(">")] for note in words[1].split(",")]
    return words[0], glides, read_settings(words[2:], LAYER_DEFAULTS)


def read_recipes(path):
    recipes = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        words = line.split("#")[0].split()
        try:
            if words and words[0].startswith("["):
                settings = read_settings(words[1:], CLIP_DEFAULTS)
                recipes.append(Recipe(words[0].strip("[]"), settings))
            elif words:
                recipes[-1].layers.append(read_layer(words))
        except (ValueError, IndexError) as error:
            raise SystemExit(f"{path}:{number}: {error}") from error
    return recipes


def pitch_curve(glide, count, vibrato):
    """The frequency at each sample: even steps of pitch between the points of the glide."""
    points = glide if len(glide) > 1 else glide * 2
    curve = []
    for i in range(count):
        place = i / count * (len(points) - 1)
        low, high = points[int(place)], points[int(place) + 1]
        wobble = 1 + vibrato * math.sin(2 * math.pi * 7 * i / RATE)
        curve.append(low * (high / low) ** (place % 1) * wobble)
    return curve


def envelope(count, layer, speed=1.0):
    attack = max(1, int(layer["attack"] * RATE))
    decay_start = min(count - 1, attack + int(layer["hold"] * RATE))
    levels = []
    for i in range(count):
        level = math.sin(math.pi / 2 * i / attack) ** 2 if i < attack else 1.0
        if i > decay_start:
            level *= math.exp(-SILENT_DECAY * speed * (i - decay_start) / (count - decay_start))
        if layer["tremolo"]:
            level *= 0.6 + 0.4 * math.cos(2 * math.pi * layer["tremolo"] * i / RATE)
        levels.append(level)
    return levels


def tone(voice, curve, layer):
    samples = [0.0] * len(curve)
    for ratio, level, speed in VOICES[voice]:
        if max(curve) * ratio > RATE / 3:
            continue
        phase = 0.0
        for i, shape in enumerate(envelope(len(curve), layer, speed)):
            phase += 2 * math.pi * curve[i] * ratio / RATE
            samples[i] += level * shape * math.sin(phase)
    return samples


def noise(voice, curve, layer, dice):
    """White noise through a state-variable filter: its band for "noise", its lows for "rumble"."""
    samples, band_state, low_state = [], 0.0, 0.0
    for centre, shape in zip(curve, envelope(len(curve), layer)):
        g = math.tan(math.pi * min(centre, RATE / 3) / RATE)
        band = (band_state + g * (dice.uniform(-1, 1) - low_state)) / (1 + g * (g + 1 / layer["q"]))
        low = low_state + g * band
        band_state, low_state = 2 * band - band_state, 2 * low - low_state
        samples.append(shape * (band if voice == "noise" else low))
    loudest = max(map(abs, samples))
    return [sample / loudest for sample in samples]


def notes_of(glides, layer, dice):
    """Yields (start, glide, gain): the written notes in turn, or a scatter of grains of them."""
    grains = int(layer["grains"])
    if not grains:
        for index, glide in enumerate(glides):
            yield layer["at"] + index * layer["step"], glide, layer["gain"]
    for index in range(grains):
        progress = (index + dice.random() * 0.9) / grains
        detune = 2 ** dice.uniform(-layer["scatter"], layer["scatter"])
        gain = layer["gain"] * dice.uniform(0.6, 1) * (1 - layer["fade"] * progress)
        glide = [pitch * detune for pitch in dice.choice(glides)]
        yield layer["at"] + progress * layer["span"], glide, gain


def mix_in(mix, samples, start, gain):
    first = int(start * RATE)
    mix.extend([0.0] * (first + len(samples) - len(mix)))
    for i, sample in enumerate(samples):
        mix[first + i] += sample * gain


def add_room(mix, amount):
    """A small, dull reverberation from four damped echoes."""
    dry = mix + [0.0] * int(0.8 * RATE)
    wet = list(dry)
    for delay in (1307, 1637, 1811, 2141):
        line, damped = [0.0] * delay, 0.0
        for i, sample in enumerate(dry):
            echo = line[i % delay]
            damped += 0.55 * (echo - damped)
            line[i % delay] = sample + 0.7 * damped
            wet[i] += echo * amount / 2
    return wet


def finish(mix, peak):
    """Removes any offset, cuts the inaudible tail, fades the very end and sets the peak."""
    offset = 0.0
    for i, sample in enumerate(mix):
        offset += 0.004 * (sample - offset)
        mix[i] = sample - offset
    loudest = max(map(abs, mix))
    end = max(i for i, sample in enumerate(mix) if abs(sample) > loudest / 500) + 1
    gain, ramp = 10 ** (peak / 20) / loudest, 0.005 * RATE
    return [mix[i] * gain * min(1, (end - i) / ramp) for i in range(end)]


def render(recipe):
    dice = random.Random(zlib.crc32(recipe.name.encode()))
    mix = []
    for voice, glides, layer in recipe.layers:
        for start, glide, gain in notes_of(glides, layer, dice):
            curve = pitch_curve(glide, int(layer["len"] * RATE), layer["vibrato"])
            is_noise = voice in NOISES
            samples = noise(voice, curve, layer, dice) if is_noise else tone(voice, curve, layer)
            mix_in(mix, samples, start, gain)
    if recipe.settings["room"]:
        mix = add_room(mix, recipe.settings["room"])
    return finish(mix, recipe.settings["peak"])

#!/usr/bin/env python3
"""Draws the multiplayer art: a crest and a round badge for each franchise, and the five rank badges."""
from svg import around, box, circle, line, mix, moved, path, ring, write

SIZE = 240
INK, CHALK = "#161b26", "#f2f4f8"

EMBLEMS = {
    "flame": path("M0-62C22-34 40-18 40 12C40 40 22 58 0 58C-22 58-40 40-40 12C-40-8-26-22-18-36C-12-18-6-12 0-10"
                  "C2-30-4-46 0-62ZM0 10C10 22 16 30 16 38C16 48 8 54 0 54C-8 54-16 48-16 38C-16 30-10 22 0 10Z", CHALK),
    "wave": line("M-52-6Q-39-26-26-6T0-6T26-6T52-6M-52 22Q-39 2-26 22T0 22T26 22T52 22", CHALK, 10),
    "tree": path("M0-62L38-10H18L46 28H8V56H-8V28H-46L-18-10H-38Z", CHALK),
    "bolt": path("M12-64L-40 8H-4L-14 64L40-10H4Z", CHALK),
    "moon": path("M14-56A58 58 0 1 0 50 28A46 46 0 1 1 14-56Z", CHALK) + circle(30, -26, 6, CHALK),
    "peak": path("M-58 44L-18-30L2 4L18-18L58 44Z", CHALK) + path("M-18-30L-6-8L-18-14L-28-6Z", INK),
    "star": path("M0-60L14-18H58L22 8L36 50L0 24L-36 50L-22 8L-58-18H-14Z", CHALK),
}

FRANCHISES = [
    ("ember", "#f0642d", "flame"),
    ("tide", "#2f9be0", "wave"),
    ("ironwood", "#3fae6a", "tree"),
    ("voltage", "#f2c037", "bolt"),
    ("nightfall", "#7a5cf0", "moon"),
    ("summit", "#8ee3ef", "peak"),
    ("founders", "#c79a4a", "star"),
]

SHIELD = "M0-104L88-76V-8C88 50 48 86 0 108C-48 86-88 50-88-8V-76Z"


def centred(*shapes):
    return moved(f"translate({SIZE // 2} {SIZE // 2})", *shapes)


def crest(name, color, emblem):
    write(f"franchises/{name}", SIZE, SIZE, centred(
        path(SHIELD, mix(color, INK, 0.45)),
        moved("scale(0.9)", path(SHIELD, color)),
        moved("translate(0 2) scale(0.82)", EMBLEMS[emblem])))


def badge(name, color, emblem):
    write(f"franchises/{name}_alt", SIZE, SIZE, centred(
        circle(0, 0, 112, mix(color, INK, 0.55)),
        circle(0, 0, 98, color),
        ring(0, 0, 86, mix(color, "#ffffff", 0.4), 4),
        moved("scale(0.95)", EMBLEMS[emblem])))


RANKS = ["#c7926b", "#4dabf7", "#b197fc", "#f5b82e", "#8ee3ef"]


def rank(level, color):
    chevrons = "".join(line(f"M-44 {y + 14}L0 {y - 16}L44 {y + 14}", INK, 14) for y in range(32 - 26 * level, 40, 26)
                       if y > -60)
    write(f"ranks/rank_{level}", SIZE, SIZE, centred(
        around(8, box(-9, -112, 18, 30, mix(color, INK, 0.3), 4)),
        circle(0, 0, 92, mix(color, INK, 0.35)),
        circle(0, 0, 80, color),
        chevrons))


PLACES = ["#f5b82e", "#c9d1dc", "#c7926b"]
DIGITS = {
    1: "M-8-34H10V34H-8V-14L-20-8V-26Z",
    2: "M-24-18C-22-32-10-38 2-38C18-38 26-28 26-16C26-4 18 4 2 16L-4 20H26V36H-26V22L8-6C14-12 8-22 0-22C-6-22-10-18-10-12Z",
    3: "M-24-20C-20-32-10-38 2-38C18-38 26-30 26-19C26-10 20-4 14-2C22 0 28 8 28 17C28 30 16 38 0 38C-14 38-24 30-26 18L-10 14"
       "C-8 20-4 23 0 23C6 23 10 19 10 15C10 9 6 6-2 6H-6V-8H0C6-8 9-12 9-16C9-20 6-23 1-23C-3-23-6-20-8-16Z",
}


def place(position, color):
    write(f"ranks/place_{position}", SIZE, SIZE, centred(
        path("M-60-112H-20L12-40H-28Z", mix(color, INK, 0.4)),
        path("M60-112H20L-12-40H28Z", mix(color, INK, 0.25)),
        circle(0, 24, 86, mix(color, INK, 0.3)),
        circle(0, 24, 74, color),
        moved("translate(0 24) scale(1.2)", path(DIGITS[position], INK))))


for position, color in enumerate(PLACES, start=1):
    place(position, color)
for name, color, emblem in FRANCHISES:
    crest(name, color, emblem)
    badge(name, color, emblem)
for level, color in enumerate(RANKS, start=1):
    rank(level, color)

#!/usr/bin/env python3
"""Draws an evening skyline for every city into assets/gfx/cities. A city's name seeds its drawing."""
import json
import random

from svg import GFX, box, circle, faded, line, mix, moved, number, path, write

WIDTH, HEIGHT = 800, 440
NIGHT, LAMP = "#0f131b", "#ffd98a"

# top of the sky, its middle, the horizon, the sun or moon
SKIES = {
    "ember": ("#2a1a4a", "#8a3550", "#f08a3c", "#ffc46b"),
    "desert": ("#35204f", "#b5484a", "#ffb347", "#ffe29a"),
    "violet": ("#171a4a", "#5b3a8f", "#e0709a", "#ffd0c2"),
    "arctic": ("#0c1f3f", "#1f5c85", "#7fd1d9", "#f0fbff"),
    "tropic": ("#1b2360", "#a3408f", "#ff9966", "#fff0b3"),
    "harbor": ("#10204a", "#35569b", "#f2a678", "#ffe3bd"),
}


def ridge(dice, color, peak, step, jagged):
    points, x = [], -step
    while x < WIDTH + step:
        low = len(points) % 2
        points.append((x, HEIGHT - peak * (dice.uniform(0.55, 0.7) if low else dice.uniform(0.8, 1))))
        x += step * dice.uniform(0.7, 1.3)
    points.append((x, points[-1][1]))
    if jagged:
        outline = "".join(f"L{number(x)} {number(y)}" for x, y in points)
    else:
        outline = "".join(f"Q{number(x)} {number(y)} {number((x + u) / 2)} {number((y + v) / 2)}"
                          for (x, y), (u, v) in zip(points, points[1:]))
    return path(f"M{-step} {HEIGHT}{outline}V{HEIGHT}Z", color)


def mesas(dice, color):
    tops = [(x + dice.randint(-30, 30), dice.randint(190, 250), dice.randint(60, 120)) for x in (60, 330, 600)]
    return "".join(path(f"M{x - 90} 440L{x - 12} {y + 50}L{x} {y}h{w}l12 50L{x + w + 90} 440Z", color) for x, y, w in tops)


BACKDROPS = {
    "peaks": lambda dice, color: ridge(dice, color, 310, 75, True),
    "hills": lambda dice, color: ridge(dice, color, 250, 150, False),
    "mesas": mesas,
    "flat": lambda dice, color: "",
}

# Each stands on the origin and rises to negative y.
LANDMARKS = {
    "needle": lambda c: path("M-16 0L-5-230H-24L-30-242L-14-254H-3L0-325L3-254H14L30-242L24-230H5L16 0Z", c),
    "spire": lambda c: path("M-34 0V-170H-26V-220H-17V-255H-8L0-325L8-255H17V-220H26V-170H34V0Z", c),
    "twins": lambda c: path("M-36 0V-190H-24V-260H-14V-305H-11V-260H11V-305H14V-260H24V-215H36V0Z", c),
    "dome": lambda c: path("M-100 0V-120H-44V-150H-36Q-36-205-6-212V-232L0-250L6-232V-212Q36-205 36-150H44V-120H100V0Z", c),
    "bridge": lambda c: (line("M-230-110Q-150-120-100-235Q0-50 100-235Q150-120 230-110", c, 4) + box(-107, -245, 14, 245, c)
                         + box(93, -245, 14, 245, c) + box(-240, -118, 480, 9, c)
                         + line("M-66-182V-115M-33-152V-115M0-142V-115M33-152V-115M66-182V-115", c, 2)),
    "wheel": lambda c: moved("translate(0 -175)", line("M0-75A75 75 0 1 1 0 75A75 75 0 1 1 0-75M-45 175L0 0L45 175", c, 5), *[
        moved(f"rotate({turn * 30})", line("M0 0V-75", c, 2), circle(0, -77, 7, c)) for turn in range(12)]),
    "palms": lambda c: "".join(moved(f"translate({x} 0) scale({s})", line("M0 0Q-8-130 8-230", c, 7), path(
        "M8-230Q-30-255-56-215Q-24-232 8-230Q-14-275-40-258Q-10-252 8-230Q20-280 48-262Q24-254 8-230Q56-255 70-212Q38-232 8-230Z", c))
        for x, s in ((-50, 0.85), (30, 1.1))),
    "steeple": lambda c: path("M-60 0V-120L-18-145V-200H-13L0-290L13-200H18V-145L60-120V0Z", c),
    "stacks": lambda c: path("M-80 0V-130L-50-150V-130L-20-150V-130H0L4-255H18L22-130H40L44-225H58L62-130H80V0Z", c),
    "cactus": lambda c: line("M0 0V-230M0-130Q-38-130-38-160V-190M0-105Q36-105 36-135V-165", c, 19),
}

# sky, backdrop, landmark, how tall the town is
CITIES = {
    "Albuquerque": "desert mesas cactus 0.6", "Anchorage": "arctic peaks steeple 0.55", "Atlanta": "ember hills spire 1",
    "Austin": "desert hills dome 0.85", "Baltimore": "harbor flat stacks 0.85", "Boise": "violet peaks dome 0.6",
    "Boston": "harbor flat steeple 0.9", "Buffalo": "arctic flat stacks 0.8", "Calgary": "arctic peaks needle 0.9",
    "Charlotte": "violet hills spire 0.9", "Chicago": "harbor flat twins 1.15", "Cincinnati": "ember hills bridge 0.75",
    "Cleveland": "ember flat stacks 0.9", "Dallas": "desert flat needle 1", "Denver": "violet peaks dome 0.85",
    "Detroit": "arctic flat twins 0.95", "Honolulu": "tropic peaks palms 0.7", "Houston": "violet flat twins 1.05",
    "Indianapolis": "ember flat steeple 0.85", "Kansas City": "desert hills spire 0.8", "Las Vegas": "tropic mesas wheel 0.9",
    "Los Angeles": "desert hills palms 1", "Miami": "tropic flat palms 1", "Milwaukee": "harbor flat steeple 0.8",
    "Minneapolis": "arctic flat bridge 0.9", "Montreal": "ember hills wheel 0.95", "Nashville": "violet hills twins 0.8",
    "New Orleans": "tropic flat steeple 0.7", "New York": "violet flat spire 1.2", "Omaha": "desert flat stacks 0.7",
    "Philadelphia": "ember flat spire 1", "Phoenix": "ember mesas cactus 0.75", "Pittsburgh": "harbor hills bridge 0.85",
    "Portland": "ember peaks bridge 0.75", "Salt Lake City": "harbor peaks steeple 0.7", "San Diego": "harbor hills palms 0.8",
    "San Francisco": "desert hills bridge 0.8", "Seattle": "harbor peaks needle 0.95", "Tampa": "tropic flat bridge 0.75",
    "Toronto": "violet flat needle 1.1", "Vancouver": "arctic peaks bridge 0.85", "Washington": "ember flat dome 0.55",
}


def buildings(dice, color, tallest, lit):
    """A row of blocks that is highest downtown, and the share `lit` of their windows."""
    outline, windows, x = "", "", -10
    while x < WIDTH:
        width = dice.randint(30, 58)
        height = round(tallest * dice.uniform(0.55, 1) * (1 - 0.4 * abs(x - WIDTH / 2) / (WIDTH / 2)))
        top = HEIGHT - height
        roof = dice.choice([f"h{width}"] * 3 + [f"h7v-12h{width - 14}v12h7", f"l{width}-14", f"h{width // 2}v-22h2v22H{x + width}"])
        outline += f"M{x} {HEIGHT}V{top}{roof}V{HEIGHT}Z"
        windows += "".join(f"M{u} {v}h4v6h-4Z" for u in range(x + 6, x + width - 7, 10)
                           for v in range(top + 10, HEIGHT - 10, 14) if dice.random() < lit)
        x += width + dice.randint(0, 5)
    return path(outline, color) + (faded(0.6, path(windows, LAMP)) if windows else "")


def draw(name):
    sky, backdrop, landmark, size = CITIES[name].split()
    top, middle, horizon, sun = SKIES[sky]
    dice, side = random.Random(name), 1 if len(name) % 2 else -1
    stops = "".join(f'<stop offset="{at}" stop-color="{color}"/>' for at, color in ((0, top), (0.45, middle), (0.8, horizon)))
    sun_x, sun_y = 400 + side * dice.randint(110, 190), dice.randint(170, 220)
    write("cities/city_" + name.lower().replace(" ", "_"), WIDTH, HEIGHT,
          f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>',
          box(0, 0, WIDTH, HEIGHT, "url(#sky)"),
          faded(0.6, *[circle(dice.randint(0, WIDTH), dice.randint(5, 130), dice.uniform(0.6, 1.4), "#fff") for _ in range(26)]),
          faded(0.14, circle(sun_x, sun_y, 74, sun)), faded(0.85, circle(sun_x, sun_y, 48, sun)),
          BACKDROPS[backdrop](dice, mix(middle, top, 0.4)),
          buildings(dice, mix(mix(middle, top, 0.7), NIGHT, 0.25), 260 * float(size), 0),
          moved(f"translate({400 - side * dice.randint(40, 90)} {HEIGHT})", LANDMARKS[landmark](mix(top, NIGHT, 0.5))),
          buildings(dice, mix(top, NIGHT, 0.72), 175 * float(size), 0.17))


for city in json.loads((GFX.parent / "Data" / "teams.json").read_text())["listCities"]:
    draw(city["name"])

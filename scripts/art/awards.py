#!/usr/bin/env python3
"""Draws what a season can end with: the cup, two medals and an empty hoop."""
from svg import around, box, circle, faded, line, mirrored, mix, moved, oval, path, ring, write

SIZE = 240
GOLD, SILVER, BRONZE = "#f5b82e", "#c3ccdb", "#cf8b55"
INK, SLATE, CHALK = "#161b26", "#2f394d", "#98a2b6"


def light(color):
    return mix(color, "#ffffff", 0.55)


def dark(color):
    return mix(color, "#3a1c00" if color != SILVER else INK, 0.4)


def finishes(color):
    """The gradients "metal", for what is polished, and "glow", for the light behind it."""
    stops = [(0, color), (0.28, light(color)), (0.55, color), (1, dark(color))]
    metal = "".join(f'<stop offset="{at}" stop-color="{tone}"/>' for at, tone in stops)
    return (f'<linearGradient id="metal" x1="0" y1="0" x2="1" y2="0">{metal}</linearGradient>'
            '<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="120">'
            f'<stop offset="0" stop-color="{color}" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>')


def seams(radius, color, width):
    return moved(f"scale({radius / 20})", ring(0, 0, 20, color, width), line("M-20 0H20M0-20V20", color, width),
                 mirrored(line("M13.5-14.5Q3 0 13.5 14.5", color, width)))


def sparkle(x, y, size):
    return moved(f"translate({x} {y}) scale({size})", path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", "#fff6dc"))


def draw(name, *shapes):
    write(f"awards/{name}", SIZE, SIZE, moved(f"translate({SIZE // 2} {SIZE // 2})", *shapes))


def cup():
    draw("cup", finishes(GOLD), circle(0, 0, 120, "url(#glow)"), around(12, path("M0 0L-13-119H13Z", "url(#glow)")),
         mirrored(line("M48-68H70Q82-68 80-52Q75-14 34-4", dark(GOLD), 11),
                  line("M48-69H70Q81-69 79-53Q74-16 34-6", GOLD, 6)),
         path("M-9 20H9Q7 52 30 66H-30Q-7 52-9 20Z", "url(#metal)"),
         path("M-54-84H54Q56 10 10 26H-10Q-56 10-54-84Z", "url(#metal)"),
         box(-60, -92, 120, 11, "url(#metal)", 5), faded(0.35, box(-54, -81, 108, 4, dark(GOLD))),
         box(-17, 24, 34, 9, "url(#metal)", 4.5),
         moved("translate(0 -38)", seams(24, dark(GOLD), 2.4)),
         box(-38, 63, 76, 9, "url(#metal)", 3), box(-46, 71, 92, 30, SLATE, 4), box(-54, 98, 108, 9, mix(SLATE, CHALK, 0.25), 3),
         box(-24, 78, 48, 14, "url(#metal)", 2), line("M-15 85H15", dark(GOLD), 2),
         sparkle(-40, -86, 1.4), sparkle(82, -92, 0.9), sparkle(-84, 16, 0.8), sparkle(64, 30, 0.6))


def medal(name, color):
    draw(name, finishes(color), circle(0, 0, 120, "url(#glow)"),
         mirrored(path("M22-100H62L16-14H-18Z", "#3d5a99"), path("M37-100H47L3-14H-6Z", "#f2f4f8")),
         box(-17, -34, 34, 16, "url(#metal)", 4),
         moved("translate(0 36)", circle(0, 0, 62, "url(#metal)"), circle(0, 0, 50, mix(color, dark(color), 0.45)),
               around(24, circle(0, -56, 1.6, dark(color))), seams(33, light(color), 2.2)),
         sparkle(-44, -6, 1.1), sparkle(78, 62, 0.7))


def empty_hoop():
    net = line("M30 4L19 58M30 4L8 32L19 58M10 4L24 32L6 58M10 4L-8 32L6 58", CHALK, 2.5)
    draw("empty_hoop", box(-78, -96, 156, 108, SLATE, 12), line("M-30 0V-48H30V0", CHALK, 4), mirrored(net),
         box(-38, -2, 76, 8, "#e8590c", 4), faded(0.4, oval(62, 108, 26, 4, "#000000")),
         moved("translate(62 84) rotate(25)", circle(0, 0, 23, "#c9691f"), seams(23, INK, 1.6)))


if __name__ == "__main__":
    cup()
    medal("medal_silver", SILVER)
    medal("medal_bronze", BRONZE)
    empty_hoop()

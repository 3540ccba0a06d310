#!/usr/bin/env python3
"""Draws the small pictures of the club's business: kinds of shops and events, the farm's buildings, the daily gift."""
from svg import around, box, circle, faded, line, mirrored, mix, moved, oval, path, ring, write

INK, CHALK, SLATE = "#161b26", "#f2f4f8", "#3a4763"
RED, ORANGE, GOLD, GREEN, BLUE, VIOLET, PINK = "#fa5252", "#ff922b", "#f5b82e", "#40c057", "#4dabf7", "#b197fc", "#f783ac"
STAR = "M0 -10L2.9 -3.6L9.8 -3L4.6 1.7L6.1 8.5L0 5L-6.1 8.5L-4.6 1.7L-9.8 -3L-2.9 -3.6Z"


def dark(color):
    return mix(color, INK, 0.3)


def star(x, y, scale, color):
    return moved(f"translate({x} {y}) scale({scale})", path(STAR, color))


def ball(x, y, radius, color=ORANGE):
    seam = mix(color, INK, 0.65)
    return moved(f"translate({x} {y}) scale({radius / 10})", circle(0, 0, 10, color), line("M-10 0H10M0 -10V10", seam, 1),
                 mirrored(line("M7 -7Q2 0 7 7", seam, 1)))


def tile(name, color, *shapes):
    write(name, 64, 64, box(0, 0, 64, 64, mix("#1a202c", color, 0.22), 16), moved("translate(32 32)", *shapes))


def fan(x, y, shirt):
    return path(f"M{x - 10} {y + 20}v-5a10 9 0 0 1 20 0v5Z", shirt) + circle(x, y - 1, 6, "#e8b894")


def prize(name, *shapes):
    rays = faded(0.13, around(12, path("M0 0L-6 -55Q0 -56 6 -55Z", GOLD)))
    write(f"bonus/{name}", 112, 112, moved("translate(56 56)", rays, faded(0.12, circle(0, 0, 42, GOLD)), *shapes))


def gift_box():
    return box(-25, -2, 50, 36, dark(RED), 4) + box(-25, 3, 50, 31, RED, 4) + box(-5, -2, 10, 36, GOLD)


def gift_lid():
    return (mirrored(line("M0 -16C6 -34 26 -30 18 -20Q12 -15 0 -16", GOLD, 4.5)) + box(-29, -15, 58, 13, mix(RED, CHALK, 0.15), 4)
            + box(-5, -15, 10, 13, mix(GOLD, CHALK, 0.3)))


def shops():
    seeds = [oval(x, y, 1.6, 0.9, "#fff0c8") for x, y in ((-8, -10), (0, -13), (8, -10), (0, -7))]
    tile("stadium/shop_food", ORANGE, path("M-20 -3C-20 -23 20 -23 20 -3Z", "#f0a94b"), *seeds,
         box(-21, 2, 42, 8, "#8a4a2b", 4), path("M-19 1H19L8 7L2 3L-8 7Z", GOLD), line("M-20 -1q4 3 8 0t8 0t8 0t8 0t8 0", GREEN, 3.4),
         path("M-20 11H20Q20 19 12 19H-12Q-20 19 -20 11Z", "#f0a94b"))
    tile("stadium/shop_memorabilia", BLUE, path("M-14 -21H-7Q0 -9 7 -21H14Q13 -7 18 -5V21H-18V-5Q-13 -7 -14 -21Z", BLUE),
         line("M-7 -20Q0 -8 7 -20", CHALK, 2.2), mirrored(line("M14 -20Q13 -7 17 -5", CHALK, 2)), star(0, 4, 0.95, CHALK),
         box(-18, 17, 36, 4, dark(BLUE)))
    tile("stadium/shop_monument", GOLD, path("M-7 0H7L10 15H-10Z", "#c3ccdb"), path("M0 0H7L10 15H0Z", "#98a2b6"),
         box(-11, -2, 22, 4, CHALK, 1.5), box(-16, 15, 32, 7, CHALK, 2), ball(0, -13, 11, GOLD),
         star(-19, -13, 0.35, CHALK), star(19, -5, 0.3, CHALK))
    write("stadium/shop_vacant", 64, 64, f'<rect x="2" y="2" width="60" height="60" rx="15" fill="none" stroke="{SLATE}" '
          'stroke-width="3" stroke-dasharray="8 7"/>')


def events():
    tile("stadium/event_concert", VIOLET, path("M-9 -15L19 -21V-12L-9 -6Z", VIOLET), line("M-8 -13V13M18 -19V8", VIOLET, 3),
         oval(-14, 14, 7.5, 6, CHALK), oval(12, 9, 7.5, 6, CHALK), star(-19, -14, 0.4, GOLD))
    stripes = [path(f"M{x} -8h5l4 -8h-5Z", INK) for x in (-17, -6, 5)]
    tile("stadium/event_movie", RED, box(-20, -5, 40, 25, RED, 3), path("M-4 1L8 7.5L-4 14Z", CHALK),
         moved("rotate(-12 -20 -7)", box(-20, -16, 40, 8, CHALK, 2), *stripes))
    tile("stadium/event_retro", PINK, box(-23, -15, 46, 31, PINK, 4), box(-19, -11, 38, 17, "#fff0c8", 2), box(-19, -8, 38, 2, ORANGE),
         box(-13, -4, 26, 8, INK, 4), mirrored(circle(9, 0, 2.4, CHALK)), path("M-13 16L-10 9H10L13 16Z", dark(PINK)))
    tile("stadium/event_promo", GREEN, moved("rotate(-18) translate(-3 0)", box(-12, 4, 7, 14, dark(GREEN), 2),
         path("M-8 -6L13 -16V16L-8 6Z", CHALK), box(-19, -7, 13, 14, GREEN, 4), box(11, -17, 5, 34, GREEN, 2.5),
         line("M21 0h5M20 -8l4 -3M20 8l4 3", GOLD, 2.4)))


def farm():
    tile("farm/fans", BLUE, fan(-14, -2, dark(BLUE)), fan(14, -2, dark(BLUE)), fan(0, 2, BLUE), star(0, -17, 0.6, GOLD))
    ticket = "M-21 -11H21V-4a4 4 0 0 0 0 8V11H-21V4a4 4 0 0 0 0 -8Z"
    tile("farm/money", GREEN, moved("translate(0 -5) rotate(-22)", path(ticket, dark(GREEN))),
         moved("translate(0 5) rotate(-6)", path(ticket, GREEN), line("M9 -8v2m0 4v4m0 4v2", INK, 1.3), star(-4, 0, 0.65, CHALK)))
    tile("farm/training", GOLD, box(-21, -21, 42, 28, CHALK, 4), line("M-8 2V-11H8V2", RED, 2.2),
         line("M-10 3L-6 21M10 3L6 21M-3 3L-2 21M3 3L2 21M-8 10H8M-7 16H7", "#98a2b6", 1.4), line("M-12 3H12", ORANGE, 3.6))


def bonus():
    prize("gift", gift_box(), gift_lid())
    prize("gift_open", path("M8 -44L-14 -12H-2L-7 10L15 -23H3Z", GOLD), moved("translate(0 8)", gift_box()),
          star(-28, -20, 0.6, CHALK), star(29, -26, 0.45, CHALK), star(33, -5, 0.3, GOLD))
    prize("legend", ring(0, 8, 31, GOLD, 2), ball(0, 8, 26, GOLD), path("M-18 -22L-22 -44L-9 -35L0 -49L9 -35L22 -44L18 -22Z", CHALK),
          box(-19, -25, 38, 6, RED, 2))


if __name__ == "__main__":
    shops()
    events()
    farm()
    bonus()

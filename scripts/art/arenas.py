#!/usr/bin/env python3
"""Draws the arena at each of its five sizes. The ground is y = 0 and the doors are at x = 0; the game hangs the team's
logo on the sign above them."""
from svg import box, circle, faded, line, mirrored, mix, moved, number, oval, path, write

WIDTH, HEIGHT, GROUND = 390, 180, 168
INK, STEEL, STONE, CHALK = "#141925", "#3a4763", "#6f7fa3", "#dfe6f5"
LIGHT, GLASS, BRICK, LEAF = "#ffd37a", "#59c2ff", "#9a5442", "#2f7d5b"


def gradient(name, across, *stops):
    direction = 'x2="1" y2="0"' if across else 'x2="0" y2="1"'
    marks = "".join(f'<stop offset="{i / (len(stops) - 1):.2f}" stop-color="{color}" stop-opacity="{opacity}"/>'
                    for i, (color, opacity) in enumerate(stops))
    return f'<linearGradient id="{name}" x1="0" y1="0" {direction}>{marks}</linearGradient>'


def rounded(name, color):
    """Shades a wall as if it curved away on both sides."""
    edge = mix(color, INK, 0.6)
    return gradient(name, True, (edge, 1), (color, 1), (color, 1), (edge, 1))


PAINTS = ("<defs>" + rounded("steel", STEEL) + rounded("chalk", CHALK) + rounded("light", LIGHT) + rounded("glass", GLASS)
          + gradient("roof", False, (CHALK, 1), (STONE, 1)) + gradient("beam", False, (CHALK, 0), (CHALK, 0.4))
          + gradient("plaza", True, (STEEL, 0), (STEEL, 1), (STEEL, 1), (STEEL, 0)) + "</defs>")


def tier(foot, top, foot_half, top_half, paint):
    return path(f"M{-foot_half} {-foot}H{foot_half}L{top_half} {-top}H{-top_half}Z", f"url(#{paint})")


def windows(foot, top, foot_half, top_half, paint):
    """A band of glass whose panes narrow towards the sides."""
    panes = foot_half // 12
    shares = [1 - (1 - pane / panes) ** 1.5 for pane in range(panes)]
    bars = "".join(f"M{number(foot_half * share)} {-foot}L{number(top_half * share)} {-top}" for share in shares)
    return tier(foot, top, foot_half, top_half, paint) + mirrored(line(bars, INK, 1.1))


def dome(foot, half, rise, ribs):
    def arc(reach):
        return f"M{number(-reach)} {-foot}Q{number(-reach * 0.6)} {-foot - rise} 0 {-foot - rise}"

    shell = f"{arc(half)}Q{number(half * 0.6)} {-foot - rise} {half} {-foot}Z"
    seams = "".join(arc(half * rib / (ribs + 1)) for rib in range(1, ribs + 1))
    return path(shell, "url(#roof)") + faded(0.45, mirrored(line(seams, STEEL, 1)))


def flag(x, foot):
    return line(f"M{x} {-foot}v-15", CHALK, 1.2) + path(f"M{x} {-foot - 15}l11 3.5l-11 3.5Z", "#ff6b57")


def tree(x):
    return box(x - 1, -8, 2, 8, "#5b4636") + circle(x, -14, 8, LEAF) + circle(x - 2, -16, 4, mix(LEAF, CHALK, 0.2))


def mast(x, height):
    lamps = [circle(x + across, -height + down, 1.9, "#fff6dc") for across in (-5, 0, 5) for down in (-3, 2)]
    return (faded(0.14, circle(x, -height, 16, LIGHT)) + line(f"M{x} 0V{-height}", STONE, 2.4)
            + box(x - 9, -height - 7, 18, 13, INK, 2) + "".join(lamps))


def beam(x, lean):
    return moved(f"translate({x} -60) rotate({lean})", path("M-3 0H3L17 -108H-17Z", "url(#beam)"))


def entrance(half):
    doors = [box(x - 4, -16, 8, 16, "#fff0c8") for x in range(-half + 10, half - 9, 10)]
    return (box(-half, -21, 2 * half, 21, INK) + "".join(doors) + box(-half - 4, -24, 2 * half + 8, 4, CHALK, 2)
            + box(-20, -60, 40, 36, CHALK, 7) + box(-18, -58, 36, 34, INK, 5))


def crowd(half):
    shirts = ["#ff6b57", CHALK, GLASS, LIGHT, "#b197fc"]
    places = [(((fan * 0.618) % 1 * 2 - 1) * half, 1 + (fan * 0.377) % 1 * 6) for fan in range(half // 4)]
    return "".join(box(x - 1.3, y - 4, 2.6, 4.5, shirts[fan % 5], 1) + circle(x, y - 5.4, 1.2, "#e8b894")
                   for fan, (x, y) in enumerate(places))


def fieldhouse():
    arches = [path(f"M{x} -12v-18a5 5 0 0 1 10 0v18Z", LIGHT) for x in (30, 47)]
    return [dome(42, 68, 28, 3), box(-64, -42, 128, 42, BRICK), box(-69, -45, 138, 5, CHALK, 2),
            box(-64, -6, 128, 6, mix(BRICK, INK, 0.4)), mirrored(*arches, tree(82)), flag(0, 70), entrance(20), crowd(44)]


def hall():
    return [dome(58, 92, 26, 4), tier(0, 58, 84, 92, "steel"), windows(32, 48, 88, 91, "light"),
            tier(56, 61, 95, 96, "chalk"), windows(3, 18, 84, 86, "glass"), tier(20, 24, 90, 90, "chalk"),
            mirrored(tree(106), tree(121)), flag(0, 84), entrance(30), crowd(80)]


def bowl():
    return [mirrored(mast(134, 92)), dome(76, 112, 26, 5), tier(0, 76, 100, 116, "steel"),
            windows(3, 20, 101, 104, "light"), tier(22, 27, 109, 110, "chalk"), windows(34, 66, 107, 114, "glass"),
            tier(73, 79, 119, 121, "chalk"), mirrored(tree(120), tree(148)), flag(0, 102), entrance(40), crowd(116)]


def coliseum():
    return [mirrored(mast(164, 104)), dome(94, 134, 28, 6), tier(0, 94, 118, 142, "steel"),
            windows(3, 20, 119, 123, "light"), tier(22, 27, 128, 129, "chalk"), windows(31, 58, 126, 133, "glass"),
            tier(60, 65, 137, 138, "chalk"), windows(70, 86, 136, 140, "light"), tier(91, 97, 145, 147, "chalk"),
            mirrored(tree(140), tree(176)), flag(-44, 119), flag(0, 122), flag(44, 119), entrance(50), crowd(150)]


def superdome():
    cables = "".join(f"M{x} {number(-158 + 158 * (x / 188) ** 4)}L{x * 0.8} -112" for x in range(14, 130, 22))
    return [mirrored(beam(140, 14), beam(96, -10)), faded(0.6, mirrored(line(cables, CHALK, 0.8))),
            mirrored(line("M0 -158C110 -158 160 -130 188 0", CHALK, 4.5)), dome(108, 152, 30, 7),
            tier(0, 108, 138, 164, "steel"), windows(3, 20, 139, 143, "light"), tier(22, 27, 148, 149, "chalk"),
            windows(30, 58, 145, 152, "glass"), tier(60, 64, 156, 157, "chalk"), windows(67, 80, 154, 157, "light"),
            tier(82, 86, 161, 162, "chalk"), windows(89, 102, 159, 163, "glass"), tier(105, 111, 167, 169, "chalk"),
            mirrored(tree(160)), entrance(60), crowd(180)]


if __name__ == "__main__":
    for size, building in enumerate([fieldhouse, hall, bowl, coliseum, superdome]):
        plaza = faded(0.7, oval(0, 1, 120 + 19 * size, 10, "url(#plaza)"))
        write(f"stadium/arena_{size}", WIDTH, HEIGHT, PAINTS, moved(f"translate({WIDTH // 2} {GROUND})", plaza, *building()))

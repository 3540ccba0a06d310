#!/usr/bin/env python3
"""Draws the trophy shelf of the awards screen, each trophy lit and as a dark silhouette, the legend cards of the
album and the rival coach's secrets."""
from svg import around, box, circle, line, mirrored, mix, moved, path, ring, write

SIZE = 120
GOLD, SILVER, BRONZE, ORANGE = "#f5b82e", "#c3ccdb", "#cf8b55", "#e8590c"
INK, SLATE, CHALK = "#161b26", "#2f394d", "#98a2b6"

LIT = {"base": SLATE, "plate": mix(SLATE, CHALK, 0.25), "ink": INK}
# Every colour of a trophy not yet won becomes one of three greys, so that its shape still reads.
DIM = {"metal": "#323a4b", "shade": "#272e3c", "shine": "#3a4356", "base": "#232a37", "plate": "#2b3240",
       "ink": "#1c222d", "ball": "#323a4b"}


def finish(color, dim):
    if dim:
        return DIM["metal"], DIM["shade"], DIM["shine"]
    return color, mix(color, "#3a1c00" if color != SILVER else INK, 0.4), mix(color, "#ffffff", 0.55)


def pedestal(dim, width=56):
    base = DIM["base"] if dim else LIT["base"]
    plate = DIM["plate"] if dim else LIT["plate"]
    half = width / 2
    return (box(-half, 34, width, 16, base, 3) + box(-half - 5, 48, width + 10, 6, plate, 2))


def seams(radius, color, width):
    return moved(f"scale({radius / 20})", ring(0, 0, 20, color, width), line("M-20 0H20M0-20V20", color, width),
                 mirrored(line("M13.5-14.5Q3 0 13.5 14.5", color, width)))


def star(radius, fill, points=5, inner=0.45):
    from math import cos, pi, sin
    corners = []
    for i in range(points * 2):
        r = radius if i % 2 == 0 else radius * inner
        angle = pi * i / points - pi / 2
        corners.append(f"{r * cos(angle):.1f} {r * sin(angle):.1f}")
    return path("M" + "L".join(corners) + "Z", fill)


def conference(dim):
    metal, shade, shine = finish(SILVER, dim)
    flag = DIM["shine"] if dim else "#3d5a99"
    return (line("M-24 34V-46", shade, 5), circle(-24, -48, 4, metal),
            path("M-22-44H34L22-26L34-8H-22Z", flag), moved("translate(4 -26)", star(10, metal)),
            pedestal(dim, 40))


def league(dim):
    metal, shade, shine = finish(GOLD, dim)
    return (mirrored(line("M22-34H32Q39-34 38-26Q35-8 16-3", shade, 5)),
            path("M-5 8H5Q4 22 16 30H-16Q-4 22-5 8Z", metal),
            path("M-28-42H28Q29 4 6 12H-6Q-29 4-28-42Z", metal), box(-31, -47, 62, 6, shine, 3),
            moved("translate(0 -20)", seams(11, shade, 1.6)), pedestal(dim, 44))


def ulvik(dim):
    metal, shade, shine = finish(GOLD, dim)
    return (box(-4, 0, 8, 30, shade), moved("translate(0 -20)", star(30, metal), star(14, shine)),
            pedestal(dim, 40))


def ostrand(dim):
    metal, shade, shine = finish(GOLD, dim)
    gem = DIM["shade"] if dim else "#d6336c"
    return (path("M-34-34L-20-8L0-40L20-8L34-34L28 20H-28Z", metal), box(-30, 16, 60, 10, shade, 3),
            circle(0, -40, 5, shine), circle(-34, -34, 4, shine), circle(34, -34, 4, shine),
            circle(0, 0, 6, gem), circle(-16, 6, 4, gem), circle(16, 6, 4, gem), pedestal(dim, 52))


def mvp(dim):
    metal, shade, shine = finish(GOLD, dim)
    ball = DIM["ball"] if dim else "#c9691f"
    return (path("M-14 10H14L20 34H-20Z", metal), box(-18, 6, 36, 6, shade, 3),
            moved("translate(0 -20)", circle(0, 0, 26, ball), seams(26, DIM["ink"] if dim else INK, 2)),
            pedestal(dim, 44))


def rookie(dim):
    metal, shade, shine = finish(BRONZE, dim)
    ribbon = DIM["shine"] if dim else "#2f9e44"
    return (mirrored(path("M8-54H26L8-16H-4Z", ribbon)), box(-10, -22, 20, 8, metal, 3),
            moved("translate(0 8)", circle(0, 0, 26, metal), circle(0, 0, 20, shade),
                  line("M-10 8L0-6L10 8M0-6V14", shine, 4)),
            box(-30, 44, 60, 6, DIM["plate"] if dim else LIT["plate"], 2))


def coach(dim):
    metal, shade, shine = finish(GOLD, dim)
    wood = DIM["base"] if dim else "#8a5a33"
    board = DIM["plate"] if dim else "#e9ecef"
    return (box(-34, -48, 68, 96, wood, 8), box(-26, -36, 52, 62, board, 3), box(-12, -44, 24, 12, metal, 3),
            line("M-16-20L-6-10M-6-20L-16-10", DIM["ink"] if dim else ORANGE, 3),
            ring(12, 4, 7, DIM["ink"] if dim else "#3d5a99", 3), line("M-8-12Q2 8 6 2", DIM["ink"] if dim else INK, 2),
            box(-26, 32, 52, 8, metal, 2))


def trophy(name, draw):
    for dim in (False, True):
        write(f"trophies/{name}{'_dim' if dim else ''}", SIZE, SIZE,
              moved(f"translate({SIZE // 2} {SIZE // 2 - 2})", *draw(dim)))


def legend_card(name, frame, face, figure, is_locked):
    shapes = [box(-40, -56, 80, 112, frame, 10), box(-35, -51, 70, 102, face, 7)]
    if is_locked:
        shapes += [moved("translate(0 -4)", box(-15, -4, 30, 24, figure, 4),
                         line("M-9-4V-12Q-9-22 0-22Q9-22 9-12V-4", figure, 5), circle(0, 8, 4, face))]
    else:
        shapes += [moved("translate(0 -12)", around(12, path("M0 0L-4-33H4Z", mix(face, frame, 0.25)))),
                   circle(0, -18, 13, figure), path("M-26 36Q-26 0 0 0Q26 0 26 36Z", figure),
                   moved("translate(0 -40)", star(7, frame)), box(-26, 38, 52, 8, frame, 4)]
    write(f"legends/{name}", SIZE, SIZE, moved(f"translate({SIZE // 2} {SIZE // 2})", *shapes))


def secrets():
    write("rivalry/secret_locked", 48, 48, moved("translate(24 24)", circle(0, 0, 22, SLATE),
          box(-10, -2, 20, 15, CHALK, 3), line("M-6-2V-8Q-6-14 0-14Q6-14 6-8V-2", CHALK, 3.5), circle(0, 5, 2.5, SLATE)))
    write("rivalry/secret_open", 48, 48, moved("translate(24 24)", circle(0, 0, 22, mix(SLATE, GOLD, 0.25)),
          path("M-12-12H8L12-8V14H-12Z", "#f4ecd8"), line("M-7-5H7M-7 0H7M-7 5H3", INK, 1.6), star(5, ORANGE)))


if __name__ == "__main__":
    for name, draw in (("conference", conference), ("league", league), ("ulvik", ulvik), ("ostrand", ostrand),
                       ("mvp", mvp), ("rookie", rookie), ("coach", coach)):
        trophy(name, draw)
    legend_card("legend", "#b197fc", "#2b2450", "#d0bfff", False)
    legend_card("super_legend", GOLD, "#3b2a12", "#ffe8a3", False)
    legend_card("legend_locked", "#3a4254", "#232a37", "#3a4254", True)
    legend_card("super_legend_locked", "#6b5a2e", "#232a37", "#4a4232", True)
    secrets()

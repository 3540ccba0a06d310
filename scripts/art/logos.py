#!/usr/bin/env python3
"""Draws the clubs' emblems into assets/gfx/teams, the application's icon and the feed's authors."""
import json

from svg import GFX, around, box, circle, line, mirrored, mix, moved, oval, path, ring, write

WHITE, NIGHT = "#f7f8fb", "#121826"

# An emblem is drawn within 30 units of the origin in four inks: main, second, dark, and the frame's own ground.
M, S, D, G = "@main", "@second", "@dark", "@ground"

FRAMES = {
    "shield": "M0-47L42-36V-2C42 24 22 40 0 48C-22 40-42 24-42-2V-36Z",
    "disc": "M0-46A46 46 0 1 1 0 46A46 46 0 1 1 0-46Z",
    "hexagon": "M0-48L42-24V24L0 48L-42 24V-24Z",
    "tile": "M-24-43H24Q43-43 43-24V24Q43 43 24 43H-24Q-43 43-43 24V-24Q-43-43-24-43Z",
    "banner": "M-40-44H40V26L0 48L-40 26Z",
}
STAR = "M0-10L2.9-3.5L9.5-3.1L4.5 1.6L5.9 8.1L0 4.6L-5.9 8.1L-4.5 1.6L-9.5-3.1L-2.9-3.5Z"


def star(x, y, scale, fill):
    return moved(f"translate({x} {y}) scale({scale})", path(STAR, fill))


def waves(y, color):
    return line(f"M-24 {y}q4-5 8 0t8 0t8 0t8 0t8 0t8 0", color, 3)


def ball(radius, fill, seam, width):
    bend, reach = radius * 0.25, radius * 0.7
    return circle(0, 0, radius, fill) + line(f"M-{radius} 0H{radius}M0-{radius}V{radius}", seam, width) + mirrored(
        line(f"M{reach}-{reach}Q{bend} 0 {reach} {reach}", seam, width))


# name: frame, colour (unless a city gives one), shapes
EMBLEMS = {
    "anchors": ("disc", "#2E6FD8", [ring(0, -22, 5, M, 4), line("M0-16V26M-11-9H11M-22 8Q-19 26 0 26Q19 26 22 8", M, 5),
                                   mirrored(path("M23-2L29 12L15 10Z", S))]),
    "anvils": ("hexagon", None, [path("M-30-9H26V-1L13 3V11L21 17V23H-15V17L-7 11V4Q-24 2-30-9Z", M), box(-9, -9, 35, 4, S),
                                 line("M6-16V-26M-3-16L-8-23M15-16L20-23", S, 3)]),
    "arches": ("banner", None, [path("M-27 20V-8Q-25-29 0-29Q25-29 27-8V20H13V-2Q13-15 0-15Q-13-15-13-2V20Z", M),
                                circle(0, 6, 7, S), box(-31, 20, 62, 4, S, 2)]),
    "armadillos": ("disc", None, [path("M-18 12Q-20-18 5-18Q27-18 26 12Z", M), line("M-8-14Q-12 0-9 12M2-18Q-1-2 1 12M12-16Q11-2 11 12", G, 2.5),
                                  path("M-18-2L-22-12L-25-1L-35 11L-18 11Z", S), circle(-25, 4, 1.4, D),
                                  line("M-10 14V19M17 14V19M26 9Q31 12 33 18", S, 4.5)]),
    "arrows": ("shield", None, [mirrored(moved("rotate(38)", line("M0-20V28", M, 3.5), path("M0-35L8-18H-8Z", M),
                                               path("M0 14L7 19V30L0 25L-7 30V19Z", S)))]),
    "banjos": ("disc", None, [moved("rotate(40)", box(-3.5, -30, 7, 32, M), box(-6, -36, 12, 11, M, 3), circle(0, 14, 19, M),
                                    circle(0, 14, 14.5, S), line("M-1.5-24V21M1.5-24V21", D, 0.9), box(-6, 20, 12, 3, D, 1))]),
    "beacons": ("shield", "#D9382F", [mirrored(path("M8-18L32-26V-8Z", S)), path("M-7-10H7L12 28H-12Z", M), path("M-8-1H8L9.2 7H-9.2ZM-10.2 15H10.2L11.2 22H-11.2Z", D),
                                      box(-5, -22, 10, 10, M), path("M0-32L9-22H-9Z", M), box(-10, -13, 20, 4, M, 1)]),
    "bighorns": ("shield", None, [mirrored(line("M5-14C12-30 32-22 29-4C27 8 15 7 17-3", S, 8)), path("M-12-16H12L10 8L6 26H-6L-10 8Z", M),
                                  mirrored(path("M3-2L9-6L8 0Z", D)), path("M-4 17H4L0 22Z", D)]),
    "breakers": ("disc", None, [path("M-31 16C-26-22 10-34 25-10C12-16 2-8 4 3C6 14 20 16 31 12C22 34-18 36-31 16Z", M),
                                line("M-20 14C-17-8-4-17 7-18", S, 3.5), line("M-10 18C-11 8-9 2-6-3", S, 3), circle(24, -2, 2.5, S), circle(17, 2, 1.8, S)]),
    "bridges": ("tile", None, [mirrored(box(13, -24, 6, 44, M), line("M0 2Q10 1 16-20Q21-3 31 2", S, 2.5), line("M7 0V8M25-1V8", S, 1.6)),
                               box(-32, 7, 64, 5, M, 1), waves(27, S)]),
    "cedars": ("banner", None, [box(-3, 14, 6, 14, S), path("M0-33L13-15H6L20 1H11L27 18H-27L-11 1H-20L-6-15H-13Z", M),
                                path("M0-33L13-15H6L20 1H11L27 18H0Z", S)]),
    "cobras": ("shield", "#2E9E4F", [line("M0 8C2 20 18 14 15 23C12 30-8 27-16 24", M, 7), path("M0-31C30-28 28 0 6 13H-6C-28 0-30-28 0-31Z", M),
                                     path("M-10-22H10L7-5L0 1L-7-5Z", D), mirrored(path("M2-14L8-18L7-12Z", M), line("M14-16Q18-8 11 1", G, 2.5)), line("M0 1V6L-2 9M0 6L2 9", G, 1.6)]),
    "compasses": ("disc", "#1C8FA8", [ring(0, 0, 22, S, 2.5), moved("rotate(45)", around(4, path("M0-21L5 0H-5Z", S))),
                                      around(4, path("M0-35L7-7L0 0Z", D), path("M0-35L-7-7L0 0Z", M)), circle(0, 0, 3, M)]),
    "crabs": ("disc", None, [mirrored(line("M14 10L27 11L30 17M13 15L22 19L23 25M12 2L21-6", M, 3.5), path("M21-4C8-10 12-26 18-28L21-16L27-26C35-18 31-6 21-4Z", M),
                                      line("M5 0V-6", M, 2.5), circle(5, -7, 3, M), circle(5, -7, 1.3, D)), oval(0, 10, 18, 12, M), line("M-5 12Q0 16 5 12", D, 2)]),
    "dragonflies": ("hexagon", None, [mirrored(path("M2-11C14-26 33-24 32-15C30-8 12-8 2-11Z", S), path("M2-7C14-8 30-2 27 5C22 11 9 2 2-7Z", S)),
                                      path("M-4-15H4L2 30H-2Z", M), mirrored(circle(3, -20, 4.2, M)), line("M-3 4H3M-3 12H3M-3 20H3", G, 1.4)]),
    "fireflies": ("disc", None, [line("M0 29V34M-13 25L-17 29M13 25L17 29M-16 15H-22M16 15H22", M, 2.5), oval(0, 13, 10, 12, M), oval(0, -5, 7, 9, S), circle(0, -17, 5.5, S),
                                 mirrored(path("M5-10C20-14 31-4 28 5C18 8 9 2 5-10Z", S), line("M2-21Q5-30 12-29", S, 2)), line("M-7 7H7", G, 1.6)]),
    "flamingos": ("disc", None, [line("M-12-20C-10-32 4-29 0-18C-3-11-13-7-9 2", M, 5.5), path("M-12 0C-2-8 18-8 26 6C14 14-8 15-12 0Z", M), path("M-15-23L-9-19L-16-9Q-20-15-15-23Z", D),
                                 line("M4 11V33M7 11L16 19L4 22", M, 2.5), line("M2 1Q10 0 16 5", G, 2)]),
    "flurries": ("hexagon", None, [around(6, line("M0 0V-30M-7-25L0-18L7-25", M, 3.8)), circle(0, 0, 8, S), circle(0, 0, 3.5, G)]),
    "foxes": ("shield", None, [path("M-26-28L-10-15H10L26-28L28 2L0 30L-28 2Z", M), path("M-10-15H10L4 6L0 20L-4 6Z", G),
                               mirrored(path("M22-21L14-14L23-8Z", D), path("M7 4L19-2L15 7Z", D)), path("M-5 20H5L0 26Z", D)]),
    "gears": ("hexagon", None, [around(8, path("M-5-30H5L7-19H-7Z", M)), circle(0, 0, 22, M), circle(0, 0, 14, G), circle(0, 0, 8, S)]),
    "glaciers": ("banner", None, [path("M-28 4L-19-14L-12-9L-1-31L11-13L17-18L28 4Z", S), path("M-1-31L11-13L17-18L28 4H2L5-9Z", M), path("M-26 9H26L14 22L7 19L0 33L-11 20L-16 21Z", M)]),
    "hammers": ("shield", "#8A4FD8", [moved("rotate(30)", box(-3.5, -12, 7, 44, S, 3), path("M-20-28H16L21-23V-13L16-8H-20Z", M), line("M-12-28V-8", G, 2)),
                                      line("M-17-8L-27-4M-15 0L-21 8", S, 3)]),
    "hares": ("shield", None, [mirrored(path("M2-2C-1-20 6-35 15-35C21-26 18-10 11 0Z", M), path("M7-7Q6-21 13-28Q15-17 7-7Z", G)), path("M0-6C16-6 21 10 17 18Q10 29 0 29Q-10 29-17 18C-21 10-16-6 0-6Z", M),
                               mirrored(path("M5 11L13 7L11 14Z", D)), path("M-3.5 19H3.5L0 23Z", D)]),
    "harvest": ("banner", None, [line("M0 31V-18", S, 3), *[mirrored(path(f"M2 {y}Q2 {y - 14} 17 {y - 15}Q18 {y - 2} 2 {y}Z", M)) for y in (-6, 7, 20)],
                                 path("M0-15Q-8-25 0-35Q8-25 0-15Z", M)]),
    "herons": ("disc", None, [line("M-5-23C6-27 7-17 0-12C-7-6-7 1-1 4", M, 5), path("M-6-26L-28-20L-5-20Z", S), path("M-5 1C6-6 20 2 27 17C12 18-4 14-5 1Z", M),
                              line("M5 13L3 32M11 15L13 32M3-25L14-24", M, 2.2), circle(-2, -23.5, 1.2, D)]),
    "horseshoes": ("shield", None, [path("M-22-26H-8V-19C-17-4-13 15 0 15C13 15 17-4 8-19V-26H22V-20H20C33 2 22 28 0 28C-22 28-33 2-20-20H-22Z", M),
                                    mirrored(circle(18, -8, 1.8, G), circle(19, 4, 1.8, G), circle(13, 16, 1.8, G)), star(0, -2, 0.9, S)]),
    "keystones": ("tile", None, [mirrored(path("M16-14L31-6L22 24H11Z", S)), path("M-18-27H18L8 26H-8Z", M), star(0, -9, 0.95, G)]),
    "kites": ("disc", "#F0642B", [moved("rotate(25)", path("M0-34L18-13L0 16L-18-13Z", M), path("M0-34L18-13H0ZM0 16L-18-13H0Z", D)),
                                  line("M-7 14Q-12 26 2 24T20 22", M, 2.2), path("M-2 19L6 29V19L-2 29ZM13 17L21 27V17L13 27Z", M)]),
    "lanterns": ("shield", None, [ring(0, -28, 4.5, S, 2.5), path("M-5-24H5L17-13H-17Z", S), path("M-15-11H15L11 20H-11Z", M), box(-14, 21, 28, 5, S, 2),
                                  path("M0-7C8 3 8 15 0 15C-8 15-7 5 0-7Z", G), mirrored(line("M22 2H29M21-7L27-10M20 11L26 15", M, 2.5))]),
    "mantas": ("disc", None, [path("M-7-23L-4-16H4L7-23L10-15Q24-12 35 4Q18 0 5 15H-5Q-18 0-35 4Q-24-12-10-15Z", M), line("M0 14Q-1 26 7 33", M, 2.5),
                              mirrored(circle(6, -10, 1.6, G), line("M5-2L11-3M4 3L9 2", G, 1.6))]),
    "meteors": ("disc", None, [path("M-21-1L8-24L5-14L28-28L14-5L24-8L1 21Z", S), circle(-10, 10, 16, M), circle(-15, 6, 3.5, G), circle(-5, 16, 2.6, G), circle(-4, 5, 1.8, G)]),
    "miners": ("hexagon", None, [mirrored(moved("rotate(42)", box(-2.2, -24, 4.4, 54, S, 2), path("M-19-17Q0-38 19-17Q0-25-19-17Z", M))), path("M0 16L6 22L0 31L-6 22Z", M)]),
    "moose": ("disc", None, [mirrored(path("M6-8C18-2 32-6 34-20L28-15L27-26L22-17L19-28L15-16L10-22Z", M), path("M9-3L19-1L10 5Z", S)),
                             path("M-9-10H9L8 10Q14 28 0 29Q-14 28-8 10Z", M), mirrored(circle(4.5, 1, 1.7, D), oval(4, 22, 1.5, 2.4, D))]),
    "orcas": ("disc", None, [path("M-31 0C-26-14-10-17 0-16L8-30L11-13C22-8 26 3 24 13L33 20L22 20L15 28L16 14C10 5 2 5-4 6L-3 16L-13 7C-22 7-29 5-31 0Z", D),
                             path("M-30 2Q-12-2 8 5Q-2 4-13 7Q-25 7-30 2Z", WHITE), oval(-14, -7, 5, 2.4, WHITE), line("M-24 22q4-5 8 0t8 0t8 0", WHITE, 3)]),
    "otters": ("disc", None, [mirrored(circle(19, -15, 6, M)), oval(0, 0, 25, 22, M), mirrored(oval(6, 9, 9, 7.5, S), circle(10, -5, 2.8, D), line("M16 8L31 5M16 12L30 15", S, 1.5)),
                              path("M-6 1Q0-2 6 1L0 8Z", D), line("M0 7V12M-5 14Q0 15 0 12Q0 15 5 14", D, 1.5)]),
    "owls": ("shield", None, [path("M-26-28L-10-19H10L26-28L25 4Q20 24 0 30Q-20 24-25 4Z", M), mirrored(circle(11.5, -3, 10, G), circle(11.5, -3, 6, M), circle(11, -3, 3.4, D)),
                              path("M-26-28L0-7L26-28L10-19H-10Z", S), path("M0 3L5 9L0 18L-5 9Z", D)]),
    "palms": ("disc", None, [circle(15, 13, 9, S), line("M-7 26Q-7 4 0-10", M, 5), path("M0-11Q-18-22-30-4Q-14-12 0-11Q-12-32-23-23Q-8-21 0-11Q4-34 19-27Q7-22 0-11Q22-24 30-5Q14-12 0-11Q16-6 14 4Q8-5 0-11Q-18-6-18 6Q-10-5 0-11Z", M),
                             line("M-20 27H20", M, 3.5)]),
    "quills": ("tile", None, [path("M28-29C2-28-16-10-15 14C-2 14 8 8 13 1L5 0L17-5Q22-11 23-15L16-15L25-20Z", M), line("M-22 24L12-15", S, 2.8), line("M-16 28Q0 22 6 27T26 24", S, 2.5)]),
    "riverboats": ("tile", None, [path("M-31 8H16V18H-24Z", M), box(-22, -2, 36, 8, M), box(-16, -11, 24, 7, M), box(-13, -25, 4, 13, M), box(-4, -25, 4, 13, M), line("M-17 2H-14M-9 2H-6M-1 2H2M7 2H10", G, 2.5),
                                  moved("translate(21 8)", ring(0, 0, 10, D, 3), around(4, line("M-7-7L0 0", D, 2), line("M0-9V0", D, 2))), waves(27, M)]),
    "saguaros": ("shield", None, [circle(17, -20, 7, S), line("M0-25V22", M, 11), line("M-17-13V-4Q-17 4-4 4M17-4V4Q17 12 4 12", M, 8), line("M-18 27H18", S, 3)]),
    "scorpions": ("hexagon", None, [mirrored(line("M5 6L18 3L23 7M5 1L17-4L23-2M5 11L15 17", M, 2.8), path("M13 14C26 12 27 24 18 29L17 21L10 27C7 22 8 16 13 14Z", M)), oval(0, 5, 8, 13, M),
                                    line("M0-6C-6-16-6-28 5-28Q14-28 13-19", M, 5.5), path("M9-20H17L9-9Z", D), line("M-6 1H6M-6 6H6", G, 1.4)]),
    "stags": ("shield", None, [mirrored(line("M5-5Q20-10 23-28M12-8L10-24M19-15L30-18M10-17L4-24", M, 3.5), path("M9-1L24-3L12 7Z", S)), path("M-11-5H11L9 12L4 29H-4L-9 12Z", M),
                               mirrored(path("M3 8L9 4L8 10Z", D)), path("M-3.5 23H3.5L0 28Z", D)]),
    "summit": ("disc", None, [path("M-33 18L-17-10L-9 2L4-28L33 18Z", M), path("M4-28L33 18H12L6 0L10-8ZM-17-10L-9 2L-16 18H-20L-15 3Z", S), line("M-22 25H22", M, 3.5)]),
    "towers": ("shield", None, [path("M-18-29H-10V-22H-4V-29H4V-22H10V-29H18V-14L13-9V18L19 26H-19L-13 18V-9L-18-14Z", M), path("M-6 26V14Q0 5 6 14V26ZM-2.5-9H2.5V1H-2.5Z", D)]),
    "trumpets": ("disc", None, [moved("rotate(-22)", path("M-30-5H6Q20-6 29-19V15Q20 2 6 1H-30Z", M), box(-34, -8, 4, 12, M, 2), line("M-14 0Q-22 0-22 7T-14 14H2Q9 14 9 7T2 0", M, 3.5),
                                      line("M-13-13V13M-6-13V13M1-13V13", S, 3))]),
    "volcanoes": ("hexagon", None, [path("M-31 21L-9-9H9L31 21L0 30Z", D), path("M-9-9H9L17 2L10 0L7 11L1 2L-5 15L-8 2L-17 3Z", M), line("M0-15V-30M-7-15L-15-25M7-15L15-25", M, 3.8)]),
    "windmills": ("banner", None, [path("M-6-6H6L13 28H-13Z", S), path("M-3.5 28V20Q0 15 3.5 20V28Z", G),
                                   moved("translate(0 -9) rotate(45)", around(4, path("M-1.2 0V-9L-4-10L-6.5-31H6.5L4-10L1.2-9V0Z", M), line("M0-11V-31M-5-18H5M-6-25H6", G, 1)), circle(0, 0, 4, G))]),
    "zephyrs": ("tile", None, [line("M-29-8H8A9 9 0 1 0-1-18", M, 5), line("M-29 3H21A8 8 0 1 0 15-10", S, 5), line("M-22 14H4A7 7 0 1 1-3 22", M, 5)]),
    "mushrooms": ("disc", "#C2358F", [path("M-8 2H8L11 24Q0 30-11 24Z", S), path("M-30 5Q-28-28 0-28Q28-28 30 5Q0 11-30 5Z", M), circle(-15, -6, 4.5, G), circle(2, -17, 5, G), circle(16, -4, 4, G), circle(0, -2, 2.6, G)]),
    "snails": ("tile", "#7CB82F", [path("M-28-4Q-20-12-15-3L-11 13H20L33 22H-16Q-27 20-28-4Z", D), line("M-25-6L-29-18M-19-6L-17-19", D, 2.5), circle(8, -1, 20, M),
                                   line("M8 17C-12 12-6-14 9-13C22-11 21 6 10 7C2 6 3-4 10-3", G, 3)]),
    "satellites": ("hexagon", "#4F63E8", [moved("rotate(-35)", mirrored(box(12, -9, 22, 18, S, 1), line("M19-9V9M27-9V9M12 0H34", G, 1.4), box(6, -2, 7, 4, M)), box(-7, -13, 14, 22, M, 3),
                                                path("M-11 21Q0 3 11 21Z", M), line("M0 21V26M0-13V-22", M, 2.2))]),
    "narwhals": ("disc", "#1E9BD7", [path("M-15-6L-31-31L-9-10Z", S), path("M-22 4C-24-16 6-16 14 2Q17 9 22 3L18-6L26-2L34-7L29 5C26 28-18 28-22 4Z", M), circle(-11, 2, 2, D),
                                     path("M-3 12L9 13L0 20Z", S), line("M-20 9Q-14 12-9 9", D, 1.5)]),
    "scarabs": ("shield", "#19A088", [mirrored(line("M12-4L23-10L25-19M14 6H26L29 12M11 17L19 23V28M4-19L10-24L7-30", S, 3)), circle(0, -16, 7, M), path("M-13-3Q-12-14 0-14Q12-14 13-3Z", M),
                                      mirrored(path("M1.2 0H14Q17 22 1.2 28Z", M))]),
    "jellyfish": ("disc", "#A553E0", [line("M-15 2q-6 8 0 13t-2 12M-5 2q-5 9 0 15t0 15M5 2q5 9 0 15t0 15M15 2q6 8 0 13t2 12", S, 3), path("M-25-1Q-24-29 0-29Q24-29 25-1q-6 7-12.5 0q-6 7-12.5 0q-6 7-12.5 0q-6 7-12.5 0Z", M),
                                      line("M-15-12Q-12-21-3-22", G, 2.8)]),
    "robots": ("tile", "#5E7A99", [line("M0-16V-25", M, 3), circle(0, -27, 4, S), box(-23, -16, 46, 42, M, 9), mirrored(box(24, -3, 6, 15, S, 2)), box(-17, -8, 34, 15, D, 7), mirrored(circle(8, -0.5, 3.8, "#5df2e0")),
                                   line("M-9 14V19M-3 14V19M3 14V19M9 14V19", D, 2.5)]),
    "specters": ("banner", "#5A48B8", [path("M-22 24V-6Q-22-31 0-31Q22-31 22-6V24L14 16L7 26L0 17L-7 26L-14 16Z", M), mirrored(path("M4-6L15-14Q17-2 4-6Z", D)), oval(0, 4, 3.5, 5.5, D)]),
    "yetis": ("shield", "#3AA7C9", [path("M0-32L6-25L15-28L16-20L26-18L23-10L30-2L24 3L27 14L18 15L14 26L6 24L0 32L-6 24L-14 26L-18 15L-27 14L-24 3L-30-2L-23-10L-26-18L-16-20L-15-28L-6-25Z", M),
                                    path("M-16-11L0-7L16-11V6Q14 18 0 18Q-14 18-16 6Z", D), mirrored(path("M3-2L12-6L11 0Z", M), path("M3 12L6 4L9 11Z", M))]),
    "eclipse": ("disc", "#FFC83D", [around(12, path("M0-35L4-25H-4Z", M)), circle(0, 0, 23, M), circle(-3, 2, 20, G), star(15, -15, 0.8, S)]),
    "wyverns": ("shield", "#C72C48", [path("M0 4L4-30Q20-26 32-12Q23-13 22-4Q15-7 12 4Z", S), path("M-31-12L-19-22L-8-28L-11-19C-2-14-6-5 2 0C16 2 16 16 6 19Q14 26 22 16L19 13L28 10L27 20L25 18Q14 34-2 22L-9 26H-15L-9 17C-20 8-14-4-17-9L-27-6L-22-11Z", M), circle(-18, -16, 1.5, D)]),
    "crowns": ("banner", "#F2B824", [path("M-24 12L-29-17L-13-3L0-25L13-3L29-17L24 12Z", M), box(-24, 15, 48, 7, M, 2), circle(0, -27, 3.6, S), mirrored(circle(29, -19, 3.2, S)), path("M0-5L5 2L0 9L-5 2Z", G)]),
    "ten": ("disc", "#3D6FD1", [ball(29, M, G, 2.8)]),
}


AUTHORS = {
    "commentator": [box(-8, -25, 16, 31, WHITE, 8), line("M-15-3Q-15 13 0 13Q15 13 15-3M0 13V24", WHITE, 4)],
    "reporter": [moved("rotate(45)", path("M-6-16H6V18L0 29L-6 18Z", WHITE), box(-6, -27, 12, 8, WHITE, 3))],
    "fan": [circle(0, -11, 11, WHITE), path("M-22 22Q-22 4 0 4Q22 4 22 22Z", WHITE)],
    "analyst": [line("M-21 13L-7-3L4 7L21-13", WHITE, 4), *[circle(x, y, 5, WHITE) for x, y in ((-21, 13), (-7, -3), (4, 7), (21, -13))]],
}


def brightness(color):
    red, green, blue = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    return (0.3 * red + 0.59 * green + 0.11 * blue) / 255


def inks(color):
    """White on the club's colour; a pale colour is drawn on a night ground instead."""
    if brightness(color) > 0.64:
        return {M: color, S: WHITE, D: NIGHT, G: mix(NIGHT, color, 0.12)}, color
    return {M: WHITE, S: mix(color, WHITE, 0.62), D: mix(color, NIGHT, 0.8), G: color}, WHITE


def main():
    cities = json.loads((GFX.parent / "Data" / "teams.json").read_text())["listCities"]
    city_colors = {city["logo"]: city["color"] for city in cities}
    for name, (frame, color, shapes) in EMBLEMS.items():
        palette, border = inks(city_colors.get(name, color))
        drawing = path(FRAMES[frame], G) + line(FRAMES[frame], border, 4) + "".join(shapes)
        for ink, value in palette.items():
            drawing = drawing.replace(ink, value)
        write(f"teams/ic_team_{name}", 100, 100, moved("translate(50 50)", drawing))

    for name, shapes in AUTHORS.items():
        write(f"authors/{name}", 100, 100, moved("translate(50 50)", circle(0, 0, 50, "#2a3242"), *shapes))

    hoop = line("M-22 12L-13 37M22 12L13 37M-18 23L-4 37L8 13M18 23L4 37L-8 13", WHITE, 2.4) + box(-28, 8, 56, 6, WHITE, 3)
    write("app_icon", 100, 100, box(2, 2, 96, 96, "#1d1838", 24),
          moved("translate(50 50)", moved("translate(0 -13) rotate(-20)", ball(24, "#f76d1b", "#1d1838", 2.2)), hoop))


main()

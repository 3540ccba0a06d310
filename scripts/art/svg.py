"""The few SVG shapes that the drawings are made of. Qt renders SVG Tiny: no clipping, masks or filters."""
from pathlib import Path

GFX = Path(__file__).resolve().parents[2] / "assets" / "gfx"


def number(value):
    return f"{value:.1f}".removesuffix(".0")


def path(d, fill):
    return f'<path d="{d}" fill="{fill}" fill-rule="evenodd"/>'


def line(d, color, width):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def circle(x, y, radius, fill):
    return f'<circle cx="{number(x)}" cy="{number(y)}" r="{number(radius)}" fill="{fill}"/>'


def ring(x, y, radius, color, width):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="none" stroke="{color}" stroke-width="{width}"/>'


def oval(x, y, half_width, half_height, fill):
    return f'<ellipse cx="{x}" cy="{y}" rx="{half_width}" ry="{half_height}" fill="{fill}"/>'


def box(x, y, width, height, fill, radius=0):
    corners = f' rx="{radius}"' if radius else ""
    return (f'<rect x="{number(x)}" y="{number(y)}" width="{number(width)}" height="{number(height)}"'
            f'{corners} fill="{fill}"/>')


def moved(transform, *shapes):
    return f'<g transform="{transform}">{"".join(shapes)}</g>'


def faded(opacity, *shapes):
    return f'<g opacity="{opacity}">{"".join(shapes)}</g>'


def mirrored(*shapes):
    return "".join(shapes) + moved("scale(-1 1)", *shapes)


def around(count, *shapes):
    return "".join(moved(f"rotate({number(360 * turn / count)})", *shapes) for turn in range(count))


def mix(first, second, share):
    """The colour `share` of the way from the first to the second."""
    channels = [[int(color[i:i + 2], 16) for i in (1, 3, 5)] for color in (first, second)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in zip(*channels))


def write(name, width, height, *shapes):
    file = GFX / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                    f'viewBox="0 0 {width} {height}">\n' + "\n".join(shapes) + "\n</svg>\n")

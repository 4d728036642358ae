"""Shapes in the style of the game's icons. A shape is SVG text, and a picture is a nested list of shapes."""

import re
from pathlib import Path

ATLAS = Path(__file__).resolve().parents[2] / "data" / "Atlas"
INK = "#2B3350"
WHITE = "#FFFFFF"


def blend(color, other, share):
    pairs = ((int(color[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in pairs)


def light(color, share=0.25):
    return blend(color, WHITE, share)


def dark(color, share=0.25):
    return blend(color, "#401838", share)


def ramp(top, bottom):
    """A vertical gradient. Its name holds its colours, from which `write` defines it."""
    return f"url(#g{top[1:]}{bottom[1:]})"


def lit(color):
    return ramp(light(color, 0.22), dark(color, 0.1))


GOLD = ramp("#FFE259", "#FFB000")
STEEL = ramp("#E6ECF5", "#A3AFC6")
IRON = ramp("#66728E", "#3D4659")
SAND = ramp("#FFE9AD", "#E9B95C")
BRICK = ramp("#F07A52", "#CF4A2C")
GLASS = ramp("#E2F8FF", "#7FD3F7")


def _shape(tag, geometry, fill, edge, opacity):
    """`edge` is the outline's width: None for the picture's own, 0 for no outline."""
    stroke = "" if edge is None else f' stroke-width="{edge:g}"' if edge else ' stroke="none"'
    fade = f' opacity="{opacity:g}"' if opacity < 1 else ""
    return f'<{tag} {geometry} fill="{fill}"{stroke}{fade}/>'


def path(d, fill, edge=None, opacity=1):
    return _shape("path", f'd="{d}"', fill, edge, opacity)


def rect(x, y, w, h, radius, fill, edge=None, opacity=1):
    return _shape("rect", f'x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{radius:g}"', fill, edge, opacity)


def oval(x, y, rx, ry, fill, edge=None, opacity=1):
    return _shape("ellipse", f'cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}"', fill, edge, opacity)


def disc(x, y, radius, fill, edge=None, opacity=1):
    return _shape("circle", f'cx="{x:g}" cy="{y:g}" r="{radius:g}"', fill, edge, opacity)


def line(d, width=4, color=INK, opacity=1):
    return _shape("path", f'd="{d}" stroke="{color}"', "none", width, opacity)


def shine(d, width=4):
    return line(d, width, WHITE, 0.8)


def tube(d, width, color, edge=5):
    """A thick line with an outline."""
    return [line(d, width + 2 * edge), line(d, width, color)]


def cloud(discs, fill, edge=5):
    """Discs of (x, y, radius) under one outline."""
    return [[disc(x, y, r + edge / 2, INK, edge) for x, y, r in discs], [disc(x, y, r, fill, 0) for x, y, r in discs]]


def twinkle(x, y, r, fill=WHITE, edge=0):
    centre = f"Q{x:g} {y:g}"
    return path(f"M{x:g} {y - r:g} {centre} {x + r:g} {y:g} {centre} {x:g} {y + r:g} {centre} {x - r:g} {y:g} "
                f"{centre} {x:g} {y - r:g} Z", fill, edge)


def _group(transform, shapes):
    return [f'<g transform="{transform}">', shapes, "</g>"]


def moved(shapes, x, y, scale=1):
    return _group(f"translate({x:g} {y:g}) scale({scale:g})", shapes)


def turned(shapes, degrees, x, y):
    return _group(f"rotate({degrees:g} {x:g} {y:g})", shapes)


def mirrored(shapes, axis=128):
    return _group(f"translate({2 * axis:g} 0) scale(-1 1)", shapes)


def paired(shapes, axis=128):
    return [shapes, mirrored(shapes, axis)]


def icon(name):
    """The hand-drawn icon UI/`name`, 128 units square, as part of another picture."""
    text = (ATLAS / "UI" / f"{name}.svg").read_text()
    for key, top, bottom in re.findall(r'id="([^"]+)"[^>]*>\s*<stop[^>]*"(#\w{6})"/>.*?"(#\w{6})"/>\s*</', text, re.S):
        text = text.replace(f"url(#{key})", ramp(top, bottom))
    return [row.strip() for row in text[text.index("<g "):text.index("</svg>")].splitlines()]


def _flatten(shapes):
    if isinstance(shapes, str):
        return [shapes]
    return [shape for part in shapes or [] for shape in _flatten(part)]


def write(name, shapes, size=(128, 128), edge=6, repaint=None):
    """Writes data/Atlas/`name`.svg. `repaint` maps fills to the ones that replace them."""
    body = "\n".join("    " + shape for shape in _flatten(shapes))
    if repaint:
        body = re.sub("|".join(map(re.escape, repaint)), lambda found: repaint[found[0]], body)
    ramps = "".join(
        f'    <linearGradient id="g{top}{bottom}" x1="0%" y1="0%" x2="0%" y2="100%">'
        f'<stop offset="0" stop-color="#{top}"/><stop offset="1" stop-color="#{bottom}"/></linearGradient>\n'
        for top, bottom in sorted(set(re.findall(r"#g(\w{6})(\w{6})", body))))
    width, height = size
    file = ATLAS / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        f"  <!-- Drawn by tools/make_card_art.py. -->\n  <defs>\n{ramps}  </defs>\n"
        f'  <g stroke="{INK}" stroke-width="{edge}" stroke-linejoin="round" stroke-linecap="round">\n{body}\n  </g>\n'
        "</svg>\n")

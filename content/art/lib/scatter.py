"""Seeded scatter: bricks, windows and rubble that look hand-placed but come out the same on every bake.

Always pass a `random.Random(seed)` of your own; never use the module-level random functions.

    import random
    from scatter import bricks, rubble
    rng = random.Random(7)
    wall_detail = bricks(rng, (0, 0, 340, 460), '#56506b', patches=26)
"""

import math

from palette import INK, WARM, mix, light, deep
from shapes import poly
from svg import rect, path, stroke


def jitter_grid(rng, box, cell, keep=1.0, jitter=.35):
    """Points on a grid of `cell` spacing inside box (x, y, w, h), each nudged by up to jitter*cell and kept
    with probability `keep`. Evener than pure random: nothing clumps, nothing leaves holes."""
    x0, y0, w, h = box
    cw, ch = cell if isinstance(cell, tuple) else (cell, cell)
    pts = []
    y = y0 + ch / 2
    while y < y0 + h:
        x = x0 + cw / 2
        while x < x0 + w:
            if rng.random() < keep:
                pts.append((x + rng.uniform(-jitter, jitter) * cw, y + rng.uniform(-jitter, jitter) * ch))
            x += cw
        y += ch
    return pts


def bricks(rng, box, wall, patches=20, size=(20, 9), opacity=.45):
    """Little clusters of exposed bricks on a plastered wall, some lit and some dark."""
    x0, y0, w, h = box
    bw, bh = size
    tones = (deep(wall, .55), mix(wall, WARM, .35))
    out = []
    for _ in range(patches):
        a, b = x0 + rng.uniform(0, w), y0 + rng.uniform(0, h)
        for i in range(rng.randint(3, 7)):
            out.append(rect(a + i % 3 * (bw + 3) + i // 3 % 2 * bw / 2, b + i // 3 * (bh + 3), bw, bh,
                            rng.choice(tones), rx=1, opacity=opacity))
    return ''.join(out)


def windows(rng, box, wall, cols, rows, size=(58, 80), lit=.14, lit_color='#ffb75a'):
    """A facade's grid of windows: dark panes, a few lit, cross bars and sills."""
    x0, y0, w, h = box
    ww, wh = size
    dark, sill = deep(wall, .55), light(wall, .3)
    out = []
    for r in range(rows):
        for c in range(cols):
            x = x0 + (c + .5) * w / cols - ww / 2
            y = y0 + (r + .5) * h / rows - wh / 2
            on = rng.random() < lit
            out.append(rect(x - 5, y - 5, ww + 10, wh + 10, dark) + rect(x, y, ww, wh, lit_color if on else '#191526'))
            out.append(stroke(f'M{x + ww / 2},{y}v{wh}M{x},{y + wh * .4}h{ww}', dark, 4))
            out.append(rect(x - 9, y + wh + 1, ww + 18, 7, sill))
    return ''.join(out)


def rock(rng, x, y, r, colors=('#5d4f60', '#6e4a4c', '#4b4458'), outline=1.6):
    """One lump of rubble sitting on (x, y), with a lit top face."""
    p = [(x - r, y), (x - r * rng.uniform(.6, 1), y - r * rng.uniform(.4, .8)),
         (x + r * rng.uniform(-.2, .3), y - r * rng.uniform(.8, 1.2)), (x + r, y - r * rng.uniform(.3, .7)),
         (x + r * .8, y + r * .15)]
    c = rng.choice(colors)
    return (path(poly(p), c, stroke=INK, stroke_width=outline, stroke_linejoin='round') +
            path(poly([p[1], p[2], p[3], (x, y - r * .45)]), mix(c, WARM, .42)))


def rubble(rng, cx, cy, width, count=60, sizes=(9, 24)):
    """A heap of rocks, densest in the middle, drawn back to front."""
    pile = []
    for _ in range(count):
        a = rng.uniform(-width, width)
        pile.append((cy - rng.random() * (width - abs(a)) * .5, cx + a, rng.uniform(*sizes)))
    return ''.join(rock(rng, x, y, r) for y, x, r in sorted(pile))


def cracks(rng, box, count=20, color=INK, lit='#b8866e'):
    """Hairline cracks with a lit lower lip, for asphalt and plaster."""
    x0, y0, w, h = box
    out = []
    for _ in range(count):
        x, y = x0 + rng.uniform(0, w), y0 + rng.uniform(0, h)
        d = f'M{x:.1f},{y:.1f}' + ''.join(f'l{rng.uniform(8, 38):.1f},{rng.uniform(-11, 11):.1f}' for _ in range(7))
        out.append(stroke(d, lit, 2, opacity=.35, transform='translate(0 2)') +
                   stroke(d, color, rng.uniform(1.5, 3.5), opacity=.7))
    return ''.join(out)


def ragged(rng, cx, cy, r, points=14, rough=.35):
    """A torn blob outline (holes in walls, splats), as path data."""
    return poly([(cx + math.cos(i * 2 * math.pi / points) * r * rng.uniform(1 - rough, 1 + rough),
                  cy + math.sin(i * 2 * math.pi / points) * r * rng.uniform(1 - rough, 1 + rough))
                 for i in range(points)])


def skyline(rng, x0, x1, ground, low, high, width=(30, 70), bite=10):
    """A row of broken buildings standing on y = ground between x0 and x1, as one path: each roof between `low`
    and `high` above the ground, ragged by up to `bite`. Draw far rows first, mixed towards the horizon colour."""
    pts, x = [(x0, ground)], x0
    while x < x1:
        w = rng.uniform(*width)
        top = ground - rng.uniform(low, high)
        pts += [(x, top + rng.uniform(0, bite)), (x + w * .4, top),
                (x + w * .55, top + rng.uniform(bite * .4, bite * 1.6)),
                (min(x1, x + w), top + rng.uniform(-bite * .6, bite * .6))]
        x += w
    return poly(pts + [(x1, ground)])

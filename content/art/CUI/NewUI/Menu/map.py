"""The stage map's ground: a ruined city seen from above at dusk, drawn to join itself left and right, so that
the map can lay it end to end without a seam.

Streets run on a grid whose spacing divides the tile; blocks hold rooftops with cast shadows, broken roofs
with rubble, a park, a car park and a depot; the winding main road, craters, fires and smoke lie over them.
Anything that crosses an edge is drawn again one tile over, and the ground's grain is noise stitched to the
tile. A violet veil at the end pushes it all back behind the stage markers.

Run as a drawing script: python3 map.py OUTDIR
"""

import math
import random
import sys

from palette import INK, NIGHT, AMBER, FIRE, FLAME, GLOW, light, deep
from svg import document, write, path, stroke, rect, circle, ellipse, g, linear, radial, define, el, num
from shapes import rrect, poly
from scatter import ragged

OUT = sys.argv[1] if len(sys.argv) > 1 else 'out'
W, H = 1136, 640
STREETS_X = [0, 284, 568, 852]          # vertical streets; 284 divides the tile
STREETS_Y = [128, 404]                  # horizontal streets
STREET = 34


def wrapped(x, draw):
    """Draws at x and one tile to each side: whatever crosses an edge comes in again at the other."""
    return ''.join(draw(x + dx) for dx in (-W, 0, W))


def stitched(kind, freq, octaves, seed, primitives):
    """A filter over the whole tile whose noise repeats at the tile's edges."""
    fx, fy = freq
    noise = el('feTurbulence', type=kind, baseFrequency=f'{num(fx)} {num(fy)}', numOctaves=str(octaves),
               seed=str(seed), stitchTiles='stitch', result='noise')
    return define('filter', [noise] + primitives, color_interpolation_filters='sRGB', x='0', y='0', width='1',
                  height='1', filterUnits='objectBoundingBox')


def grain():
    """Lit grit multiplied over the ground."""
    return stitched('fractalNoise', (.045, .045), 3, 3, [
        el('feDiffuseLighting', el('feDistantLight', azimuth='235', elevation='55'), surfaceScale='1.4',
           lighting_color='#ffffff'),
        el('feComposite', in2='SourceGraphic', operator='arithmetic', k1='1.12')])


def blotches(color, amount, seed, freq=(.006, .012)):
    """Wide stains of soil, ash and dried mud, shown only over the ground."""
    r, g_, b = (int(color[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return stitched('fractalNoise', freq, 4, seed, [
        el('feColorMatrix', values=f'0 0 0 0 {num(r)} 0 0 0 0 {num(g_)} 0 0 0 0 {num(b)} '
                                  f'{num(2.4 * amount)} 0 0 0 {num(-1.0 * amount)}'),
        el('feComposite', in2='SourceGraphic', operator='in')])


# ---- the ground and its streets ---------------------------------------------------------------------------------

def streets():
    out = ''
    asphalt = '#3a3340'
    for y in STREETS_Y:
        out += rect(0, y - STREET / 2 - 3, W, STREET + 6, '#6e5c58') + rect(0, y - STREET / 2, W, STREET, asphalt)
        out += stroke(f'M0,{y}H{W}', '#c9a46a', 2, stroke_dasharray='14 18', opacity=.45)
    for x in STREETS_X:
        out += wrapped(x, lambda X: rect(X - STREET / 2 - 3, 0, STREET + 6, H, '#6e5c58') +
                       rect(X - STREET / 2, 0, STREET, H, asphalt) +
                       stroke(f'M{X},0V{H}', '#c9a46a', 2, stroke_dasharray='14 18', opacity=.45))
    # crossings: zebra stripes on each side
    for x in STREETS_X:
        for y in STREETS_Y:
            def zebra(X, y=y):
                bars = ''.join(rect(X - 14 + k * 7, y - STREET / 2 - 16, 4, 12, '#d8cbb8', opacity=.5) +
                               rect(X - 14 + k * 7, y + STREET / 2 + 4, 4, 12, '#d8cbb8', opacity=.5)
                               for k in range(5))
                return bars
            out += wrapped(x, zebra)
    return out


def blocks():
    """The land between the streets, each block a box (x, y, w, h) in tile space, y down."""
    xs = STREETS_X + [W]
    ys = [0] + STREETS_Y + [H]
    out = []
    for i in range(len(xs) - 1):
        for j in range(len(ys) - 1):
            x0 = xs[i] + STREET / 2 + 8
            x1 = xs[i + 1] - STREET / 2 - 8
            y0 = ys[j] + (STREET / 2 + 8 if j > 0 else -20)
            y1 = ys[j + 1] - (STREET / 2 + 8 if j < len(ys) - 2 else -20)
            out.append((x0, y0, x1 - x0, y1 - y0))
    return out


# ---- what stands on a block -------------------------------------------------------------------------------------

ROOFS = ['#6a5a60', '#7a5a4c', '#5a6068', '#6e6452', '#5e5064', '#7a6a5c', '#505c58', '#82604e']


def roof_surface(rng, x, y, w, h, color):
    """What covers a roof: gravel, corrugated sheet, tar patches or solar panels."""
    kind = rng.choice(['gravel', 'sheet', 'tar', 'panels'])
    out = ''
    if kind == 'gravel':
        for _ in range(int(w * h / 260)):
            out += circle(x + rng.uniform(4, w - 4), y + rng.uniform(4, h - 4), rng.uniform(.8, 1.8),
                          rng.choice([deep(color, .35), light(color, .25)]), opacity=.7)
    elif kind == 'sheet':
        step = 7
        lines = ''.join(f'M{x + 4 + k * step:.1f},{y + 4}V{y + h - 4}' for k in range(int((w - 8) // step) + 1))
        out += stroke(lines, deep(color, .3), 2, opacity=.55) + stroke(lines, light(color, .25), 1, opacity=.4,
                                                                        transform='translate(2,0)')
    elif kind == 'tar':
        for _ in range(rng.randint(2, 4)):
            out += path(ragged(rng, x + rng.uniform(12, w - 12), y + rng.uniform(12, h - 12), rng.uniform(6, 16), 9,
                               .3), deep(color, .45), opacity=.6)
    else:
        cols, rows = max(1, int((w - 16) // 22)), max(1, int((h - 16) // 16))
        for i in range(cols):
            for j in range(rows):
                if rng.random() < .75:
                    out += rect(x + 8 + i * 22, y + 8 + j * 16, 19, 13, '#2e3a5a', stroke='#8aa0c8',
                                stroke_width=1, opacity=.9)
    return out


def roof(rng, x, y, w, h, color, broken=False):
    """A flat roof from above: its shadow cast down and right by its height, a lit and a shaded edge, what
    covers it and its fittings, or a hole down into the floor below."""
    tall = rng.uniform(6, 22)
    shadow = path(poly([(x + w, y + 3), (x + w + tall, y + tall), (x + w + tall, y + h + tall), (x + tall, y + h + tall),
                        (x, y + h)]), NIGHT, opacity=.55)
    d = rrect(x, y, w, h, 3)
    out = shadow + path(d, linear((0, light(color, .1)), (1, deep(color, .15))))
    out += roof_surface(rng, x, y, w, h, color)
    out += stroke(f'M{x + 2},{y + h - 2}V{y + 2}H{x + w - 2}', light(color, .45), 3, opacity=.8)
    out += stroke(f'M{x + w - 2},{y + 2}V{y + h - 2}H{x + 2}', deep(color, .5), 3, opacity=.8)
    out += stroke(d, INK, 2.5)
    if broken:
        cx, cy = x + w * rng.uniform(.35, .65), y + h * rng.uniform(.35, .65)
        r = min(w, h) * rng.uniform(.26, .36)
        hole = ragged(rng, cx, cy, r, 12, .45)
        floor = deep(color, .6)
        out += path(hole, floor)
        out += stroke(f'M{cx - r},{cy - r * .3}L{cx + r},{cy + r * .2}M{cx - r * .6},{cy + r}L{cx + r * .3},{cy - r}',
                      deep(color, .3), 3, opacity=.8)
        out += path(hole, 'none', stroke='#1a1220', stroke_width=5, opacity=.8) + stroke(hole, '#c4906a', 1.8,
                                                                                          opacity=.9)
        for _ in range(12):
            rx, ry = cx + rng.uniform(-r * 1.3, r * 1.3), cy + rng.uniform(-r * 1.3, r * 1.3)
            out += path(ragged(rng, rx, ry, rng.uniform(2.5, 6), 6, .4),
                        rng.choice(['#8a7064', '#6e5a58', '#a08874', '#5e4e50']), stroke=INK, stroke_width=1)
        return out
    for _ in range(rng.randint(1, 3)):
        fw, fh = rng.uniform(10, 18), rng.uniform(8, 14)
        fx, fy = x + rng.uniform(8, max(9, w - fw - 8)), y + rng.uniform(8, max(9, h - fh - 8))
        out += rect(fx + 4, fy + 4, fw, fh, NIGHT, opacity=.45) + rect(fx, fy, fw, fh, '#8a8288', stroke=INK,
                                                                       stroke_width=1.5)
        out += rect(fx + 2, fy + 2, fw - 4, 3, '#b8b0b4', opacity=.7)
    if rng.random() < .35:
        sx, sy = x + w * rng.uniform(.3, .7), y + h * rng.uniform(.3, .7)
        out += circle(sx, sy, 22, radial((0, '#ffb75a', .35), (1, '#ffb75a', 0))) + \
            rect(sx - 6, sy - 4, 12, 8, '#ffcf7a', stroke=INK, stroke_width=1.5)
    return out


def buildings(rng, box):
    x, y, w, h = box
    out = ''
    # split the block into two to four lots along its longer side
    lots = rng.randint(2, 3)
    gap = 10
    if w >= h:
        size = (w - gap * (lots - 1)) / lots
        for k in range(lots):
            lx = x + k * (size + gap)
            inset = rng.uniform(0, 14)
            out += roof(rng, lx, y + inset, size, h - inset - rng.uniform(0, 14), rng.choice(ROOFS),
                        rng.random() < .3)
    else:
        size = (h - gap * (lots - 1)) / lots
        for k in range(lots):
            ly = y + k * (size + gap)
            inset = rng.uniform(0, 14)
            out += roof(rng, x + inset, ly, w - inset - rng.uniform(0, 14), size, rng.choice(ROOFS),
                        rng.random() < .3)
    return out


def tree(x, y, r, color):
    return (ellipse(x + r * .35, y + r * .4, r, r * .8, NIGHT, opacity=.4) + circle(x, y, r, INK) +
            circle(x, y, r - 2, color) + circle(x - r * .3, y - r * .3, r * .5, light(color, .3), opacity=.8))


def park(rng, box):
    x, y, w, h = box
    d = rrect(x, y, w, h, 14)
    out = path(d, linear((0, '#4f6a3e'), (1, '#3c5032'))) + stroke(d, INK, 2.5)
    out += stroke(f'M{x + 10},{y + h * .6}C{x + w * .3},{y + h * .2} {x + w * .6},{y + h * .9} {x + w - 10},{y + h * .4}',
                  '#b89c74', 7, opacity=.8)
    for _ in range(22):
        out += tree(x + rng.uniform(14, w - 14), y + rng.uniform(14, h - 14), rng.uniform(8, 15),
                    rng.choice(['#5f8a42', '#6f9a4a', '#4f7a3a', '#7a8a3e']))
    return out


def car_park(rng, box):
    x, y, w, h = box
    d = rrect(x, y, w, h, 6)
    out = path(d, '#4a4250') + stroke(d, INK, 2.5)
    for k in range(int(w // 26)):
        out += stroke(f'M{x + 12 + k * 26},{y + 10}v34M{x + 12 + k * 26},{y + h - 44}v34', '#d8cbb8', 2, opacity=.5)
    for k in range(int(w // 26) - 1):
        if rng.random() < .55:
            cx = x + 25 + k * 26
            for cy in (y + 27, y + h - 27):
                if rng.random() < .6:
                    color = rng.choice(['#4a8a8a', '#a85a4a', '#c8b060', '#6a6a8a', '#8a8a8a'])
                    body = rrect(cx - 8, cy - 14, 16, 28, 5)
                    out += path(body, color) + stroke(body, INK, 2) + rect(cx - 6, cy - 6, 12, 8, '#2a3040',
                                                                            opacity=.8)
    return out


def depot(rng, box):
    """Fuel tanks and a sandbagged yard."""
    x, y, w, h = box
    d = rrect(x, y, w, h, 6)
    out = path(d, '#5a5048') + stroke(d, INK, 2.5)
    for k in range(3):
        cx, cy, r = x + w * (.22 + .28 * k), y + h * .45, min(w, h) * .2
        out += circle(cx + 6, cy + 6, r, NIGHT, opacity=.45) + circle(cx, cy, r, INK)
        out += circle(cx, cy, r - 3, radial((0, '#d8d0c8'), (1, '#8a8288'))) + circle(cx, cy, r * .35, 'none',
                                                                                       stroke='#6a6268',
                                                                                       stroke_width=2)
    bags = ''.join(ellipse(x + 10 + k * 14, y + h - 12, 8, 5, '#a08a62', stroke=INK, stroke_width=1.5)
                   for k in range(int((w - 20) // 14)))
    return out + bags


# ---- the war over it --------------------------------------------------------------------------------------------

def main_road():
    pts = ' '.join(f'{"M" if i == -6 else "L"}{i * 8},{320 + 70 * math.sin(i * 8 / W * 2 * math.pi) + 30 * math.sin(i * 8 / W * 6 * math.pi):.1f}'
                   for i in range(-6, W // 8 + 7))
    return (stroke(pts, NIGHT, 60, opacity=.35) + stroke(pts, '#6e5c58', 50) + stroke(pts, '#3a3340', 42) +
            stroke(pts, '#d3ad6c', 3, stroke_dasharray='18 16', opacity=.7))


def wreck(rng, x, y, angle):
    """A burnt-out car left across a street."""
    body = rrect(-10, -18, 20, 36, 5)
    out = path(body, '#3a3032') + stroke(body, INK, 2) + rect(-7, -8, 14, 10, '#1a1220', opacity=.9)
    out += circle(0, 6, 5, '#6a4a3a', opacity=.8)
    return g(ellipse(3, 4, 16, 24, NIGHT, opacity=.4) + out, transform=f'translate({x:.1f},{y:.1f}) rotate({angle:.1f})')


def barricade(rng, x, y, n):
    return ''.join(ellipse(x + k * 13, y + rng.uniform(-1, 1), 8, 5, '#a08a62', stroke=INK, stroke_width=1.5)
                   for k in range(n))


def wrecks(rng):
    out = ''
    for x in STREETS_X:
        y = rng.uniform(30, H - 30)
        angle = rng.uniform(-35, 35)
        out += wrapped(x + rng.uniform(-6, 6), lambda X, y=y, a=angle: wreck(rng, X, y, a))
    for y in STREETS_Y:
        x = rng.uniform(60, W - 160)
        out += wreck(rng, x, y + rng.uniform(-6, 6), 90 + rng.uniform(-30, 30))
        out += barricade(rng, x + 60, y - 10, 6)
    return out


def crater(rng, x, y, r):
    rim = ragged(rng, x, y, r, 14, .25)
    pit = ragged(rng, x + r * .08, y + r * .08, r * .7, 12, .2)
    scorch = ellipse(x, y, r * 1.9, r * 1.6, '#1a1220', opacity=.35)
    return scorch + path(rim, '#8a6e5c') + stroke(rim, INK, 2) + path(pit, radial((0, '#1a1220'), (1, '#3a2a30')))


def fire(x, y, s):
    glow = circle(x, y, 46 * s, radial((0, FIRE, .55), (1, FIRE, 0)))
    flame_d = (f'M{x - 10 * s},{y + 4 * s}C{x - 12 * s},{y - 8 * s} {x - 4 * s},{y - 10 * s} {x - 3 * s},{y - 20 * s}'
               f'C{x + 2 * s},{y - 12 * s} {x + 10 * s},{y - 12 * s} {x + 9 * s},{y + 4 * s}Z')
    inner = (f'M{x - 5 * s},{y + 3 * s}C{x - 6 * s},{y - 4 * s} {x},{y - 6 * s} {x},{y - 12 * s}'
             f'C{x + 3 * s},{y - 6 * s} {x + 5 * s},{y - 5 * s} {x + 4 * s},{y + 3 * s}Z')
    return glow + path(flame_d, FLAME) + path(inner, GLOW, opacity=.9)


def smoke(rng, x, y):
    out = ''
    for k in range(7):
        out += ellipse(x + k * 16 + rng.uniform(-6, 6), y - k * 11 + rng.uniform(-4, 4), 26 + k * 5, 16 + k * 3,
                       '#2a2236', opacity=.22)
    return out


def tracks(rng, x, y, length, angle):
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy * 9, dx * 9
    out = ''
    for side in (-1, 1):
        for k in range(int(length // 8)):
            px, py = x + dx * k * 8 + nx * side, y + dy * k * 8 + ny * side
            out += rect(px - 2, py - 2, 4, 4, '#2a2030', opacity=.35)
    return out


def ground_tile():
    rng = random.Random(11)
    city = rect(0, 0, W, H, linear((0, '#4a3a44'), (.5, '#5a4644'), (1, '#3c3042'))) + streets()
    special = {2: park, 5: car_park, 9: depot}
    for k, box in enumerate(blocks()):
        draw = special.get(k, buildings)
        seed = rng.randint(0, 10 ** 6)
        city += draw(random.Random(seed), box)
    out = g(city, filter=grain()) + rect(0, 0, W, H, '#000', filter=blotches('#2a2030', .6, 5))
    out += rect(0, 0, W, H, '#000', filter=blotches('#8a6a52', .3, 9, (.01, .02)))
    out += wrecks(rng) + main_road()
    for _ in range(9):
        x, y, r = rng.uniform(0, W), rng.uniform(60, H - 60), rng.uniform(12, 26)
        seed = rng.randint(0, 10 ** 6)
        out += wrapped(x, lambda X, y=y, r=r, seed=seed: crater(random.Random(seed), X, y, r))
    for _ in range(4):
        x, y, a, n = rng.uniform(0, W), rng.uniform(80, H - 80), rng.uniform(-30, 30), rng.uniform(120, 240)
        seed = rng.randint(0, 10 ** 6)
        out += wrapped(x, lambda X, y=y, a=a, n=n, seed=seed: tracks(random.Random(seed), X, y, n, a))
    for x, y, s in ((170, 470, 1.5), (700, 200, 1.3), (1000, 540, 1.4), (430, 250, 1.1)):
        seed = rng.randint(0, 10 ** 6)
        out += wrapped(x, lambda X, y=y, s=s, seed=seed: smoke(random.Random(seed), X + 8, y - 18) + fire(X, y, s))
    # pools of warm light where the street lamps still burn
    for x in STREETS_X:
        for y in STREETS_Y:
            out += wrapped(x + 40, lambda X, y=y: circle(X, y - 30, 60, radial((0, AMBER, .18), (1, AMBER, 0))))
    # push it back behind the markers, and darken the top and bottom for the bars over them
    out += rect(0, 0, W, H, '#2a2038', opacity=.3)
    out += rect(0, 0, W, 110, linear((0, NIGHT, .85), (1, NIGHT, 0))) + \
        rect(0, H - 110, W, 110, linear((0, NIGHT, 0), (1, NIGHT, .85)))
    return out


write(OUT, 'CUI/NewUI/Menu/Background.jpg', document(W, H, ground_tile()))

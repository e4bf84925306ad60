"""The bosses' own effects: the glow that rises round a boss while it charges a blow the player can break, and
the cold half of the cannon boss's two shots (its fire shot is the common blast's fireball and flash).

Every picture is drawn about its centre, which the rigs place on their bones. Run as: python3 bossfx.py OUTDIR
"""

import math
import random
import sys

from palette import INK, GLOW, FIRE, FLAME, AMBER
from svg import document, write, g, path, stroke, circle, ellipse, radial, translate, rotate
from shapes import poly, smooth
from filters import glow

ICE = '#7ad8ff'
ICE_DEEP = '#2a6ad0'
FROST = '#eafaff'


def put(out, name, w, h, *art):
    write(out, f'models/bossfx/{name}', document(w, h, g(*art, transform=translate(w / 2, h / 2))))


def aura(out):
    """A hollow oval of heat: clear in the middle so the boss and its rings stay readable, bright at the rim."""
    band = radial((0, FIRE, 0), (.58, FIRE, 0), (.74, FLAME, .55), (.86, '#ffe2a0', .85), (.93, AMBER, .5),
                  (1, FIRE, 0))
    rng = random.Random(7)
    tongues = ''
    for i in range(22):
        a = math.radians(i * 360 / 22 + rng.uniform(-5, 5))
        x, y = math.cos(a) * 176, math.sin(a) * 206
        length = rng.uniform(26, 52) * (1.3 if y < 0 else .8)
        # flames lick upward whatever side of the oval they start on
        tongues += path(smooth([(x - 7, y), (x + 2, y - length), (x + 7, y)], tension=.6), '#ffd27a',
                        fill_opacity='.75')
    put(out, 'aura', 440, 500, ellipse(0, 0, 212, 240, band), g(tongues, filter=glow(FIRE, 5, .9)))

    embers = ''
    for _ in range(40):
        x, y, r = rng.uniform(-190, 190), rng.uniform(-220, 220), rng.uniform(2.5, 6)
        if (x / 190) ** 2 + (y / 220) ** 2 > 1:
            continue
        embers += circle(x, y, r, '#fff0c0') + circle(x, y, r * 2.2, radial((0, AMBER, .6), (1, AMBER, 0)))
    put(out, 'embers', 420, 480, embers)


def shard(x, y, length, width, angle):
    """One splinter of ice pointing away from the centre, its lit face and its dark face."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    tip = (x + ux * length, y + uy * length)
    left = (x + nx * width, y + ny * width)
    right = (x - nx * width, y - ny * width)
    back = (x - ux * width * .6, y - uy * width * .6)
    return (path(poly([back, left, tip, right]), ICE, stroke=INK, stroke_width=2.5, stroke_linejoin='round')
            + path(poly([back, left, tip]), FROST, fill_opacity='.85')
            + path(poly([back, right, tip]), ICE_DEEP, fill_opacity='.55'))


def ice(out):
    rng = random.Random(5)
    flash = radial((0, '#ffffff', 1), (.3, FROST, .95), (.65, ICE, .5), (1, ICE_DEEP, 0))
    put(out, 'iceflash', 260, 260, circle(0, 0, 128, flash))

    burst = ''
    for i in range(11):
        angle = i * 360 / 11 + rng.uniform(-10, 10)
        burst += shard(0, 0, rng.uniform(70, 112), rng.uniform(12, 20), angle)
    core = circle(0, 0, 34, radial((0, '#ffffff', 1), (.6, FROST, .9), (1, ICE, .6)))
    put(out, 'frost', 260, 260, g(burst, filter=glow(ICE, 4, .7)), core)

    flying = ''
    for i in range(14):
        angle = i * 360 / 14 + rng.uniform(-12, 12)
        d = rng.uniform(90, 130)
        x, y = math.cos(math.radians(angle)) * d, math.sin(math.radians(angle)) * d
        flying += shard(x, y, rng.uniform(16, 30), rng.uniform(5, 8), angle)
    put(out, 'iceshards', 300, 300, flying)

    mist = ''.join(circle(math.cos(a) * 60, math.sin(a) * 50, 48,
                          radial((0, FROST, .55), (.6, ICE, .25), (1, ICE, 0)))
                   for a in (i * math.pi / 4 for i in range(8)))
    put(out, 'icemist', 280, 260, mist)


def main(out):
    aura(out)
    ice(out)


if __name__ == '__main__':
    main(sys.argv[1])

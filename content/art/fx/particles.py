"""Particle pictures: fx/NAME.png, white so that a particle file can tint them. Soft edges matter more than
detail: these are drawn small and many at once, often added together.
"""

import sys

from shapes import star
from svg import document, write, path, circle, radial, g
from filters import blur

WHITE = '#ffffff'


def glow():
    """A round soft light: the workhorse of fire, bursts and motes."""
    fade = radial((0, WHITE, 1), (.35, WHITE, .6), (1, WHITE, 0))
    return document(64, 64, circle(32, 32, 32, fade))


def spark():
    """A four-pointed twinkle with a bright core."""
    core = radial((0, WHITE, 1), (1, WHITE, 0))
    rays = ''.join(path(star(32, 32, r, 2.6, n=4, rotation=a), WHITE, opacity=o)
                   for r, a, o in ((31, -90, 1), (17, -45, .6)))
    return document(64, 64, circle(32, 32, 14, core), g(rays, filter=blur(.8)))


def ember():
    """A flame tongue, pointed at the top."""
    fade = radial((0, WHITE, 1), (.6, WHITE, .55), (1, WHITE, 0), cy=.62, r=.55)
    d = 'M16 2 C22 14 30 24 30 33 C30 42 24 47 16 47 C8 47 2 42 2 33 C2 24 10 14 16 2 Z'
    return document(32, 48, path(d, fade, filter=blur(1.2)))


def plus():
    """A soft healing cross."""
    d = 'M19 4 H29 V19 H44 V29 H29 V44 H19 V29 H4 V19 H19 Z'
    return document(48, 48, path(d, WHITE, filter=blur(2)), path(d, WHITE, opacity=.8))


if __name__ == '__main__':
    out = sys.argv[1]
    for name, make in (('glow', glow), ('spark', spark), ('ember', ember), ('plus', plus)):
        write(out, f'fx/{name}', make())

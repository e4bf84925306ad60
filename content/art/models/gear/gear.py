"""What the player carries besides the gun: the shield that stands in front while a shield gun is held, and the
reload dial shown at the centre of the screen.

- models/shield/NAME.png: the `dome` of hexagonal cells over the screen, fading towards the middle so that the
  aim stays clear; `spark` flashes where it is hit.
- models/reload/NAME.png: the dial's dark `disc`, one lit `segment` (drawn at twelve o'clock on a canvas the size
  of the disc, so turning it about the centre places the others), the `magazine` at the centre and the `ready`
  flash when the dial is full.

Run as a drawing script: python3 gear.py OUTDIR.
"""

import math
import sys

from palette import INK, AMBER, AMBER_PALE, ELECTRIC, GLOW
from svg import document, write, g, path, rect, circle, radial, linear, mask
from shapes import regular, ring_d, wedge
from part import part
from filters import glow, soft_shadow
from icons import magazine

SCREEN = (1136, 640)
CELL = 30


def hexes(w, h, cell=CELL):
    """Hexagonal cells covering a w x h band."""
    d = ''
    dx, dy = cell * 1.5, cell * math.sqrt(3)
    for i in range(int(w / dx) + 2):
        for j in range(int(h / dy) + 2):
            d += regular(i * dx, j * dy + (dy / 2 if i % 2 else 0), cell * .92, 6, 0)
    return d


def dome():
    """The shield over the whole screen, drawn at half size: cells brightest at the edges and corners, gone from
    the middle so that the aim stays clear."""
    w, h = SCREEN[0] / 2, SCREEN[1] / 2
    ramp = radial((0, '#000000'), (.62, '#000000'), (.86, '#707070'), (1, '#ffffff'))
    cells = (path(hexes(w, h, CELL / 2), '#3db8ff', fill_opacity='.12') +
             path(hexes(w, h, CELL / 2), 'none', stroke='#9ae4ff', stroke_width=1.4, stroke_opacity='.6') +
             rect(0, 0, w, h, radial((0, ELECTRIC, 0), (.7, ELECTRIC, 0), (1, ELECTRIC, .45))))
    return document(w, h, mask(rect(0, 0, w, h, ramp), cells))


def spark():
    return document(200, 200, circle(100, 100, 96, radial((0, '#ffffff', 1), (.3, '#9ae4ff', .8), (1, ELECTRIC, 0))),
                    path(''.join(f'M100,100L{100 + 96 * math.cos(a * math.pi / 4)},{100 + 96 * math.sin(a * math.pi / 4)}'
                                 for a in range(8)), stroke='#ffffff', stroke_width=4, stroke_opacity='.8'))


DIAL = 240


def disc():
    c = DIAL / 2
    return document(DIAL, DIAL, g(
        part(ring_d(c, c, 110, 62), '#2b2634', size=1.4) +
        circle(c, c, 60, radial((0, '#3b3746', .95), (1, '#1f1b26', .95))) +
        ''.join(path(wedge(c, c, 104, -90 + k * 30 + 2, -90 + k * 30 + 28), 'none', stroke='#4a4456', stroke_width=2)
                for k in range(12)), filter=soft_shadow(0, 4, 4, INK, .6)))


def segment():
    c = DIAL / 2
    lit = path(wedge(c, c, 104, -90 + 2.5, -90 + 27.5) + 'M' + f'{c},{c}', AMBER)
    return document(DIAL, DIAL, mask(circle(c, c, 104, '#ffffff') + circle(c, c, 68, '#000000'),
                                      g(lit, filter=glow(AMBER_PALE, 3, .8))))


def magazine_icon():
    return document(96, 96, g(magazine(0, -10), filter=soft_shadow(0, 3, 2, INK, .5)))


def ready():
    c = DIAL / 2
    return document(DIAL, DIAL, circle(c, c, 118, radial((0, GLOW, 0), (.6, GLOW, .0), (.8, AMBER_PALE, .9),
                                                         (1, AMBER, 0))))


def main(out):
    write(out, 'models/shield/dome', dome())
    write(out, 'models/shield/spark', spark())
    write(out, 'models/reload/disc', disc())
    write(out, 'models/reload/segment', segment())
    write(out, 'models/reload/magazine', magazine_icon())
    write(out, 'models/reload/ready', ready())


if __name__ == '__main__':
    main(sys.argv[1])

"""What the player carries besides the gun: the shield that stands in front while a shield gun is held, and the
reload dial shown at the centre of the screen.

- models/shield/NAME.png: the shield as four bands of hexagonal cells along the screen's edges (`left`, `right`,
  `top`, `bottom`), each fading towards the middle so that the aim stays clear; `spark` flashes where it is hit.
- models/reload/NAME.png: the dial's dark `disc`, one lit `segment` (drawn at twelve o'clock on a canvas the size
  of the disc, so turning it about the centre places the others), the `magazine` at the centre and the `ready`
  flash when the dial is full.

Run as a drawing script: python3 gear.py OUTDIR.
"""

import math
import sys

from palette import INK, AMBER, AMBER_PALE, ELECTRIC, GLOW
from svg import document, write, g, path, stroke, rect, circle, radial, linear, mask
from shapes import regular, ring_d, wedge
from part import part
from filters import glow, soft_shadow
from icons import magazine

SCREEN = (1136, 640)
SIDE, BAND = 190, 120       # widths of the side bands and of the top and bottom bands
CELL = 30


def hexes(w, h, cell=CELL):
    """Hexagonal cells covering a w x h band."""
    d = ''
    dx, dy = cell * 1.5, cell * math.sqrt(3)
    for i in range(int(w / dx) + 2):
        for j in range(int(h / dy) + 2):
            d += regular(i * dx, j * dy + (dy / 2 if i % 2 else 0), cell * .92, 6, 0)
    return d


EDGES = {'left': (0, 0, 1, 0), 'right': (1, 0, 0, 0), 'top': (0, 0, 0, 1), 'bottom': (0, 1, 0, 0)}


def band(w, h, edge):
    """One band of the shield: cells brightest at the screen's `edge`, gone towards the middle."""
    x1, y1, x2, y2 = EDGES[edge]
    ramp = linear((0, '#ffffff'), (.35, '#707070'), (1, '#000000'), x1=x1, y1=y1, x2=x2, y2=y2)
    cells = (path(hexes(w, h), '#3db8ff', fill_opacity='.1') +
             path(hexes(w, h), 'none', stroke='#9ae4ff', stroke_width=2.5, stroke_opacity='.55') +
             rect(0, 0, w, h, linear((0, ELECTRIC, .4), (.3, ELECTRIC, .1), (1, ELECTRIC, 0), x1=x1, y1=y1, x2=x2, y2=y2)))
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
    return document(96, 96, g(magazine(14, 6), filter=soft_shadow(0, 3, 2, INK, .5)))


def ready():
    c = DIAL / 2
    return document(DIAL, DIAL, circle(c, c, 118, radial((0, GLOW, 0), (.6, GLOW, .0), (.8, AMBER_PALE, .9),
                                                         (1, AMBER, 0))))


def main(out):
    w, h = SCREEN
    for edge in ('left', 'right'):
        write(out, f'models/shield/{edge}', band(SIDE, h, edge))
    for edge in ('top', 'bottom'):
        write(out, f'models/shield/{edge}', band(w - 2 * SIDE, BAND, edge))
    write(out, 'models/shield/spark', spark())
    write(out, 'models/reload/disc', disc())
    write(out, 'models/reload/segment', segment())
    write(out, 'models/reload/magazine', magazine_icon())
    write(out, 'models/reload/ready', ready())


if __name__ == '__main__':
    main(sys.argv[1])

"""The prize wheel: the disk of eight coloured sectors with a studded rim and a hub, the lit sector laid over the
slot under the pointer, the pointer itself, and the mark over a slot already won."""

import math
import sys

from palette import INK
from svg import document, g, path, circle, text, radial, write
from filters import soft_shadow

OUT = sys.argv[1] if len(sys.argv) > 1 else 'out'
D = 480
C = D / 2
R = 226
COLOURS = ('#d8553a', '#f2b33d', '#3f8fd0', '#5cb85a')


def wedge(r0, r1, centre_deg, half=22.5):
    """A ring sector around `centre_deg` (0 at the top, counterclockwise), in picture space (y down)."""
    def pt(r, a):
        t = math.radians(a)
        return C - r * math.sin(t), C - r * math.cos(t)
    a0, a1 = centre_deg - half, centre_deg + half
    (x0, y0), (x1, y1) = pt(r1, a0), pt(r1, a1)
    (x2, y2), (x3, y3) = pt(r0, a1), pt(r0, a0)
    return (f'M{x0:.1f},{y0:.1f}A{r1},{r1} 0 0 0 {x1:.1f},{y1:.1f}L{x2:.1f},{y2:.1f}'
            f'A{r0},{r0} 0 0 1 {x3:.1f},{y3:.1f}Z')


def disk():
    sectors = ''.join(path(wedge(30, R - 14, 45 * k), COLOURS[k % 4], stroke=INK, stroke_width=4) +
                      path(wedge(120, R - 14, 45 * k, 20), '#ffffff', opacity=.10)
                      for k in range(8))
    rim = circle(C, C, R, 'none', stroke='#3a2c3c', stroke_width=22) + circle(C, C, R + 10, 'none', stroke=INK,
                                                                              stroke_width=4)
    studs = ''.join(circle(C - R * math.sin(math.radians(a)), C - R * math.cos(math.radians(a)), 6,
                           '#ffe9a0' if i % 2 else '#ffb13a', stroke=INK, stroke_width=2)
                    for i, a in enumerate(range(0, 360, 15)))
    hub = (circle(C, C, 44, radial((0, '#fff1b8'), (.7, '#ffb13a'), (1, '#c06a1c')), stroke=INK, stroke_width=5) +
           circle(C, C, 16, '#5a3a2a', stroke=INK, stroke_width=3))
    return document(D, D, g(sectors + rim + studs + hub, filter=soft_shadow(0, 5, 4, INK, .5)))


def slice_light():
    return document(D, D, path(wedge(30, R - 12, 0), radial((0, '#fff8d0', .9), (1, '#ffd45a', .55), cx=.5, cy=.2),
                               stroke='#fff4b0', stroke_width=6))


def pointer():
    body = path('M40,96L14,26Q40,0 66,26Z', '#e8403a', stroke=INK, stroke_width=5, stroke_linejoin='round')
    return document(80, 100, g(body + circle(40, 30, 10, '#ffe9a0', stroke=INK, stroke_width=3),
                               filter=soft_shadow(0, 4, 3, INK, .5)))


def won():
    red = '#ffffff'
    mark = (circle(50, 50, 40, '#1d1420', opacity=.55) +
            path('M28,52L44,68 74,34', 'none', stroke='#7ee06a', stroke_width=10, stroke_linecap='round',
                 stroke_linejoin='round') +
            text(50, 94, '已获得', 18, red, stroke=INK, stroke_width=4, paint_order='stroke'))
    return document(100, 100, mark)


write(OUT, 'CUI/NewUI/Lottery/wheel', disk())
write(OUT, 'CUI/NewUI/Lottery/slice', slice_light())
write(OUT, 'CUI/NewUI/Lottery/pointer', pointer())
write(OUT, 'CUI/NewUI/Lottery/won', won())

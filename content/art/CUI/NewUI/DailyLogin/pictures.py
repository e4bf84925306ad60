"""The reward pictures of the daily calendar and the reward reveal: gold, diamonds, tank rounds and the evolved tank
as heaps in a warm glow, the two gift parcels of the mixed days, and the red stamp laid over a claimed day."""

import sys

from icons import ICONS
from palette import INK
from svg import document, g, text, radial, circle, path, translate, write
from filters import soft_shadow

OUT = sys.argv[1] if len(sys.argv) > 1 else 'out'
SIZE = 180


def icon_at(name, x, y, s):
    """Icon `name` (drawn on 96 x 96) centred at x, y, scaled by s."""
    return g(ICONS[name](), transform=translate(x - 48 * s, y - 48 * s) + f' scale({s})')


def heap(*placed, glow=('#ffd36a', '#ff9f2e')):
    inner, outer = glow
    halo = circle(90, 96, 78, radial((0, inner, .6), (.6, outer, .2), (1, outer, 0)))
    return document(SIZE, SIZE, halo, g(''.join(icon_at(*p) for p in placed), filter=soft_shadow(0, 4, 3, INK, .55)))


def stamp():
    """A round red stamp with a tick, slightly turned, as if pressed by hand."""
    red = '#d8343c'
    ring = circle(60, 60, 50, 'none', stroke=red, stroke_width=7) + circle(60, 60, 40, 'none', stroke=red,
                                                                           stroke_width=2.5)
    tick = path('M36,62L54,80 86,40', 'none', stroke=red, stroke_width=11, stroke_linecap='round',
                stroke_linejoin='round')
    word = text(60, 108, '已领取', 20, '#fff4e8', stroke=red, stroke_width=5, paint_order='stroke')
    return document(120, 120, g(ring + tick + word, transform='rotate(-14 60 60)', opacity=.92))


def save(name, svg):
    write(OUT, 'CUI/NewUI/' + name, svg)


save('Ready/Gold', heap(('gold', 58, 112, .95), ('gold', 122, 112, .95), ('gold', 90, 116, 1.05),
                        ('gold', 74, 76, .95), ('gold', 108, 78, .95), ('gold', 90, 46, 1.0)))
save('Ready/Diamonds', heap(('diamonds', 60, 110, 1.0), ('diamonds', 120, 110, 1.0), ('diamonds', 90, 76, 1.3),
                            glow=('#a8e4ff', '#4fa8ff')))
save('Vehicle/VehicleButtle', heap(('bullets', 62, 106, 1.05), ('bullets', 118, 106, 1.05), ('bullets', 90, 78, 1.3)))
save('Vehicle/vds1', heap(('tank', 90, 94, 1.6), ('star', 146, 40, .55), glow=('#ffe48a', '#ff7a2e')))
save('DailyLogin/Package_1', heap(('gift', 90, 92, 1.55), glow=('#9ef0a0', '#3fb85a')))
save('DailyLogin/Package_2', heap(('gift', 64, 110, 1.05), ('gift', 118, 104, 1.2), ('gold', 92, 56, .8),
                                  glow=('#ffc8f0', '#b85ad8')))
save('DailyLogin/Stamp', stamp())

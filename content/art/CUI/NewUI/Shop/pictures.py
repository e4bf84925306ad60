"""The shop's pack pictures: a crate of grenades and a stack of medkits on a warm glow, sized for a shop cell."""

import sys

from icons import ICONS
from palette import INK
from svg import document, g, radial, circle, translate, write
from filters import soft_shadow

OUT = sys.argv[1] if len(sys.argv) > 1 else 'out'
SIZE = 200


def pile(name, placed, glow):
    inner, outer = glow
    halo = circle(100, 108, 88, radial((0, inner, .65), (.6, outer, .22), (1, outer, 0)))
    body = ''.join(g(ICONS[name](), transform=translate(x - 48 * s, y - 48 * s) + f' scale({s})') for x, y, s in placed)
    return document(SIZE, SIZE, halo, g(body, filter=soft_shadow(0, 4, 3, INK, .55)))


write(OUT, 'CUI/NewUI/Shop/ico_shop_equip_002',
      pile('grenade', ((66, 124, 1.1), (134, 124, 1.1), (100, 88, 1.3)), ('#ffd36a', '#ff9f2e')))
write(OUT, 'CUI/NewUI/Shop/ico_shop_equip_003',
      pile('medkit', ((68, 128, 1.05), (132, 128, 1.05), (100, 86, 1.3)), ('#ffb0a8', '#e8484a')))

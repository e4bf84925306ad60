"""The gold mine: a timbered shaft mouth in the rock with a cart heaped with gold on its rails."""

import sys

from icons import ICONS
from palette import INK
from svg import document, g, path, rect, circle, radial, translate, write
from filters import soft_shadow

OUT = sys.argv[1] if len(sys.argv) > 1 else 'out'
W, H = 420, 300


def mine():
    rock = path('M10,290L40,120Q80,40 210,30Q340,40 380,120L410,290Z', '#4a3f4e', stroke=INK, stroke_width=6)
    shaft = path('M120,290L120,150Q210,90 300,150L300,290Z', '#140d18')
    glow = circle(210, 220, 120, radial((0, '#ffd36a', .55), (1, '#ff9f2e', 0)))
    timber = (rect(106, 140, 24, 150, '#8a5a38', stroke=INK, stroke_width=5) +
              rect(290, 140, 24, 150, '#8a5a38', stroke=INK, stroke_width=5) +
              rect(96, 126, 228, 28, '#a06a40', stroke=INK, stroke_width=5))
    rails = path('M60,292L160,236M360,292L260,236', 'none', stroke='#8a8496', stroke_width=8)
    cart = (path('M140,262L280,262 266,218 154,218Z', '#5d5868', stroke=INK, stroke_width=5) +
            circle(170, 270, 14, '#2a2033', stroke=INK, stroke_width=4) +
            circle(250, 270, 14, '#2a2033', stroke=INK, stroke_width=4))
    coins = ''.join(g(ICONS['gold'](), transform=translate(x - 24, y - 24) + ' scale(.5)')
                    for x, y in ((170, 212), (200, 204), (232, 208), (258, 214), (186, 190), (218, 186), (246, 194),
                                 (204, 170)))
    return document(W, H, g(rock + glow + shaft + timber + rails + cart + coins, filter=soft_shadow(0, 5, 4, INK, .5)))


write(OUT, 'CUI/NewUI/GoldStone/mine', mine())

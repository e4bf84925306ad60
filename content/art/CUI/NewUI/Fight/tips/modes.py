"""The plates behind a stage's mode and goal on the goal tip: one a mode, dark steel with an edge and a glow in the
mode's colour and its sign on the left (a skull in the sights, a crowned skull, a stopwatch, a gold coin, the
endless loop).

Run as a drawing script: python3 modes.py OUTDIR.
"""

import sys

from palette import INK, GOLD, BLOOD, ELECTRIC, POISON, shade, light
from svg import document, write, g, path, stroke, rect, radial, linear
from filters import glow, soft_shadow
from icons import ICONS

W, H = 540, 130


def plate(color, sign):
    body = linear((0, '#2c2436'), (1, '#17121e'))
    wash = radial((0, color, .55), (.6, color, .12), (1, color, 0), cx=.12, cy=.5, r=.5)
    stripes = ''.join(f'M{x},0L{x - 60},{H}' for x in range(160, W + 60, 26))
    return document(W, H, g(
        rect(4, 4, W - 8, H - 8, body, rx=18, stroke=INK, stroke_width=6),
        rect(4, 4, W - 8, H - 8, wash, rx=18),
        stroke(stripes, '#ffffff', 8, stroke_opacity='.025'),
        rect(11, 11, W - 22, H - 22, 'none', rx=13, stroke=color, stroke_width=3, stroke_opacity='.7'),
        rect(14, 14, W - 28, 30, '#ffffff', rx=10, opacity=.05),
        g(sign, transform='translate(22,17)', filter=glow(color, 5, .8))))


def icon(name):
    return g(ICONS[name](), filter=soft_shadow(1, 3, 2, INK, .5))


def sights(color):
    d = 'M48,2V22M48,74V94M2,48H22M74,48H94'
    return stroke(d, INK, 9, stroke_linecap='round') + stroke(d, color, 4, stroke_linecap='round')


def crown():
    d = 'M22,20L30,2L40,14L48,0L56,14L66,2L74,20Z'
    return path(d, GOLD, stroke=INK, stroke_width=4, stroke_linejoin='round')


def loop(color):
    d = 'M48,48C36,30 10,30 10,48C10,66 36,66 48,48C60,30 86,30 86,48C86,66 60,66 48,48Z'
    return (stroke(d, INK, 18, stroke_linejoin='round') + stroke(d, color, 10, stroke_linejoin='round') +
            stroke(d, light(color, .5), 3, stroke_linejoin='round'))


def main(out):
    write(out, 'CUI/NewUI/Fight/tips/Annihilation', plate(BLOOD, icon('skull') + sights('#ff6a5a')))
    write(out, 'CUI/NewUI/Fight/tips/Boss', plate(POISON, g(icon('skull'), transform='translate(8,16) scale(.84)') +
                                                 crown()))
    write(out, 'CUI/NewUI/Fight/tips/Countdown', plate(ELECTRIC, icon('clock')))
    write(out, 'CUI/NewUI/Fight/tips/Gold', plate(GOLD, icon('gold')))
    write(out, 'CUI/NewUI/Fight/tips/Endless', plate(shade(ELECTRIC, .1), loop('#7fe0ff')))


if __name__ == '__main__':
    main(sys.argv[1])

"""Pictures of the display's own effects: the victory banner (a sunburst, a gold-trimmed ribbon, the title in
gold with a star above and a line under it, and a sweep of light), the glint that flashes on a counter, the ring
that pulses behind the grenade and medkit buttons, the green flash of healing, and the tick of an endless goal reached.

Run as a drawing script: python3 banner.py OUTDIR.
"""

import math
import sys

from palette import INK, GOLD, GOLD_DEEP, AMBER, AMBER_PALE, GLOW, BLOOD, TOXIC, shade, light
from svg import document, write, g, path, stroke, rect, circle, ellipse, radial, linear, text
from shapes import star
from filters import glow, soft_shadow


def rays():
    """Twenty soft gold rays from the middle, fading out towards the edge."""
    c, r = 320, 320
    beams = ''
    for k in range(20):
        a = math.radians(k * 18)
        w = math.radians(4.2 if k % 2 else 2.6)
        x1, y1 = c + r * math.cos(a - w), c + r * math.sin(a - w)
        x2, y2 = c + r * math.cos(a + w), c + r * math.sin(a + w)
        beams += f'M{c},{c}L{x1:.1f},{y1:.1f}L{x2:.1f},{y2:.1f}Z'
    fade = radial((0, GLOW, 1), (.35, GOLD, .75), (1, AMBER, 0))
    core = radial((0, GLOW, .95), (.4, GOLD, .45), (1, GOLD, 0))
    return document(640, 640, path(beams, fade), circle(c, c, 170, core))


def ribbon():
    """A wide crimson band edged in gold, its folded tails behind either end."""
    w, h = 760, 150
    top, bottom = 28, 122
    tail = BLOOD
    tails = (path(f'M70,{top + 22}H10L44,{(top + bottom) / 2 + 11}L10,{bottom + 22}H70Z', shade(tail, .35),
                  stroke=INK, stroke_width=5, stroke_linejoin='round') +
             path(f'M{w - 70},{top + 22}H{w - 10}L{w - 44},{(top + bottom) / 2 + 11}L{w - 10},{bottom + 22}H{w - 70}Z',
                  shade(tail, .35), stroke=INK, stroke_width=5, stroke_linejoin='round') +
             path(f'M70,{bottom}L98,{bottom + 22}H70Z', shade(tail, .6)) +
             path(f'M{w - 70},{bottom}L{w - 98},{bottom + 22}H{w - 70}Z', shade(tail, .6)))
    band_fill = linear((0, light(tail, .25)), (.5, tail), (1, shade(tail, .3)))
    band = path(f'M70,{top}Q{w / 2},{top - 14} {w - 70},{top}V{bottom}Q{w / 2},{bottom - 14} 70,{bottom}Z', band_fill,
                stroke=INK, stroke_width=6, stroke_linejoin='round')
    trim = (stroke(f'M82,{top + 9}Q{w / 2},{top - 5} {w - 82},{top + 9}', GOLD, 4) +
            stroke(f'M82,{bottom - 9}Q{w / 2},{bottom - 23} {w - 82},{bottom - 9}', GOLD, 4))
    sheen = path(f'M76,{top + 4}Q{w / 2},{top - 10} {w - 76},{top + 4}V{top + 30}Q{w / 2},{top + 16} 76,{top + 30}Z',
                 '#ffffff', opacity=.16)
    studs = ''.join(star_mark(x, (top + bottom) / 2 - 6) for x in (118, w - 118))
    return document(w, h, g(tails, band, sheen, trim, studs, filter=soft_shadow(0, 5, 4, INK, .55)))


def star_mark(x, y):
    return path(star(x, y, 16, 7), GOLD, stroke=INK, stroke_width=3, stroke_linejoin='round')


def title():
    """The word of victory, gold from pale to deep with a dark rim and a warm glow."""
    fill = linear((0, '#fffbe8'), (.45, GOLD), (.55, AMBER), (1, GOLD_DEEP))
    word = '胜利'
    return document(420, 180, g(
        text(210, 142, word, 150, INK, stroke=INK, stroke_width=22, stroke_linejoin='round'),
        text(210, 142, word, 150, shade(GOLD_DEEP, .4), stroke=shade(GOLD_DEEP, .4), stroke_width=10,
             stroke_linejoin='round'),
        text(210, 136, word, 150, fill),
        filter=glow(AMBER, 8, .7)))


def subtitle():
    return document(300, 56, g(
        text(150, 40, '任 务 完 成', 34, INK, stroke=INK, stroke_width=8, stroke_linejoin='round'),
        text(150, 40, '任 务 完 成', 34, AMBER_PALE)))


def emblem():
    """Three stars over a laurel arc, the middle one the largest."""
    arc = ''
    for side in (-1, 1):
        for k in range(5):
            a = math.radians(200 + k * 22) if side < 0 else math.radians(-20 - k * 22)
            x, y = 130 + 92 * math.cos(a), 112 + 70 * math.sin(a)
            leaf = ellipse(x, y, 13, 6, GOLD, stroke=INK, stroke_width=3,
                           transform=f'rotate({math.degrees(a) + 90 * side:.1f},{x:.1f},{y:.1f})')
            arc += leaf
    stars = (path(star(130, 62, 44, 19), linear((0, GLOW), (1, GOLD)), stroke=INK, stroke_width=5,
                  stroke_linejoin='round') +
             path(star(66, 92, 28, 12), linear((0, GLOW), (1, GOLD_DEEP)), stroke=INK, stroke_width=4,
                  stroke_linejoin='round') +
             path(star(194, 92, 28, 12), linear((0, GLOW), (1, GOLD_DEEP)), stroke=INK, stroke_width=4,
                  stroke_linejoin='round'))
    return document(260, 150, g(arc, stars, filter=glow(GOLD, 5, .6)))


def sweep():
    """A slanted streak of light that runs over the ribbon."""
    streak = linear((0, '#ffffff', 0), (.5, '#ffffff', .75), (1, '#ffffff', 0), x2=1, y2=0)
    return document(120, 160, path('M50,0H90L70,160H30Z', streak))


def glint():
    """A four-pointed sparkle with a soft halo, for a counter that changes."""
    halo = radial((0, GLOW, .9), (.4, GOLD, .5), (1, GOLD, 0))
    return document(120, 120, circle(60, 60, 58, halo),
                    path('M60,6Q64,56 114,60Q64,64 60,114Q56,64 6,60Q56,56 60,6Z', '#fffbe8'))


def pulse():
    """A ring of warm light that swells behind a button that asks to be pressed."""
    ring = radial((0, AMBER, 0), (.66, AMBER, 0), (.8, GOLD, .95), (.88, AMBER_PALE, .8), (1, AMBER, 0))
    return document(96, 96, circle(48, 48, 48, ring))


def heal_flash():
    """The green wash of a medkit over the whole field, strongest at the edges."""
    edge = radial((0, TOXIC, 0), (.5, TOXIC, 0), (.85, '#3fbf4a', .5), (1, '#1f8a3a', .8), r=.72)
    return document(1136, 640, rect(0, 0, 1136, 640, edge))


def heal_cross():
    fill = linear((0, '#e6ffd8'), (1, '#4fd15a'))
    return document(96, 96, g(path('M36,8H60V36H88V60H60V88H36V60H8V36H36Z', fill, stroke=INK, stroke_width=5,
                                   stroke_linejoin='round'), filter=glow('#6cf070', 4, .8)))


def finish_mark():
    """The tick of a goal reached: a green seal with a white check."""
    seal = radial((0, '#9bf07a'), (.7, '#3fbf4a'), (1, '#23803a'))
    return document(72, 72, g(circle(36, 36, 30, seal, stroke=INK, stroke_width=5),
                              stroke('M22,37L32,47L51,26', '#ffffff', 7, stroke_linecap='round',
                                     stroke_linejoin='round'),
                              filter=soft_shadow(0, 3, 2, INK, .5)))


def main(out):
    write(out, 'CUI/NewUI/Fight/win_rays', rays())
    write(out, 'CUI/NewUI/Fight/win_ribbon', ribbon())
    write(out, 'CUI/NewUI/Fight/win_title', title())
    write(out, 'CUI/NewUI/Fight/win_sub', subtitle())
    write(out, 'CUI/NewUI/Fight/win_emblem', emblem())
    write(out, 'CUI/NewUI/Fight/win_sweep', sweep())
    write(out, 'CUI/NewUI/Fight/fx_glint', glint())
    write(out, 'CUI/NewUI/Fight/fx_pulse', pulse())
    write(out, 'CUI/NewUI/Fight/fx_heal', heal_flash())
    write(out, 'CUI/NewUI/Fight/fx_heal_cross', heal_cross())
    write(out, 'CUI/NewUI/Fight/finish_mark', finish_mark())


if __name__ == '__main__':
    main(sys.argv[1])

"""The title lettering: 暮色防线 over a setting sun and a ruined skyline, with a hand clawing up through it.
CUI/kit/logo.png, 800 x 360.
"""

import random
import sys

from palette import INK, GLOW, ZOMBIE, BLOOD, mix
from part import part
from shapes import poly, rrect, ellipse_d
from svg import (document, write, path, stroke, rect, circle, ellipse, g, text, clip, mask, linear, linear_at,
                radial, translate, rotate)
from filters import blur, grime, soft_shadow
from steel import amber_plate, rivet
from scatter import skyline

OUT = sys.argv[1] if len(sys.argv) > 1 else 'out'
W, H = 800, 360
TITLE = '暮色防线'


def backdrop():
    rng = random.Random(11)
    sun = ellipse(400, 180, 370, 172, radial((0, GLOW), (.3, '#ffd070', .9), (.62, '#f07a3a', .45),
                                            (1, '#d0405a', 0)))
    disc = circle(400, 150, 112, linear((0, '#fff4cf'), (.6, '#ffc060'), (1, '#ff8a3a')))
    city = (path(skyline(rng, 0, W, 262, 21, 70), mix(INK, '#6a3050', .35)) +
            path(skyline(rng, 0, W, 284, 13, 44), INK) + rect(0, 283, W, H - 283, INK))
    fade = ellipse(400, 190, 392, 186, radial((0, '#ffffff'), (.75, '#ffffff', .95), (1, '#ffffff', 0)))
    bands = ''.join(path(f'M{x0},{y}Q400,{y - 6} {x1},{y}Q400,{y + t} {x0},{y}Z', '#6a3050', opacity=.55)
                    for x0, x1, y, t in ((250, 560, 112, 10), (300, 620, 150, 12), (230, 500, 196, 9)))
    crowd = (walker(118, 250, .8) + walker(162, 256, .65, True) + walker(648, 254, .75, True) +
             walker(690, 258, .6) + walker(724, 250, .8, True))
    return mask(fade, sun, clip('M0,0H800V262H0Z', disc, bands), city) + crowd


def walker(x, y, s, flip=False):
    """A shambling silhouette on the skyline: head, hunched body, arms out."""
    d = ('M-8,-58C-16,-58 -18,-46 -12,-42L-14,-34C-20,-30 -22,-16 -20,-2L-26,30H-16L-8,6 0,30H10L4,-2'
         'C6,-14 6,-22 4,-28L30,-34 30,-40 2,-38C4,-44 2,-56 -8,-58Z')
    k = -s if flip else s
    return (stroke(d, '#e0703a', 4, opacity=.7, transform=f'translate({x} {y - 1}) scale({k} {s})') +
            path(d, INK, transform=f'translate({x} {y}) scale({k} {s})'))


def hand():
    """A zombie hand reaching up between the second and third characters."""
    arm = ('M372,300C370,270 368,250 372,226L366,196C362,186 372,182 376,192L382,214 384,182C384,172 394,172 394,182'
           'L396,212 400,178C401,168 411,169 410,179L408,214 416,190C419,181 428,184 426,194L418,232'
           'C424,226 434,222 440,228C432,240 424,256 420,270L420,300Z')
    sleeve = 'M364,300L366,268C384,276 408,276 426,266L428,300Z'
    nails = ''.join(path(ellipse_d(x, y, 3.5, 4.5), '#4a2a34', transform=rotate(r, x, y))
                    for x, y, r in ((370, 192, -20), (389, 182, -5), (405, 178, 5), (421, 192, 20)))
    wounds = stroke('M380,250q8,-6 16,0M384,262l10,-4', '#5d7450', 3)
    return g(part(arm, ZOMBIE, nails + wounds, size=1.2) + part(sleeve, '#7a4a52', size=1.2),
             transform='translate(18 -158) rotate(5 400 250)')


def lettering():
    x, y, size = 400, 238, 168
    common = dict(letter_spacing=6, font_weight='normal')

    def t(fill, **kw):
        return text(x, y, TITLE, size, fill, family='Smiley Sans', **common, **kw)

    # in the picture's own coordinates: a text's box runs well above and below its glyphs
    fill = linear_at(0, 88, 0, 250, (0, '#fff6c8'), (.35, '#ffd050'), (.68, '#ff8a30'), (1, '#c83a30'))
    halo = t('#ff8a3a', stroke='#ff8a3a', stroke_width=28, stroke_linejoin='round', filter=blur(14), opacity=.7)
    outer = t(INK, stroke=INK, stroke_width=26, stroke_linejoin='round', transform=translate(0, 8))
    ink = t(INK, stroke=INK, stroke_width=22, stroke_linejoin='round')
    edge = t('#5a1a2a', stroke='#7a2a30', stroke_width=10, stroke_linejoin='round')
    # cel bevel, as on every part: a dark lower edge and a lit upper one, both cut from the glyphs themselves
    glyphs = t('#ffffff')
    face = clip(glyphs, t('#7a1a30'), t(fill, transform=translate(0, -4)),
                mask(rect(0, 0, W, H, '#ffffff') + t('#000000', transform=translate(0, 3)), t('#fff8d8')),
                rect(0, 0, W, H, '#5a1a2a', filter=grime((.03, .05), .5, '#5a1a2a', 7), opacity=.16))
    return halo + outer + ink + drips() + edge + face


def drips():
    """Blood running off the lower edges of the letters."""
    out = ''
    for x, y, length in ((228, 236, 40), (520, 238, 34), (604, 236, 48)):
        d = f'M{x - 5},{y}C{x - 5},{y + length * .6} {x - 3},{y + length} {x},{y + length}' \
            f'C{x + 3},{y + length} {x + 5},{y + length * .6} {x + 5},{y}Z'
        out += path(d, INK, stroke=INK, stroke_width=6) + path(d, BLOOD)
        out += circle(x - 1.5, y + length - 4, 1.5, '#ff9a8a')
    return out


def subtitle():
    d = rrect(290, 292, 220, 44, 10)
    return (amber_plate(d) + rivet(306, 314, 4, '#d8a050') + rivet(494, 314, 4, '#d8a050') +
            text(400, 325, 'DUSKLINE', 30, INK, letter_spacing=8, font_weight='bold'))


write(OUT, 'CUI/kit/logo', document(W, H, backdrop(), hand(), lettering(),
                                    g(subtitle(), filter=soft_shadow(0, 4, 3, INK, .6))))

"""The achievement medals and the frame a gun's achievement stands in.

Ranks are round medals on a ribbon, growing from bronze chevrons to three gold stars; boss hunts are skulls on a
red shield; skill, item and unlock medals each carry their own emblem on a badge coloured by their group, so no
two differ only in colour. Drawn at 128 px, twice the size a list row shows them at.

Run as a drawing script: python3 medals.py OUTDIR
"""

import sys

from palette import INK, GOLD, GOLD_DEEP, AMBER, BLOOD, DIAMOND, STEEL, STEEL_DARK, \
    STEEL_EDGE, light, deep
from svg import document, write, path, stroke, circle, g, linear, radial, translate
from shapes import rrect, poly, star, regular, circle_d
from part import part
from icons import ICONS
from steel import rivet

OUT = sys.argv[1] if len(sys.argv) > 1 else 'out'
S = 128
WHITE = '#fff8ec'
BRONZE, SILVER = '#d98a4a', '#c8d0dc'


def P(d, color, detail='', **kw):
    kw.setdefault('outline', 4)
    return part(d, color, detail, size=kw.pop('size', .8), light=(-.6, -.8), **kw)


def icon(name, x, y, scale):
    return g(ICONS[name](), transform=f'translate({x},{y}) scale({scale})')


# ---- frames -----------------------------------------------------------------------------------------------------

def ribbon(color):
    tails = path('M40,4H60L56,50H44Z', color) + path('M68,4H88L84,50H72Z', color)
    stripe = path('M48,4H52L50,50Z', WHITE, opacity=.6) + path('M76,4H80L78,50Z', WHITE, opacity=.6)
    return stroke('M40,4H60L56,50H44ZM68,4H88L84,50H72Z', INK, 6) + tails + stripe


def round_medal(metal, ribbon_color, emblem):
    face = circle_d(64, 78, 42)
    rim_d = circle_d(64, 78, 33)
    detail = stroke(rim_d, deep(metal, .35), 4) + path(rim_d, radial((0, light(metal, .45)), (1, metal)))
    return ribbon(ribbon_color) + P(face, metal, detail, shadow_color=deep(metal, .4)) + emblem


def badge(color, emblem, shape='shield'):
    if shape == 'shield':
        d = 'M64,6C80,16 98,18 118,18V60C118,94 92,112 64,124C36,112 10,94 10,60V18C30,18 48,16 64,6Z'
    else:
        d = regular(64, 66, 58, 6, rotation=-90)
    inner = 'M64,20C76,27 90,29 104,29V60C104,86 86,100 64,110C42,100 24,86 24,60V29C38,29 52,27 64,20Z' \
        if shape == 'shield' else regular(64, 66, 46, 6, rotation=-90)
    plate = P(d, STEEL, stroke(d, STEEL_EDGE, 4, opacity=.6), shadow_color=STEEL_DARK)
    face = path(inner, linear((0, light(color, .25)), (1, deep(color, .35)))) + \
        stroke(inner, light(color, .5), 2.5, opacity=.8)
    trim = stroke(d, AMBER, 2, opacity=.5)
    return plate + face + trim + emblem


# ---- emblems ----------------------------------------------------------------------------------------------------

def chevrons(n, color):
    out = ''
    for k in range(n):
        y = 64 + k * 14 - (n - 1) * 7
        d = poly([(40, y), (64, y + 14), (88, y), (88, y + 9), (64, y + 23), (40, y + 9)])
        out += P(d, color, size=.5, outline=5)
    return out


def stars(n, color, y=78):
    xs = {1: [64], 2: [50, 78], 3: [44, 64, 84]}[n]
    r = {1: 20, 2: 15, 3: 12}[n]
    return ''.join(P(star(x, y - (4 if n == 3 and x == 64 else 0), r, r * .45), color, size=.5, outline=5)
                   for x in xs)


def skulls(n, crown=False):
    out = ''
    places = {1: [(64, 70, .62)], 2: [(46, 72, .44), (82, 72, .44)], 3: [(64, 54, .38), (42, 84, .38),
                                                                             (86, 84, .38)]}[n]
    for x, y, s in places:
        out += icon('skull', x - 48 * s, y - 48 * s, s)
    if crown:
        c = poly([(36, 40), (44, 18), (54, 32), (64, 12), (74, 32), (84, 18), (92, 40)])
        out += P(c, GOLD, circle(64, 24, 3, BLOOD), shadow_color=GOLD_DEEP, size=.6)
    return out


def crosshair():
    ring = circle_d(64, 66, 30)
    return (icon('skull', 34, 36, .62) + stroke(ring, INK, 11) + stroke(ring, BLOOD, 5) +
            stroke('M64,22V44M64,88V110M20,66H42M86,66H108', INK, 10) +
            stroke('M64,22V44M64,88V110M20,66H42M86,66H108', BLOOD, 4))


def wall_shot():
    bricks = ''.join(P(rrect(40 + (12 if row % 2 else 0) - 14, 30 + row * 18, 28, 16, 2), '#a8604a', size=.4,
                       outline=3) for row in range(5))
    bricks += ''.join(P(rrect(54 + (12 if row % 2 else 0), 30 + row * 18, 28, 16, 2), '#b86e52', size=.4,
                        outline=3) for row in range(5))
    trail = stroke('M14,74H112', WHITE, 6, opacity=.7, stroke_dasharray='10 6')
    tip = P('M96,64H112L124,74L112,84H96Z', GOLD, shadow_color=GOLD_DEEP, size=.5)
    return bricks + trail + tip


def truck():
    body = rrect(18, 52, 62, 34, 4)
    cab = poly([(80, 86), (80, 58), (98, 58), (110, 72), (110, 86)])
    wheels = ''.join(circle(x, 90, 10, '#3d3846', stroke=INK, stroke_width=4) + circle(x, 90, 3.5, STEEL_EDGE)
                     for x in (36, 64, 96))
    crate = stroke('M30,60V80M46,60V80M62,60V80', deep('#6c9a3a', .4), 3)
    blast = P(star(44, 40, 20, 9, 9), '#ffd05a', shadow_color='#f0562a', size=.5)
    return P(body, '#6c9a3a', crate) + P(cab, '#587e30', path('M86,62H96L104,72H86Z', '#9ad8f0')) + wheels + blast


def parachute():
    canopy = 'M18,52C18,22 110,22 110,52C98,46 88,46 78,52C70,46 58,46 50,52C40,46 30,46 18,52Z'
    lines = stroke('M20,52L56,88M50,52L60,88M78,52L68,88M108,52L72,88', INK, 3)
    box = rrect(50, 84, 28, 26, 3)
    return lines + P(canopy, '#ec3a2c', stroke('M50,52C50,36 56,28 64,26M78,52C78,36 72,28 64,26', WHITE, 3,
                                                       opacity=.7)) + \
        P(box, '#c98a4a', stroke('M50,97H78M64,84V110', deep('#c98a4a', .45), 3))


def barrel_blast():
    burst_d = star(64, 64, 56, 26, 12)
    drum = rrect(44, 54, 40, 54, 6)
    hoops = stroke('M44,68H84M44,94H84', deep(BLOOD, .5), 4)
    return P(burst_d, '#ffb020', shadow_color='#f0562a', size=.6) + \
        P(drum, BLOOD, hoops + path(poly([(64, 72), (72, 86), (56, 86)]), '#ffd23a'))


def wing_star():
    wing = 'M60,70C44,70 22,60 10,40C24,44 36,44 44,40C34,50 46,56 60,56Z'
    right = 'M68,70C84,70 106,60 118,40C104,44 92,44 84,40C94,50 82,56 68,56Z'
    return P(wing, SILVER) + P(right, SILVER) + P(star(64, 64, 22, 10), GOLD, shadow_color=GOLD_DEEP, size=.6)


GUN_SHAPES = {
    # the four gun classes as side silhouettes, barrel to the right
    'pistol': 'M30,50H96V64H62L58,90H40L44,64H30Z',
    'rifle': 'M12,54H104V62H116V68H104V72H74L70,92H58L62,72H40L30,82H14L20,66H12Z',
    'sniper': 'M8,58H118V64H90V70H54L42,84H22L28,70H8ZM52,46H84V54H52Z',
    'launcher': 'M14,50H108V72H84L80,92H66L70,72H44L38,86H22L28,72H14Z',
}


def endless_gun(kind):
    gun = P(GUN_SHAPES[kind], '#5d5868', stroke('M20,60H100', STEEL_EDGE, 2, opacity=.6), size=.6)
    inf = 'M64,100C56,90 42,88 38,96C34,104 42,112 50,108C56,106 60,102 64,100C68,96 72,92 78,92' \
          'C86,90 94,98 90,106C86,114 72,112 64,100Z'
    return g(gun, transform='translate(16,-2) scale(0.75)') + stroke(inf, INK, 12) + stroke(inf, DIAMOND, 6) + \
        stroke(inf, '#d8f4ff', 2, transform=translate(-1, -2))


def wheel():
    return icon('prize_wheel', 14, 16, 1.04)


# ---- the set ----------------------------------------------------------------------------------------------------

def medals():
    red, blue, violet, amber, green = '#c8322c', '#2a7fd6', '#7a2aa0', '#d9860f', '#3f8f3a'
    ranks = {1: (BRONZE, '#3f8f3a', chevrons(1, WHITE)), 2: (BRONZE, '#3f8f3a', chevrons(2, WHITE)),
             3: (SILVER, '#2a7fd6', chevrons(3, GOLD)), 4: (SILVER, '#2a7fd6', stars(1, GOLD)),
             5: (GOLD, BLOOD, stars(2, BLOOD)), 6: (GOLD, BLOOD, stars(3, BLOOD))}
    out = {n: round_medal(*ranks[n]) for n in ranks}
    out[7] = badge(red, skulls(1))
    out[8] = badge(red, skulls(2))
    out[9] = badge(red, skulls(3))
    out[10] = badge(deep(red, .2), skulls(1, crown=True))
    out[11] = badge(amber, icon('boost_double_gold', 18, 22, .96), 'hex')
    out[12] = badge(violet, icon('boost_double_exp', 18, 22, .96), 'hex')
    out[13] = badge(red, icon('boost_double_damage', 18, 22, .96), 'hex')
    out[15] = badge(blue, icon('boost_double_rate', 18, 20, .96), 'hex')
    out[16] = round_medal(GOLD, violet, wing_star())
    out[17] = badge(blue, crosshair())
    out[18] = badge(blue, icon('shield', 22, 24, .88))
    out[19] = badge(blue, wall_shot())
    out[20] = badge(green, truck())
    out[21] = badge(green, parachute())
    out[22] = badge(blue, barrel_blast())
    out[23] = badge(amber, icon('tank', 16, 20, 1.0), 'hex')
    out[24] = badge(violet, endless_gun('launcher'), 'hex')
    out[25] = badge(violet, endless_gun('pistol'), 'hex')
    out[26] = badge(violet, endless_gun('sniper'), 'hex')
    out[27] = badge(violet, endless_gun('rifle'), 'hex')
    out[28] = badge(amber, wheel(), 'hex')
    return out


def gun_frame():
    """The plate a gun's achievement shows its gun on."""
    d = rrect(6, 6, 148, 108, 18)
    inner = rrect(16, 16, 128, 88, 12)
    out = stroke(d, INK, 8) + path(d, linear((0, STEEL_EDGE), (1, STEEL))) + \
        path(inner, radial((0, '#5a4e66'), (1, STEEL_DARK))) + stroke(inner, AMBER, 2, opacity=.6)
    out += ''.join(rivet(x, y, 4) for x, y in ((14, 14), (146, 14), (14, 106), (146, 106)))
    return document(160, 120, out)


for n, body in medals().items():
    write(OUT, f'CUI/NewUI/Achievement/Achi_{n}', document(S, S, body))
write(OUT, 'CUI/NewUI/Achievement/dikuang', gun_frame())

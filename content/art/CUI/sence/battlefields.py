"""The four battlefields: front, middle and back pictures of each place, in the battle layers' 2048 x 1024 frame.

The near layer (front picture) carries the ground the monsters walk on, so nothing tall stands on their paths;
the middle layer moves a little slower behind it and carries the far skyline and the sun; the two back pictures
are sky only, mirrored about the middle row, because two of the places show them upside down.

Run as a drawing script: python3 battlefields.py OUTDIR
"""

import random
import sys

from palette import INK, WARM, HORIZON, mix, shade, light, deep
from svg import document, write, g, rect, path, stroke, ellipse, linear, text, translate
from shapes import poly
from scatter import rubble, cracks, rock
from part import contact_shadow, light_pool
from filters import blur
import scenery as sc
from scenery import Persp
import props

W, H = 2048, 1024
HORIZON_Y = 500


def back_skies(out):
    write(out, 'CUI/sence/map1-map4.jpg', document(W, H, sc.sky(seed=4)))
    write(out, 'CUI/sence/map2-map3.jpg', document(W, H, sc.sky(seed=11)))


# ---- the street between tall buildings ---------------------------------------------------------------------------

def street_middle(rng):
    """Beyond the street's far end: rows of skyline fading into the dusk, the sun low between them."""
    out = [sc.sun(1024, 452, 60)]
    out.append(sc.smoke_column(1180, 470, rng, 380))
    for t, (lo, hi), wd in ((.16, (80, 240), 70), (.38, (120, 320), 100), (.62, (150, 380), 140)):
        out.append(sc.skyline_row(rng, 520, t, lo, hi, wd, centre=1024, dip=520))
        out.append(sc.fog_band(330, 520, .7))
    out.append(sc.haze(505, 60, .7))
    out.append(rect(-20, 515, W + 40, H - 515, mix('#574553', HORIZON, .35)))
    return ''.join(out)


def street_front(rng):
    p = Persp(1024, HORIZON_Y, ground=600)
    out = [sc.ground(HORIZON_Y - 4, H + 20, '#241f30', '#7d5c5c', seed=3)]
    # pavements either side, a little lighter than the road, with joints
    for side in (-1, 1):
        pave = poly([p.pt(side * 2300, 0, 1), p.pt(side * 4200, 0, 1), p.pt(side * 4200, 0, 40),
                     p.pt(side * 2300, 0, 40)])
        out.append(path(pave, '#5c4a58', opacity=.75))
        for z in (1.3, 1.7, 2.2, 2.8, 3.6, 4.6, 6, 8, 11):
            a, b = p.pt(side * 2300, 0, z), p.pt(side * 2800, 0, z)
            out.append(stroke(f'M{a[0]:.0f},{a[1]:.0f}L{b[0]:.0f},{b[1]:.0f}', INK, max(1, 3 / z), opacity=.5))
        out.append(sc.kerb(p, side * 2300, 1, 40, facing=side * -1 if side > 0 else 1))
    out.append(sc.street_lines(p, [0], z0=1.1, dash=.28, width=26, opacity=.5))
    out.append(sc.street_lines(p, [-1900, 1900], z0=1.0, width=14, opacity=.35))
    out.append(cracks(rng, (300, 620, 1450, 380), 26))
    # patches of tar, pot holes
    for _ in range(6):
        z = rng.uniform(1.4, 6)
        x = rng.uniform(-1600, 1600)
        c = p.pt(x, 0, z)
        out.append(ellipse(c[0], c[1], 180 / z, 40 / z, '#1a1522', opacity=.32))
    # blocks, far to near
    blocks = [(-1, 2800, 10.5, 22, 2600, '#5a5470', 9), (1, 2700, 10.0, 22, 2900, '#6a5560', 10),
              (-1, 2800, 5.0, 9.4, 3000, '#744a52', 7), (1, 2700, 5.4, 9.2, 2400, '#4a4d68', 6),
              (-1, 2800, 1.2, 4.4, 3600, '#56506b', 6), (1, 2700, 1.0, 4.8, 3900, '#6a5a64', 7)]
    signs = ['平安药房', '便利店', '面馆', '旅社', '五金', '粮油']
    for i, (side, x, z0, z1, h, color, floors) in enumerate(blocks):
        xs = side * x
        out.append(sc.end_face(p, xs, side * (x + 2400), z0, h, color, rng, floors=floors, sign=signs[i],
                               sign_color=['#8e3438', '#2f6666', '#9a5a2c', '#7c3046', '#3d5a8a', '#5a7a32'][i]))
        out.append(sc.side_wall(p, rng, xs, z0, z1, h, color, floors, sign=signs[i]))
    # street lamps along both kerbs, lit; wires between them
    tops = []
    for z, side in ((7.5, -1), (6.2, 1), (4.0, -1), (3.1, 1), (2.0, -1), (1.6, 1)):
        a = p.pt(side * 2380, 0, z)
        hgt = 900 / z
        out.append(sc.lamp_post(a[0], a[1], hgt, 1.6 / z * 1.6, arm=-side))
        tops.append((a[0], a[1] - hgt))
    left = [t for t, (_, s) in zip(tops, ((7.5, -1), (6.2, 1), (4.0, -1), (3.1, 1), (2.0, -1), (1.6, 1))) if s < 0]
    right = [t for t, (_, s) in zip(tops, ((7.5, -1), (6.2, 1), (4.0, -1), (3.1, 1), (2.0, -1), (1.6, 1))) if s > 0]
    for a, b in zip(left, right):
        out.append(sc.wires([a, b], sag=30))
    out.append(sc.wires([(0, 180), (700, 300), (1400, 260), (2048, 120)], sag=60, width=3))
    # rubble along the kerbs and at the foot of the walls
    for z, side, w in ((2.4, -1, 160), (5.5, -1, 80), (3.5, 1, 120), (8, 1, 60), (1.5, 1, 220)):
        c = p.pt(side * 2550, 0, z)
        out.append(contact_shadow(c[0], c[1] + 6, w * 1.4, w * .2, .7))
        out.append(rubble(rng, c[0], c[1], w, count=int(w / 3), sizes=(w / 16, w / 6)))
    # hand-drawn props: a burnt-out bus far up the street, a car on the pavement, a fire barrel
    c = p.pt(-2550, 0, 11)
    out.append(props.bus(c[0], c[1], 1.6 / 11, rng, flip=-1))
    c = p.pt(-1950, 0, 2.6)
    out.append(props.car(c[0], c[1], .8, rng, body='#4f8582'))
    c = p.pt(2150, 0, 5.2)
    out.append(props.car(c[0], c[1], .4, rng, body='#8e4a3a', flip=-1))
    c = p.pt(2500, 0, 2.6)
    out.append(sc.fire_barrel(c[0], c[1], .9, seed=8))
    out.append(sc.embers(rng, c[0], c[1] - 160, 80, 120, 16))
    c = p.pt(-2450, 0, 4.2)
    out.append(props.barricade(c[0], c[1], .55, rng))
    # warm light pooling down the middle of the street from the sunset
    out.append(light_pool(1024, 560, 520, 90, '#ff9a3a', .45))
    out.append(light_pool(1024, 515, 300, 26, '#ffe9b0', .55))
    out.append(sc.foreground_shade(760, H, opacity=.6))
    out.append(g(props.weeds(rng, 40, H, 300) + props.weeds(rng, 2010, H, 300), filter=blur(3)))
    return ''.join(out)


# ---- the town square ---------------------------------------------------------------------------------------------
# Its front picture is shown from (168, 286) of the layer and its middle picture from row 417: both are drawn
# here in layer coordinates and shifted into their pictures.

SQUARE_FRONT = (168, 286)
SQUARE_MIDDLE = (0, 417)


def square_middle(rng):
    out = [sc.sun(1040, 470, 46)]
    for t, (lo, hi), wd in ((.12, (20, 60), 46), (.3, (30, 74), 64)):
        out.append(sc.skyline_row(rng, 500, t, lo, hi, wd, centre=1040, dip=700, tilt=1.5))
        out.append(sc.fog_band(430, 500, .6))
    out.append(sc.haze(496, 40, .7))
    out.append(rect(-20, 498, W + 40, H - 498, linear((0, mix('#8a6a62', HORIZON, .4)), (.3, '#5a4650'),
                                                      (1, '#2a2232'))))
    # the strip left of the front picture: a low shop front and rubble
    out.append(sc.ground(498, H, '#2c2432', '#8a6a62', seed=7, width=240))
    out.append(rubble(rng, 100, 640, 110, count=30, sizes=(8, 20)))
    return g(''.join(out), transform=translate(-SQUARE_MIDDLE[0], -SQUARE_MIDDLE[1]))


def stall(x, y, s, rng, cloth):
    """A market stall with a striped awning, standing on (x, y)."""
    k = dict(stroke=INK, stroke_width=3, stroke_linejoin='round')
    aw = 'M-120,-150L-140,-110H140L120,-150Z'
    stripes = ''.join(path(f'M{-140 + i * 40},-110L{-120 + i * 34},-150h17L{-120 + i * 40},-110Z', '#f0e2c0')
                      for i in range(7))
    art = (contact_shadow(0, 4, 170, 22) + stroke('M-112,-110V0M112,-110V0', INK, 7) +
           stroke('M-112,-110V0M112,-110V0', '#5a4a50', 4) +
           path('M-125,-60H125V-40H-125Z', '#7a5038', **k) +
           ''.join(ellipse(-90 + i * 30, -66, 13, 9, rng.choice(('#e07a30', '#c8322c', '#a8c040', '#e0b030')),
                           **k) for i in range(7)) +
           path('M-118,-40H118V-6H-118Z', shade('#7a5038', .3), **k) +
           path(aw, cloth, **k) + g(stripes, opacity=.8) + stroke(aw, INK, 3) +
           path('M-140,-110H140l-6,16h-268Z', shade(cloth, .3), **k))
    return g(art, transform=f'translate({x:.0f} {y:.0f}) scale({s:.2f})', filter=sc.grime(amount=.35))


def square_front(rng):
    p = Persp(1040, 492, ground=560)
    out = []
    # paving: stone flags in perspective over lit grain, lighter towards the far side
    out.append(sc.ground(488, H + 20, '#2c2432', '#8a6a62', seed=7, relief=1.4))
    flags = []
    for i in range(-30, 31):
        a, b = p.pt(i * 320, 0, 1), p.pt(i * 320, 0, 60)
        flags.append(f'M{a[0]:.0f},{a[1]:.0f}L{b[0]:.0f},{b[1]:.0f}')
    z = 1.0
    while z < 40:
        a, b = p.pt(-12000, 0, z), p.pt(12000, 0, z)
        flags.append(f'M{a[0]:.0f},{a[1]:.0f}L{b[0]:.0f},{b[1]:.0f}')
        z *= 1.16
    out.append(stroke(''.join(flags), INK, 2, opacity=.32))
    # a ring of darker stone round the fountain's place
    c = p.pt(200, 0, 2.6)
    out.append(ellipse(c[0] + 80, c[1] - 30, 420, 80, '#3a2e3c', opacity=.25))
    for z, x, r in ((2.0, -2200, 300), (1.5, 2100, 320)):
        a = p.pt(x, 0, z)
        out.append(props.puddle(a[0], a[1], r / z * 1.6, r / z / 3.5))
    out.append(cracks(rng, (250, 560, 1600, 440), 24))
    # the avenue leaving the far side of the square, low blocks either side
    for side, x, z0, z1, h, color, fl in ((-1, 2300, 8, 22, 1300, '#6a5560', 4), (1, 2300, 8, 22, 1200, '#5a5470', 4)):
        out.append(sc.side_wall(p, rng, side * x, z0, z1, h, color, fl, shop=True, holes=0, fog_far=10))
    # the two rows of shops that close the square, facing us
    fronts = [(-4600, -2300, 7.6, 1800, '#744a52', '平安药房', '#8e3438'),
              (-7000, -4600, 7.6, 1500, '#56506b', '便利店', '#2f6666'),
              (2300, 4700, 7.6, 1700, '#6a5560', '面馆', '#9a5a2c'),
              (4700, 7400, 7.6, 1950, '#4a4d68', '旅社', '#7c3046')]
    for x0, x1, z, h, color, sign, sc_ in fronts:
        out.append(sc.end_face(p, x0, x1, z, h, color, rng, floors=3, sign=sign, sign_color=sc_, lit=.2, fog=30))
    for x0, x1, z, h, *_ in fronts:
        a, b = p.pt(x0, 0, z), p.pt(x1, 0, z)
        out.append(rubble(rng, (a[0] + b[0]) / 2 + rng.uniform(-60, 60), a[1] + 6, 60, count=20, sizes=(5, 12)))
    # festival lanterns' wire across the square (the lanterns themselves hang from it)
    out.append(sc.wires([(300, 330), (1082, 396), (1900, 320)], sag=30, width=3))
    out.append(sc.wires([(240, 360), (465, 440)], sag=10, width=3))
    # lamps round the square, kept low enough for the picture
    for z, x in ((5.4, -3000), (5.4, 3000), (3.2, -3600), (3.2, 3700)):
        a = p.pt(x, 0, z)
        out.append(sc.lamp_post(a[0], a[1], 1100 / z, 1.8 / z * 1.5, arm=1 if x < 0 else -1))
    # market stalls and clutter along the edges of the square
    for z, x, cloth in ((4.3, -3100, '#c8322c'), (4.1, 3200, '#2f8a7a'), (2.4, -3050, '#e0b030')):
        a = p.pt(x, 0, z)
        out.append(stall(a[0], a[1], 2.2 / z, rng, cloth))
    for z, x in ((3.4, -2600), (3.1, 2800), (5.8, 2250), (5.9, -2250)):
        a = p.pt(x, 0, z)
        out.append(props.dead_tree(a[0], a[1], 2.4 / z, rng))
    for z, x in ((2.0, -2500), (4.8, 3500)):
        a = p.pt(x, 0, z)
        out.append(props.bench(a[0], a[1], 1.8 / z))
    a = p.pt(3400, 0, 2.3)
    out.append(props.car(a[0], a[1], .75, rng, body='#b8802e', flip=-1))
    a = p.pt(-2700, 0, 6.2)
    out.append(props.crate(a[0], a[1], .5) + props.crate(a[0] + 40, a[1] + 2, .45, '#7a4a30'))
    a = p.pt(2700, 0, 6.4)
    out.append(sc.fire_barrel(a[0], a[1], .5, seed=3))
    out.append(sc.embers(rng, a[0], a[1] - 90, 50, 70, 12))
    for z, x, w in ((3.0, -3900, 120), (1.8, 3800, 160), (6.8, 1500, 40), (6.5, -1900, 50)):
        a = p.pt(x, 0, z)
        out.append(contact_shadow(a[0], a[1] + 4, w * 1.3, w * .2, .6))
        out.append(rubble(rng, a[0], a[1], w, count=int(w / 3), sizes=(w / 16, w / 6)))
    out.append(light_pool(1040, 540, 560, 90, '#ff9a3a', .4))
    out.append(light_pool(1040, 500, 340, 24, '#ffe9b0', .5))
    # litter and stones scattered over the near flags
    for _ in range(70):
        z = rng.uniform(1.1, 6)
        a = p.pt(rng.uniform(-4200, 4200), 0, z)
        out.append(rock(rng, a[0], a[1], rng.uniform(10, 26) / z))
    for _ in range(14):
        z = rng.uniform(1.2, 4)
        a = p.pt(rng.uniform(-4000, 4000), 0, z)
        out.append(path(poly([(a[0], a[1]), (a[0] + 34 / z, a[1] - 6 / z), (a[0] + 40 / z, a[1] + 10 / z),
                              (a[0] + 6 / z, a[1] + 14 / z)]), '#d8ccb0', opacity=.55))
    a = p.pt(-1500, 0, 1.35)
    out.append(props.tyre(a[0], a[1], 1.3))
    out.append(sc.foreground_shade(780, H, opacity=.55))
    out.append(g(props.weeds(rng, 2000, H, 260), filter=blur(3)))
    # the front picture starts 168 px in: fade its left edge into the middle picture's ground
    body = ''.join(out)
    fade = rect(SQUARE_FRONT[0], 0, W, H, linear((0, '#fff', 0), (.04, '#fff', 1), (1, '#fff', 1), x2=1, y2=0))
    from svg import mask
    return g(mask(fade, body), transform=translate(-SQUARE_FRONT[0], -SQUARE_FRONT[1]))


def main(outdir):
    back_skies(outdir)
    rng = random.Random(31)
    write(outdir, 'CUI/sence/map3_2.png', document(W, H, street_middle(rng)))
    write(outdir, 'CUI/sence/map3.png', document(W, H, street_front(random.Random(32))))
    write(outdir, 'CUI/sence/map1_2.png', document(W, H, square_middle(random.Random(11))))
    write(outdir, 'CUI/sence/map1.png', document(W, H, square_front(random.Random(12))))


if __name__ == '__main__':
    main(sys.argv[1])

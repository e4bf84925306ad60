"""The four battlefields: front, middle and back pictures of each place, in the battle layers' 2048 x 1024 frame.

The near layer (front picture) carries the ground the monsters walk on, so nothing tall stands on their paths;
the middle layer moves a little slower behind it and carries the far skyline and the sun; the two back pictures
are sky only, mirrored about the middle row, because two of the places show them upside down.

Run as a drawing script: python3 battlefields.py OUTDIR
"""

import math
import random
import sys

from palette import INK, WARM, HORIZON, mix, shade, light, deep
from svg import document, write, g, rect, path, stroke, ellipse, circle, linear, text, translate
from shapes import poly
from scatter import rubble, cracks, rock
from part import contact_shadow, light_pool
from filters import blur, speckle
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
    # far to near: the farthest row stands tallest and palest, each nearer one lower, darker and more lit, so
    # every row shows above the next and the distance reads
    for t, (lo, hi), wd, lit, fog in ((.7, (150, 380), 140, .02, .55), (.45, (120, 320), 100, .05, .45),
                                      (.22, (80, 240), 70, .09, .3)):
        out.append(sc.skyline_row(rng, 520, t, lo, hi, wd, centre=1024, dip=520, lit=lit))
        out.append(sc.fog_band(330, 520, fog))
    out.append(sc.haze(505, 60, .7))
    out.append(rect(-20, 515, W + 40, H - 515, mix('#574553', HORIZON, .35)))
    return ''.join(out)


def street_front(rng):
    p = Persp(1024, HORIZON_Y, ground=600)
    out = [sc.ground(HORIZON_Y - 4, H + 20, '#1e1a28', '#5e4652', seed=3)]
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
    blocks = [(-1, 2800, 10.5, 22, 5850, '#6a5a7a', 4), (1, 2700, 10.0, 22, 7150, '#7a5a62', 5),
              (-1, 2800, 5.0, 9.4, 8450, '#8a5a5c', 6), (1, 2700, 5.4, 9.2, 5200, '#566078', 3),
              (-1, 2800, 1.2, 4.4, 7800, '#7a5a6e', 5), (1, 2700, 1.0, 4.8, 9100, '#5e6a78', 6)]
    signs = ['平安药房', '便利店', '面馆', '旅社', '五金', '粮油']
    for i, (side, x, z0, z1, h, color, floors) in enumerate(blocks):
        xs = side * x
        out.append(sc.end_face(p, xs, side * (x + 2400), z0, h, color, rng, floors=floors, sign=signs[i],
                               sign_color=['#8e3438', '#2f6666', '#9a5a2c', '#7c3046', '#3d5a8a', '#5a7a32'][i]))
        out.append(sc.side_wall(p, rng, xs, z0, z1, h, color, floors, sign=signs[i], fog_far=24,
                                bricks=int(10 / z0) + 2, pipes=2, units=int(8 / z0) + 1, holes=2 if z0 < 2 else 1))
    # street lamps along both kerbs, lit; wires between them
    tops = []
    for z, side in ((7.5, -1), (6.2, 1), (4.0, -1), (3.1, 1), (2.0, -1), (1.6, 1)):
        a = p.pt(side * 2380, 0, z)
        hgt = 2520 / z
        out.append(sc.lamp_post(a[0], a[1], hgt, 9 / z, arm=-side))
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
    c = p.pt(2450, 0, 3)
    out.append(props.car(c[0], c[1], 4.4 / 3, rng, body='#4f8582', flip=-1))
    c = p.pt(2550, 0, 2.1)
    out.append(sc.fire_barrel(c[0], c[1], 4.4 / 2.1, seed=8))
    out.append(sc.embers(rng, c[0], c[1] - 330, 140, 180, 18))
    c = p.pt(-2450, 0, 3)
    out.append(props.barricade(c[0], c[1], 3.2 / 3, rng))
    for z, x in ((5, 2380), (7, -2400)):
        c = p.pt(x, 0, z)
        out.append(props.hydrant(c[0], c[1], 2.8 / z))
    c = p.pt(-2600, 0, 5.6)
    out.append(props.phone_booth(c[0], c[1], 4.4 / 5.6, rng))
    out.append(balcony(p, -2800, -2500, 10.0, 10.8, 1180))
    for z, x, r in ((1.9, -900, 300), (3.4, 1100, 260), (6.5, -300, 240)):
        a = p.pt(x, 0, z)
        out.append(sc.sky_puddle(a[0], a[1], r / z * 1.5, r / z / 3.2, seed=int(a[0])))
    out.append(litter(p, rng, 160, 2200, 1.15, 12))
    # warm light pooling down the middle of the street from the sunset
    out.append(light_pool(1024, 560, 520, 90, '#ff9a3a', .45))
    out.append(light_pool(1024, 515, 300, 26, '#ffe9b0', .55))
    out.append(sc.foreground_shade(760, H, opacity=.6))
    out.append(g(props.weeds(rng, 40, H, 300) + props.weeds(rng, 2010, H, 300), filter=blur(3)))
    return ''.join(out)


def litter(p, rng, count, half, z0, z1, stones=('#5d4f60', '#6e4a4c', '#4b4458')):
    """Loose stones, scraps of paper and dark stains over the ground where the monsters walk, each sized by its
    depth, drawn far to near."""
    items = sorted((rng.uniform(z0, z1), rng.uniform(-half, half), rng.random()) for _ in range(count))
    out = []
    for z, x, kind in reversed(items):
        a = p.pt(x, 0, z)
        if kind < .55:
            out.append(rock(rng, a[0], a[1], rng.uniform(10, 24) / z, colors=stones, outline=max(.6, 2 / z)))
        elif kind < .8:
            w = rng.uniform(26, 46) / z
            out.append(path(poly([(a[0], a[1]), (a[0] + w, a[1] - w * .2), (a[0] + w * 1.1, a[1] + w * .3),
                                  (a[0] + w * .1, a[1] + w * .45)]), '#d8ccb0', fill_opacity=.5))
        else:
            out.append(ellipse(a[0], a[1], rng.uniform(80, 200) / z, rng.uniform(16, 36) / z, '#120e18',
                               fill_opacity=.28))
    return ''.join(out)


def balcony(p, x0, x1, z0, z1, y):
    """A concrete balcony on a wall along the street at x0, its slab top at height y reaching out to x1, with
    a rail along its edge (a fire burns on the one up the street)."""
    c = '#6a5a66'
    top = poly([p.pt(x0, y, z0), p.pt(x1, y, z0), p.pt(x1, y, z1), p.pt(x0, y, z1)])
    face = poly([p.pt(x1, y, z0), p.pt(x1, y - 110, z0), p.pt(x1, y - 110, z1), p.pt(x1, y, z1)])
    under = poly([p.pt(x0, y - 110, z0), p.pt(x1, y - 110, z0), p.pt(x1, y - 110, z1), p.pt(x0, y - 110, z1)])
    rail = ''.join(stroke(f'M{p.pt(x1, y, z)[0]:.1f},{p.pt(x1, y, z)[1]:.1f}V{p.pt(x1, y + 110, z)[1]:.1f}', INK, 1.5)
                   for z in (z0, (z0 + z1) / 2, z1))
    a, b = p.pt(x1, y + 110, z0), p.pt(x1, y + 110, z1)
    return (path(under, deep(c, .4)) + path(top, light(c, .2)) + path(face, light(c, .25), stroke=INK, stroke_width=1.5) + rail +
            stroke(f'M{a[0]:.1f},{a[1]:.1f}L{b[0]:.1f},{b[1]:.1f}', INK, 2) +
            light_pool(p.pt(x1, y, (z0 + z1) / 2)[0], p.pt(x1, y, (z0 + z1) / 2)[1] - 10, 70, 40, '#ff9a3a', .5))


# ---- the town square ---------------------------------------------------------------------------------------------
# Its front picture is shown from (168, 286) of the layer and its middle picture from row 417: both are drawn
# here in layer coordinates and shifted into their pictures.

SQUARE_FRONT = (168, 286)
SQUARE_MIDDLE = (0, 417)


def square_middle(rng):
    out = [sc.sun(1040, 470, 46)]
    for t, (lo, hi), wd, lit in ((.4, (30, 74), 64, .02), (.14, (20, 60), 46, .08)):
        out.append(sc.skyline_row(rng, 500, t, lo, hi, wd, centre=1040, dip=700, tilt=1.5, lit=lit))
        out.append(sc.fog_band(430, 500, .6))
    out.append(sc.haze(496, 40, .7))
    out.append(rect(-20, 498, W + 40, H - 498, linear((0, mix('#8a6a62', HORIZON, .4)), (.3, '#5a4650'),
                                                      (1, '#2a2232'))))
    # the strip left of the front picture: a low shop front and rubble
    out.append(sc.ground(498, H, '#2c2432', '#8a6a62', seed=7, width=240))
    out.append(rubble(rng, 100, 640, 110, count=30, sizes=(8, 20)))
    return g(''.join(out), transform=translate(-SQUARE_MIDDLE[0], -SQUARE_MIDDLE[1]))


def ground_circle(p, cx, cz, r, n=48):
    """A circle of world radius r lying on the ground about (cx, cz), as picture points (depth runs in
    units of a thousand across)."""
    return [p.pt(cx + math.cos(a) * r, 0, cz + math.sin(a) * r / 1000) for a in (i * 2 * math.pi / n for i in range(n))]


def fallen_sign(p, x, z0, z1, w, color, label):
    """A shop sign blown down, lying face up on the ground from depth z0 to z1, its lettering foreshortened."""
    board = poly([p.pt(x, 0, z0), p.pt(x + w, 0, z0), p.pt(x + w, 0, z1), p.pt(x, 0, z1)])
    a, b, c = p.pt(x, 0, z1), p.pt(x + w, 0, z1), p.pt(x, 0, z0)
    tw, th = 100.0 * len(label), 100.0
    m = (f'matrix({(b[0] - a[0]) / tw:.4f} {(b[1] - a[1]) / tw:.4f} {(c[0] - a[0]) / th:.4f} {(c[1] - a[1]) / th:.4f} '
         f'{a[0]:.1f} {a[1]:.1f})')
    return (contact_shadow((a[0] + b[0]) / 2, (a[1] + c[1]) / 2 + 10, (b[0] - a[0]) * .6, 30, .6) +
            path(board, color, stroke=INK, stroke_width=4) +
            g(text(tw / 2, th * .8, label, 78, '#ecd2a4', letter_spacing=8, stroke=INK, stroke_width=6,
                   paint_order='stroke'), transform=m, opacity=.85))


def plaza_rose(p, cx, cz, r):
    """The paved rose in the middle of the square: rings of paler stone and spokes, worn and cracked."""
    out = []
    for k, (rr, c, o) in enumerate(((1, '#7a6068', .35), (.78, '#3a2e3c', .3), (.55, '#8a7078', .35),
                                   (.2, '#3a2e3c', .35))):
        out.append(path(poly(ground_circle(p, cx, cz, r * rr)), c, opacity=o))
    spokes = ''
    for i in range(16):
        a = i * math.pi / 8
        q0, q1 = (p.pt(cx + math.cos(a) * r * t, 0, cz + math.sin(a) * r * t / 1000) for t in (.2, .78))
        spokes += f'M{q0[0]:.0f},{q0[1]:.0f}L{q1[0]:.0f},{q1[1]:.0f}'
    out.append(stroke(spokes, INK, 2, opacity=.3))
    for rr in (1, .78, .55):
        out.append(stroke(poly(ground_circle(p, cx, cz, r * rr)), '#c8a08a', 2.5, opacity=.35))
    return ''.join(out)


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
    out.append(ellipse(1122, 566, 150, 16, '#3a2e3c', opacity=.3))
    out.append(plaza_rose(p, 0, 3.1, 1500))
    for z, x, r in ((2.0, -2200, 300), (1.5, 2100, 320)):
        a = p.pt(x, 0, z)
        out.append(sc.sky_puddle(a[0], a[1], r / z * 1.6, r / z / 3.5, seed=int(a[0])))
    out.append(cracks(rng, (250, 560, 1600, 440), 24))
    # the avenue leaving the far side of the square, low blocks either side
    for side, x, z0, z1, h, color, fl in ((-1, 2300, 8, 22, 2100, '#8a5a62', 3), (1, 2300, 8, 22, 1950, '#66607e', 3)):
        out.append(sc.side_wall(p, rng, side * x, z0, z1, h, color, fl, shop=True, holes=0, fog_far=40, lit=.3,
                                bricks=4, pipes=1, units=2))
    # the two rows of shops that close the square, facing us
    fronts = [(-4600, -2300, 7.6, 1800, '#744a52', '平安药房', '#8e3438'),
              (-7000, -4600, 7.6, 1500, '#56506b', '便利店', '#2f6666'),
              (2300, 4700, 7.6, 1700, '#6a5560', '面馆', '#9a5a2c'),
              (4700, 7400, 7.6, 1950, '#4a4d68', '旅社', '#7c3046')]
    for x0, x1, z, h, color, sign, sc_ in fronts:
        out.append(sc.end_face(p, x0, x1, z, h, color, rng, floors=1, sign=sign, sign_color=sc_, lit=.2, fog=30))
    for x0, x1, z, h, *_ in fronts:
        a, b = p.pt(x0, 0, z), p.pt(x1, 0, z)
        out.append(rubble(rng, (a[0] + b[0]) / 2 + rng.uniform(-60, 60), a[1] + 6, 60, count=20, sizes=(5, 12)))
    # festival lanterns' wire across the square (the lanterns themselves hang from it)
    out.append(sc.wires([(300, 240), (1082, 284), (1900, 230)], sag=30, width=3))
    out.append(sc.wires([(200, 260), (465, 327)], sag=10, width=3))
    # lamps round the square, kept low enough for the picture
    for z, x in ((9, -2700), (9, 2700), (12, -2600), (12, 2600)):
        a = p.pt(x, 0, z)
        out.append(sc.lamp_post(a[0], a[1], 2280 / z, 8 / z, arm=1 if x < 0 else -1))
    # market stalls and clutter along the edges of the square
    for z, x, cloth in ((5.3, -3100, '#c8322c'), (5.1, 3300, '#2f8a7a'), (3.4, -3300, '#e0b030')):
        a = p.pt(x, 0, z)
        out.append(stall(a[0], a[1], 6.3 / z, rng, cloth))
    for z, x in ((6.6, -3600), (6.2, 3900), (7.4, 2400), (7.4, -2450)):
        a = p.pt(x, 0, z)
        out.append(props.dead_tree(a[0], a[1], 4.6 / z, rng))
    for z, x in ((2.6, -2500), (4.8, 3500)):
        a = p.pt(x, 0, z)
        out.append(props.bench(a[0], a[1], 3.5 / z))
    a = p.pt(3100, 0, 2.7)
    out.append(props.car(a[0], a[1], 4.0 / 2.7, rng, body='#b8802e', flip=-1))
    a = p.pt(-2700, 0, 6.2)
    out.append(props.crate(a[0], a[1], 3 / 6.2) + props.crate(a[0] + 70, a[1] + 2, 2.7 / 6.2, '#7a4a30'))
    a = p.pt(2700, 0, 6.4)
    out.append(sc.fire_barrel(a[0], a[1], 4 / 6.4, seed=3))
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
    out.append(litter(p, rng, 140, 2600, 1.15, 9, stones=('#6a5a60', '#7a5a54', '#5a4e5c')))
    for z, x in ((4.4, -2700), (4.2, 2900), (2.9, -2600)):
        for _ in range(7):
            a = p.pt(x + rng.uniform(-500, 500), 0, z * rng.uniform(.92, 1.08))
            r = 42 / z
            out.append(ellipse(a[0], a[1] - r * .6, r, r * .8, rng.choice(('#e07a30', '#c8322c', '#a8c040', '#e0b030')),
                               stroke=INK, stroke_width=max(1, 4 / z)) +
                       ellipse(a[0] - r * .3, a[1] - r, r * .35, r * .2, '#fff0c8', opacity=.5))
    # a storm drain and weeds in the cracks of the near flags
    a = p.pt(600, 0, 1.6)
    out.append(path(poly([p.pt(300, 0, 1.5), p.pt(900, 0, 1.5), p.pt(900, 0, 1.7), p.pt(300, 0, 1.7)]), '#1a1522',
                    stroke='#5c4a58', stroke_width=4) +
               stroke(''.join(f'M{p.pt(x, 0, 1.5)[0]:.0f},{p.pt(x, 0, 1.5)[1]:.0f}L{p.pt(x, 0, 1.7)[0]:.0f},'
                              f'{p.pt(x, 0, 1.7)[1]:.0f}' for x in range(350, 900, 60)), '#3a3040', 6))
    for _ in range(26):
        z = rng.uniform(1.1, 3.5)
        a = p.pt(rng.uniform(-3800, 3800), 0, z)
        h = 70 / z
        out.append(stroke(f'M{a[0] - h * .4:.0f},{a[1]:.0f}l{h * .2:.0f},{-h:.0f}M{a[0]:.0f},{a[1]:.0f}v{-h * 1.2:.0f}'
                          f'M{a[0] + h * .4:.0f},{a[1]:.0f}l{-h * .1:.0f},{-h * .9:.0f}', '#3a4a30', max(2, 9 / z)))
    # bollards mark out the square and run down the avenue
    for side in (-1, 1):
        z = 2.4
        while z < 26:
            a = p.pt(side * 2250, 0, z)
            out.append(props.bollard(a[0], a[1], 2.6 / z))
            z *= 1.22
    for z, x in ((9.5, -2000), (11, 1900)):
        a = p.pt(x, 0, z)
        out.append(contact_shadow(a[0], a[1] + 3, 900 / z, 100 / z, .6))
        out.append(rubble(rng, a[0], a[1], 700 / z, count=24, sizes=(40 / z, 120 / z)))
    a = p.pt(-4200, 0, 4.2)
    out.append(props.car(a[0], a[1], 4.0 / 4.2, rng, body='#4a4d68'))
    # near the player only flat things: a fallen sign face up, paper lanterns blown down, a burst sandbag
    out.append(fallen_sign(p, -900, 1.25, 1.45, 900, '#2f6666', '粮油'))
    for x, z in ((600, 1.3), (1300, 1.6), (-1900, 1.5), (250, 1.9), (-400, 2.3)):
        a = p.pt(x, 0, z)
        r = 60 / z
        out.append(contact_shadow(a[0], a[1] + r * .3, r * 1.3, r * .35, .6) +
                   ellipse(a[0], a[1], r, r * .55, '#c8322c', stroke=INK, stroke_width=max(1.5, 5 / z)) +
                   stroke(f'M{a[0] - r * .6:.0f},{a[1]:.0f}h{r * 1.2:.0f}', '#8a1a20', max(1, 3 / z)) +
                   rect(a[0] + r * .9, a[1] - r * .2, r * .35, r * .4, '#e0b030', stroke=INK, stroke_width=1.5))
    a = p.pt(1900, 0, 1.3)
    out.append(props.sandbags(a[0], a[1], .5, rng, rows=1, width=2))
    out.append(sc.foreground_shade(780, H, opacity=.55))
    out.append(g(props.weeds(rng, 2000, H, 260), filter=blur(3)))
    # the front picture starts 168 px in: fade its left edge into the middle picture's ground
    body = ''.join(out)
    fade = rect(SQUARE_FRONT[0], 0, W, H, linear((0, '#fff', 0), (.04, '#fff', 1), (1, '#fff', 1), x2=1, y2=0))
    from svg import mask
    return g(mask(fade, body), transform=translate(-SQUARE_FRONT[0], -SQUARE_FRONT[1]))


# ---- the railway yard ---------------------------------------------------------------------------------------------
# One picture is both the front and the middle layer, and the train runs between the two copies along row 479:
# the band above the far rails stays clear so the train shows against the sky.

YARD_RAILS = 479


def rails(p, x, z0, z1, gauge=300, rng=None):
    """A track running away from us at world x: ballast, sleepers and two shining rails."""
    bed = poly([p.pt(x - gauge * 1.1, 0, z0), p.pt(x + gauge * 1.1, 0, z0), p.pt(x + gauge * 1.1, 0, z1),
                p.pt(x - gauge * 1.1, 0, z1)])
    # ballast: grey stone chips, lit on top, in a bed a little paler than the ground round it
    out = [path(bed, '#5a4e58', opacity=.85),
           g(path(bed, '#7a6a72'), filter=speckle(freq=.35, amount=.7, seed=int(x) % 50 + 3), opacity=.4),
           g(path(bed, '#ffd0a0'), filter=speckle(freq=.5, amount=.8, color='#ffd0a0', seed=int(x) % 40 + 7),
             opacity=.18)]
    z = z0
    while z < z1:
        zb = z * 1.035
        out.append(path(poly([p.pt(x - gauge * .85, 0, z), p.pt(x + gauge * .85, 0, z), p.pt(x + gauge * .85, 0, zb),
                              p.pt(x - gauge * .85, 0, zb)]), '#5a4036', opacity=.95))
        out.append(path(poly([p.pt(x - gauge * .85, 0, zb), p.pt(x + gauge * .85, 0, zb),
                              p.pt(x + gauge * .85, 0, zb * 1.006), p.pt(x - gauge * .85, 0, zb * 1.006)]),
                        '#c08a64', opacity=.5))
        z = zb * 1.05
    for side in (-1, 1):
        out.append(sc.street_lines(p, [x + side * gauge * .55], z0=z0, z1=z1, color='#3a3040', width=22, opacity=1))
        out.append(sc.street_lines(p, [x + side * gauge * .55 - 6], z0=z0, z1=z1, color='#ffd8a0', width=8,
                                   opacity=.8))
    return ''.join(out)


def cross_rails(y, color='#ffd8a0'):
    """The far line the train runs on, straight across the picture at row y."""
    return (rect(-20, y - 4, W + 40, 14, '#3e3240') +
            ''.join(rect(x, y - 2, 6, 10, '#5a4036') for x in range(-10, W + 20, 14)) +
            rect(-20, y - 3, W + 40, 2.5, color, opacity=.9) + rect(-20, y + 3, W + 40, 2, color, opacity=.6))


def gantry(x0, x1, top, foot, rng):
    """A yard crane spanning the tracks: two lattice legs and a beam, in silhouette against the sky."""
    c = '#2a2033'
    out = []
    for x in (x0, x1):
        out.append(contact_shadow(x, foot + 6, 120, 20, .8))
        out.append(path(f'M{x - 50},{foot}L{x - 24},{top}H{x + 24}L{x + 50},{foot}Z', 'none', stroke=c,
                        stroke_width=14))
        d = ''.join(f'M{x - 50 + 26 * (foot - y) / (foot - top):.0f},{y:.0f}L{x + 50 - 26 * (foot - y - 60) / (foot - top):.0f},{y - 60:.0f}'
                    for y in range(int(foot), int(top) + 60, -60))
        out.append(stroke(d, c, 6))
        out.append(rect(x + 36, top, 4, foot - top, WARM, opacity=.4))
    out.append(rect(x0 - 90, top - 60, x1 - x0 + 180, 60, c))
    out.append(stroke(''.join(f'M{x},{top - 56}l30,52 30,-52' for x in range(int(x0 - 84), int(x1 + 84), 60)),
                      '#4a3e50', 5))
    out.append(rect(x0 - 90, top - 62, x1 - x0 + 180, 5, '#ffb77c', opacity=.7))
    # the hoist and its cables
    hx = (x0 + x1) * .62
    out.append(stroke(f'M{hx - 20},{top}V{top + 140}M{hx + 20},{top}V{top + 140}', c, 3))
    out.append(rect(hx - 60, top - 20, 120, 50, '#c89030', stroke=INK, stroke_width=4))
    out.append(path(f'M{hx - 30},{top + 140}h60l-10,30h-40Z', '#5a4a50', stroke=INK, stroke_width=3))
    return ''.join(out)


def floodlight(x, foot, top, rng):
    c = '#2a2033'
    out = [contact_shadow(x, foot + 4, 50, 10, .7), rect(x - 6, top, 12, foot - top, c),
           stroke(f'M{x - 40},{top}H{x + 40}M{x - 40},{top - 30}H{x + 40}', c, 6)]
    for k in range(4):
        lx = x - 30 + k * 20
        out.append(ellipse(lx, top - 14, 8, 10, '#fff0c0'))
    out.append(ellipse(x, top - 14, 180, 110, radial_glow('#ffd27a'), opacity=.6))
    return ''.join(out)


def radial_glow(c):
    from svg import radial
    return radial((0, c, 1), (.35, c, .4), (1, c, 0))


def boxcar(x, y, s, color, rng, flip=1):
    """A goods wagon seen side on, standing on (x, y)."""
    k = dict(stroke=INK, stroke_width=5, stroke_linejoin='round')
    body = 'M-300,-60V-330H300V-60Z'
    ribs = ''.join(stroke(f'M{-260 + i * 65},-320V-70', deep(color, .35), 6) for i in range(9))
    art = (contact_shadow(0, 6, 360, 30) + path(body, color, **k) +
           sc.clip(body, ribs + rect(-90, -310, 180, 240, shade(color, .3), stroke=INK, stroke_width=4) +
                   rect(-300, -330, 600, 30, light(color, .3)) + rect(-300, -100, 600, 40, shade(color, .45))) +
           stroke(body, INK, 5) + rect(-320, -70, 640, 22, '#2a2033', **k))
    for wx in (-210, -120, 120, 210):
        art += ellipse(wx, -30, 40, 40, '#37303f', **k) + ellipse(wx, -30, 14, 14, '#8a8494', **k)
    return g(art, transform=f'translate({x:.0f} {y:.0f}) scale({s * flip:.3f} {s:.3f})',
             filter=sc.grime(amount=.55, seed=rng.randint(1, 50)))


def water_tower(x, foot, s, rng):
    c = '#4a3e50'
    k = dict(stroke=INK, stroke_width=4, stroke_linejoin='round')
    art = (contact_shadow(0, 4, 160, 20) + stroke('M-80,0L-60,-300M80,0L60,-300M-70,-150H70M-75,-60L70,-240M75,-60L-70,-240',
                                                  '#2a2033', 10) +
           path('M-110,-300V-470Q0,-500 110,-470V-300Q0,-280 -110,-300Z', '#6a4a3e', **k) +
           path('M-120,-470Q0,-560 120,-470Z', '#4a3a40', **k) +
           stroke('M-110,-420Q0,-400 110,-420M-110,-360Q0,-340 110,-360', INK, 3) +
           rect(80, -470, 10, 170, WARM, opacity=.5))
    return g(art, transform=f'translate({x:.0f} {foot:.0f}) scale({s:.3f})', filter=sc.grime(amount=.45))


def yard(rng):
    p = Persp(1024, 470, ground=560)
    out = []
    # far city, floating on the haze above the clear band the train runs through
    far = [sc.skyline_row(rng, 440, .48, 40, 150, 60, centre=1024, dip=900, tilt=1),
           sc.fog_band(330, 440, .5),
           sc.skyline_row(rng, 440, .18, 20, 90, 90, centre=1024, dip=900, tilt=1, lit=.08)]
    fade = rect(0, 0, W, 440, linear((0, '#fff', 1), (.9, '#fff', 1), (.985, '#fff', 0)))
    from svg import mask
    out.append(mask(fade, ''.join(far)))
    out.append(sc.smoke_column(1500, 430, rng, 360, puffs=18))
    # the yard: ballast from the far rails to our feet
    out.append(sc.ground(YARD_RAILS - 2, H + 20, '#261f2c', '#7a5a5a', seed=9, relief=1.6))
    for _ in range(260):
        z = rng.uniform(1.1, 25)
        a = p.pt(rng.uniform(-6000, 6000), 0, z)
        if a[1] > YARD_RAILS + 4:
            out.append(rock(rng, a[0], a[1], rng.uniform(8, 20) / z ** .8, colors=('#5d4f60', '#6a5a58', '#4b4458')))
    out.append(cross_rails(YARD_RAILS))
    out.append(cross_rails(YARD_RAILS + 22))
    for x in (-3400, -1700, 0, 1700, 3400):
        out.append(rails(p, x, 1.0, 60, gauge=460, rng=rng))
    # points lever, signals, a fallen sleeper pile
    for z, x in ((9, -1750), (6, 2200)):
        a = p.pt(x, 0, z)
        s = 1.5 / z
        out.append(contact_shadow(a[0], a[1], 30 * s * 3, 8 * s * 3, .6) + rect(a[0] - 5 * s * 3, a[1] - 260 * s * 3, 10 * s * 3,
                                                                               260 * s * 3, '#2a2033') +
                   rect(a[0] - 18 * s * 3, a[1] - 320 * s * 3, 36 * s * 3, 70 * s * 3, '#1d1420', rx=6 * s * 3) +
                   ellipse(a[0], a[1] - 300 * s * 3, 9 * s * 3, 9 * s * 3, '#ff4a3a') +
                   ellipse(a[0], a[1] - 300 * s * 3, 40 * s * 3, 40 * s * 3, radial_glow('#ff4a3a'), opacity=.6) +
                   ellipse(a[0], a[1] - 270 * s * 3, 8 * s * 3, 8 * s * 3, '#3a2a2a'))
    # wagons left on the side tracks, far enough out that nobody walks through them
    # a wagon left in the siding by the shed, where it hides only the end of the train's run
    out.append(boxcar(150, 560, .7, '#7a3e34', rng))
    out.append(water_tower(1800, 494, .32, rng))
    # cover the ends of the train's run: sheds on the left and right edges
    for x0, x1, top in ((-40, 190, 300), (1880, 2090, 330)):
        d = f'M{x0},{H}V{top + 40}L{(x0 + x1) / 2},{top}L{x1},{top + 40}V{H}Z'
        corr = ''.join(rect(x, top, 5, H, '#1d1628', opacity=.6) for x in range(x0, x1, 16))
        door = rect(x0 + 40, top + 180, x1 - x0 - 80, 360, '#120e1c') + ''.join(
            rect(x0 + 44, y, x1 - x0 - 88, 7, '#4a4056') for y in range(top + 190, top + 540, 20))
        lamp = ellipse((x0 + x1) / 2, top + 150, 16, 8, '#ffd27a') + ellipse((x0 + x1) / 2, top + 170, 110, 70,
                                                                              radial_glow('#ffb060'), opacity=.6)
        out.append(g(path(d, '#2e2638') + sc.clip(d, corr + door + lamp + sc.foreground_shade(top + 300, H, .7) +
                                                 rect(x1 - 10 if x0 < 0 else x0, 0, 10, H, WARM, opacity=.45)) +
                     stroke(d, INK, 5), filter=sc.grime(amount=.5)))
    out.append(gantry(230, 1820, 40, 540, rng))
    out.append(floodlight(560, 494, 290, rng))
    out.append(floodlight(1500, 494, 300, rng))
    for z, x, w in ((2.2, -3200, 150), (3.2, 3000, 120), (7, -2000, 60), (1.5, 4000, 200)):
        a = p.pt(x, 0, z)
        out.append(contact_shadow(a[0], a[1] + 4, w * 1.3, w * .2, .6))
        out.append(rubble(rng, a[0], a[1], w, count=int(w / 3), sizes=(w / 16, w / 6)))
    # puddles between the tracks catching the sky, tufts of weed, spare sleepers and a low flatcar of crates
    for z, x, r in ((2.0, -850, 260), (3.5, 900, 240), (6, -2500, 220), (1.6, 2500, 300)):
        a = p.pt(x, 0, z)
        out.append(sc.sky_puddle(a[0], a[1], r / z, r / z / 4, seed=int(a[0])))
    for _ in range(40):
        z = rng.uniform(1.2, 12)
        a = p.pt(rng.choice((-850, 850, -2550, 2550)) + rng.uniform(-200, 200), 0, z)
        h = 60 / z
        out.append(stroke(f'M{a[0] - h * .4:.0f},{a[1]:.0f}l{h * .2:.0f},{-h:.0f}M{a[0]:.0f},{a[1]:.0f}v{-h * 1.2:.0f}'
                          f'M{a[0] + h * .4:.0f},{a[1]:.0f}l{-h * .1:.0f},{-h * .9:.0f}', '#3a4a30', max(1.5, 8 / z)))
    for z, x in ((4.5, -2550), (8, 2550)):
        a = p.pt(x, 0, z)
        s_ = 2.6 / z
        out.append(contact_shadow(a[0], a[1] + 3, 160 * s_, 14 * s_, .6) +
                   ''.join(rect(a[0] - 120 * s_ + k * 6 * s_, a[1] - (k + 1) * 22 * s_, 240 * s_, 20 * s_, '#5a4036',
                                stroke=INK, stroke_width=2) for k in range(3)))
    a = p.pt(-3400, 0, 7.5)
    s_ = 4.2 / 7.5
    out.append(g(contact_shadow(0, 6, 330, 26) + rect(-300, -90, 600, 30, '#4a3a40', stroke=INK, stroke_width=5) +
                 ''.join(circle(wx, -40, 38, '#37303f', stroke=INK, stroke_width=5) for wx in (-210, -120, 120, 210)) +
                 ''.join(rect(-260 + k * 20, -120 - k * 26, 520 - k * 40, 26, '#5a4036', stroke=INK, stroke_width=4)
                         for k in range(2)),
                 transform=f'translate({a[0]:.0f} {a[1]:.0f}) scale({s_:.3f})', filter=sc.grime(amount=.4)))
    a = p.pt(-2500, 0, 3.2)
    out.append(props.crate(a[0], a[1], 3 / 3.2) + props.crate(a[0] + 110, a[1] + 3, 2.6 / 3.2, '#7a4a30'))
    a = p.pt(2500, 0, 2.2)
    out.append(sc.fire_barrel(a[0], a[1], 4 / 2.2, seed=12))
    out.append(sc.embers(rng, a[0], a[1] - 300, 120, 180, 16))
    # near the player only flat things: spare rails and fishplates, oil, a dropped lantern, loose ballast
    for x0, z0, z1 in ((-1250, 1.15, 1.9), (1150, 1.2, 2.4)):
        out.append(sc.street_lines(p, [x0], z0=z0, z1=z1, color='#2a2230', width=26, opacity=1) +
                   sc.street_lines(p, [x0 - 8], z0=z0, z1=z1, color='#d8a878', width=8, opacity=.7))
    for z, x in ((1.5, -300), (2.6, 2100), (1.3, 2600)):
        a = p.pt(x, 0, z)
        out.append(ellipse(a[0], a[1], 260 / z, 46 / z, '#120e18', opacity=.4) +
                   ellipse(a[0] - 60 / z, a[1] - 8 / z, 70 / z, 8 / z, '#8a6aa0', opacity=.25))
    a = p.pt(-2000, 0, 1.6)
    out.append(contact_shadow(a[0], a[1] + 6, 70, 16, .6) +
               g(rect(-40, -50, 80, 50, '#c89030', stroke=INK, stroke_width=4) + rect(-30, -44, 60, 30, '#ffe2a0') +
                 stroke('M-30,-58q30,-30 60,0', INK, 5), transform=f'translate({a[0]:.0f} {a[1]:.0f}) rotate(-78)'))
    out.append(litter(p, rng, 120, 2600, 1.15, 10, stones=('#6a5e66', '#5d4f60', '#7a6a70')))
    out.append(light_pool(1024, 500, 600, 70, '#ff9a3a', .45))
    out.append(sc.foreground_shade(760, H, opacity=.6))
    out.append(g(props.weeds(rng, 60, H, 280) + props.weeds(rng, 1990, H, 260), filter=blur(3)))
    return ''.join(out)


# ---- the works lane -----------------------------------------------------------------------------------------------
# Its middle picture is shown from row 190 of the layer.

WORKS_MIDDLE = (0, 190)


def chimney(x, foot, w, h, color, rng, smoke_it=True):
    d = f'M{x - w / 2},{foot}L{x - w * .36},{foot - h}H{x + w * .36}L{x + w / 2},{foot}Z'
    out = path(d, color) + rect(x - w * .42, foot - h - 6, w * .84, 12, deep(color, .3))
    out += ''.join(rect(x - w * .4, foot - h + k, w * .8, 5, '#c84a3a', opacity=.7) for k in (30, 52))
    if smoke_it:
        out = sc.smoke_column(x, foot - h, rng, h * 1.2, puffs=20, lean=.5) + out
    return out


def works_middle(rng):
    out = [sc.sun(1040, 440, 52)]
    t = .3
    c = mix(HORIZON, '#38304f', 1 - t)
    out.append(sc.skyline_row(rng, 500, .5, 60, 200, 90, centre=1040, dip=800, tilt=1))
    out.append(sc.fog_band(300, 500, .6))
    for x, w, h in ((880, 40, 250), (1190, 50, 300), (1240, 30, 210)):
        out.append(chimney(x, 500, w, h, c, rng))
    # a cooling tower and gas holder in the haze
    out.append(path('M1150,500C1170,420 1160,380 1140,330H1260C1240,380 1230,420 1250,500Z', mix(c, HORIZON, .2)))
    out.append(path('M840,500V400A70,20 0 0 1 980,400V500Z', mix(c, HORIZON, .15)))
    out.append(sc.skyline_row(rng, 500, .16, 40, 120, 120, centre=1040, dip=800, tilt=1, lit=.08))
    out.append(sc.fog_band(380, 500, .45))
    out.append(sc.haze(494, 40, .7))
    out.append(rect(-20, 498, W + 40, H - 498, linear((0, mix('#8a6a62', HORIZON, .4)), (.3, '#5a4650'),
                                                      (1, '#2a2232'))))
    return g(''.join(out), transform=translate(-WORKS_MIDDLE[0], -WORKS_MIDDLE[1]))


def pipe_run(p, x, y, z0, z1, r, color='#6a5a58'):
    """A pipe along a wall at world x and height y, from depth z0 to z1."""
    d = poly([p.pt(x, y + r, z0), p.pt(x, y + r, z1), p.pt(x, y - r, z1), p.pt(x, y - r, z0)])
    a, b = p.pt(x, y + r * .4, z0), p.pt(x, y + r * .4, z1)
    return (path(d, color, stroke=INK, stroke_width=2) +
            stroke(f'M{a[0]:.0f},{a[1]:.0f}L{b[0]:.0f},{b[1]:.0f}', light(color, .5), max(1.5, r / z0 / 5)))


def works_front(rng):
    p = Persp(1040, 486, ground=600)
    out = [sc.ground(484, H + 20, '#221c28', '#7a5654', seed=13, relief=1.5)]
    # the yard beyond the lane: oil stains and stacked drums
    for _ in range(12):
        z = rng.uniform(1.3, 7)
        a = p.pt(rng.uniform(-1500, 1500), 0, z)
        out.append(ellipse(a[0], a[1], 220 / z, 40 / z, '#120e18', opacity=.35))
    out.append(sc.street_lines(p, [-1000, 1000], z0=1, z1=8, color='#e0b030', width=22, opacity=.45))
    out.append(sc.street_lines(p, [0], z0=1, z1=8, color='#e0b030', dash=.2, width=18, opacity=.35))
    out.append(cracks(rng, (300, 600, 1500, 420), 22))
    # a shed across the far yard and stacks of drums there
    for x0, x1, z, h, color in ((-9000, -3500, 14, 1300, '#5a4650'), (3500, 9000, 15, 1500, '#4a4658')):
        out.append(sc.end_face(p, x0, x1, z, h, color, rng, floors=2, shop=True, lit=.3, fog=20))
    # the works on either side of the lane
    for side, color, h in ((-1, '#7a4a40', 5400), (1, '#6a4a44', 5000)):
        x = side * 1700
        out.append(sc.end_face(p, x, side * 6000, 6, h, color, rng, floors=3, shop=True, lit=.3, fog=20))
        out.append(sc.side_wall(p, rng, x, 1, 6, h, color, 3, bays=5, shop=True, lit=.18, boarded=.15, holes=1,
                                fog_far=24))
        for y, r in ((300, 30), (380, 22), (1500, 44)):
            out.append(pipe_run(p, x - side * 40, y, 1, 6, r))
        out.append(sc.hazard_band(p, x, 0, 110, 1, 6, fog_far=24))
        # workshop numbers stencilled across the shutters, and the glow of the fire drums on the walls
        for k, (za, zb) in enumerate(((2.2, 3.4), (3.8, 5.6))):
            out.append(sc.wall_text(p, x, 600, 900, za, zb, f'{k * 2 + (3 if side < 0 else 4)}号',
                                    fill='#e8d8b0', outline=0, opacity=.55))
    for z, x in ((2.2, -1450), (4.6, 1450), (6.5, -1400)):
        a = p.pt(-1700 if x < 0 else 1700, 700, z)
        out.append(light_pool(a[0], a[1], 420 / z, 700 / z, '#ff9a3a', .4))
    # a pipe bridge over the lane
    z = 5.8
    a, b = p.pt(-1700, 3400, z), p.pt(1700, 3150, z)
    out.append(rect(a[0], a[1], b[0] - a[0], b[1] - a[1], '#3a2e3a', stroke=INK, stroke_width=3))
    out.append(rect(a[0], a[1] + 8, b[0] - a[0], 10, '#8a6a5a'))
    out.append(rect(a[0], b[1] - 4, b[0] - a[0], 6, '#ffb77c', opacity=.6))
    for k in range(8):
        xx = a[0] + (b[0] - a[0]) * (k + .5) / 8
        out.append(stroke(f'M{xx:.0f},{b[1]:.0f}l-18,24M{xx:.0f},{b[1]:.0f}l18,24', '#3a2e3a', 4))
    # cables hung with work lights run over the lane (the lamps hang from them)
    out.append(sc.wires([(640, 60), (1192, 117), (1760, 40)], sag=20, width=2.5))
    # fires in drums along the walls, crates and pallets
    for z, x in ((2.2, -1450), (4.6, 1450), (6.5, -1400)):
        a = p.pt(x, 0, z)
        s = 4.2 / z
        out.append(sc.fire_barrel(a[0], a[1], s, seed=int(z * 10)))
        out.append(light_pool(a[0], a[1], 300 * s, 70 * s, '#ff9a3a', .5))
        out.append(sc.embers(rng, a[0], a[1] - 160 * s, 60 * s, 100 * s, 12))
    for z, x in ((3.0, -1450), (5.4, 1450), (1.6, 1400)):
        a = p.pt(x, 0, z)
        out.append(props.crate(a[0], a[1], 3.2 / z) + props.crate(a[0] + 360 / z, a[1] - 4, 2.8 / z, '#6a4a30'))
    for z, x in ((3.6, -1550), (4.4, 1560)):
        a = p.pt(x, 0, z)
        out.append(props.gas_cylinders(a[0], a[1], 3.0 / z, rng))
    for z, x, w in ((2.6, 1450, 120), (4.0, -1500, 90), (7.2, 1300, 50)):
        a = p.pt(x, 0, z)
        out.append(contact_shadow(a[0], a[1] + 4, w * 1.3, w * .2, .6))
        out.append(rubble(rng, a[0], a[1], w, count=int(w / 3), sizes=(w / 16, w / 6)))
    for z, x, r in ((2.0, 500, 320), (3.8, -700, 260), (7.5, 300, 220)):
        a = p.pt(x, 0, z)
        out.append(sc.sky_puddle(a[0], a[1], r / z * 1.5, r / z / 3.2, seed=int(a[0])))
    a, b = p.pt(-260, 0, 2.6), p.pt(260, 0, 2.9)
    out.append(path(poly([a, (b[0], a[1]), b, (a[0], b[1])]), '#1a1522', stroke='#5c4a58', stroke_width=3) +
               ''.join(stroke(f'M{x:.0f},{a[1] + 3:.0f}L{x:.0f},{b[1] - 3:.0f}', '#3a3040', 5)
                       for x in range(int(a[0]) + 14, int(b[0]) - 6, 22)))
    out.append(litter(p, rng, 160, 1500, 1.2, 14))
    out.append(light_pool(1040, 520, 500, 70, '#ff9a3a', .45))
    out.append(sc.foreground_shade(760, H, opacity=.6))
    out.append(g(props.weeds(rng, 40, H, 280) + props.weeds(rng, 2010, H, 280), filter=blur(3)))
    return ''.join(out)


def main(outdir):
    back_skies(outdir)
    rng = random.Random(31)
    write(outdir, 'CUI/sence/map3_2.png', document(W, H, street_middle(rng)))
    write(outdir, 'CUI/sence/map3.png', document(W, H, street_front(random.Random(32))))
    write(outdir, 'CUI/sence/map1_2.png', document(W, H, square_middle(random.Random(11))))
    write(outdir, 'CUI/sence/map2.png', document(W, H, yard(random.Random(21))))
    write(outdir, 'CUI/sence/map4_2.png', document(W, H, works_middle(random.Random(41))))
    write(outdir, 'CUI/sence/map4.png', document(W, H, works_front(random.Random(42))))
    write(outdir, 'CUI/sence/map1.png', document(W, H, square_front(random.Random(12))))


if __name__ == '__main__':
    main(sys.argv[1])

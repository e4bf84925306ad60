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


def main(outdir):
    back_skies(outdir)
    rng = random.Random(31)
    write(outdir, 'CUI/sence/map3_2.png', document(W, H, street_middle(rng)))
    write(outdir, 'CUI/sence/map3.png', document(W, H, street_front(random.Random(32))))


if __name__ == '__main__':
    main(sys.argv[1])

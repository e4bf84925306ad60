"""Scene objects of the battle: oil barrels and their blast and burning patches, the supply boxes with their
parachute, the seven supply trucks, the train, manholes and churned earth, the pickups' glowing base and the
go markers.

Pictures under models/scene/ are the armatures' parts (their origin is where the rig places them); those under
CUI/NewUI/Fight/ and CUI/sence/ are drawn by name as sprites, centred. Run as: python3 scene.py OUTDIR
"""

import math
import random
import sys

from palette import INK, WARM, RIM, GOLD, GOLD_DEEP, DIAMOND, DIAMOND_DEEP, BLOOD, TOXIC, FIRE, mix, shade, \
    light, deep
from svg import document, write, g, rect, path, stroke, ellipse, circle, radial, linear, translate, text
from shapes import rrect, poly, star, circle_d, ellipse_d, regular
from part import part, contact_shadow, light_pool
from filters import grime, flame, smoke, blur, glow
import scenery as sc
from icons import ICONS
from filters import soft_shadow

K = dict(stroke=INK, stroke_width=4, stroke_linejoin='round')


def put(outdir, name, w, h, art, cx=None, cy=None):
    """Write art drawn about (0, 0) into a w x h picture with that point at (cx, cy) (the centre by default)."""
    cx = w / 2 if cx is None else cx
    cy = h / 2 if cy is None else cy
    write(outdir, name, document(w, h, g(art, transform=translate(cx, cy))))


# ---- barrels, blasts and fire ------------------------------------------------------------------------------------

def oil_barrel():
    """A red oil drum standing upright, hazard-marked, drawn about its centre."""
    d = 'M-92,-100Q-92,-118 0,-118Q92,-118 92,-100V100Q92,118 0,118Q-92,118 -92,100Z'
    detail = (rect(-100, -60, 200, 14, deep('#c8322c', .35)) + rect(-100, 40, 200, 14, deep('#c8322c', .35)) +
              path(regular(0, -6, 30, 3), '#ffc531', **K) + path('M-4,-18h8l-2,18h-4Z', INK) + circle(0, 6, 4, INK))
    return (part(d, '#c8322c', detail, size=1.6) + ellipse(0, -104, 80, 12, deep('#c8322c', .4), **K) +
            ellipse(-20, -106, 14, 4, '#2a1a1a'))


def fireball(r, heat):
    """One round of a blast: a ragged ball of fire of radius r; heat 1 is white hot, 0 all smoke."""
    out = ''
    if heat < 1:
        out += g(''.join(circle(math.cos(a) * r * .45, math.sin(a) * r * .4 - r * .2, r * .55, '#3a2e3c',
                                opacity=.85) for a in [i * math.pi / 3 for i in range(6)]),
                 filter=smoke(scale=r * .5, sd=3))
    if heat > 0:
        out += ellipse(0, 0, r * 1.6, r * 1.6, radial((0, '#ffd27a', .9 * heat), (.5, '#ff9a3a', .35 * heat),
                                                     (1, '#ff9a3a', 0)))
        out += g(circle(0, 0, r, '#f0562a') + circle(0, -r * .08, r * .75, '#ffa838') +
                 circle(0, -r * .12, r * .45 * heat, '#fff0b0'), filter=flame(r * .35, freq=.05))
    return out


def splinters(rng):
    out = ''
    for _ in range(16):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(40, 110)
        x, y = math.cos(a) * d, math.sin(a) * d
        out += path(poly([(x - 14, y - 4), (x + 14, y - 6), (x + 12, y + 4), (x - 12, y + 5)]), '#9a6a40', **K,
                    transform=f'rotate({rng.uniform(0, 180):.0f} {x:.0f} {y:.0f})')
    return out + circle(0, 0, 50, radial((0, '#fff0b0', 1), (1, '#ffb060', 0)))


# ---- supply boxes ----------------------------------------------------------------------------------------------

def supply_box(color, emblem):
    """A parachute crate 140 x 70 about its centre, banded, with its emblem."""
    d = rrect(-70, -35, 140, 70, 8)
    detail = (rect(-70, -35, 140, 12, light(color, .3)) + rect(-24, -35, 48, 70, shade(color, .3)) +
              stroke('M-70,0H70', deep(color, .4), 4) + emblem)
    return part(d, color, detail, size=.8, outline=3.5) + ''.join(circle(x, y, 3.5, '#8a8494', **dict(K, stroke_width=1.5))
                                                                  for x in (-62, 62) for y in (-27, 27))


def coin(x, y, r):
    return circle(x, y, r, GOLD, **dict(K, stroke_width=3)) + circle(x, y, r * .6, 'none', stroke=GOLD_DEEP,
                                                                     stroke_width=2.5)


EMBLEMS = {
    'Box_1': ('#c89a2a', coin(0, 0, 17)),
    'Box_2': ('#6a4ab8', path(poly([(0, -20), (18, -6), (0, 20), (-18, -6)]), DIAMOND, **dict(K, stroke_width=3)) +
              stroke('M-18,-6H18M0,-20V20', DIAMOND_DEEP, 2)),
    'Box_3': ('#e8e0d0', path('M-7,-18h14v11h11v14h-11v11h-14v-11h-11v-14h11Z', BLOOD, **dict(K, stroke_width=3))),
    'Box_4': ('#5a6a3a', path('M-26,-6h40l4,-4h8v10h-8l-6,4v10h-10l-2,-10h-26Z', '#3a3040', **dict(K, stroke_width=3))),
    'Box_5': ('#3a6a8a', path('M-24,4h48v10h-48ZM-14,-8h24l6,12h-36ZM4,-6h22v4h-22Z', '#3a3040',
                              **dict(K, stroke_width=3))),
    'Box_6': ('#8a2a2a', circle(0, 0, 16, TOXIC, **dict(K, stroke_width=3)) +
              stroke('M0,0l0,-12M0,0l10,7M0,0l-10,7', INK, 4) + circle(0, 0, 4, INK)),
    'Box_7': ('#7a6a3a', path('M-20,14v-20l5,-10 5,10v20ZM-4,14v-20l5,-10 5,10v20ZM12,14v-20l5,-10 5,10v20Z',
                              GOLD, **dict(K, stroke_width=2.5))),
}


def parachute():
    """The canopy 70 to 160 above the picture's centre, its cords running down to the box 160 below it."""
    canopy = 'M-200,-70Q-190,-150 0,-160Q190,-150 200,-70Q150,-88 100,-74Q50,-92 0,-76Q-50,-92 -100,-74Q-150,-88 -200,-70Z'
    stripes = ''.join(path(f'M{x},-160L{x - 40},-60H{x + 40}Z', '#f0e8dc', opacity=.9) for x in (-100, 100))
    cords = stroke('M-196,-72L-30,150M-100,-76L-15,150M100,-76L15,150M196,-72L30,150', '#5a4a50', 2.5)
    return cords + part(canopy, '#e0562a', stripes, size=1.2)


def shadow():
    return ellipse(0, 30, 90, 24, radial((0, INK, .8), (.6, INK, .4), (1, INK, 0)))


def base_glow():
    """The glowing ring a pickup stands on."""
    return (ellipse(0, 0, 110, 40, radial((0, '#ffe9a0', .7), (.6, GOLD, .35), (1, GOLD, 0))) +
            ellipse(0, 0, 80, 26, 'none', stroke=GOLD, stroke_width=5, opacity=.9) +
            ellipse(0, 0, 60, 18, 'none', stroke='#fff4cf', stroke_width=3, opacity=.8))


# ---- supply trucks ---------------------------------------------------------------------------------------------
# Drawn facing right about their foot, x -111 to 139 and 111 high in armature units; the battle mirrors them
# when they drive left, which puts them over their hit box.

def truck(cab, cargo_color, cargo, rng):
    box = 'M-108,-96H48V-22H-108Z'
    cab_d = 'M50,-80H100L132,-52V-22H50Z'
    out = contact_shadow(10, 0, 130, 12)
    out += rect(-110, -26, 246, 12, '#2a2033', rx=3)
    out += part(box, cargo_color, cargo, size=.8, outline=3.5)
    out += part(cab_d, cab, path('M60,-74h36l22,20H60Z', '#1d1a2c') + path('M64,-70h28l14,13H64Z', '#8fa0b8',
                                                                            opacity=.6),
                size=.8, outline=3.5)
    out += rect(126, -40, 10, 8, '#ffe2a0', **dict(K, stroke_width=2))
    for wx in (-80, -50, 100):
        out += circle(wx, -14, 15, INK) + circle(wx, -14, 11, '#37303f', **dict(K, stroke_width=2.5)) + \
            circle(wx, -14, 4.5, '#8a8494')
    return g(out, filter=grime(amount=.35, seed=rng.randint(1, 40)))


def _hands():
    return ''.join(path(f'M{x},-30q-4,-14 2,-22l4,-4 3,6 3,-7 3,7 2,-3q4,10 -2,23Z', '#93b36a', **dict(K, stroke_width=2))
                   for x in (-96, -58, -20, 18))


TRUCKS = {
    1: ('#6a4ab8', '#4a3a70', rect(-100, -88, 140, 58, 'none') + path(poly([(-30, -80), (-12, -62), (-30, -38), (-48, -62)]),
                                                                       DIAMOND, **dict(K, stroke_width=3))),
    2: ('#5a6a3a', '#6a7a44', ''.join(rect(-100 + i * 50, -90, 42, 60, '#5a4a30', **dict(K, stroke_width=2.5)) for i in range(3)) +
        path('M-86,-66h28l3,-3h6v7h-6l-4,3v7h-7l-1,-7h-19Z', '#2a2033')),
    3: ('#c89a2a', '#8a8494', ''.join(rect(-102 + i * 30, -92, 6, 66, '#5d5868') for i in range(6)) + coin(-30, -60, 18)),
    4: ('#7a6a3a', '#8a7a4a', ''.join(rect(-100 + i * 48, -78, 40, 48, '#5a5030', **dict(K, stroke_width=2.5)) for i in range(3)) +
        path('M-90,-70v-10l4,-8 4,8v10ZM-78,-70v-10l4,-8 4,8v10Z', GOLD, **dict(K, stroke_width=2))),
    5: ('#8a2a2a', '#3a3040', ''.join(rect(-104 + i * 22, -94, 5, 70, '#8a8494') for i in range(8)) + _hands()),
    6: ('#e8e0d0', '#e8e0d0', path('M-38,-78h16v14h14v16h-14v14h-16v-14h-14v-16h14Z', BLOOD, **dict(K, stroke_width=3)) +
        rect(-108, -46, 156, 8, BLOOD)),
    7: ('#3a6a8a', '#3a3040', path('M-100,-40H40V-30H-100ZM-90,-40V-62H20L30,-40ZM-40,-62V-80H-4V-62ZM-4,-74H40V-68H-4Z',
                                   '#5a7a44', **dict(K, stroke_width=3))),
}


def ring(r, opacity=1):
    return (ellipse(0, 0, r, r * .36, 'none', stroke=GOLD, stroke_width=6, opacity=opacity) +
            ellipse(0, 0, r * 1.1, r * .42, radial((.6, GOLD, 0), (.9, '#ffe9a0', .5), (1, GOLD, 0)), opacity=opacity))


# ---- the train -------------------------------------------------------------------------------------------------
# Each car fills x -80 to 0 and 0 to 55 of the train's armature (what shots test); drawn at twice size.

def locomotive():
    body = 'M-156,-22V-92H-60V-120H-20V-92H-8Q4,-92 4,-70V-22Z'
    detail = (rect(-150, -86, 80, 14, '#ffc531') + rect(-52, -114, 26, 20, '#1d1a2c') +
              rect(-150, -52, 150, 8, deep('#3a5a8a', .3)))
    out = part(body, '#3a5a8a', detail, size=1.2) + rect(-150, -128, 20, 36, '#2a2033', **K)
    out += ellipse(-140, -138, 16, 10, '#5a4a58', opacity=.7) + ellipse(2, -60, 8, 10, '#ffe2a0', **dict(K, stroke_width=2))
    return out + _bogies()


def _bogies():
    out = rect(-158, -24, 164, 10, '#2a2033', rx=3)
    for wx in (-130, -100, -50, -20):
        out += circle(wx, -12, 12, INK) + circle(wx, -12, 8, '#5d5868', **dict(K, stroke_width=2))
    return out


def wagon(color, cargo=''):
    body = 'M-154,-22V-104H-6V-22Z'
    ribs = ''.join(stroke(f'M{x},-100V-26', deep(color, .35), 4) for x in range(-140, -10, 22))
    return part(body, color, ribs + rect(-100, -96, 40, 66, shade(color, .35)) + cargo, size=1.2) + _bogies()


def wreck():
    body = 'M-154,-22V-70L-120,-96 -90,-74 -60,-100 -30,-80 -6,-90V-22Z'
    out = part(body, '#4a3a3a', ''.join(ellipse(x, -60, 20, 14, INK, opacity=.5) for x in (-120, -70, -30)), size=1.2)
    return out + _bogies() + sc.flames(-80, -70, .45, seed=9, glow=False)


# ---- spawn markers -------------------------------------------------------------------------------------------

def manhole():
    """An open manhole: the dark shaft and its iron lid pushed aside, lying flat."""
    lid = ellipse_d(36, 4, 56, 20)
    return (contact_shadow(0, 6, 110, 30, .6) + ellipse(0, 0, 70, 26, '#2a2232', **K) + ellipse(0, 2, 56, 20, '#0d0a18') +
            part(lid, '#5d5868', stroke('M-4,4h80M36,-12v32M8,-6l56,20M8,14l56,-20', deep('#5d5868', .4), 2.5),
                 size=.7, outline=3) )


def earth(rng):
    """A patch of churned earth where something dug its way up."""
    out = (contact_shadow(0, 2, 64, 18, .5) + ellipse(0, 0, 56, 18, '#5a3e32') + ellipse(0, -1, 42, 13, '#3a2a26') +
           ellipse(0, 1, 26, 7, '#1d1420', opacity=.8))
    for _ in range(14):
        a = rng.uniform(0, 2 * math.pi)
        x, y = math.cos(a) * rng.uniform(36, 58), math.sin(a) * rng.uniform(12, 20)
        out += path(poly([(x - 8, y + 2), (x - 2, y - 8), (x + 8, y - 3), (x + 6, y + 4)]),
                    rng.choice(('#6a4a3a', '#5a3e32', '#7a5a44')), **dict(K, stroke_width=2))
    return out


def tank_pickup():
    """A small battle tank side on, the vehicle pickup."""
    hull = 'M-92,0L-80,-34H84L96,0Z'
    turret = 'M-44,-34L-36,-66H30L42,-34Z'
    out = contact_shadow(0, 14, 100, 12)
    out += part('M30,-56H110V-46H30Z', '#4a5a30', size=.8, outline=3.5)
    out += part(turret, '#6a7a3a', rect(-30, -62, 20, 8, '#8a9a4a'), size=.8, outline=3.5)
    out += part(hull, '#5a6a32', rect(-90, -14, 180, 6, '#3a4424'), size=.8, outline=3.5)
    out += path('M-96,0H96Q104,0 100,10L90,22H-90L-100,10Q-104,0 -96,0Z', '#2a2033', **K)
    for x in range(-78, 90, 26):
        out += circle(x, 10, 10, '#5d5868', **dict(K, stroke_width=2.5)) + circle(x, 10, 3.5, INK)
    out += path(star(-4, -50, 9, 4), '#ffc531', **dict(K, stroke_width=2))
    return out


# ---- go markers ------------------------------------------------------------------------------------------------

def go_sign(angle):
    arrow = 'M0,-90L70,-10H30V70H-30V-10H-70Z'
    return (g(part(arrow, '#ffb020', '', size=1.4, outline=5), transform=f'rotate({angle})') +
            text(0, 120, 'GO', 56, '#ffe9a0', stroke=INK, stroke_width=6, paint_order='stroke', font_weight='bold'))


def main(outdir):
    rng = random.Random(5)
    put(outdir, 'CUI/NewUI/Fight/OilBarrel/youtong_002', 220, 260, oil_barrel())
    put(outdir, 'CUI/NewUI/Fight/supplies/Shadow', 200, 120, shadow())
    put(outdir, 'CUI/NewUI/Fight/supplies/Parachute', 420, 330, parachute())
    put(outdir, 'CUI/NewUI/Fight/Base', 240, 100, base_glow())
    put(outdir, 'CUI/NewUI/Fight/Tank', 240, 130, tank_pickup(), 116, 92)
    # the grenade and medical pickups show the same icons as the shop and the prompts, in a warm glow
    for name, icon in (('Antitank grenade', 'grenade'), ('Medical box', 'medkit')):
        art = (circle(0, 6, 78, radial((0, '#ffd36a', .6), (.6, '#ff9f2e', .2), (1, '#ff9f2e', 0))) +
               g(ICONS[icon](), transform='translate(-72 -72) scale(1.5)', filter=soft_shadow(0, 4, 3, INK, .55)))
        put(outdir, f'CUI/NewUI/Ready/{name}', 180, 180, art)
    for name, (color, emblem) in EMBLEMS.items():
        put(outdir, f'CUI/NewUI/Fight/supplies/{name}', 150, 80, supply_box(color, emblem))
    for i, (heat, r) in enumerate(((1, 40), (.9, 70), (.5, 90), (0, 100)), 1):
        put(outdir, f'models/scene/boom_{i}', 320, 320, fireball(r, heat))
    put(outdir, 'models/scene/splinters', 280, 280, splinters(rng))
    for i in range(1, 4):
        put(outdir, f'models/scene/fire_{i}', 160, 170, sc.flames(0, 0, .6, seed=30 + i, glow=False) +
            ellipse(0, -4, 60, 16, radial((0, '#ff9a3a', .7), (1, '#ff9a3a', 0))), 80, 150)
    for n, (cab, cargo_color, cargo) in TRUCKS.items():
        put(outdir, f'models/scene/truck_{n}', 256, 124, truck(cab, cargo_color, cargo, rng), 116, 118)
    put(outdir, 'models/scene/ring', 300, 120, ring(120))
    put(outdir, 'models/scene/train_head', 176, 150, locomotive(), 166, 144)
    for i, (color, cargo) in enumerate((('#7a3e34', ''), ('#3e5a6a', ''), ('#6a6a3a', '')), 1):
        put(outdir, f'models/scene/train_box_{i}', 176, 120, wagon(color, cargo), 166, 114)
    put(outdir, 'models/scene/train_bad', 176, 130, wreck(), 166, 124)
    put(outdir, 'models/scene/manhole', 240, 90, manhole())
    put(outdir, 'models/scene/earth', 140, 60, earth(rng))
    put(outdir, 'CUI/sence/Go_1', 200, 260, go_sign(0), 100, 110)
    put(outdir, 'CUI/sence/Go_2', 200, 260, go_sign(-45), 100, 110)


if __name__ == '__main__':
    main(sys.argv[1])

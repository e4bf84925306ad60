"""The monsters, drawn assembled and facing the player: one parts sheet a look, models/LOOK/body.parts.svg.

Each look is a table of joints (armature units, feet at the origin, y up) and a wardrobe; the same skeleton
runs through every walker, so one set of movements serves them all. Parts are drawn at twice their size
(the rigs say `sheetScale: 2`), cel-shaded by `part()`, far limbs darker, round caps over the joints.
Heads are big, eyes uneven, jaws separate. Colours are stronger than the scenery's so a monster at a fifth
of its size still reads.
"""

import math
import sys

from palette import INK, RIM, BLOOD, TOXIC, ZOMBIE, GOLD, GOLD_DEEP, FIRE, FLAME, mix, shade, light, deep
from part import part, joint, rim
from shapes import smooth, poly, circle_d, ellipse_d, rrect, round_poly
from svg import document, write, path, stroke, g, circle, ellipse, radial, linear_at

SCALE = 2                 # sheet pixels to an armature unit
ORIGIN = (400, 560)       # the feet on the sheet
SHEET = (800, 640)
EYE = '#fff0b8'
MOUTH = '#3d1524'
TOOTH = '#f0e2b0'
DUSK = '#ffae72'          # the warm sky behind the monsters, caught along their upper edges


def P(x, y):
    """An armature point (y up) in the drawing space of a part group (y down, units)."""
    return (x, -y)


def pts(points):
    return [P(x, y) for x, y in points]


def blob(points, tension=1.0):
    return smooth(pts(points), tension=tension)


def limb(a, b, w1, w2, bulge=0.0):
    """A tapered limb from joint a to joint b (armature points), both ends round."""
    (ax, ay), (bx, by) = P(*a), P(*b)
    length = math.hypot(bx - ax, by - ay)
    phi = math.atan2(-(bx - ax), by - ay)
    t, w = w1 / 2, w2 / 2
    m = (t + w) / 2 * (1 + bulge)
    local = [(0, -t), (t * .95, -t * .4), (m, length * .45), (w, length), (0, length + w), (-w, length),
             (-m, length * .45), (-t * .95, -t * .4)]
    c, s = math.cos(phi), math.sin(phi)
    return smooth([(ax + x * c - y * s, ay + x * s + y * c) for x, y in local])


def along(a, b, t, off=0.0):
    """The point t of the way from a to b, moved `off` units to the left of the direction."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy) or 1
    return (a[0] + dx * t - dy / n * off, a[1] + dy * t + dx / n * off)


def sk(d, color, width):
    return stroke(d, color, width, stroke_linecap='round', stroke_linejoin='round')


def cel(d, color, detail='', far=False, **kw):
    return part(d, color, detail, size=.55, outline=2.2, far=far, depth=8, **kw)


# ---- heads ----------------------------------------------------------------------------------------------

def eyes(cx, cy, big, small, look=(1, 0), iris=BLOOD, glow=None):
    """A bulging eye and a squinting one, never a matched pair."""
    bx, by = cx - big * .9, cy
    sx, sy = cx + big * .9 + small * .2, cy + big * .15
    lx, ly = look
    out = ellipse(bx, -by, big, big * 1.05, EYE, stroke=INK, stroke_width=1.6)
    out += circle(bx + lx * big * .35, -by - ly * big * .3, big * .42, iris)
    out += circle(bx + lx * big * .4, -by - ly * big * .3, big * .18, INK)
    out += sk(f'M{bx + big * .4},{-by + big * .3}l-3,2M{bx - big * .6},{-by + big * .5}l3,-2', '#d0584a', .7)
    out += ellipse(sx, -sy, small, small * .8, EYE, stroke=INK, stroke_width=1.6)
    out += circle(sx + lx * small * .3, -sy, small * .4, INK)
    out += path(f'M{sx - small * 1.3},{-sy - small * .2}Q{sx},{-sy - small * 1.4} {sx + small * 1.3},{-sy - small * .5}'
                f'L{sx + small * 1.2},{-sy - small * 1.6}L{sx - small * 1.4},{-sy - small * 1.4}Z', INK)
    if glow:
        out += circle(bx, -by, big * 1.25, radial((0, glow, .35), (1, glow, 0)))
    return out


def brow(cx, cy, w):
    return sk(f'M{cx - w},{-cy - 2}L{cx - w * .15},{-cy + 1}M{cx + w * .25},{-cy + 2}L{cx + w * .9},{-cy - 1}', INK, 3)


def head_part(look):
    """The cranium (the head bone's picture) and the face on it, down to the upper lip."""
    hx, hy = look['head']
    r = look['headR']
    skin = look['skin']
    w, h = r * look.get('headW', 1.0), r * look.get('headH', 1.08)
    shape = look.get('skull') or [(hx - w * .95, hy - h * .35), (hx - w, hy + h * .25), (hx - w * .7, hy + h * .85),
                                  (hx - w * .1, hy + h), (hx + w * .6, hy + h * .9), (hx + w * .98, hy + h * .35),
                                  (hx + w * .9, hy - h * .4), (hx + w * .4, hy - h * .62), (hx - w * .5, hy - h * .6)]
    d = blob(shape)
    ex, ey = hx - w * .05, hy + h * .12
    detail = ellipse(ex - w * .45, -ey, w * .5, h * .42, shade(skin, .3), opacity=.7)
    detail += ellipse(ex + w * .42, -ey, w * .42, h * .36, shade(skin, .3), opacity=.7)
    detail += ellipse(hx + w * .45, -(hy + h * .62), w * .16, h * .1, light(skin, .3))
    detail += look.get('headDetail', lambda: '')()
    face = eyes(ex, ey, w * look.get('eyeBig', .34), w * look.get('eyeSmall', .2), look.get('gaze', (1, 0)),
                look.get('iris', BLOOD), look.get('eyeGlow'))
    face += brow(ex, ey + h * .42, w * .8)
    # nose holes and the upper row of teeth, which the jaw drops away from
    face += path(f'M{hx - 2},{-(hy - h * .22)}l-3,5 3,-1 3,1Z', INK)
    mouth_y = hy - h * .45
    face += path(blob([(hx - w * .62, mouth_y + 2), (hx + w * .6, mouth_y + 3), (hx + w * .5, mouth_y - 5),
                       (hx - w * .55, mouth_y - 5)], .6), MOUTH)
    for i, tx in enumerate((-.45, -.2, .1, .38)):
        if i != look.get('gap', 2):
            face += path(f'M{hx + w * tx},{-mouth_y - 2}l1,6 5,0 1,-6Z', TOOTH, stroke=INK, stroke_width=1)
    face += look.get('face', lambda: '')()
    hair = look.get('hair', lambda: '')()
    return cel(d, skin, detail) + face + hair


def jaw_part(look):
    hx, hy = look['head']
    r = look['headR']
    w, h = r * look.get('headW', 1.0), r * look.get('headH', 1.08)
    top = hy - h * .45
    d = blob([(hx - w * .75, top + 2), (hx + w * .72, top + 3), (hx + w * .55, top - h * .42),
              (hx, top - h * .55), (hx - w * .6, top - h * .4)], .8)
    detail = path(blob([(hx - w * .5, top + 1), (hx + w * .48, top + 2), (hx + w * .3, top - h * .2),
                        (hx - w * .35, top - h * .2)]), MOUTH)
    detail += ellipse(hx - w * .05, -(top - h * .12), w * .22, h * .07, '#b04a5c')
    for tx in (-.4, -.05, .3):
        detail += path(f'M{hx + w * tx},{-top}l1,-5 5,0 1,5Z', TOOTH, stroke=INK, stroke_width=.8)
    return cel(d, look['skin'], detail)


# ---- bodies ---------------------------------------------------------------------------------------------

def torso_part(look):
    j = look['joints']
    hip, neck, shn, shf = j['hip'], j['neck'], j['shN'], j['shF']
    waist = look.get('waist', 22)
    cloth = look['shirt']
    belly = look.get('belly', 0)
    d = blob([(hip[0] - waist, hip[1] - 6), (hip[0] - waist - belly * .6, (hip[1] + neck[1]) / 2 - 4),
              (shn[0] - 6, shn[1] - 4), (shn[0] + 2, shn[1] + 9), (neck[0] - 8, look.get('hump', neck[1] + 4)),
              (neck[0] + 8, look.get('hump', neck[1] + 4)), (shf[0] - 2, shf[1] + 9), (shf[0] + 6, shf[1] - 4),
              (hip[0] + waist + belly * .6, (hip[1] + neck[1]) / 2 - 4), (hip[0] + waist, hip[1] - 6),
              (hip[0], hip[1] - 9 - belly * .3)], .9)
    detail = look.get('shirtDetail', lambda: '')()
    return cel(d, cloth, detail)


def pelvis_part(look):
    hip = look['joints']['hip']
    w = look.get('waist', 22) + 3
    d = blob([(hip[0] - w, hip[1] + 6), (hip[0] + w, hip[1] + 6), (hip[0] + w - 2, hip[1] - 12),
              (hip[0], hip[1] - 16), (hip[0] - w + 2, hip[1] - 12)], .7)
    detail = sk(f'M{hip[0] - w},{-hip[1] - 3}H{hip[0] + w}', deep(look['pants'], .3), 3)
    out = cel(d, look['pants'], detail)
    if look.get('flap'):
        # a hanging apron of plates between the legs
        low = look['flap']
        f = blob([(hip[0] - 16, hip[1] - 6), (hip[0] + 16, hip[1] - 6), (hip[0] + 13, low + 4),
                  (hip[0], low), (hip[0] - 13, low + 4)], .5)
        rivets = ''.join(circle(hip[0] + dx, -(hip[1] - 14), 1.8, '#d8d8e0') for dx in (-9, 9))
        out = cel(f, '#6a6a80', sk(f'M{hip[0] - 14},{-(hip[1] - 24)}H{hip[0] + 14}', '#4a4a58', 2) + rivets) + out
    return out


def thigh(look, side):
    j = look['joints']
    w = look.get('legW', 17)
    d = limb(j['hip' + side], j['knee' + side], w, w * .8)
    rip = sk(f'M{j["knee" + side][0] - 5},{-j["knee" + side][1] - 9}l4,3 3,-4 4,3', deep(look['pants'], .4), 1.5)
    return cel(d, look['pants'], rip, far=side == 'F')


def shin(look, side):
    j = look['joints']
    w = look.get('legW', 17)
    knee, ankle = j['knee' + side], j['ankle' + side]
    d = limb(knee, ankle, w * .82, w * .62)
    bare = look.get('bareShin', True)
    detail = ''
    if bare:
        # a torn trouser leg over bare skin
        lo = along(knee, ankle, .55)
        detail = path(poly(pts([(knee[0] - w, knee[1] + 6), (knee[0] + w, knee[1] + 6), (lo[0] + w, lo[1]),
                                (lo[0] + w * .3, lo[1] + 5), (lo[0] - w * .1, lo[1] - 2),
                                (lo[0] - w, lo[1] + 4)])), look['pants'])
    color = look['skin'] if bare else look['pants']
    return cel(d, color, detail, far=side == 'F')


def foot(look, side):
    x, y = look['joints']['ankle' + side]
    w = look.get('footW', 13)
    d = blob([(x - w, y - 2), (x - w * 1.1, y - 7), (x - w * .2, y - 10), (x + w * 1.1, y - 9), (x + w, y - 2),
              (x + w * .4, y + 4), (x - w * .5, y + 4)], .8)
    shoe = look.get('shoe', '#463a48')
    detail = sk(f'M{x - w * 1.1},{-(y - 7)}H{x + w * 1.1}', '#a89484', 2.5)
    return cel(d, shoe, detail, far=side == 'F')


def upper_arm(look, side):
    j = look['joints']
    w = look.get('armW', 14)
    color = look.get('sleeve', look['shirt'])
    return cel(limb(j['sh' + side], j['el' + side], w, w * .85, look.get('biceps', 0)), color, far=side == 'F')


def forearm(look, side):
    j = look['joints']
    w = look.get('armW', 14) * .8
    color = look.get('forearmColor', look['skin'])
    el_, wr = j['el' + side], j['wr' + side]
    band = along(el_, wr, .5)
    detail = sk(f'M{band[0] - w},{-band[1]}l{2 * w},-2', look.get('bandage', '#d8ccb0'), 4) if look.get('bandage') else ''
    return cel(limb(el_, wr, w, w * .8, look.get('biceps', 0) * .5), color, detail, far=side == 'F')


def hand(look, side):
    x, y = look['joints']['wr' + side]
    s = look.get('handS', 1.0) * 9
    flip = 1 if side == 'N' else -1
    d = blob([(x - s * .8, y + 2), (x + s * .8, y + 2), (x + s * 1.1, y - s * .6),
              (x + s * .9 * flip + s * .3, y - s * 1.6), (x + s * .3, y - s * 1.2), (x, y - s * 1.9),
              (x - s * .3, y - s * 1.2), (x - s * .8 * flip - s * .3, y - s * 1.6), (x - s * 1.1, y - s * .6)], .6)
    claws = sk(f'M{x},{-(y - s * 1.9)}l0,2M{x + s * .9 * flip + s * .3},{-(y - s * 1.6)}l0,2', '#f0e2b0', 1.6)
    return cel(d, look['skin'], claws, far=side == 'F')


def caps(look, side):
    """Round caps over the knee and elbow, so bent limbs show no seam."""
    j = look['joints']
    far = side == 'F'
    out = joint(*P(*j['knee' + side]), look.get('legW', 17) * .42, look['pants'], size=.55, outline=2.2, far=far)
    out += joint(*P(*j['el' + side]), look.get('armW', 14) * .45, look.get('sleeve', look['shirt']), size=.55,
                 outline=2.2, far=far)
    return out


def humanoid(look):
    """Every part of a walker, by part id; a look may add or replace parts (`extra`)."""
    parts = {
        'armF': upper_arm(look, 'F'),
        'forearmF': forearm(look, 'F'),
        'handF': hand(look, 'F'),
        'thighF': thigh(look, 'F'),
        'shinF': shin(look, 'F') + joint(*P(*look['joints']['kneeF']), look.get('legW', 17) * .42, look['pants'],
                                         size=.55, outline=2.2, far=True),
        'footF': foot(look, 'F'),
        'thighN': thigh(look, 'N'),
        'shinN': shin(look, 'N') + joint(*P(*look['joints']['kneeN']), look.get('legW', 17) * .42, look['pants'],
                                         size=.55, outline=2.2),
        'footN': foot(look, 'N'),
        'pelvis': pelvis_part(look),
        'torso': torso_part(look),
        'head': head_part(look),
        'jaw': jaw_part(look),
        'armN': upper_arm(look, 'N'),
        'forearmN': forearm(look, 'N') + joint(*P(*look['joints']['elN']), look.get('armW', 14) * .45,
                                               look.get('sleeve', look['shirt']), size=.55, outline=2.2),
        'handN': hand(look, 'N'),
    }
    parts['forearmF'] = joint(*P(*look['joints']['elF']), look.get('armW', 14) * .45,
                              look.get('sleeve', look['shirt']), size=.55, outline=2.2, far=True) + parts['forearmF']
    parts.update(look.get('extra', lambda: {})())
    if look.get('tilt'):
        hx, hy = look['head']
        for name in ('head', 'jaw'):
            parts[name] = g(parts[name], transform=f'rotate({look["tilt"]} {hx} {-hy})')
    return parts


def sheet(parts):
    ox, oy = ORIGIN
    body = ''.join(g(markup, id=name, transform=f'translate({ox} {oy}) scale({SCALE})')
                   for name, markup in parts.items() if markup)
    return document(SHEET[0], SHEET[1], body)


# ---- the looks ------------------------------------------------------------------------------------------

def skeleton(s=1.0, dx=0.0, **moves):
    """The walker's joints for a figure s times the common one's size; `moves` shifts single joints."""
    base = dict(hip=(0, 64), hipN=(-12, 60), kneeN=(-16, 33), ankleN=(-18, 8), hipF=(12, 60), kneeF=(16, 33),
                ankleF=(18, 8), neck=(0, 124), shN=(-28, 117), elN=(-38, 92), wrN=(-36, 66), shF=(27, 116),
                elF=(36, 91), wrF=(34, 66))
    out = {}
    for name, (x, y) in base.items():
        mx, my = moves.get(name, (0, 0))
        out[name] = (x * s + dx + mx, y * s + my)
    return out


def rags(color, *cuts):
    return lambda: ''.join(path(poly(pts(c)), color) for c in cuts)


def monster2():
    """The common walker: hoodie, jeans, arms out for the player."""
    j = skeleton(1.0, wrN=(-6, 14), elN=(-6, 4), wrF=(8, 12), elF=(6, 2), neck=(6, -4))
    look = dict(joints=j, head=(9, 134), headR=26, skin=ZOMBIE, shirt='#e0702a', pants='#3f5f9a', iris=BLOOD,
                sleeve='#e0702a', bandage=True)
    look['shirtDetail'] = lambda: (
        path(poly(pts([(-8, 124), (8, 124), (4, 56), (-6, 56)])), '#f0e2c4')
        + sk('M-20,-100l10,-6M-22,-92l14,-6M-20,-84l12,-5', '#7a5a44', 2.2)
        + path(blob([(9, 96), (24, 100), (23, 76), (8, 74)]), MOUTH, stroke=INK, stroke_width=1.4)
        + sk('M11,-92q6,3 11,-1M11,-86q6,3 11,-1M11,-80q6,3 11,-1', TOOTH, 1.8)
        + path(poly(pts([(-24, 66), (-18, 58), (-12, 66), (-6, 58), (0, 66), (-2, 72), (-22, 72)])), '#f0e2c4'))
    look['hair'] = lambda: sk('M0,-162q-6,-8 -12,-6M8,-162q2,-8 -3,-12M16,-161q7,-6 12,-4', INK, 2.2)
    look['headDetail'] = lambda: sk('M16,-158q3,9 12,12M18,-154l5,-2M21,-150l4,-3', INK, 1.4)
    return look


def monster1():
    """Small and hunched: head sunk between raised shoulders, a hump behind it, knuckles near the ground."""
    j = skeleton(.8, 3, hip=(0, -2), neck=(4, -6), shN=(3, -2), shF=(-2, -3), elN=(2, -4), elF=(-2, -4),
                 wrN=(2, -6), wrF=(-2, -6))
    skin = '#a4b86a'
    look = dict(joints=j, head=(9, 96), headR=24, headW=1.08, skin=skin, shirt='#6a7fa8', pants='#7a5a44',
                sleeve='#6a7fa8', legW=14, armW=11, footW=11, waist=19, eyeBig=.42, eyeSmall=.16, gap=1,
                iris='#ffcf3a', handS=.95, hump=118)
    look['shirtDetail'] = lambda: (
        path(blob([(-30, 108), (-10, 126), (14, 128), (30, 110), (24, 96), (-24, 96)]), shade('#6a7fa8', .2))
        + rags(deep('#6a7fa8', .3), [(-16, 60), (-10, 50), (-6, 60)], [(8, 60), (14, 48), (18, 58)])()
        + sk('M-14,-78l6,-4M-16,-70l8,-3M12,-74l8,3', '#3c4a6a', 2))
    look['hair'] = lambda: sk('M-4,-118q-4,-8 -10,-8M14,-118q6,-6 10,-4', INK, 2)
    look['headDetail'] = lambda: sk('M-14,-112l8,4M-12,-116l2,8M-6,-114l-2,6', INK, 1.3)
    return look


def monster4():
    """The other common walker: a thin clerk in shirt and tie, head hung to one side, one arm limp."""
    j = skeleton(.92, wrN=(-2, 10), elN=(-2, 2), wrF=(4, -6), elF=(2, -2), neck=(-2, 0))
    skin = '#8fae8c'
    look = dict(joints=j, head=(-4, 122), headR=25, headH=1.14, headW=.94, skin=skin, shirt='#e6e2d4',
                pants='#4a4658', sleeve='#e6e2d4', legW=14, armW=12, waist=18, eyeBig=.3, eyeSmall=.24, gap=0,
                iris='#d04a3a', bareShin=False, shoe='#2a2230', gaze=(-1, 0), tilt=14)
    look['shirtDetail'] = lambda: (
        path(poly(pts([(-4, 112), (4, 112), (7, 70), (0, 62), (-7, 70)])), '#b8262c', stroke=INK, stroke_width=1.2)
        + path(blob([(14, 96), (24, 92), (22, 80), (12, 84)]), '#7a2a2a', opacity=.8)
        + sk('M-18,-100l-4,30M18,-100l4,30', '#b8b2a0', 1.5))
    look['hair'] = lambda: path(blob([(-28, 136), (-16, 150), (6, 152), (20, 142), (22, 130), (6, 142),
                                      (-12, 140), (-24, 126)]), '#3a2c2a', stroke=INK, stroke_width=1.8)
    look['face'] = lambda: (circle(-16, -128, 9, 'none', stroke=INK, stroke_width=1.6)
                            + circle(6, -128, 7, 'none', stroke=INK, stroke_width=1.6)
                            + sk('M-7,-128h4', INK, 1.6))
    return look


def monster3():
    """The bomber: a barrel belly strapped with dynamite, a lit bomb in its fist, a gas mask pushed up."""
    j = skeleton(1.0, shN=(-8, 0), shF=(8, 0), elN=(-12, 0), elF=(12, 0), wrN=(-14, 4), wrF=(14, 4),
                 hipN=(-4, 0), hipF=(4, 0), kneeN=(-6, 0), kneeF=(6, 0), ankleN=(-6, 0), ankleF=(6, 0),
                 neck=(0, -4))
    skin = '#9ec25a'
    look = dict(joints=j, head=(2, 130), headR=28, headW=1.05, skin=skin, shirt='#5a6a3a', pants='#6a4a30',
                sleeve=skin, legW=20, armW=16, waist=30, belly=16, eyeBig=.3, eyeSmall=.2, iris='#ff7a1a',
                footW=15, handS=1.2)
    def vest():
        out = ''
        for i, x in enumerate((-30, -18, -6, 6, 18)):
            out += path(rrect(x, -106, 10, 30, 4), '#d8402a', stroke=INK, stroke_width=1.4)
            out += sk(f'M{x + 5},-106v-4', '#f0e2b0', 1.4)
        out += sk('M-40,-92H40', '#2a2024', 4) + path(rrect(-8, -98, 16, 12, 2), '#3a3440', stroke=INK,
                                                           stroke_width=1.2)
        out += circle(0, -92, 2.5, '#ff3a2a')
        return out
    look['shirtDetail'] = vest
    look['hair'] = lambda: (path(rrect(-22, -162, 46, 14, 6), '#4a4a40', stroke=INK, stroke_width=1.6)
                            + circle(-9, -155, 6, '#8ad0e0', stroke=INK, stroke_width=1.4)
                            + circle(11, -155, 6, '#8ad0e0', stroke=INK, stroke_width=1.4))

    def bomb():
        x, y = j['wrN']
        cx, cy = x - 2, y + 14
        b = part(circle_d(cx, -cy, 11), '#2a2a3a', ellipse(cx + 4, -cy - 5, 3, 2, '#8a8aa0'), size=.55,
                 outline=2.2)
        b += path(rrect(cx - 4, -cy - 15, 8, 5, 1), '#6a6a78', stroke=INK, stroke_width=1)
        b += sk(f'M{cx},{-cy - 15}q4,-6 9,-5', '#d8c090', 1.8)
        b += circle(cx + 10, -cy - 20, 4, radial((0, '#fff4cf', 1), (.5, FIRE, .9), (1, FLAME, 0)))
        return {'bomb': b}
    look['extra'] = bomb
    return look


def monster5():
    """A swollen toxic head on a small body: glowing boils, a torn yellow work suit."""
    j = skeleton(.86, neck=(-4, -8), wrN=(-6, 6), wrF=(6, 6))
    skin = '#b2d04a'
    look = dict(joints=j, head=(-8, 112), headR=37, headW=1.05, headH=1.0, skin=skin, shirt='#f0c020',
                pants='#f0c020', sleeve='#f0c020', legW=15, armW=12, waist=20, eyeBig=.26, eyeSmall=.16,
                iris=TOXIC, eyeGlow=TOXIC, bareShin=False, shoe='#3a3a2a')
    boils = [(-34, 128, 7), (-24, 142, 5), (16, 134, 8), (8, 148, 4), (-40, 110, 4), (22, 114, 3)]
    look['headDetail'] = lambda: ''.join(
        circle(x, -y, r, TOXIC, stroke=deep(TOXIC, .5), stroke_width=1.2)
        + circle(x - r * .3, -y - r * .3, r * .35, '#eaffb0') for x, y, r in boils)
    look['shirtDetail'] = lambda: (
        sk('M-20,-100H20M-20,-80H20', '#2a2a2a', 3.5) + sk('M-20,-100H20M-20,-80H20', '#c0c0c0', 1.2)
        + path(blob([(-6, 92), (8, 96), (12, 82), (-2, 78)]), '#6a8a2a', opacity=.9))
    return look


def monster6():
    """The brute: a wall of shoulder, a small head sunk in them, fists like anvils."""
    j = skeleton(1.1, 6, shN=(-16, 12), shF=(24, 12), elN=(-18, 8), elF=(30, 10), wrN=(-14, 6), wrF=(26, 6),
                 neck=(0, -12), hipN=(-6, 0), hipF=(6, 0), kneeN=(-10, 0), kneeF=(10, 0), ankleN=(-12, 0),
                 ankleF=(12, 0))
    skin = '#7aa05a'
    look = dict(joints=j, head=(2, 134), headR=27, headW=1.1, headH=1.0, skin=skin, shirt='#8a3a3a',
                pants='#3a4a5a', sleeve=skin, legW=26, armW=27, biceps=.45, waist=36, eyeBig=.26, eyeSmall=.18,
                iris='#ffd040', handS=1.7, footW=18, gap=3, hump=152)
    def chest():
        return (path(blob([(-50, 146), (0, 152), (52, 146), (44, 116), (0, 108), (-44, 116)]), shade(skin, .1))
                + sk('M-26,-132q12,8 22,0M6,-132q12,8 22,0', deep(skin, .3), 2.5)
                + sk('M-30,-106l50,-20M-24,-96l44,-18', '#4a2a20', 5)
                + sk('M-30,-106l50,-20M-24,-96l44,-18', '#8a6a40', 2)
                + ''.join(circle(x, y, 2, '#c0c0c0') for x, y in ((-20, -110), (0, -118), (16, -124))))
    look['shirtDetail'] = chest
    look['hair'] = lambda: sk('M-14,-158l4,-6M-4,-160l2,-7M6,-160l0,-7', INK, 2)
    return look


def boss1():
    """The first boss: a hulk whose head hangs low before a humped, plated back, fists like boulders."""
    j = dict(hip=(0, 70), hipN=(-22, 66), kneeN=(-30, 36), ankleN=(-32, 9), hipF=(22, 66), kneeF=(31, 36),
             ankleF=(33, 9), neck=(-6, 112), shN=(-44, 132), elN=(-56, 104), wrN=(-56, 74), shF=(44, 130),
             elF=(56, 102), wrF=(56, 74))
    skin = '#b0607a'
    look = dict(joints=j, head=(-8, 101), headR=24, headW=1.1, headH=1.0, skin=skin, shirt='#5a4a6a',
                pants='#3a2a3a', sleeve=skin, legW=30, armW=30, biceps=.3, waist=40, belly=10, eyeBig=.26,
                eyeSmall=.2, iris='#ffe040', eyeGlow='#ffb020', handS=2.1, footW=20, gap=1, shoe='#2a2026', flap=14,
                hump=150)

    def plates():
        out = ''
        for x, y, r in ((-40, 134, 18), (40, 132, 18)):
            out += part(circle_d(x, -y, r), '#6a6a80', '', size=.55, outline=2.2)
            for a in (-60, 0, 60):
                tx, ty = x + math.sin(math.radians(a)) * r, y + math.cos(math.radians(a)) * r
                out += path(poly(pts([(tx - 5, ty - 2), (tx + 5, ty - 2), (tx + math.sin(math.radians(a)) * 10,
                                                                            ty + 12)])), '#d8d8e0',
                            stroke=INK, stroke_width=1.4)
        out += sk('M-46,-86q46,20 92,0', '#4a4a58', 6) + sk('M-46,-86q46,20 92,0', '#9a9aa8', 2)
        out += sk('M-20,-70l14,8M10,-66l12,-6', deep(skin, .4), 2.5)
        return out
    look['shirtDetail'] = plates

    def pauldrons():
        out = {}
        for side in 'NF':
            x, y = j['sh' + side]
            k = -1 if side == 'N' else 1
            dome = blob([(x - 24, y - 8), (x - 22, y + 10), (x, y + 20), (x + 22, y + 10), (x + 24, y - 8),
                         (x, y - 2)], .8)
            spikes = ''.join(part(poly(pts([(sx - 5, sy), (sx + 5, sy), (sx + k * 6, sy + 16)])), '#e8e0d0', '',
                                  size=.55, outline=2.2)
                             for sx, sy in ((x - 10, y + 14), (x + 4, y + 17), (x + 16 * k, y + 10)))
            out['arm' + side] = (upper_arm(look, side) + spikes
                                 + cel(dome, '#6a6a80', sk(f'M{x - 20},{-(y + 2)}q20,-10 40,0', '#9a9aa8', 2)
                                       + circle(x, -(y + 8), 3, '#d8d8e0'), far=side == 'F'))
        return out
    look['extra'] = pauldrons
    look['hair'] = lambda: ''.join(path(poly(pts([(x - 4, 124), (x + 4, 124), (x + 1, 134)])), '#e8e0d0',
                                        stroke=INK, stroke_width=1.2) for x in (-22, -10, 2))
    return look


def boss2():
    """The cannon boss: a squat giant under a huge head, a field gun bolted to its shoulder."""
    j = dict(hip=(0, 58), hipN=(-24, 54), kneeN=(-32, 30), ankleN=(-36, 9), hipF=(24, 54), kneeF=(32, 30),
             ankleF=(36, 9), neck=(10, 100), shN=(-50, 118), elN=(-64, 92), wrN=(-62, 64), shF=(56, 104),
             elF=(70, 80), wrF=(68, 54))
    skin = '#6aa0b0'
    look = dict(joints=j, head=(14, 108), headR=36, headW=1.12, headH=.96, skin=skin, shirt='#4a4a3a',
                pants='#5a4030', sleeve=skin, legW=30, armW=28, biceps=.3, waist=46, belly=18, eyeBig=.3,
                eyeSmall=.16, iris='#ff3a2a', eyeGlow='#ff6a2a', handS=2.0, footW=20, gap=2, shoe='#2a2026',
                flap=16)

    def belts():
        return (sk('M-52,-96L50,-62', '#3a3020', 9) + ''.join(
            path(rrect(x - 3, -(96 - (x + 52) * .33) - 9, 6, 12, 2), GOLD, stroke=INK, stroke_width=1)
            for x in range(-44, 48, 11)))
    look['shirtDetail'] = belts
    look['hair'] = lambda: sk('M-10,-144q10,-12 24,-4M20,-146q10,-8 18,2', '#2a3a40', 3)

    def cannon():
        barrel = blob([(40, 112), (56, 104), (132, 138), (126, 154), (36, 128)], .4)
        detail = (sk('M60,-116L122,-142', light('#c06a2a', .3), 3) + circle(129, -146, 8, INK)
                  + sk('M84,-122l-6,10M100,-132l-6,10', deep('#c06a2a', .4), 3))
        mount = rrect(30, -128, 34, 28, 8)
        return {'cannon': cel(mount, '#5a5a68', '') + cel(barrel, '#c06a2a', detail)}
    look['extra'] = cannon
    return look


METAL = '#7a8a9a'
HULL = '#d8a030'


def monster7():
    """A walking mech: piston legs, a hull with missile pods on both arms, a mad scientist in the open cab."""
    j = dict(hip=(0, 82), hipN=(-34, 78), kneeN=(-48, 44), ankleN=(-46, 12), hipF=(34, 78), kneeF=(48, 44),
             ankleF=(46, 12), neck=(14, 136), shN=(-62, 118), elN=(-84, 106), wrN=(-100, 92), shF=(64, 120),
             elF=(90, 110), wrF=(112, 100))
    skin = '#f0c8a0'
    look = dict(joints=j, head=(14, 160), headR=27, headW=1.0, headH=1.08, skin=skin, shirt=HULL,
                pants=METAL, eyeBig=.3, eyeSmall=.24, iris='#3a8ad0', gaze=(-1, 0), gap=9)
    look['face'] = lambda: (path(rrect(-14, -172, 56, 14, 6), '#3a3440', stroke=INK, stroke_width=1.6)
                            + circle(2, -165, 8, '#9ae0ff', stroke=INK, stroke_width=1.6)
                            + circle(26, -165, 7, '#9ae0ff', stroke=INK, stroke_width=1.6))
    look['hair'] = lambda: (path(blob([(-12, 176), (-20, 190), (-6, 186), (2, 196), (12, 188), (24, 198),
                                       (32, 186), (44, 188), (40, 172), (28, 180), (0, 182)]), '#f4f4f0',
                                 stroke=INK, stroke_width=1.6))

    def piston(a, b, w, far):
        d = limb(a, b, w, w * .8)
        return cel(d, METAL, sk(f'M{a[0]},{-a[1]}L{b[0]},{-b[1]}', deep(METAL, .3), 2), far=far)

    def leg(side):
        far = side == 'F'
        hipj, knee, ankle = j['hip' + side], j['knee' + side], j['ankle' + side]
        x, y = ankle
        pad = blob([(x - 24, y - 2), (x - 26, y - 12), (x + 26, y - 12), (x + 24, y - 2), (x + 14, y + 8),
                    (x - 14, y + 8)], .5)
        return {'thigh' + side: piston(hipj, knee, 24, far) + joint(*P(*knee), 11, '#5a6a7a', size=.55,
                                                                     outline=2.2, far=far),
                'shin' + side: piston(knee, ankle, 20, far),
                'foot' + side: cel(pad, '#4a5260', sk(f'M{x - 20},{-(y - 6)}h40', '#ffb020', 3), far=far)}

    def pod(side):
        far = side == 'F'
        sh, el_, wr = j['sh' + side], j['el' + side], j['wr' + side]
        out = {'arm' + side: piston(sh, el_, 20, far) + joint(*P(*sh), 13, '#5a6a7a', size=.55, outline=2.2,
                                                             far=far)}
        x, y = wr
        box = rrect(x - 22, -(y + 20), 44, 40, 8)
        tubes = ''.join(circle(x + dx, -(y + dy), 6, INK) + circle(x + dx, -(y + dy), 3.5, '#ff5a2a')
                        for dx in (-10, 10) for dy in (-9, 9))
        out['forearm' + side] = piston(el_, wr, 16, far)
        out['hand' + side] = cel(box, '#c04a3a', sk(f'M{x - 22},{-(y + 20)}h44', '#ffe0a0', 3) + tubes, far=far)
        return out

    def parts():
        out = {}
        out.update(leg('F'))
        out.update(leg('N'))
        out.update(pod('F'))
        out.update(pod('N'))
        hull = blob([(-70, 60), (-76, 110), (-62, 136), (62, 138), (78, 112), (70, 60), (40, 46), (-40, 46)], .6)
        detail = (path(rrect(-40, -104, 80, 34, 6), '#3a3440') + path(rrect(-34, -100, 68, 26, 4), '#5ad0ff')
                  + sk('M-60,-80h120', deep(HULL, .3), 3)
                  + ''.join(path(poly(pts([(x, 50), (x + 10, 50), (x + 20, 62), (x + 10, 62)])), INK)
                            for x in (-60, -36, -12, 12, 36))
                  + ''.join(circle(x, -126, 3, '#f4e0a0') for x in (-50, -30, 30, 50)))
        # the scientist rides in the open cab: his coat, the arm that works the remote, and the hull's aerial
        coat = blob([(-18, 124), (-24, 146), (-8, 150), (36, 150), (46, 140), (40, 124)], .6)
        collar = path(poly(pts([(4, 150), (14, 140), (24, 150)])), '#8a2a3a', stroke=INK, stroke_width=1.2)
        out['pilot'] = cel(coat, '#f4f4f0', sk('M10,-146v18', '#b0b0c0', 2) + path(rrect(18, -144, 10, 8, 2), '#5ad0ff')
                           + collar)
        remote = (path(rrect(44, -184, 14, 20, 3), '#3a3440', stroke=INK, stroke_width=1.6)
                  + circle(51, -178, 3.2, '#ff3a2a') + sk('M47,-184l-3,-9', '#9a9aa8', 1.6) + circle(44, -193, 2, '#ff3a2a'))
        out['pilotArm'] = (cel(limb((34, 140), (46, 164), 9, 8), '#f4f4f0')
                           + cel(circle_d(48, -166, 6), skin) + remote)
        bulb = circle(-54, -192, 5, '#ff3a2a', stroke=INK, stroke_width=1.6) + circle(-55.5, -193.5, 1.8, '#ffd0c0')
        out['antenna'] = (sk('M-46,-134L-54,-188', INK, 5) + sk('M-46,-134L-54,-188', '#9aa8b8', 2.4)
                          + circle(-54, -192, 11, radial((0, '#ff6a4a', .6), (1, '#ff6a4a', 0))) + bulb)
        out['torso'] = cel(hull, HULL, detail)
        out['pelvis'] = cel(rrect(-40, -96, 80, 30, 10), '#5a6a7a', sk('M-30,-80h60', '#3a4250', 3))
        return out
    look['extra'] = parts
    return look


def monster8():
    """A zombie crouched under a great riveted shell it carries on its back, its small head peering out."""
    j = skeleton(.85, 6, neck=(-6, -10), wrN=(-4, 20), elN=(-2, 8), wrF=(4, 20), elF=(2, 8))
    skin = '#88a870'
    look = dict(joints=j, head=(2, 114), headR=17, headW=1.05, headH=1.05, skin=skin, shirt='#5a4a6a',
                pants='#4a3a3a', sleeve=skin, eyeBig=.34, eyeSmall=.2, iris='#ff4a3a', legW=16, armW=13)

    def shell():
        # a great horned carapace, plated like a turtle's, rust bleeding from the seams; the dusk light catches
        # its crown and the raised plates, the underside falls into shadow over the carrier
        color = '#3a8a7a'
        d = blob([(-124, 70), (-128, 126), (-102, 184), (-36, 218), (36, 222), (110, 196), (152, 142),
                  (150, 88), (120, 62), (56, 54), (-56, 54)], .8)
        light_fall = path(d, linear_at(0, -222, 0, -54, (0, DUSK, .35), (.45, DUSK, 0), (.75, '#1c1430', 0),
                                       (1, '#1c1430', .55)))
        plates = ''
        for cx, cy, r in ((-70, 120, 34), (0, 150, 40), (76, 132, 36), (-40, 186, 28), (44, 192, 28),
                          (120, 100, 22), (-108, 96, 18)):
            hexagon = [(cx + r * math.cos(math.radians(60 * i)), cy + r * .8 * math.sin(math.radians(60 * i)))
                       for i in range(6)]
            outline = round_poly(pts(hexagon), 6)
            plates += path(outline, deep(color, .5), transform='translate(2 4)')
            plates += path(outline, light(color, .1), stroke=deep(color, .45), stroke_width=3)
            plates += rim(outline, 4, light(color, .45), (0.3, -1), .9)
            inner = [(x * .55 + cx * .45, y * .55 + cy * .45) for x, y in hexagon]
            plates += path(round_poly(pts(inner), 4), light(color, .22), fill_opacity='.7')
            plates += ''.join(circle(x, -y, 2.2, '#c8d0b0', stroke=INK, stroke_width=.8) for x, y in hexagon[1:3])
        moss = ''.join(ellipse(x, -y, rx, ry, '#6a9a3a', fill_opacity='.75') for x, y, rx, ry in
                       ((-96, 150, 14, 6), (20, 204, 16, 5), (130, 120, 10, 5)))
        rust = ''.join(sk(f'M{x},{-y}q4,10 0,18', '#d0702e', 2.5) for x, y in ((-40, 150), (40, 170), (100, 110)))
        spikes = ''.join(part(poly(pts([(x - 9, y - 4), (x + 9, y - 4), (x + 2 * k, y + 22)])), '#e8dcc0', '',
                              size=.55, outline=2.2)
                         for x, y, k in ((-80, 170, -3), (-20, 206, -1), (40, 212, 1), (100, 184, 3)))
        lip = sk('M-124,-70Q14,-40 150,-88', deep(color, .55), 10) + sk('M-124,-72Q14,-42 150,-90', '#d0702e', 2.5)
        crown = rim(d, 7, DUSK, (0.15, -1), .75)
        # the lip of the shell passes in front of the carrier's chest; its hands hook over it
        lip += stroke('M-112,-66Q14,-38 140,-82', light(color, .25), 2, stroke_linecap='round', stroke_opacity='.8')
        return {'shell': g(spikes + cel(d, color, plates + light_fall + moss + rust) + crown,
                           transform='translate(-3 0) scale(.93 1)'),
                'lip': g(lip, transform='translate(-3 0) scale(.93 1)')}
    look['extra'] = shell
    return look


FEATHER = '#4a3a6a'
FEATHER_LIGHT = '#6e5492'


def bird():
    """The carrion bird: ragged feathered wings with the bones showing through a tear, a ruff round a bald red
    head, a hooked beak, talons out. Lit from the dusk sky behind and above it: a warm rim along every upper
    edge, cool violet underneath. Drawn once at its full size (it dives into the player's face at scale 1),
    600 wide and 400 high."""
    def cel(d, color, detail='', far=False):
        return part(d, color, detail, size=1.4, outline=5, far=far, depth=10)

    def sky_rim(d, width=7):
        return rim(d, width, DUSK, (0.15, -1), .8)

    def feather(base, tip, width, color, far):
        """One long flight feather from its root to its rounded tip, with its shaft."""
        (bx, by), (tx, ty) = P(*base), P(*tip)
        length = math.hypot(tx - bx, ty - by)
        ux, uy = (tx - bx) / length, (ty - by) / length
        nx, ny = -uy, ux
        w = width / 2
        local = [(-.05, 0), (.35, 1), (.8, .85), (.97, .35), (1, 0), (.97, -.35), (.8, -.85), (.35, -1)]
        outline = [(bx + ux * length * t + nx * w * k, by + uy * length * t + ny * w * k) for t, k in local]
        d = smooth(outline, tension=.8)
        shaft = sk(f'M{bx + ux * 6},{by + uy * 6}L{bx + ux * length * .9},{by + uy * length * .9}',
                   light(color, .35), 2.2)
        vane = path(poly([(bx, by), (tx, ty)] + [(bx + ux * length * .6 - nx * w, by + uy * length * .6 - ny * w)]),
                    deep(color, .25), fill_opacity='.45')
        return cel(d, color, vane + shaft, far=far) + ('' if far else sky_rim(d, 5))

    def wing(side):
        k = -1 if side == 'N' else 1
        far = side == 'F'
        out = ''
        # primaries fanned from the wrist, the outermost drawn last so that it lies on top
        fan = [((95, 232), (78, 150), 34), ((122, 246), (118, 140), 36), ((150, 262), (162, 146), 38),
               ((178, 280), (208, 160), 40), ((200, 300), (248, 190), 40), ((218, 316), (282, 232), 40),
               ((232, 330), (306, 282), 38), ((240, 342), (318, 336), 34)]
        for i, ((bx, by), (tx, ty), w) in enumerate(fan):
            color = FEATHER if i % 2 else mix(FEATHER, FEATHER_LIGHT, .35)
            out += feather((k * bx, by), (k * tx, ty), w, color, far)
        # the arm of the wing: coverts over the feather roots, torn open over the bones near the body
        lower = []
        for i in range(9):
            t = i / 8
            x, y = 256 - t * 220, 346 - t * 122
            lower.append((k * x, y - (9 if i % 2 else 0)))
        arm = smooth(pts([(k * 30, 240), (k * 110, 320), (k * 200, 366), (k * 262, 374)] + lower), tension=.6)
        scallops = ''.join(path(smooth(pts([(k * (x - 16), y + 4), (k * x, y - 14), (k * (x + 16), y + 4)]),
                                       closed=False), 'none', stroke=deep(FEATHER, .35), stroke_width=2.5)
                           for x, y in ((112, 298), (142, 316), (172, 332), (202, 346), (230, 356),
                                        (80, 270), (110, 282), (140, 300)))
        tear = path(smooth(pts([(k * 44, 232), (k * 92, 270), (k * 120, 262), (k * 96, 236), (k * 60, 220)]),
                           tension=.6), '#2a1a30')
        bones = sk(f'M{k * 40},-232L{k * 104},-268L{k * 160},-300', '#e8dcc0', 7)
        bones += sk(f'M{k * 104},-268l{k * 6},10', '#e8dcc0', 4) + circle(k * 104, -268, 5, '#f4ecd8')
        underside = path(arm, linear_at(0, -380, 0, -210, (0, FEATHER_LIGHT, 0), (1, '#1c1430', .5)))
        out += cel(arm, FEATHER, underside + scallops + tear + bones, far=far)
        if not far:
            out += sky_rim(arm, 8)
        return out

    body = blob([(0, 120), (-60, 150), (-70, 230), (-40, 280), (0, 292), (40, 280), (70, 230), (60, 150)])
    belly = path(blob([(0, 140), (-34, 170), (-36, 230), (0, 250), (36, 230), (34, 170)]), '#8a6a9a')
    breast = ''.join(path(smooth(pts([(x - 12, y + 3), (x, y - 10), (x + 12, y + 3)]), closed=False), 'none',
                          stroke=deep('#8a6a9a', .3), stroke_width=2.2)
                     for x, y in ((-20, 170), (0, 166), (20, 170), (-10, 150), (10, 150), (-26, 200), (26, 200)))
    ribs = sk('M-24,-214q24,10 48,0M-26,-230q26,10 52,0M-22,-198q22,8 44,0', '#e8dcc0', 3)
    shade_under = path(body, linear_at(0, -292, 0, -120, (0, '#000000', 0), (.6, '#000000', 0), (1, '#1c1430', .45)))
    ruff_pts = []
    for i in range(15):
        a = math.radians(200 + i * 140 / 14)
        r = 64 if i % 2 else 44
        ruff_pts.append((math.cos(a) * r * 1.1, 272 + math.sin(a) * r * .55))
    ruff = smooth(pts(ruff_pts + [(30, 262), (0, 256), (-30, 262)]), tension=.5)
    head = blob([(0, 268), (-44, 290), (-50, 330), (-26, 360), (10, 362), (44, 340), (48, 300), (30, 272)])
    wrinkles = sk('M-30,-300q8,-4 14,2M22,-296q8,-3 14,3M-6,-346q8,-4 16,0', deep('#d0504a', .35), 2.2)
    face = eyes(0, 322, 13, 8, (0, -1), '#ffe040', '#ff6a2a') + brow(0, 336, 30)
    face += sk('M-20,-356l6,-10M0,-362l2,-12M18,-358l6,-9', INK, 2.5)
    beak = blob([(-20, 300), (20, 300), (8, 268), (0, 246), (-8, 268)], .6)
    jaw = blob([(-14, 292), (14, 292), (4, 264), (0, 252), (-4, 264)], .6)
    tail = smooth(pts([(-20, 130), (-60, 60), (-30, 40), (0, 70), (30, 40), (60, 60), (20, 130)]), tension=.5)
    tail_lines = sk('M-10,-120L-36,-60M10,-120L36,-60M0,-118V-76', deep(FEATHER, .45), 2.5)
    talons = ''
    for x in (-26, 26):
        talons += sk(f'M{x},-130L{x},-90', '#e0a030', 7)
        talons += sk(f'M{x},-90l-12,-6M{x},-90l12,-6M{x},-90l0,-14', INK, 4)
        talons += sk(f'M{x},-90l-12,-6M{x},-90l12,-6M{x},-90l0,-14', '#e0a030', 2.4)
    return {'wingF': wing('F'), 'tail': cel(tail, deep(FEATHER, .2), tail_lines), 'legs': talons,
            'body': cel(body, FEATHER, belly + breast + ribs + shade_under) + sky_rim(body)
            + cel(ruff, mix(FEATHER, FEATHER_LIGHT, .5), '') + sky_rim(ruff, 6),
            'wingN': wing('N'),
            'jaw': cel(jaw, '#e0a030', ''), 'head': cel(head, '#d0504a', wrinkles + face) + sky_rim(head, 6),
            'beak': cel(beak, '#f0c040', sk('M-8,-290l16,0', deep('#f0c040', .4), 2)) + sky_rim(beak, 4)}


def bird_sheet():
    # at twice its size, like every part that is shown enlarged: the bird dives right into the player's face
    body = ''.join(g(markup, id=name, transform=f'translate(700 920) scale({SCALE})') for name, markup in bird().items())
    return document(1400, 1000, body)


# ---- helmets and shields, worn over the walkers' heads by one shared armature --------------------------

def helmet(level):
    """Three grades of head armour, each 64 units wide, centred where it sits on the crown."""
    if level == 1:      # a yellow builder's hat, scuffed
        shell = blob([(-30, -4), (-28, 14), (-14, 26), (0, 29), (14, 26), (28, 14), (30, -4)], .8)
        brim = rrect(-36, 2, 72, 9, 4)
        detail = sk('M0,-28V2M-16,-22l4,20M16,-22l-4,20', shade(GOLD, .2), 3) + sk('M-22,-8l8,-10', '#fff4cf', 3)
        return cel(shell, GOLD, detail) + cel(brim, GOLD_DEEP, '')
    if level == 2:      # an army steel pot with a chin strap
        shell = blob([(-34, -8), (-32, 12), (-18, 26), (0, 30), (18, 26), (32, 12), (34, -8), (0, -2)], .8)
        net = ''.join(sk(f'M{x},-28l-10,30', deep('#6a7a3a', .3), 1.5) for x in range(-24, 34, 10))
        return (sk('M-30,8q30,26 60,0', '#5a4030', 3) + cel(shell, '#6a7a3a', net + sk('M-34,6h68', deep('#6a7a3a', .4), 3)))
    # a riveted iron helm with a slit visor
    shell = blob([(-34, -20), (-34, 12), (-20, 28), (0, 32), (20, 28), (34, 12), (34, -20), (0, -24)], .7)
    visor = path(rrect(-26, -4, 52, 8, 3), INK) + path(rrect(-22, -2, 44, 3, 1), '#ff8a3a', opacity=.8)
    rivets = ''.join(circle(x, y, 2.2, '#d8d8e0', stroke=INK, stroke_width=.8) for x, y in
                     ((-28, 10), (28, 10), (-28, -14), (28, -14), (0, -26)))
    crest = sk('M0,-30V-4', '#a02a2a', 5)
    return cel(shell, '#6a7080', crest + visor + rivets + sk('M-30,-20h60', deep('#6a7080', .3), 2))


def shield(top, bottom, height):
    """A riot shield of dented steel, its outline the trapezoid it is tested by: `top` and `bottom` are
    (left, right) edges, from the feet up to `height`."""
    (tl, tr), (bl, br) = top, bottom
    steel = '#7a8494'
    d = round_poly(pts([(bl, 0), (tl, height), (tr, height), (br, 0)]), 6)
    inset = round_poly(pts([(bl + 7, 7), (tl + 7, height - 7), (tr - 7, height - 7), (br - 7, 7)]), 4)
    cx = (tl + tr + bl + br) / 4
    sheen = path(d, linear_at(tl, -height, br, 0, (0, '#ffffff', .28), (.45, '#ffffff', 0), (1, '#1c1430', .4)))
    panel = path(inset, 'none', stroke=deep(steel, .35), stroke_width=2.5) + path(inset, 'none', stroke=light(steel, .35),
                                                                                stroke_width=1.2, transform='translate(-1 -1)')
    window = path(rrect(cx - 20, -(height - 14), 40, 18, 4), '#8ad0e0', stroke=INK, stroke_width=1.5)
    window += sk(f'M{cx - 14},{-(height - 28)}l10,-12M{cx - 6},{-(height - 28)}l6,-8', '#e8faff', 2)
    # a hazard band across the foot, clipped to the shield
    band = ''.join(path(poly([(x, -12), (x + 8, -12), (x + 18, -30), (x + 10, -30)]), INK) for x in range(int(bl) - 20, int(br) + 10, 16))
    band = path(rrect(bl, -30, br - bl, 18, 0), '#e0c020') + band
    dents = ''
    for x, y, r in ((cx - 14, 60, 5), (cx + 10, 44, 4), (cx + 4, 82, 6)):
        dents += circle(x, -y, r, deep(steel, .3)) + path(f'M{x - r},{-y}a{r},{r} 0 0 1 {2 * r},0', 'none',
                                                         stroke=light(steel, .4), stroke_width=1.2)
    scratches = sk(f'M{cx - 26},{-70}l18,-10M{cx + 8},{-96}l14,6M{cx - 10},{-40}l22,-4', light(steel, .45), 1.2)
    smear = path(blob([(cx + 12, 70), (cx + 24, 64), (cx + 20, 50), (cx + 10, 56)]), BLOOD, fill_opacity='.7')
    rivets = ''.join(circle(x, -y, 2.2, '#e0e0e8', stroke=INK, stroke_width=.8) for x, y in
                     ((tl + 10, height - 8), (tr - 10, height - 8), (bl + 10, 36), (br - 10, 36)))
    return cel(d, steel, sheen + panel + band + window + dents + scratches + smear + rivets) + rim(d, 3, RIM, (0.6, -0.8), .7)


def helmet_pictures(out):
    for level in (1, 2, 3):
        write(out, f'models/helmet1/helmet{level}', document(160, 160, g(helmet(level), transform='translate(80 80) scale(2)')))
    # shields over the small walker and over the common one, drawn from their feet up
    for name, (top, bottom, height) in {'shieldA': ((-80, 35), (-54, 22), 115),
                                        'shieldB': ((-60, 50), (-35, 35), 130)}.items():
        write(out, f'models/helmet1/{name}', document(280, 300, g(shield(top, bottom, height), transform='translate(180 280) scale(2)')))


LOOKS = {'monster1': monster1, 'monster2': monster2, 'monster3': monster3, 'monster4': monster4,
         'monster5': monster5, 'monster6': monster6, 'monster7': monster7,
         'monster8': monster8, 'boss1': boss1, 'boss2': boss2}



def main(out):
    for name, make in LOOKS.items():
        write(out, f'models/{name}/body.parts', sheet(humanoid(make())))
    write(out, 'models/bird/body.parts', bird_sheet())
    helmet_pictures(out)


if __name__ == '__main__':
    main(sys.argv[1])

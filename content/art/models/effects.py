"""Battle flashes: one sprite sheet per effect, models/NAME_1.png, each frame drawn inside the rectangle its frame
table gives it (content/tables/effects.json) so that playing the frames in order animates the flash. Muzzle
flashes and sparks are hot and additive-looking; puffs are dusty and fade; blood is saturated; the player's hurt
flashes are red claw, bite and impact marks seen as if on the screen.
"""

import json
import math
import os
import random
import sys

from filters import blur
from palette import INK, GLOW, FIRE, FLAME, BLOOD, GOLD, ELECTRIC, mix
from shapes import star, smooth
from svg import document, write, path, circle, ellipse, radial, g, stroke, translate, clip

WHITE = '#ffffff'
DUST = '#b49a86'
DUST_DARK = '#6e5a5e'
SMOKE = '#8c8290'
GORE = '#7a1420'


def blob(rng, cx, cy, r, points=9, rough=.3):
    return smooth([(cx + math.cos(i * 2 * math.pi / points) * r * rng.uniform(1 - rough, 1 + rough),
                    cy + math.sin(i * 2 * math.pi / points) * r * rng.uniform(1 - rough, 1 + rough))
                   for i in range(points)])


def spikes(rng, cx, cy, r_in, r_out, n, width, jitter=.35, turn=0):
    """Flame petals: thin pointed wedges of random length around a centre."""
    d = []
    for i in range(n):
        a = (i + rng.uniform(-.3, .3)) * 2 * math.pi / n + turn
        length = r_out * rng.uniform(1 - jitter, 1)
        half = width * rng.uniform(.7, 1.2)
        p1 = (cx + math.cos(a - half) * r_in, cy + math.sin(a - half) * r_in)
        tip = (cx + math.cos(a) * length, cy + math.sin(a) * length)
        p2 = (cx + math.cos(a + half) * r_in, cy + math.sin(a + half) * r_in)
        d.append(f'M{cx:.1f},{cy:.1f}L{p1[0]:.1f},{p1[1]:.1f}L{tip[0]:.1f},{tip[1]:.1f}L{p2[0]:.1f},{p2[1]:.1f}Z')
    return ''.join(d)


def soft_light(cx, cy, r, color, strength=1.0):
    return circle(cx, cy, r, radial((0, color, strength), (.45, color, strength * .45), (1, color, 0)))


# ---- families: each draws one frame in a w x h box, t from 0 (first frame) to 1 (last) -------------------------

def muzzle(rng, w, h, t, style):
    """Flame tongues white-hot at the root, burning out to red at their tips."""
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 * .98
    heat = 1 - .5 * t
    n = style.get('petals', 9)
    turn = style.get('turn', 0)
    burn = radial((0, WHITE, 1), (.16, GLOW, 1), (.42, GOLD, .95), (.72, FIRE, .75), (1, FLAME, 0),
                  cx=cx, cy=cy, r=r, gradientUnits='userSpaceOnUse')
    parts = [soft_light(cx, cy, r, FIRE, .45 * heat)]
    parts.append(path(spikes(rng, cx, cy, r * .3, r, n, .26, jitter=.3, turn=turn), burn, opacity=heat,
                      filter=blur(1.5)))
    parts.append(path(spikes(rng, cx, cy, r * .22, r * .75, n, .2, jitter=.3, turn=turn + math.pi / n), burn,
                      opacity=heat))
    parts.append(path(star(cx, cy, r * .45, r * .2, n=style.get('points', 6), rotation=rng.uniform(0, 60)), burn,
                      opacity=heat))
    parts.append(soft_light(cx, cy, r * .38, WHITE, heat))
    parts.append(circle(cx, cy, r * .13 * (1 - .4 * t), WHITE, opacity=heat))
    if t > .5:  # the last frame turns to a wisp of smoke
        parts.append(path(blob(rng, cx, cy, r * .55, 10, .35), SMOKE, opacity=.22, filter=blur(5)))
    stretch = max(1.0, w / h)  # a long barrel throws a long flash
    return g(*parts, transform=f'translate({cx:.1f} {cy:.1f}) scale({stretch:.3f} 1) translate({-cx:.1f} {-cy:.1f})')


def sparks(rng, w, h, t, color):
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 * .95
    fade = 1 - .6 * t
    parts = [soft_light(cx, cy, r * (.7 + .3 * t), color, .6 * fade)]
    for i in range(11):
        a = rng.uniform(0, 2 * math.pi)
        start = r * (.1 + .5 * t)
        end = r * rng.uniform(.55, 1) * (.7 + .3 * t)
        parts.append(stroke(f'M{cx + math.cos(a) * start:.1f},{cy + math.sin(a) * start:.1f}'
                            f'L{cx + math.cos(a) * end:.1f},{cy + math.sin(a) * end:.1f}',
                            mix(color, WHITE, .5), rng.uniform(1.6, 3.2), opacity=fade))
    core = r * .38 * (1 - .6 * t)
    parts.append(path(star(cx, cy, core * 1.8, core * .45, n=4, rotation=rng.uniform(0, 90)), WHITE, opacity=fade))
    parts.append(circle(cx, cy, core * .6, WHITE, opacity=fade))
    return g(*parts)


def puff(rng, w, h, t, burst_until, tint, fire=False):
    """A burst of dust and sparks that swells, then a cloud that thins out."""
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 * .9
    parts = []
    if t <= burst_until:
        k = t / burst_until if burst_until else 1
        if fire:
            parts.append(soft_light(cx, cy, r, FIRE, .9))
            parts.append(path(blob(rng, cx, cy, r * .8, 12, .28), FLAME, opacity=.9, filter=blur(2)))
            parts.append(path(blob(rng, cx, cy, r * .58, 11, .25), FIRE))
            parts.append(path(blob(rng, cx, cy, r * .36, 9, .2), GOLD))
            parts.append(soft_light(cx, cy, r * .35, GLOW, 1))
        else:
            # A cloud of shaded dust balls thrown out from the hit, lit by the spark at its heart.
            for _ in range(7):
                a = rng.uniform(0, 2 * math.pi)
                d = r * rng.uniform(.1, .45) * (.5 + .5 * k)
                rr = r * rng.uniform(.25, .42) * (.6 + .4 * k)
                x, y = cx + math.cos(a) * d, cy + math.sin(a) * d
                parts.append(path(blob(rng, x, y, rr, 9, .22),
                                  radial((0, mix(tint, WHITE, .55)), (.75, tint), (1, mix(tint, INK, .4)), fx=.38,
                                         fy=.32), opacity=.9, filter=blur(1)))
            flash = 1 - k
            parts.append(soft_light(cx, cy, r * .8, GLOW, .8 * flash + .1))
            parts.append(path(spikes(rng, cx, cy, r * .08, r * (.6 + .4 * k), 9, .07), mix(GOLD, WHITE, .5),
                              opacity=.35 + .6 * flash))
            parts.append(path(star(cx, cy, r * .42 * flash + r * .1, r * .08, n=4, rotation=rng.uniform(0, 90)),
                              WHITE, opacity=.4 + .6 * flash))
        for _ in range(7):  # flying chips
            a = rng.uniform(0, 2 * math.pi)
            d = r * rng.uniform(.5, .95)
            parts.append(circle(cx + math.cos(a) * d, cy + math.sin(a) * d, rng.uniform(1.5, 3.5), INK, opacity=.7))
    else:
        k = (t - burst_until) / (1 - burst_until)
        opacity = .85 * (1 - k) + .08
        for _ in range(6):
            a = rng.uniform(0, 2 * math.pi)
            d = r * rng.uniform(.05, .4)
            rr = r * rng.uniform(.32, .5)
            x, y = cx + math.cos(a) * d, cy + math.sin(a) * d
            shade = mix(tint, SMOKE, .3 + .5 * k)
            parts.append(path(blob(rng, x, y, rr, 9, .25),
                              radial((0, mix(shade, WHITE, .3)), (1, mix(shade, INK, .3)), fx=.4, fy=.35),
                              opacity=opacity * .75, filter=blur(2 + 4 * k)))
        parts.append(path(blob(rng, cx, cy - r * .15, r * .35, 9, .3), mix(tint, WHITE, .25), opacity=opacity * .5,
                          filter=blur(3)))
    return g(*parts)


def splash(rng, w, h, t, color, dark):
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 * .92
    grow = .35 + .65 * min(1, t * 2.2)
    fade = 1 - .55 * max(0, t - .4) / .6
    parts = [soft_light(cx, cy, r * .9, color, .35 * fade)]
    for i in range(10):  # tapered jets flung out, each with a drop flying off its tip
        a = (i + rng.uniform(-.4, .4)) * 2 * math.pi / 10
        reach = r * grow * rng.uniform(.45, .95)
        base = r * rng.uniform(.07, .13)
        ux, uy = math.cos(a), math.sin(a)
        root = r * .15
        jet = [(cx + ux * root - uy * base, cy + uy * root + ux * base),
               (cx + ux * reach * .6 - uy * base * .45, cy + uy * reach * .6 + ux * base * .45),
               (cx + ux * reach, cy + uy * reach),
               (cx + ux * reach * .6 + uy * base * .45, cy + uy * reach * .6 - ux * base * .45),
               (cx + ux * root + uy * base, cy + uy * root - ux * base)]
        parts.append(path(smooth(jet, tension=.5), color, opacity=fade))
        d = reach + r * rng.uniform(.06, .16)
        parts.append(circle(cx + ux * d, cy + uy * d, base * rng.uniform(.4, .7), color, opacity=fade))
    parts.append(path(blob(rng, cx, cy, r * .42 * grow, 10, .35), dark, opacity=fade))
    parts.append(path(blob(rng, cx - r * .05, cy - r * .05, r * .3 * grow, 9, .3), color, opacity=fade))
    parts.append(ellipse(cx - r * .12, cy - r * .14, r * .1 * grow, r * .06 * grow, mix(color, WHITE, .6),
                         opacity=.8 * fade))
    for _ in range(10):  # fine droplets further out
        a = rng.uniform(0, 2 * math.pi)
        d = r * grow * rng.uniform(.75, 1)
        parts.append(circle(cx + math.cos(a) * d, cy + math.sin(a) * d, rng.uniform(1.5, 4), color, opacity=fade))
    return g(*parts)


def streak(rng, w, h):
    """A lens streak: the combo flash, shown four times enlarged."""
    cx, cy = w / 2, h / 2
    parts = [ellipse(cx, cy, w * .5, h * .2, radial((0, GOLD, .8), (1, FIRE, 0)))]
    parts.append(ellipse(cx, cy, w * .49, h * .045, radial((0, WHITE, 1), (.7, GLOW, .8), (1, GOLD, 0))))
    parts.append(path(star(cx, cy, h * .45, h * .06, n=4, rotation=0), WHITE, opacity=.95))
    parts.append(path(star(cx, cy, h * .25, h * .05, n=4, rotation=45), GLOW, opacity=.8))
    parts.append(soft_light(cx, cy, h * .3, WHITE, 1))
    return g(*parts)


def gash(rng, points, width):
    """A tapered tear along a curve: pointed at both ends, widest in the middle."""
    left, right = [], []
    for i, (x, y) in enumerate(points):
        k = i / (len(points) - 1)
        j = min(i + 1, len(points) - 1)
        h = max(i - 1, 0)
        dx, dy = points[j][0] - points[h][0], points[j][1] - points[h][1]
        n = math.hypot(dx, dy) or 1
        half = width * math.sin(math.pi * k) ** .8 / 2
        left.append((x - dy / n * half, y + dx / n * half))
        right.append((x + dy / n * half, y - dx / n * half))
    return smooth(left + right[::-1], tension=.6)


def curve(sx, sy, mx, my, ex, ey, steps=14):
    return [((1 - s) ** 2 * sx + 2 * (1 - s) * s * mx + s * s * ex, (1 - s) ** 2 * sy + 2 * (1 - s) * s * my + s * s * ey)
            for s in (i / steps for i in range(steps + 1))]


def drip(x, y, length, width):
    return g(stroke(f'M{x:.1f},{y:.1f}l0,{length:.1f}', BLOOD, width), circle(x, y + length, width * .75, BLOOD))


def claws(rng, w, h, count, angle, bend):
    """Claw slashes torn across the view, dark-edged with hot red centres and drips."""
    cx, cy = w / 2, h / 2
    parts = [ellipse(cx, cy, w * .5, h * .5, radial((0, BLOOD, .4), (.7, BLOOD, .12), (1, BLOOD, 0)))]
    length = min(w, h) * .42 if count > 3 else max(w, h) * .4
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    gap = min(w, h) * .17
    for i in range(count):
        off = (i - (count - 1) / 2) * gap + rng.uniform(-4, 4)
        reach = length * rng.uniform(.85, 1)
        sx, sy = cx + nx * off - ux * reach, cy + ny * off - uy * reach
        ex, ey = cx + nx * off + ux * reach, cy + ny * off + uy * reach
        pts = curve(sx, sy, cx + nx * (off + bend), cy + ny * (off + bend), ex, ey)
        width = min(w, h) * rng.uniform(.09, .12)
        parts.append(path(gash(rng, pts, width * 1.6), GORE, opacity=.9))
        parts.append(path(gash(rng, pts, width), BLOOD))
        parts.append(path(gash(rng, pts[2:-2], width * .3), mix(BLOOD, GLOW, .5), opacity=.9))
        for _ in range(2):
            x, y = pts[rng.randrange(4, len(pts) - 4)]
            parts.append(drip(x, y + width * .3, rng.uniform(14, 38), width * .22))
    return g(*parts)


def impact(rng, w, h, bite=False):
    """A blow or a missile hit on the view: a splat with a torn rim; a bite shows two arcs of tooth wounds."""
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 * .8
    parts = [ellipse(cx, cy, w * .5, h * .5, radial((0, BLOOD, .45), (.7, BLOOD, .12), (1, BLOOD, 0)))]
    if bite:
        def tooth(x, y, size, row):
            return f'M{x - size * .55:.1f},{y:.1f}L{x + size * .55:.1f},{y:.1f}L{x:.1f},{y - row * size * 1.5:.1f}Z'

        for row in (-1, 1):  # -1: the upper jaw, its wounds point down towards the middle
            for i in range(7):
                a = math.pi * (.1 + .8 * i / 6)
                x = cx - math.cos(a) * r * .92
                y = cy + row * (r * .22 + math.sin(a) * r * .4)
                size = r * (.12 + .06 * math.sin(a))
                parts.append(path(tooth(x, y, size, row), GORE, stroke=GORE, stroke_width=size * .45,
                                  stroke_linejoin='round'))
                parts.append(path(tooth(x, y - row * size * .1, size * .7, row), BLOOD))
                if row < 0 and i % 2 == 1:
                    parts.append(drip(x, y + size * 1.1, rng.uniform(10, 26), size * .22))
    else:
        parts.append(path(spikes(rng, cx, cy, r * .3, r, 12, .12), GORE, opacity=.9))
        parts.append(path(blob(rng, cx, cy, r * .45, 11, .35), BLOOD))
        parts.append(path(blob(rng, cx, cy, r * .22, 8, .3), mix(BLOOD, GLOW, .35)))
        for _ in range(12):
            a = rng.uniform(0, 2 * math.pi)
            d = r * rng.uniform(.6, 1.05)
            parts.append(circle(cx + math.cos(a) * d, cy + math.sin(a) * d, rng.uniform(2, 6), BLOOD))
    return g(*parts)


def burn(rng, w, h):
    """Acid or fire thrown at the view: a hot smear with running streaks."""
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 * .85
    parts = [ellipse(cx, cy, w * .5, h * .5, radial((0, FLAME, .5), (1, BLOOD, 0)))]
    parts.append(path(blob(rng, cx, cy, r * .7, 12, .3), mix(BLOOD, FLAME, .4), opacity=.85, filter=blur(2)))
    parts.append(path(blob(rng, cx, cy, r * .45, 10, .3), FLAME, opacity=.9))
    for _ in range(5):
        x = cx + rng.uniform(-.6, .6) * r
        parts.append(stroke(f'M{x:.1f},{cy:.1f}l{rng.uniform(-6, 6):.1f},{rng.uniform(.4, .9) * r:.1f}', BLOOD,
                            rng.uniform(4, 8)))
    return g(*parts)


FAMILIES = {
    'effect1': lambda rng, w, h, t: puff(rng, w, h, t, .35, DUST, fire=t < .2),
    'effect_Grenade_no_hurt': lambda rng, w, h, t: puff(rng, w, h, t, .4, DUST_DARK, fire=True),
    'effect_nohurt': lambda rng, w, h, t: puff(rng, w, h, t, .25, DUST),
    'effect_nohurt2': lambda rng, w, h, t: puff(rng, w, h, t, .4, mix(DUST, '#9aa0b0', .4)),
    'effect_nohurt_floor': lambda rng, w, h, t: puff(rng, w, h, t, .4, mix(DUST, '#7a6450', .4)),
    'effect_dunhurt': lambda rng, w, h, t: sparks(rng, w, h, t, ELECTRIC),
    'helmet_hurt1': lambda rng, w, h, t: sparks(rng, w, h, t, GOLD),
    'helmet_hurt2': lambda rng, w, h, t: sparks(rng, w, h, t, FIRE),
    'helmet_hurt3': lambda rng, w, h, t: sparks(rng, w, h, t, mix(GOLD, WHITE, .4)),
    'effect_headshoot': lambda rng, w, h, t: splash(rng, w, h, t, BLOOD, GORE),
    'effect_headshoot_no': lambda rng, w, h, t: splash(rng, w, h, t, mix(BLOOD, '#5a3a2a', .35), '#3e1a1e'),
    'effect_headshoot_line': lambda rng, w, h, t: streak(rng, w, h),
    'playhurt1': lambda rng, w, h, t: claws(rng, w, h, 3, 62, 30),
    'playhurt2': lambda rng, w, h, t: impact(rng, w, h),
    'playhurt3': lambda rng, w, h, t: claws(rng, w, h, 3, 12, -18),
    'playhurt4': lambda rng, w, h, t: claws(rng, w, h, 4, 80, 22),
    'playhurt5': lambda rng, w, h, t: impact(rng, w, h, bite=True),
    'playhurt6': lambda rng, w, h, t: burn(rng, w, h),
}
MUZZLE_STYLES = {1: {}, 2: {'petals': 7, 'points': 5}, 3: {'petals': 6, 'turn': .26}, 4: {'petals': 11, 'points': 8},
                 5: {'petals': 8, 'points': 4, 'turn': .4}, 6: {'petals': 10}, 7: {'petals': 12, 'points': 7},
                 8: {'petals': 7, 'turn': .2}}


def draw(name, frames):
    width = max(f[1] + f[3] for f in frames)
    height = max(f[2] + f[4] for f in frames)
    body = []
    for i, (_page, x, y, w, h, _ox, _oy) in enumerate(frames):
        rng = random.Random(f'{name}:{i}')
        t = i / (len(frames) - 1) if len(frames) > 1 else 0
        if name.startswith('mercenary_fire'):
            art = muzzle(rng, w, h, t, MUZZLE_STYLES[int(name[-1])])
        else:
            art = FAMILIES[name](rng, w, h, t)
        # Each frame stays inside its own rectangle: neighbours must never bleed into it.
        body.append(clip(f'M{x},{y}h{w}v{h}h{-w}Z', g(art, transform=translate(x, y))))
    return document(width, height, *body)


if __name__ == '__main__':
    out = sys.argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, '..', '..', 'tables', 'effects.json'), encoding='utf-8') as f:
        tables = json.load(f)
    for name, table in sorted(tables.items()):
        write(out, f'models/{name}_1', draw(name, table['frames']))

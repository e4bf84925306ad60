"""Battlefield building blocks: one-point perspective, skies, skyline rows, facades, lamps and fires.

Pictures here are drawn y down in the 2048 x 1024 frame of the battle layers. `Persp` maps points of a simple
world (x across, y up from the ground, z the depth; z = 1 is the picture plane) onto the picture, so walls,
kerbs and window rows all run to one vanishing point.

    from scenery import Persp, side_wall, sky
    p = Persp(1024, 500, ground=600)
    wall = side_wall(p, rng, x=-1700, z0=1.2, z1=5, height=1500, color='#5a4a60', floors=6)
"""

import math
import random

from palette import INK, VIOLET, WARM, HORIZON, GLOW, SKY, mix, shade, light, deep
from svg import path, stroke, rect, ellipse, circle, g, clip, linear, linear_at, radial, text
from shapes import poly, rrect, smooth
from filters import clouds, grime, asphalt, flame, blur, smoke
from part import contact_shadow, light_pool

FOG = HORIZON


class Persp:
    """World to picture: x across from the vanishing point, y up from the ground, z depth (1 at the picture
    plane). `ground` is how far below the horizon the ground meets the picture plane."""

    def __init__(self, vx, vy, ground=600):
        self.vx, self.vy, self.ground = vx, vy, ground

    def pt(self, x, y, z):
        return (self.vx + x / z, self.vy + (self.ground - y) / z)

    def depth_of(self, sy):
        """The depth at which the ground shows at picture row sy."""
        return self.ground / max(1e-3, sy - self.vy)

    def fog(self, z, far=14.0):
        """How much of the horizon colour a thing at depth z takes on (0 near, up to .85 far)."""
        return max(0.0, min(.85, (z - 1) / far))


def quad(p, x0, y0, z0, x1, y1, z1, vertical=True):
    """A wall panel in perspective: along z from z0 to z1 at x from x0 to x1 (vertical walls keep x) and
    heights y0 to y1."""
    a, b = p.pt(x0, y0, z0), p.pt(x0, y1, z0)
    c, d = p.pt(x1, y1, z1), p.pt(x1, y0, z1)
    return poly([a, b, c, d])


def sky(width=2048, height=1024, seed=4, mirrored=True):
    """A dusk sky, brightest along the middle row. Mirrored about the middle so the same picture also works
    turned upside down; cloud banks are stretched turbulence."""
    top, upper, low, glow = SKY
    stops = [(0, top), (.22, upper), (.4, low), (.5, glow)]
    if mirrored:
        stops += [(.6, low), (.78, upper), (1, top)]
    body = rect(0, 0, width, height, linear(*stops))
    cloud = rect(0, 0, width, height, '#fff', filter=clouds(seed=seed, density=3.2, cover=1.55))
    warm = rect(0, 0, width, height, '#fff', filter=clouds(freq=(.0022, .014), color='#c46a5c', density=3.0,
                                                             cover=1.75, seed=seed + 7), opacity=.55)
    band = rect(0, height * .42, width, height * .16, linear((0, GLOW, 0), (.5, '#ffe6b0', .55), (1, GLOW, 0)))
    return body + warm + cloud + band


def sun(cx, cy, r=64):
    return (ellipse(cx, cy, r * 10, r * 7, radial((0, '#ffe9b0', 1), (.35, '#ffe9b0', .4), (1, '#ffe9b0', 0)),
                    opacity=.7) +
            ellipse(cx, cy, r * 2.8, r * 2.8, radial((0, '#fff0c0', 1), (.5, '#ffd890', .45), (1, '#ffd890', 0))) +
            circle(cx, cy, r, GLOW))


def ruin_top(rng, x, y, w, h, bite):
    """A building outline standing on (x, y) with a broken roof line, as path data."""
    pts = [(x, y), (x, y - h)]
    cx, cy = x + w * rng.uniform(.15, .5), y - h
    pts.append((cx, cy))
    while cx < x + w - 16:
        cy += rng.uniform(-.4, 1) * bite
        pts.append((cx + rng.uniform(0, 8), cy))
        cx = min(x + w, cx + rng.uniform(14, 36))
        pts.append((cx, cy + rng.uniform(-4, 8)))
    return poly(pts + [(x + w, cy), (x + w, y)])


def skyline_row(rng, ground, t, lo, hi, width, x0=-30, x1=2078, centre=1024, dip=620, lit=.03, tilt=3):
    """One row of far buildings on y = ground, mixed a fraction t of the way from violet to the horizon colour.
    Rows are lower near `centre` (the street's far end) so the sun glow shows; windows are dots of the row's
    shade, a few lit. No outlines: far things have none."""
    color = mix(HORIZON, '#38304f', 1 - t)
    out, x = [], x0
    while x < x1:
        w = width * rng.uniform(.7, 1.3)
        h = rng.uniform(lo, hi) * min(1, .32 + abs(x + w / 2 - centre) / dip)
        d = ruin_top(rng, x, ground, w, h, width / 4)
        step = max(6, int(width / 6))
        win = ''.join(rect(x + a, ground - h + b, width / 13, width / 9,
                           '#ffc979' if rng.random() < lit else mix(color, '#2a2040', .22))
                      for a in range(10, int(w) - 14, step) for b in range(16, int(h), max(8, int(width / 4)))
                      if rng.random() < .7)
        edge = rect(x + w - 6 if x < centre else x, 0, 6, ground, WARM, opacity=.22)
        mast = stroke(f'M{x + 14:.0f},{ground - h + 2:.0f}v-{rng.uniform(10, 50):.0f}', color, 2.5) \
            if rng.random() < .4 else ''
        out.append(g(mast + path(d, color) + clip(d, win + edge),
                     transform=f'rotate({rng.uniform(-tilt, tilt):.1f} {x:.0f} {ground})'))
        x += w + rng.uniform(-10, 30)
    return ''.join(out)


def fog_band(y0, y1, opacity=.75, width=2048, color=FOG):
    """Fog thickening downwards from y0 to y1 (lay it over a skyline row to push it back)."""
    return rect(-20, y0, width + 40, y1 - y0, linear((0, color, 0), (1, color, .85)), opacity=opacity)


def haze(y, h, opacity=.6, width=2048, color=FOG):
    """A soft horizontal haze centred on row y."""
    return rect(-20, y - h / 2, width + 40, h, linear((0, color, 0), (.5, color, 1), (1, color, 0)),
                opacity=opacity)


def _lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def side_wall(p, rng, x, z0, z1, height, color, floors, bays=None, shop=True, lit=.12, sign=None,
              sign_color='#8e3438', fog_far=14.0, boarded=.3, holes=1, bricks=0, pipes=0, units=0):
    """The street face of a block seen along the street: a wall at x from depth z0 to z1 with `floors` rows of
    windows and a shop front of shutters at the ground. Far bays fade towards the horizon colour; the wall
    edge facing the light gets a warm line."""
    left = x < 0
    bays = bays or max(2, round((z1 - z0) * 1.1))
    d = quad(p, x, 0, z0, x, height, z1)
    near_c, far_c = shade(color, .35), mix(color, FOG, p.fog(z1, fog_far))
    a, b = p.pt(x, 0, z0), p.pt(x, 0, z1)
    paint = linear_at(a[0], 0, b[0], 0, (0, near_c), (1, far_c))
    out = [path(d, paint)]
    floor_h = height / (floors + (1.3 if shop else .3))
    base = floor_h * 1.3 if shop else floor_h * .3
    # depth of bay edges: evenly spaced in world depth
    zs = [z0 + (z1 - z0) * i / bays for i in range(bays + 1)]
    dark = deep(color, .55)
    for f in range(floors):
        y0, y1 = base + f * floor_h + floor_h * .22, base + f * floor_h + floor_h * .8
        # floor band (ledge)
        ly = base + f * floor_h
        out.append(path(quad(p, x, ly - 10, z0, x, ly, z1), light(color, .25), opacity=.7))
        for i in range(bays):
            za, zb = zs[i] + (zs[i + 1] - zs[i]) * .22, zs[i] + (zs[i + 1] - zs[i]) * .78
            fogk = p.fog((za + zb) / 2, fog_far)
            on = rng.random() < lit
            glass = '#ffb75a' if on else mix('#191526', FOG, fogk * .6)
            frame = mix(dark, FOG, fogk)
            w = quad(p, x, y0, za, x, y1, zb)
            out.append(path(w, frame, **({'stroke': INK, 'stroke_width': f'{3 / za:.2f}'} if fogk < .25 else {})))
            inner = quad(p, x, y0 + 6, za + (zb - za) * .08, x, y1 - 6, zb - (zb - za) * .08)
            out.append(path(inner, glass))
            out.append(path(quad(p, x, y0 - 16, za - (zb - za) * .08, x, y0 - 4, zb + (zb - za) * .08),
                            mix(light(color, .35), FOG, fogk), fill_opacity=.9))
            if on:
                c = p.pt(x, (y0 + y1) / 2, (za + zb) / 2)
                out.append(light_pool(c[0], c[1], 60 / ((za + zb) / 2) * 2, 60 / ((za + zb) / 2) * 2,
                                      '#ffb060', .45))
            elif rng.random() < boarded:
                for j in (.35, .65):
                    yy = y0 + (y1 - y0) * j
                    out.append(path(quad(p, x, yy - 8, za - (zb - za) * .05, x, yy + 8, zb + (zb - za) * .05),
                                    mix('#8a6248', FOG, fogk), stroke=INK, stroke_width=1.5 if fogk < .3 else 0))
            # mullion
            m1, m2 = p.pt(x, y0 + 6, (za + zb) / 2), p.pt(x, y1 - 6, (za + zb) / 2)
            out.append(stroke(f'M{m1[0]:.1f},{m1[1]:.1f}L{m2[0]:.1f},{m2[1]:.1f}', frame, max(1, 4 / za)))
    if shop:
        for i in range(bays):
            za, zb = zs[i] + (zs[i + 1] - zs[i]) * .1, zs[i] + (zs[i + 1] - zs[i]) * .9
            fogk = p.fog((za + zb) / 2, fog_far)
            sh = quad(p, x, 0, za, x, floor_h * 1.05, zb)
            out.append(path(sh, mix('#161220', FOG, fogk * .7)))
            # shutters of several paints, some jammed half open on a dark shop, a few posters and tags
            paint = rng.choice(('#4e4858', '#4e4858', '#6a4a40', '#46585a', '#5a5a44'))
            bottom = rng.choice((0, 0, 0, .45))
            if bottom:
                c = p.pt(x, floor_h * .2, (za + zb) / 2)
                out.append(light_pool(c[0], c[1], 50 / za, 30 / za, '#ff9a3a', .25))
            for k in range(14):
                yy = floor_h * (.05 + k * .07)
                if yy >= floor_h * bottom:
                    out.append(path(quad(p, x, yy, za, x, yy + floor_h * .035, zb), mix(paint, FOG, fogk)))
            if fogk < .35 and rng.random() < .5:
                zp = za + (zb - za) * rng.uniform(.15, .55)
                yp = floor_h * rng.uniform(.45, .7)
                out.append(path(quad(p, x, yp, zp, x, yp + floor_h * .22, zp + (zb - za) * .2),
                                mix(rng.choice(('#d8c8a0', '#c8a070', '#a8c0c0')), FOG, fogk), fill_opacity=.75))
            if fogk < .35 and rng.random() < .45:
                a_, b_ = p.pt(x, floor_h * .3, za + (zb - za) * .3), p.pt(x, floor_h * .4, za + (zb - za) * .7)
                out.append(stroke(f'M{a_[0]:.0f},{a_[1]:.0f}Q{(a_[0] + b_[0]) / 2:.0f},{a_[1] - 30 / za:.0f} '
                                  f'{b_[0]:.0f},{b_[1]:.0f}', rng.choice(('#c8322c', '#e0b030', '#5ab0c0')),
                                  max(1.5, 7 / za), stroke_opacity=.7))
        if sign:
            za, zb = z0 + (z1 - z0) * .06, z0 + (z1 - z0) * .34
            out.append(wall_sign(p, x, floor_h * 1.06, floor_h * 1.32, za, zb, sign, sign_color))
    # holes blown in the wall
    for _ in range(holes):
        zc = rng.uniform(z0 + .2, z0 + (z1 - z0) * .5)
        yc = rng.uniform(base + floor_h, height - floor_h)
        r = floor_h * rng.uniform(.3, .45)
        pts = []
        for i in range(14):
            rr = r * rng.uniform(.7, 1.2)
            ang = i * 2 * math.pi / 14
            pts.append(p.pt(x, yc + math.sin(ang) * rr, zc + math.cos(ang) * rr * .004 * abs(x) / 10))
        hole = poly(pts)
        out.append(stroke(hole, '#96604e', 6 / zc * 2, filter=flame(6)) + path(hole, '#120e1c'))
    # the plaster: fallen away in places to the bricks beneath, pipes and air conditioners hung on it
    for _ in range(bricks):
        zc = rng.uniform(z0 + .1, z0 + (z1 - z0) * .7)
        yc = rng.uniform(base + floor_h * .4, height - floor_h * .5)
        out.append(brick_patch(p, rng, x, zc, yc, color, fog_far))
    for k in range(pipes):
        zp = z0 + (z1 - z0) * (k + .5) / pipes + rng.uniform(-.05, .05) * (z1 - z0)
        out.append(path(quad(p, x, 0, zp, x, height, zp + .012 * zp), mix('#3a3040', FOG, p.fog(zp, fog_far)),
                        stroke=INK, stroke_width=max(.8, 2.5 / zp)))
    for _ in range(units):
        zc = rng.uniform(z0 + .05, z0 + (z1 - z0) * .6)
        f = rng.randrange(1, floors) if floors > 1 else 0
        out.append(wall_unit(p, x, base + f * floor_h + floor_h * .1, zc, floor_h, fog_far))
    # sky light on the upper storeys, shade gathering at the foot, a warm edge on the far side
    a_, b_, c_ = p.pt(x, height, z0), p.pt(x, 0, z0), p.pt(x, 0, z1)
    out.append(rect(min(b_[0], c_[0]), a_[1], abs(c_[0] - b_[0]), b_[1] - a_[1],
                    linear((0, '#ffd6a8', .28), (.45, '#ffd6a8', 0), (.7, INK, 0), (1, INK, .3))))
    # ambient darkening at the foot and a warm edge on the far side
    foot = quad(p, x, 0, z0, x, floor_h * 1.5, z1)
    out.append(path(foot, INK, opacity=.25))
    edge_a, edge_b = p.pt(x, 0, z1), p.pt(x, height, z1)
    out.append(stroke(f'M{edge_a[0]:.1f},{edge_a[1]:.1f}L{edge_b[0]:.1f},{edge_b[1]:.1f}', WARM, 3, opacity=.6))
    roof_a, roof_b = p.pt(x, height, z0), p.pt(x, height, z1)
    out.append(stroke(f'M{roof_a[0]:.1f},{roof_a[1]:.1f}L{roof_b[0]:.1f},{roof_b[1]:.1f}', INK, 3))
    body = clip(d, ''.join(out))
    return g(body, filter=grime(seed=rng.randint(1, 90), amount=.45))


def brick_patch(p, rng, x, zc, yc, wall, fog_far=14.0):
    """Bricks where the plaster has come away from a wall along the street: a ragged patch about depth zc
    and height yc, its broken plaster edge catching the light."""
    fogk = p.fog(zc, fog_far)
    tones = [mix(c, FOG, fogk) for c in ('#8a4e42', '#9a5e4a', '#7a4238', '#a86a50')]
    mortar = mix(deep(wall, .35), FOG, fogk)
    rows = rng.randint(4, 7)
    edge, bricks = [], []
    for r in range(rows):
        y = yc + (r - rows / 2) * 64
        n = max(2, 6 - 2 * abs(r - rows // 2) + rng.randint(0, 2))
        dz = .055 * zc
        z = zc - n / 2 * dz + (r % 2) * dz / 2 + rng.uniform(-1, 1) * dz
        edge.append(path(quad(p, x, y - 6, z - dz * .4, x, y + 70, z + (n + .4) * dz), mix(light(wall, .3), FOG, fogk),
                         fill_opacity=.5))
        for _ in range(n):
            bricks.append(path(quad(p, x, y + 3, z, x, y + 61, z + dz * .92), rng.choice(tones)))
            z += dz
    return ''.join(edge) + g(''.join(bricks), stroke=mortar, stroke_width=max(.5, 5 / zc))


def wall_unit(p, x, y, z, floor_h, fog_far=14.0):
    """An air conditioner box hung below a window of a wall along the street."""
    fogk = p.fog(z, fog_far)
    c = mix('#8a8494', FOG, fogk)
    depth = 180 if x < 0 else -180
    side = poly([p.pt(x, y, z), p.pt(x + depth, y, z), p.pt(x + depth, y + floor_h * .28, z),
                 p.pt(x, y + floor_h * .28, z)])
    face = poly([p.pt(x + depth, y, z), p.pt(x + depth, y, z + .08 * z), p.pt(x + depth, y + floor_h * .28, z + .08 * z),
                 p.pt(x + depth, y + floor_h * .28, z)])
    k = dict(stroke=INK, stroke_width=max(.8, 3 / z), stroke_linejoin='round') if fogk < .4 else {}
    return path(side, shade(c, .3), **k) + path(face, c, **k)


def wall_text(p, x, y0, y1, za, zb, label, fill='#ecd2a4', size=78, outline=6, opacity=1.0):
    """Lettering laid onto a wall along the street between heights y0 and y1 and depths za and zb, reading
    left to right on either side of the street."""
    w, h = 100.0 * len(label), 100.0
    near_top, far_top, near_foot = p.pt(x, y1, za), p.pt(x, y1, zb), p.pt(x, y0, za)
    if x > 0:   # the right side of the street: lettering starts at the far end
        near_top, far_top, near_foot = far_top, near_top, p.pt(x, y0, zb)
    m = (f'matrix({(far_top[0] - near_top[0]) / w:.4f} {(far_top[1] - near_top[1]) / w:.4f} '
         f'{(near_foot[0] - near_top[0]) / h:.4f} {(near_foot[1] - near_top[1]) / h:.4f} '
         f'{near_top[0]:.1f} {near_top[1]:.1f})')
    lettering = text(w / 2, h * .8, label, size, fill, letter_spacing=8, stroke=INK if outline else None,
                     stroke_width=outline or None, paint_order='stroke' if outline else None)
    return g(lettering, transform=m, opacity=opacity if opacity < 1 else None)


def wall_sign(p, x, y0, y1, za, zb, label, color):
    """A shop sign on a wall along the street, its lettering laid onto the wall."""
    return path(quad(p, x, y0, za, x, y1, zb), color, stroke=INK, stroke_width=3) + wall_text(p, x, y0, y1, za, zb,
                                                                                             label)


def hazard_band(p, x, y0, y1, z0, z1, fog_far=14.0):
    """Yellow and black warning stripes painted along the foot of a wall, fading with distance."""
    out = [path(quad(p, x, y0, z0, x, y1, z1), mix('#e0b030', FOG, p.fog(z1, fog_far) * .6))]
    z = z0
    while z < z1:
        dz = .06 * z
        a, b = p.pt(x, y0, z), p.pt(x, y0, z + dz * .5)
        c, d = p.pt(x, y1, z + dz), p.pt(x, y1, z + dz * .5)
        out.append(path(poly([a, b, c, d]), mix(INK, FOG, p.fog(z, fog_far) * .6)))
        z += dz
    return ''.join(out)


def end_face(p, x, xo, z, height, color, rng, floors=5, shop=True, lit=.12, sign=None, sign_color='#2f6666',
             fog=14.0):
    """The face of a block that looks down the street (towards the viewer) at depth z, from x to xo."""
    a, b = p.pt(min(x, xo), height, z), p.pt(max(x, xo), 0, z)
    w, h = b[0] - a[0], b[1] - a[1]
    c = mix(color, FOG, p.fog(z, fog))
    out = [rect(a[0], a[1], w, h, c)]
    floor_h = h / (floors + (1.3 if shop else .3))
    cols = max(1, int(w / (floor_h * 1.1)))
    ww = floor_h * .5
    for f in range(floors):
        y = a[1] + f * floor_h + floor_h * .2
        out.append(rect(a[0], a[1] + (f + 1) * floor_h - floor_h * .06, w, floor_h * .06, light(c, .2), opacity=.6))
        for k in range(cols):
            wx = a[0] + (k + .5) * w / cols - ww / 2
            on = rng.random() < lit
            out.append(rect(wx - ww * .08, y - ww * .08, ww * 1.16, floor_h * .55 + ww * .16, deep(c, .5)))
            out.append(rect(wx, y, ww, floor_h * .55, '#ffb75a' if on else '#191526'))
            out.append(stroke(f'M{wx + ww / 2:.0f},{y:.0f}v{floor_h * .55:.0f}', deep(c, .5), max(1.5, ww * .06)))
            out.append(rect(wx - ww * .15, y + floor_h * .55, ww * 1.3, ww * .1, light(c, .3)))
    if shop:
        sy = b[1] - floor_h * 1.1
        out.append(rect(a[0] + 10, sy, w - 20, floor_h * 1.1, '#161220'))
        for k in range(7):
            out.append(rect(a[0] + 12, sy + 6 + k * floor_h * .14, w - 24, floor_h * .08, '#6b6577'))
        if sign:
            out.append(rect(a[0] + w * .12, sy - floor_h * .45, w * .76, floor_h * .36, sign_color, rx=4,
                            stroke=INK, stroke_width=3))
            out.append(text(a[0] + w / 2, sy - floor_h * .17, sign, floor_h * .27, '#ecd2a4',
                            letter_spacing=6))
    out.append(rect(a[0], b[1] - floor_h * 1.6, w, floor_h * 1.6, linear((0, INK, 0), (1, INK, .55))))
    return g(''.join(out), filter=grime(seed=rng.randint(1, 90), amount=.4))


def ground(y0, y1, near, far, width=2048, seed=2, relief=1.1):
    """Lit asphalt from the horizon row y0 down to y1, lighter (foggier) far away and darker near."""
    body = rect(-20, y0, width + 40, y1 - y0, linear((0, mix(far, FOG, .55)), (.12, far), (.5, mix(far, near, .6)),
                                                     (1, near)))
    return g(body, filter=asphalt(seed=seed, relief=relief))


def street_lines(p, xs, z0=1.0, z1=60.0, color='#d3ad6c', dash=None, width=6, opacity=.55):
    """Lines along the street (kerbs, lane marks, rails) at world x, running to the vanishing point."""
    out = []
    for x in xs:
        if dash:
            z = z0
            while z < z1:
                za, zb = z, z * (1 + dash)
                q = poly([p.pt(x - width, 0, za), p.pt(x + width, 0, za), p.pt(x + width, 0, zb),
                          p.pt(x - width, 0, zb)])
                out.append(path(q, color, opacity=opacity))
                z = zb * (1 + dash)
        else:
            q = poly([p.pt(x - width, 0, z0), p.pt(x + width, 0, z0), p.pt(x + width, 0, z1),
                      p.pt(x - width, 0, z1)])
            out.append(path(q, color, opacity=opacity))
    return ''.join(out)


def kerb(p, x, z0, z1, height=40, top='#75606a', face='#2e2636', lip='#c8967c', facing=1):
    """A raised pavement edge at world x from depth z0 to z1; facing +1 looks to the right (a left kerb)."""
    top_d = quad(p, x - facing * 400, height, z0, x - facing * 400, height, z1)
    top_d = poly([p.pt(x - facing * 900, height, z0), p.pt(x, height, z0), p.pt(x, height, z1),
                  p.pt(x - facing * 900, height, z1)])
    face_d = poly([p.pt(x, height, z0), p.pt(x, 0, z0), p.pt(x, 0, z1), p.pt(x, height, z1)])
    a, b = p.pt(x, height, z0), p.pt(x, height, z1)
    return (path(top_d, top) + path(face_d, face) +
            stroke(f'M{a[0]:.1f},{a[1]:.1f}L{b[0]:.1f},{b[1]:.1f}', lip, 2.5))


def lamp_post(x, y, h, s=1.0, lit=True, arm=1, color='#2a2033', light_color='#ffc46a'):
    """A street lamp standing on (x, y), h tall, its arm reaching toward `arm` (+1 right, -1 left), with the
    pool of light it throws."""
    w = 9 * s
    hx = x + arm * 60 * s
    out = []
    if lit:
        out.append(light_pool(hx, y, 150 * s, 40 * s, light_color, .4))
        out.append(path(f'M{hx - 14 * s:.1f},{y - h + 14 * s:.1f}L{hx - 90 * s:.1f},{y}H{hx + 90 * s:.1f}'
                        f'L{hx + 14 * s:.1f},{y - h + 14 * s:.1f}Z',
                        linear((0, light_color, .22), (.7, light_color, 0)), opacity=.6))
    out.append(contact_shadow(x, y, 30 * s, 7 * s, .7))
    out.append(rect(x - w / 2, y - h, w, h, color, stroke=INK, stroke_width=2 * s))
    out.append(rect(x - w, y - 22 * s, 2 * w, 22 * s, color, stroke=INK, stroke_width=2 * s))
    out.append(stroke(f'M{x:.1f},{y - h:.1f}q{arm * 8 * s:.1f},{-24 * s:.1f} {arm * 60 * s:.1f},{-16 * s:.1f}',
                      INK, 8 * s) +
               stroke(f'M{x:.1f},{y - h:.1f}q{arm * 8 * s:.1f},{-24 * s:.1f} {arm * 60 * s:.1f},{-16 * s:.1f}',
                      color, 5 * s))
    head = f'M{hx - 20 * s:.1f},{y - h + 2 * s:.1f}h{40 * s:.1f}l{-8 * s:.1f},{-14 * s:.1f}h{-24 * s:.1f}Z'
    out.append(path(head, color, stroke=INK, stroke_width=2 * s))
    if lit:
        out.append(ellipse(hx, y - h + 4 * s, 60 * s, 40 * s, radial((0, '#fff0b0', 1), (.3, light_color, .5),
                                                                        (1, light_color, 0))))
        out.append(ellipse(hx, y - h + 3 * s, 14 * s, 5 * s, '#fff4cf'))
    out.append(rect(x + w / 2 - 3 * s, y - h, 3 * s, h - 22 * s, WARM, opacity=.5))
    return ''.join(out)


FLAME = 'M-34,0C-56,-40 -22,-52 -26,-88C-8,-74 -8,-62 -4,-56C6,-84 -6,-110 14,-140C14,-98 50,-76 36,-44' \
        'L48,-58C52,-30 42,-14 34,0Z'


def flames(x, y, s=1.0, seed=5, glow=True):
    """A fire standing on (x, y): three nested tongues, their edges licked by displacement, and its glow."""
    t = f'translate({x:.1f} {y:.1f}) scale({s:.2f})'
    out = ''
    if glow:
        out += ellipse(x, y - 40 * s, 210 * s, 210 * s, radial((0, '#ff9a3a', 1), (.35, '#ff9a3a', .4),
                                                               (1, '#ff9a3a', 0)), opacity=.6)
        out += ellipse(x, y + 6 * s, 240 * s, 54 * s, radial((0, '#ff9a3a', 1), (.35, '#ff9a3a', .4),
                                                             (1, '#ff9a3a', 0)), opacity=.45)
    out += g(path(FLAME, '#f0562a') + path(FLAME, '#ffa838', transform='scale(.75)') +
             path(FLAME, '#fff0b0', transform='scale(.42)'), transform=t, filter=flame(10, seed=seed))
    return out


def fire_barrel(x, y, s=1.0, seed=5):
    """A burning oil drum standing on (x, y)."""
    k = dict(stroke=INK, stroke_width=4, stroke_linejoin='round')
    drum = (path('M-38,0h76v86q-38,12 -76,0Z', '#7a4034', **k) + rect(-36, 2, 20, 86, INK, opacity=.35) +
            stroke('M-39,28q39,10 78,0M-39,58q39,10 78,0', INK, 4) + stroke('M-36,3h72M34,6v76', '#ffb060', 3))
    return (contact_shadow(x, y + 4 * s, 70 * s, 14 * s, .8) + flames(x, y - 86 * s, s, seed) +
            g(drum, transform=f'translate({x:.1f} {y - 86 * s:.1f}) scale({s:.2f})', filter=grime(amount=.5)))


def wires(points, color='#2a2033', width=2.5, sag=40):
    """Overhead cables hanging between the given points in turn."""
    d = ''
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        d += f'M{ax:.0f},{ay:.0f}Q{(ax + bx) / 2:.0f},{max(ay, by) + sag:.0f} {bx:.0f},{by:.0f}'
    return stroke(d, color, width)


def vignette(width=2048, height=1024, strength=.75):
    return rect(0, 0, width, height, radial((.55, '#0d0a18', 0), (1, '#0d0a18', strength), r=.75))


def foreground_shade(y0, y1, width=2048, opacity=.6):
    """The darker foreground: the bottom of the picture falls into shadow."""
    return rect(-20, y0, width + 40, y1 - y0, linear((0, INK, 0), (1, INK, opacity)))


def smoke_column(x, y, rng, height=420, color='#2e2440', puffs=22, lean=-.42):
    """A plume of black smoke rising from (x, y), leaning with the wind."""
    body = ''.join(ellipse(x + lean * i * i + rng.uniform(-8, 8) * i / 7, y - i * height / puffs, 20 + i * 6,
                           24 + i * 4, color, opacity=.42 - i * .012) for i in range(puffs))
    return g(body, filter=smoke())


def embers(rng, cx, cy, w, h, n=30):
    return ''.join(ellipse(cx + rng.uniform(-w, w), cy + rng.uniform(-h, h), r, r,
                           radial((0, '#ffd27a', 1), (.35, '#ff9a3a', .5), (1, '#ff9a3a', 0)))
                   for r in [rng.uniform(3, 8) for _ in range(n)])


def sky_puddle(x, y, rx, ry, seed=1):
    """Standing water on the ground, mirroring the dusk: the bright horizon at its far edge darkening to the
    violet overhead at its near edge, a wet dark rim and a few glints."""
    rng = random.Random(seed)
    pts = [(x + math.cos(a) * rx * rng.uniform(.75, 1.15), y + math.sin(a) * ry * rng.uniform(.7, 1.2))
           for a in [i * math.pi / 6 for i in range(12)]]
    d = smooth(pts)
    inner = smooth([(x + (px - x) * .86, y + (py - y) * .8) for px, py in pts])
    glints = ''.join(stroke(f'M{x + rx * rng.uniform(-.6, .3):.0f},{y + ry * rng.uniform(-.5, .1):.0f}'
                            f'h{rx * rng.uniform(.15, .4):.0f}', '#fff0c8', max(1.5, ry * .08), opacity=.55)
                     for _ in range(3))
    return (path(d, '#1a1522', opacity=.55) +
            path(inner, linear((0, '#ffc890', .85), (.45, '#c8706a', .7), (1, '#3a2c4c', .75))) + glints)

"""Hand-drawn street props for the battlefields and their cover: cars, a bus, barricades, sandbags, crates,
barriers, weeds. Each stands on (x, y) of the picture (y down) and is drawn at scale s, with its contact shadow.

    from props import car
    markup = car(400, 850, 1.0, random.Random(3), body='#4f8582')
"""

from palette import INK, WARM, RIM, mix, shade, light, deep
from svg import g, path, stroke, rect, ellipse, circle, clip, linear
from shapes import poly, rrect, smooth
from filters import grime, flame, blur
from part import contact_shadow

K = dict(stroke=INK, stroke_width=4, stroke_linejoin='round')


def _at(x, y, s, body, flip=1, **kw):
    return g(body, transform=f'translate({x:.1f} {y:.1f}) scale({s * flip:.3f} {s:.3f})', **kw)


def car(x, y, s, rng, body='#4f8582', flip=1, wrecked=True):
    """A small rusting hatchback seen side on, standing on (x, y)."""
    shell = ('M-190,-20L-194,-62Q-190,-84 -150,-88L-108,-92 -70,-146Q-10,-156 30,-140L58,-146 104,-94 150,-100 '
             '160,-84Q196,-78 198,-50L194,-20Z')
    rust = ''.join(ellipse(rng.uniform(-190, 190), rng.uniform(-90, -20), rng.uniform(8, 30), rng.uniform(4, 12),
                           '#8a4e36', filter=flame(8)) for _ in range(12)) if wrecked else ''
    art = (contact_shadow(0, 8, 290, 40) +
           g(path(shell, body) + clip(shell, rect(-200, -54, 400, 40, shade(body, .4)) + rust +
                                      stroke(shell, '#ffc48a', 5, transform='translate(-2 4)')),
             filter=grime()) +
           stroke(shell, INK, 4) +
           path('M-90,-94L-62,-134 -12,-138V-94ZM2,-94V-137L50,-132 82,-94Z', '#1d1a2c', **K) +
           path('M-84,-97l24,-34 30,-3 -16,14 -4,16ZM74,-97l-22,-28 -8,18 -18,10Z', '#8fa0b8', opacity=.6) +
           stroke('M-5,-92v68M90,-90q8,30 -10,66M8,-78h18M-36,-78h18', INK, 3) +
           rect(168, -46, 38, 14, '#8a8494', **K) + rect(-202, -44, 34, 14, '#8a8494', **K) +
           ellipse(184, -64, 8, 9, '#e8cf94', **K))
    for wx in (-116, 124):
        art += (ellipse(wx, -26, 42, 38, INK) + ellipse(wx, -18, 33, 31, '#37303f', **K) +
                ellipse(wx, -18, 15, 15, '#7a4a38' if wrecked else '#8a8494', **K))
    return _at(x, y, s, art, flip)


def bus(x, y, s, rng, body='#b8802e', flip=1):
    """A burnt-out city bus, side on."""
    shell = 'M-420,-30V-250Q-420,-280 -390,-282H380Q418,-280 420,-240V-30Z'
    wins = ''.join(rect(-380 + i * 96, -250, 78, 90, '#191526', **K) for i in range(8))
    soot = ''.join(ellipse(rng.uniform(-400, 400), rng.uniform(-280, -120), rng.uniform(30, 90),
                           rng.uniform(20, 50), INK, opacity=.5, filter=flame(14)) for _ in range(9))
    art = (contact_shadow(0, 6, 520, 40) +
           g(path(shell, body) + clip(shell, rect(-430, -140, 860, 40, '#e8dcc0') + rect(-430, -100, 860, 70,
                                                                                         shade(body, .4)) + soot),
             filter=grime(amount=.6)) + stroke(shell, INK, 5) + wins +
           stroke('M-420,-150H420', INK, 3))
    for wx in (-280, 280):
        art += ellipse(wx, -28, 52, 48, INK) + ellipse(wx, -22, 40, 38, '#37303f', **K)
    return _at(x, y, s, art, flip)


def barricade(x, y, s, rng):
    """Police barriers and a tangle of planks, standing on (x, y)."""
    art = contact_shadow(0, 4, 300, 30)
    for i, dx in enumerate((-150, 10, 160)):
        art += g(rect(-80, -120, 160, 40, '#d8c8a0', **K) +
                 ''.join(path(f'M{-70 + j * 40},-120l20,0 -20,40h-20Z', '#c8322c') for j in range(4)) +
                 stroke('M-70,-80l-12,80M70,-80l12,80', INK, 8) + stroke('M-70,-80l-12,80M70,-80l12,80', '#5a4a50', 5),
                 transform=f'translate({dx} {rng.uniform(-6, 6):.0f}) rotate({rng.uniform(-8, 8):.0f})')
    return _at(x, y, s, art)


def sandbags(x, y, s, rng, rows=3, width=5, color='#a08a64'):
    """A wall of sandbags, `rows` high and `width` bags long, standing on (x, y)."""
    art = contact_shadow(0, 6, width * 60, 26)
    for r in range(rows):
        n = width - r % 2
        for i in range(n):
            bx = (i - (n - 1) / 2) * 108
            by = -r * 46 - 26
            c = mix(color, rng.choice(('#8a7454', '#b49c74', '#968060')), .5)
            bag = rrect(bx - 56, by - 26, 112, 52, 24)
            art += (path(bag, shade(c, .35), **K) + path(rrect(bx - 50, by - 24, 100, 34, 17), c) +
                    stroke(f'M{bx - 30},{by - 6}q30,8 60,0', deep(c, .3), 3) +
                    stroke(f'M{bx - 44},{by - 20}q40,-6 80,0', light(c, .4), 3, opacity=.7))
    return _at(x, y, s, g(art, filter=grime(amount=.35)))


def crate(x, y, s, color='#8a5a38', w=120, h=100):
    """A wooden crate standing on (x, y)."""
    d = rrect(-w / 2, -h, w, h, 4)
    art = (contact_shadow(0, 4, w * .8, 14) + path(d, color, **K) +
           stroke(f'M{-w / 2 + 8},{-h + 8}L{w / 2 - 8},-8M{-w / 2 + 8},-8L{w / 2 - 8},{-h + 8}', deep(color, .3), 8) +
           rect(-w / 2, -h, w, 12, light(color, .3), **K) + rect(-w / 2, -12, w, 12, shade(color, .3), **K) +
           rect(w / 2 - 10, -h + 12, 6, h - 24, WARM, opacity=.5))
    return _at(x, y, s, g(art, filter=grime(amount=.4)))


def jersey(x, y, s, length=260, color='#a49a9a'):
    """A concrete road barrier seen from the front, standing on (x, y)."""
    d = f'M{-length / 2},0L{-length / 2 + 10},-40 {-length / 2 + 40},-60 {-length / 2 + 46},-120H{length / 2 - 46}' \
        f'L{length / 2 - 40},-60 {length / 2 - 10},-40 {length / 2},0Z'
    art = (contact_shadow(0, 4, length * .7, 18) + path(d, color, **K) +
           path(f'M{-length / 2 + 12},-44H{length / 2 - 12}L{length / 2},0H{-length / 2}Z', shade(color, .3)) +
           ''.join(path(f'M{-length / 2 + 40 + i * 60},-118l30,0 -40,70h-30Z', '#e0b030', opacity=.85)
                   for i in range(int((length - 80) / 60))) +
           stroke(d, INK, 4))
    return _at(x, y, s, g(art, filter=grime(amount=.5)))


def weeds(rng, x, y, w, color='#120e1c'):
    """Dark grass and junk in the near corner: the foreground frame."""
    pts = [(x - w, y + 20)] + [(x + a, y - (w - abs(a)) * .42 - rng.uniform(0, 26)) for a in range(-w, w, 30)] + \
        [(x + w, y + 20)]
    out = path(poly(pts), color)
    out += ''.join(stroke(f'M{x + rng.uniform(-110, 110):.0f},{y - 34}q{rng.uniform(-10, 10):.0f},-90 '
                          f'{rng.uniform(-70, 70):.0f},{-rng.uniform(110, 180):.0f}', color, 7) for _ in range(5))
    return out


def tyre(x, y, s):
    return _at(x, y, s, contact_shadow(0, 2, 50, 10) + ellipse(0, -20, 44, 22, INK) +
               ellipse(0, -24, 40, 18, '#37303f', **K) + ellipse(0, -24, 18, 7, INK))


def dead_tree(x, y, s, rng, color='#2a2033'):
    """A bare tree in a square planter, standing on (x, y)."""
    def branch(x0, y0, ang, length, width, depth):
        import math
        x1, y1 = x0 + math.sin(ang) * length, y0 - math.cos(ang) * length
        d = stroke(f'M{x0:.0f},{y0:.0f}L{x1:.0f},{y1:.0f}', color, width)
        if depth:
            for da in (-.5, .45):
                d += branch(x1, y1, ang + da + rng.uniform(-.2, .2), length * rng.uniform(.6, .78), width * .62,
                            depth - 1)
        return d
    art = (contact_shadow(0, 4, 120, 18) + branch(0, -60, rng.uniform(-.1, .1), 130, 18, 4) +
           path('M-70,0V-64H70V0Z', '#5c4a58', **K) + rect(-74, -70, 148, 14, '#75606a', **K) +
           path('M-60,-56H60V-50H-60Z', '#3a2a30'))
    return _at(x, y, s, art)


def bench(x, y, s, color='#6a4a3a'):
    art = (contact_shadow(0, 4, 110, 12) + stroke('M-80,-40V0M80,-40V0M-70,-40V-90M70,-40V-90', INK, 8) +
           rect(-95, -48, 190, 12, color, **K) + rect(-95, -96, 190, 12, color, **K) +
           rect(-95, -76, 190, 12, color, **K))
    return _at(x, y, s, art)


def puddle(x, y, rx, ry, tint='#e0a080'):
    """Standing water catching the sky: an uneven pool, darker at its rim, the glow of the sky in it."""
    import math
    import random
    rng = random.Random(int(x * 7 + y * 13))
    pts = [(x + math.cos(a) * rx * rng.uniform(.7, 1.15), y + math.sin(a) * ry * rng.uniform(.7, 1.2))
           for a in [i * math.pi / 5 for i in range(10)]]
    d = smooth(pts)
    return (path(d, '#1a1522', opacity=.5) +
            path(d, tint, opacity=.3, transform=f'translate({x:.1f} {y:.1f}) scale(.8 .6) translate({-x:.1f} {-y:.1f})') +
            stroke(f'M{x - rx * .45:.0f},{y - ry * .15:.0f}h{rx * .35:.0f}', '#ffe2b0', 2, opacity=.45))


def bollard(x, y, s, color='#5d5868'):
    """A short concrete post with a reflective band."""
    art = (contact_shadow(0, 2, 30, 7) + path('M-16,0V-70Q0,-84 16,-70V0Z', color, **K) +
           rect(-16, -56, 32, 9, '#e0b030') + rect(8, -72, 5, 70, WARM, opacity=.45))
    return _at(x, y, s, art)


def hydrant(x, y, s):
    """A red fire hydrant on the pavement."""
    art = (contact_shadow(0, 3, 40, 9) + path('M-22,0V-64Q-22,-92 0,-92Q22,-92 22,-64V0Z', '#c8322c', **K) +
           rect(-30, -62, 60, 14, '#a82030', rx=5, **K) + rect(-28, -8, 56, 10, '#8a1a24', **K) +
           circle(0, -98, 7, '#a82030', **K) + rect(12, -86, 5, 78, WARM, opacity=.5))
    return _at(x, y, s, art)


def phone_booth(x, y, s, rng):
    """A kiosk-style phone booth, its glass starred."""
    d = 'M-50,0V-230Q-50,-246 -34,-246H34Q50,-246 50,-230V0Z'
    glass = rect(-38, -200, 76, 150, '#8fa0b8', opacity=.55) + stroke('M-6,-150l-20,-22M-6,-150l24,-18M-6,-150l4,30',
                                                                      '#e8f0ff', 2)
    art = (contact_shadow(0, 4, 70, 12) + path(d, '#3d6a8a', **K) + glass + rect(-38, -200, 76, 150, 'none', **K) +
           rect(-44, -236, 88, 26, '#e0b030', **K) + rect(36, -240, 8, 236, WARM, opacity=.4))
    return _at(x, y, s, g(art, filter=grime(amount=.45, seed=rng.randint(1, 50))))


def gas_cylinders(x, y, s, rng):
    """A rack of gas cylinders chained to a post."""
    art = contact_shadow(0, 4, 120, 14)
    for i, c in enumerate(('#3d6a8a', '#c8322c', '#5a7a44', '#e0b030')):
        cx = -75 + i * 50
        art += (path(f'M{cx - 20},0V-150Q{cx - 20},-172 {cx},-174Q{cx + 20},-172 {cx + 20},-150V0Z', c, **K) +
                rect(cx - 8, -190, 16, 18, '#8a8494', **K) + rect(cx + 10, -160, 5, 150, WARM, opacity=.4))
    art += stroke('M-100,-100Q0,-80 100,-100', '#8a8494', 4) + stroke('M-108,0V-140M108,0V-140', INK, 8)
    return _at(x, y, s, g(art, filter=grime(amount=.4, seed=rng.randint(1, 50))))


def hazard_band(d, opacity=.8):
    """Yellow and black stripes clipped to the shape d (kerbs, posts, machine guards)."""
    stripes = ''.join(path(f'M{x},-400l60,0 -400,800h-60Z', INK) for x in range(-1600, 1600, 120))
    return clip(d, path(d, '#e0b030') + g(stripes, opacity=opacity))

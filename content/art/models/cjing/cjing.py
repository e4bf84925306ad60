"""Cover and decorations of the battlefields, shown by the scenery armature.

The battle draws a cover in front of whatever stands behind its depth line and behind whatever stands before
it, and a decoration beneath everything. So the art keeps to the same rule: a cover's thing stands on its depth
line, at the size a monster there has, and between that line and the cover's foot (the bottom of its picture,
where the map puts it) lies only flat ground, which monsters nearer than the line walk over. Covers stay low
enough that the heads of the monsters standing behind them show above. Decorations either lie on the ground,
small, or hang above the tallest monster: lanterns and work lamps hang from above their origin, wall lamps are
high on the walls.

Run as a drawing script: python3 cjing.py OUTDIR. `PICTURES` gives each picture's size and where its origin is
and `HUNG` where a hanging one swings from, which the rig repeats.
"""

import random
import sys

from palette import INK, WARM, HORIZON, mix, shade, light, deep
from svg import document, write, g, rect, path, stroke, ellipse, circle, radial, linear, translate
from shapes import rrect, poly
from part import contact_shadow, light_pool
from filters import fog
import props
import scenery as sc

K = dict(stroke=INK, stroke_width=4, stroke_linejoin='round')


def fountain(rng):
    """A dry fountain: a round stone basin with a broken spout."""
    stone = '#8a7a80'
    basin = 'M-210,-20Q-214,-96 -196,-104H196Q214,-96 210,-20Q0,4 -210,-20Z'
    rim = 'M-214,-100Q0,-140 214,-100Q0,-72 -214,-100Z'
    art = (contact_shadow(0, -10, 240, 18) + path(basin, shade(stone, .2), **K) +
           sc.clip(basin, ''.join(rect(-220 + i * 46, -110, 4, 120, deep(stone, .4), opacity=.6) for i in range(10)) +
                   rect(-220, -44, 440, 44, INK, opacity=.35) + rect(180, -110, 40, 120, WARM, opacity=.3)) +
           path(rim, light(stone, .25), **K) + path('M-180,-101Q0,-124 180,-101Q0,-86 -180,-101Z', '#2a2232') +
           rubble_lip(rng))
    return g(art, filter=sc.grime(amount=.4, seed=3))


def rubble_lip(rng):
    """Broken stone from the toppled statue, lying in the dry basin below its rim."""
    return ''.join(path(poly([(x - 16, -104), (x - 8, -116), (x + 10, -118), (x + 16, -104)]), '#7a6a70', **K)
                   for x in (-120, -70, 40, 110))


def lanterns(rng):
    """A string of three red paper lanterns hanging from the origin, their tassels swinging."""
    out = stroke('M0,0V-16', INK, 3)
    y = -16
    for k, r in enumerate((24, 19)):
        body = f'M0,{y - 6}C{r * 1.6},{y - 6} {r * 1.6},{y - 2 * r - 6} 0,{y - 2 * r - 6}C{-r * 1.6},{y - 2 * r - 6} ' \
               f'{-r * 1.6},{y - 6} 0,{y - 6}Z'
        cy = y - r - 6
        out += (ellipse(0, cy, r * 2.6, r * 2.2, radial((0, '#ff6a3a', .6), (1, '#ff6a3a', 0))) +
                rect(-r * .5, y - 10, r, 8, '#e0b030', **K) + path(body, '#d8342c', **K) +
                ellipse(-r * .3, cy, r * .5, r * .8, '#ff9060', opacity=.7) +
                stroke(f'M{-r * .7},{cy - r * .6}q{r * .7},{r * .25} {r * 1.4},0M{-r * .7},{cy + r * .6}q{r * .7},{-r * .25} {r * 1.4},0',
                       '#8a1a20', 2) +
                rect(-r * .5, y - 2 * r - 8, r, 8, '#e0b030', **K) + stroke(f'M0,{y - 2 * r - 8}v-12', '#e0b030', 3))
        y = y - 2 * r - 20
    return out


def work_lamp(rng):
    """A caged work light hanging on its cable from the origin, with its pool of glow."""
    return (ellipse(0, -80, 110, 90, radial((0, '#ffd27a', .7), (.4, '#ffb060', .25), (1, '#ffb060', 0))) +
            stroke('M0,0V-56', INK, 4) + path('M-30,-84L-12,-56H12L30,-84Z', '#3a3040', **K) +
            ellipse(0, -88, 16, 12, '#fff4cf') + stroke('M-26,-84q26,26 52,0M-14,-84v14M14,-84v14', INK, 3))


def wall_lamp(rng):
    """A bulkhead lamp on a wall, caged, with its warm halo."""
    return (ellipse(0, -40, 100, 80, radial((0, '#ffd27a', .75), (.4, '#ffb060', .3), (1, '#ffb060', 0))) +
            rect(-22, -62, 44, 44, '#3a3040', rx=10, **K) + ellipse(0, -40, 14, 14, '#fff4cf') +
            stroke('M-16,-40h32M0,-56v32', INK, 3))


def small_fire(seed):
    """A few burning boards, drawn tight: the light it throws is painted on the battlefield round it."""
    def draw(rng):
        return (light_pool(0, -6, 40, 9, '#ff9a3a', .6) + contact_shadow(0, -8, 36, 8, .8) +
                ''.join(path(poly([(x - 10, -8), (x, -18), (x + 12, -6)]), '#3a2a2a', **K) for x in (-24, 0, 22)) +
                sc.flames(0, -10, .55, seed=seed, glow=False))
    return draw


def car(rng):
    return props.car(0, -10, 1.0, rng, body='#8e4a3a')


def police_line(rng):
    return props.barricade(0, -8, .95, rng)


def sandbag_wall(rng, rows=3, width=4, s=.95):
    def draw(rng):
        return props.sandbags(0, -8, s, rng, rows=rows, width=width)
    return draw


def sleepers(rng):
    """A stack of old railway sleepers with a rail bent over it."""
    out = contact_shadow(0, -6, 300, 20)
    for r in range(3):
        for i in range(6 - r % 2):
            x = (i - (5 - r % 2) / 2) * 92
            y = -10 - r * 34
            c = rng.choice(('#5a4036', '#6a4a3a', '#4e3a34'))
            out += rect(x - 44, y - 32, 88, 32, c, rx=3, **K) + rect(x - 40, y - 30, 80, 6, light(c, .3))
    out += stroke('M-270,-120Q-40,-140 40,-100T270,-40', INK, 12) + stroke('M-270,-120Q-40,-140 40,-100T270,-40',
                                                                              '#9a8a90', 6)
    return g(out, filter=sc.grime(amount=.4))


def crates_and_drums(rng):
    out = contact_shadow(0, -8, 190, 18)
    out += props.crate(-90, -8, 1.1) + props.crate(40, -8, 1.2, '#7a4a30', w=130, h=110)
    out += props.crate(-30, -118, 1.0, '#9a6a40')
    for x, c in ((130, '#3e5a6a'), (165, '#7a3e34')):
        out += g(path('M-26,0h52v-90q-26,-8 -52,0Z', c, **K) + stroke('M-27,-30q27,6 54,0M-27,-60q27,6 54,0', INK, 3) +
                 rect(16, -86, 6, 84, WARM, opacity=.4), transform=translate(x, -8))
    return out


def drums(rng):
    out = contact_shadow(0, -8, 170, 18)
    for x, y, c in ((-90, -8, '#7a3e34'), (-20, -8, '#3e5a6a'), (50, -8, '#6a6a3a'), (120, -8, '#7a3e34'),
                    (-55, -106, '#3e5a6a'), (15, -106, '#7a3e34'), (85, -106, '#5a5066')):
        out += g(path('M-34,0h68v-96q-34,-10 -68,0Z', c, **K) + ellipse(0, -96, 34, 8, light(c, .2), **K) +
                 stroke('M-35,-32q35,8 70,0M-35,-64q35,8 70,0', INK, 3) + rect(22, -92, 7, 90, WARM, opacity=.35),
                 transform=translate(x, y))
    return g(out, filter=sc.grime(amount=.4))


def skip(rng):
    """A rusted skip, full of scrap."""
    d = 'M-170,-10L-186,-150H186L170,-10Z'
    out = (contact_shadow(0, -6, 200, 16) +
           ''.join(path(poly([(x - 30, -150), (x, -150 - rng.uniform(20, 50)), (x + 34, -150)]),
                        rng.choice(('#5a5066', '#6a4a3a', '#8a8494')), **K) for x in range(-150, 160, 50)) +
           path(d, '#c07a2a', **K) + sc.clip(d, ''.join(rect(-190 + i * 46, -160, 8, 160, '#8a4e20') for i in range(9)) +
                                              rect(-190, -60, 380, 60, INK, opacity=.3)) +
           stroke(d, INK, 4) + rect(-190, -160, 380, 14, '#8a5a2a', **K))
    return g(out, filter=sc.grime(amount=.55))


def pallets(rng):
    out = contact_shadow(0, -8, 160, 16)
    for r in range(5):
        y = -8 - r * 34
        c = rng.choice(('#9a7a50', '#8a6a40'))
        out += g(rect(-140, -12, 280, 12, c, **K) + ''.join(rect(x - 14, -30, 28, 18, shade(c, .3), **K)
                                                         for x in (-110, 0, 110)) +
                 rect(-140, -34, 280, 8, c, **K), transform=translate(rng.uniform(-8, 8), y))
    out += props.crate(40, -178, .9, '#7a4a30')
    return out


def containers(rng):
    """Two shipping containers stacked and a third beside them, rusting, with drums at their foot."""
    out = contact_shadow(0, -6, 560, 30)

    def box(x, y, w, h, c):
        d = f'M{x - w / 2},{y}V{y - h}H{x + w / 2}V{y}Z'
        ribs = ''.join(rect(x - w / 2 + 14 + i * 36, y - h + 14, 12, h - 28, shade(c, .25)) for i in range(int(w / 36) - 1))
        return (path(d, c, **K) + sc.clip(d, ribs + rect(x - w / 2, y - h, w, 16, light(c, .25)) +
                                          rect(x - w / 2, y - 40, w, 40, INK, opacity=.3) +
                                          rect(x + w / 2 - 20, y - h, 20, h, WARM, opacity=.3)) +
                stroke(d, INK, 6) + stroke(f'M{x + w / 2 - 70},{y - h + 20}V{y - 20}M{x + w / 2 - 110},{y - h + 20}V{y - 20}',
                                           INK, 5))
    out += box(-180, -8, 600, 260, '#8a4030') + box(-140, -268, 560, 250, '#3e6a7a') + box(330, -8, 420, 250, '#6a7a3a')
    for x, c in ((-500, '#7a3e34'), (-440, '#3e5a6a'), (160, '#6a6a3a')):
        out += g(path('M-30,0h60v-88q-30,-8 -60,0Z', c, **K) + stroke('M-31,-30q31,6 62,0M-31,-60q31,6 62,0', INK, 3),
                 transform=translate(x, -8))
    return g(out, filter=sc.grime(amount=.45))


def apron(rng, half, depth):
    """Flat ground between a cover's foot and its depth line: the shade the thing casts forward and a spill of
    grit and flat shards, thickest at the thing's foot. Nothing here stands up."""
    out = ellipse(0, -depth + 3, half * 1.02, 8 + half * .06, radial((0, INK, .6), (.6, INK, .3), (1, INK, 0)))
    for _ in range(18):
        t = rng.random() ** 2.2                    # 0 at the depth line, 1 toward the foot
        y = -depth + 4 + t * min(depth * .5, 70)
        x = rng.uniform(-1, 1) * half * (.75 + .35 * t)
        r = 2 + 5 * t + rng.uniform(0, 3)
        c = rng.choice(('#5d4f60', '#6e5a58', '#4b4458', '#7a6a64'))
        shard = [(x - r, y), (x - r * .4, y - r * .35), (x + r * rng.uniform(.5, 1), y - r * .3), (x + r * .8, y + r * .2)]
        out += path(poly(shard), c, stroke=INK, stroke_width=1, stroke_opacity=.6, fill_opacity=.85)
        out += path(poly(shard[:3]), mix(c, WARM, .45), fill_opacity=.6)
    return out


# Covers: drawing (at about 100 px a metre, foot at its origin), its half width and height there, the scale that
# gives a monster's size on its depth line, the depth line's height above the cover's foot on every map that
# places it, and how much the distance fogs it.
COVERS = {
    'map_1': (fountain, 230, 112, .34, 143, .12),
    'map_2': (sandbag_wall(None, rows=4, width=5), 300, 215, .37, 426, 0),
    'map2_1': (sleepers, 300, 140, .24, 152, .18),
    'map2_2': (crates_and_drums, 200, 240, .36, 172, .1),
    'map3_1': (car, 215, 165, .4, 151, .05),
    'map3_2': (police_line, 240, 130, .26, 129, .12),
    'map3_3': (sandbag_wall(None, rows=2, width=4, s=.8), 220, 90, .3, 127, .1),
    'map4_1': (containers, 560, 530, .17, 146, .32),
    'map4_2': (skip, 200, 210, .3, 127, .3),
    'map4_3': (pallets, 170, 230, .3, 136, .22),
}

# Decorations: (width, height, origin x, origin y from the top, drawing about the origin). The small fires
# burn a little right of their origin, which keeps them clear of the monsters that come out behind them.
DECORATIONS = {
    'gu': (110, 124, 55, 124, lambda rng: g(lanterns(rng), transform='scale(.8 -.8)')),
    'j_1': (220, 214, 110, 214, lambda rng: stroke('M0,0V40', INK, 4) + g(work_lamp(rng),
                                                                          transform='translate(0 40) scale(1 -1)')),
    'j_2': (220, 170, 110, 130, wall_lamp),
    'j_3_1': (40, 60, -10, 54, lambda rng: g(small_fire(21)(rng), transform='translate(30 0) scale(.42)')),
    'j_3_2': (40, 60, -10, 54, lambda rng: g(small_fire(22)(rng), transform='translate(30 0) scale(.42)')),
    'j_3_3': (40, 60, -10, 54, lambda rng: g(small_fire(23)(rng), transform='translate(30 0) scale(.42)')),
}

# Hanging decorations swing from this point, in the picture (pixels, y down).
HUNG = {'gu': (55, 6), 'j_1': (110, 0)}


def cover_picture(draw, half, height, scale, depth, haze, rng):
    """A cover's picture: its thing at its depth-line size, standing `depth` above the picture's foot, with
    the flat ground in front of it. Returns (width, height, art about the foot)."""
    w = 2 * round(half * scale * 1.15) + 8
    h = depth + round(height * scale) + 3
    thing = g(draw(rng), transform=f'translate(0 {-depth}) scale({scale})')
    if haze:
        thing = g(thing, filter=fog(HORIZON, haze))
    return w, h, apron(rng, half * scale, depth) + thing


def pictures():
    """Every picture: name -> (width, height, origin x, origin y from the top, art about the origin)."""
    out = {}
    for name, (draw, half, height, scale, depth, haze) in COVERS.items():
        w, h, art = cover_picture(draw, half, height, scale, depth, haze, random.Random(sum(map(ord, name))))
        out[name] = (w, h, w / 2, h, art)
    for name, (w, h, ox, oy, draw) in DECORATIONS.items():
        out[name] = (w, h, ox, oy, g(draw(random.Random(sum(map(ord, name)))), transform=translate(
            HUNG[name][0] - ox, HUNG[name][1] - oy) if name in HUNG else None))
    return out


PICTURES = pictures()


def main(outdir):
    for name, (w, h, ox, oy, art) in PICTURES.items():
        write(outdir, f'models/cjing/{name}', document(w, h, g(art, transform=translate(ox, oy))))


if __name__ == '__main__':
    main(sys.argv[1])

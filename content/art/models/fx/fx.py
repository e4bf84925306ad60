"""Battle effects drawn in layers that the effect armatures scale, turn and fade: the blast of shells and grenades,
the boss's ring targets and their countdown, the aim marker on thrown things, the teleport beam, the burst of
earth where a monster climbs out, and the two monster projectiles (a fire bottle with its trail and a rocket).

Every picture is drawn about its centre, which the rigs place on their bones. Run as: python3 fx.py OUTDIR
"""

import math
import random
import sys

from palette import INK, GLOW, FIRE, FLAME, BLOOD, TOXIC, AMBER, deep
from svg import document, write, g, path, stroke, rect, circle, radial, linear, translate, rotate
from shapes import ring_d, poly, star, smooth, round_poly, arc_points
from part import part
from filters import flame, smoke, glow


def put(out, name, size, *art):
    """A square picture of `size` with the art drawn about its centre."""
    write(out, f'models/fx/{name}', document(size, size, g(*art, transform=translate(size / 2, size / 2))))


def puff(rng, r, n=9, rough=.28):
    """A lumpy round cloud outline."""
    pts = []
    for i in range(n * 2):
        a = math.pi * 2 * i / (n * 2)
        k = 1 + (rough if i % 2 else -rough * .3) * rng.uniform(.6, 1)
        pts.append((math.cos(a) * r * k, math.sin(a) * r * k))
    return smooth(pts)


# ---- the blast -------------------------------------------------------------------------------------------------

def blast(out):
    rng = random.Random(11)
    put(out, 'flash', 260, circle(0, 0, 128, radial((0, '#ffffff', 1), (.25, GLOW, .95), (.6, AMBER, .5),
                                                    (1, FIRE, 0))))
    ball = puff(rng, 92)
    put(out, 'fireball', 260, g(
        path(ball, FLAME), path(puff(rng, 74), FIRE), path(puff(rng, 50), '#ffd24a'), path(puff(rng, 26), GLOW),
        stroke(ball, INK, 6, stroke_opacity='.6'), filter=flame(14, .05, 3)))
    put(out, 'smoke', 300, g(path(puff(rng, 110), '#3b2e48'), path(puff(rng, 80), '#54435f'),
                              path(puff(rng, 40), '#6d5a74'), filter=smoke(40, .03, 3)))
    rays = ''
    for i in range(16):
        a = math.radians(i * 22.5 + rng.uniform(-6, 6))
        r0, r1 = rng.uniform(40, 60), rng.uniform(100, 140)
        rays += stroke(f'M{math.cos(a) * r0:.1f},{math.sin(a) * r0:.1f}L{math.cos(a) * r1:.1f},{math.sin(a) * r1:.1f}',
                       '#ffe08a', rng.uniform(4, 8), stroke_linecap='round')
    bits = ''.join(path(round_poly([(x - 7, y - 5), (x + 8, y - 7), (x + 6, y + 7), (x - 6, y + 5)], 2), '#2a2230',
                        stroke=INK, stroke_width=2)
                   for x, y in ((math.cos(a) * 118, math.sin(a) * 118) for a in (0.4, 1.5, 2.6, 3.7, 4.6, 5.6)))
    put(out, 'sparks', 300, g(rays, filter=glow('#ff9a3a', 3, .8)), bits)
    put(out, 'shock', 300, path(ring_d(0, 0, 140, 126), '#fff0c0', fill_opacity='.7', fill_rule='evenodd'),
        path(ring_d(0, 0, 126, 112), '#ffb060', fill_opacity='.35', fill_rule='evenodd'))


# ---- rings and markers -----------------------------------------------------------------------------------------

RING = '#ff3d3d'


def rings(out):
    ticks = ''.join(stroke(f'M0,-40V-56', INK, 12, transform=rotate(a)) + stroke(f'M0,-40V-56', '#ffe2a0', 5,
                                                                                   transform=rotate(a))
                    for a in (0, 90, 180, 270))
    put(out, 'target', 128,
        circle(0, 0, 46, radial((0, RING, 0), (.7, RING, .15), (1, RING, .5))),
        path(ring_d(0, 0, 46, 34), INK, fill_rule='evenodd'), path(ring_d(0, 0, 43, 37), RING, fill_rule='evenodd'),
        path(ring_d(0, 0, 24, 16), INK, fill_rule='evenodd'), path(ring_d(0, 0, 22, 18), '#ffe2a0', fill_rule='evenodd'),
        circle(0, 0, 7, INK), circle(0, 0, 4, '#ffe2a0'), ticks)
    # one eighth of the countdown arc, at twelve o'clock; the rig turns copies round the ring
    seg = poly(arc_points(0, 0, 58, -90 - 20, -90 + 20, 8) + list(reversed(arc_points(0, 0, 50, -90 - 20, -90 + 20, 8))))
    put(out, 'countdown', 128, path(seg, INK, stroke=INK, stroke_width=5), path(seg, AMBER))
    put(out, 'halo', 160, circle(0, 0, 76, radial((0, RING, 0), (.55, RING, 0), (.8, '#ff8a6a', .6), (1, RING, 0))))
    corner = 'M-44,-20V-44H-20'
    brackets = ''.join(stroke(corner, INK, 14, stroke_linecap='round', stroke_linejoin='round', transform=rotate(a)) +
                       stroke(corner, AMBER, 6, stroke_linecap='round', stroke_linejoin='round', transform=rotate(a))
                       for a in (0, 90, 180, 270))
    put(out, 'marker', 120, brackets, circle(0, 0, 6, INK), circle(0, 0, 3, AMBER))


# ---- teleport --------------------------------------------------------------------------------------------------

def teleport(out):
    beam = linear((0, TOXIC, 0), (.2, TOXIC, .6), (.5, '#e8ffc0', .95), (.8, TOXIC, .6), (1, TOXIC, 0), x2=1, y2=0)
    fade = linear((0, '#ffffff', 0), (.25, '#ffffff', 1), (1, '#ffffff', 1))
    write(out, 'models/fx/beam', document(120, 320, rect(0, 0, 120, 320, beam),
                                          rect(44, 0, 32, 320, linear((0, '#ffffff', 0), (.3, '#ffffff', .9),
                                                                      (1, '#ffffff', .6)))))
    put(out, 'swirl', 240, g(path(ring_d(0, 0, 110, 92), TOXIC, fill_opacity='.8', fill_rule='evenodd'),
                             path(ring_d(0, 0, 80, 70), '#e8ffc0', fill_opacity='.7', fill_rule='evenodd'),
                             ''.join(stroke(f'M{math.cos(math.radians(a)) * 60:.1f},{math.sin(math.radians(a)) * 60:.1f}'
                                            f'A60,60 0 0 1 {math.cos(math.radians(a + 50)) * 60:.1f},'
                                            f'{math.sin(math.radians(a + 50)) * 60:.1f}', '#ffffff', 6,
                                            stroke_linecap='round') for a in range(0, 360, 90)),
                             filter=glow(TOXIC, 4, .8)))
    put(out, 'sparkle', 80, path(star(0, 0, 36, 8, 4), '#f4ffd8'), circle(0, 0, 10, '#ffffff'))


# ---- earth burst -----------------------------------------------------------------------------------------------

def earth(out):
    rng = random.Random(5)
    clods = ''
    for i in range(14):
        a = math.radians(-170 + i * 160 / 13 + rng.uniform(-5, 5))
        r = rng.uniform(40, 110)
        x, y, s = math.cos(a) * r, math.sin(a) * r, rng.uniform(7, 15)
        clods += part(round_poly([(x - s, y - s * .6), (x + s * .8, y - s), (x + s, y + s * .7), (x - s * .7, y + s)],
                                 3), rng.choice(('#5a4434', '#6e5440', '#4a3a30')), size=.6)
    put(out, 'clods', 240, clods)
    put(out, 'dust', 260, g(path(puff(rng, 100, 8, .2), '#8a7468'), path(puff(rng, 70), '#a08878'),
                            filter=smoke(30, .03, 4), opacity=.85))


# ---- the two monster projectiles -------------------------------------------------------------------------------

def projectiles(out):
    glass = '#4f9a4a'
    bottle = (part('M-16,-10C-18,-30 -12,-40 -6,-44V-62H6V-44C12,-40 18,-30 16,-10L14,36C14,44 -14,44 -14,36Z',
                   glass, path('M-8,-24C-10,-4 -10,14 -8,30', 'none', stroke='#c8f0b0', stroke_width=5,
                               stroke_opacity='.7') + rect(-16, 4, 32, 18, '#e8d8a8'), size=1.2) +
              part('M-8,-62C-14,-70 -6,-80 2,-76C10,-80 14,-70 8,-62Z', '#d8c8a0', size=.8))
    lick = g(path('M-10,-66C-24,-90 -6,-104 0,-124C8,-104 22,-92 10,-66Z', FLAME),
             path('M-5,-68C-12,-84 -2,-94 0,-108C4,-94 12,-84 5,-68Z', '#ffd24a'), filter=flame(6, .08, 2))
    put(out, 'bottle', 200, g(bottle, lick, transform=rotate(25)))
    trail = linear((0, GLOW, .95), (.3, '#ffb040', .8), (.7, FLAME, .5), (1, FLAME, 0))
    write(out, 'models/fx/trail', document(90, 260, g(
        path('M45,0C80,20 76,80 62,150C56,200 50,230 45,260C40,230 34,200 28,150C14,80 10,20 45,0Z', trail),
        filter=flame(10, .05, 4))))
    body = '#b8b0c0'
    rocket = (part('M-12,-40C-12,-62 0,-76 0,-76C0,-76 12,-62 12,-40V34H-12Z', body,
                   rect(-12, -40, 24, 8, BLOOD) + rect(-12, 10, 24, 6, deep(body, .3)), size=.9) +
              part('M-12,14L-30,38V46L-12,36Z', BLOOD, size=.7) + part('M12,14L30,38V46L12,36Z', BLOOD, size=.7) +
              part('M-7,-70C-4,-76 4,-76 7,-70L4,-60H-4Z', '#ff5a3a', size=.5))
    exhaust = g(path('M-10,36C-14,60 -4,80 0,100C4,80 14,60 10,36Z', FIRE), path('M-5,36C-6,52 -2,64 0,76C2,64 6,52 5,36Z',
                                                                                GLOW), filter=flame(5, .1, 3))
    # the rocket comes at the player nose first, a little from the side
    put(out, 'rocket', 220, g(exhaust, rocket, transform='rotate(150) scale(1.1)'))
    rng = random.Random(8)
    shards = ''.join(part(round_poly([(x, y), (x + rng.uniform(8, 16), y + rng.uniform(-6, 6)), (x + 4, y + 14)], 2),
                          glass if i % 2 else '#c8f0b0', size=.5)
                     for i, (x, y) in enumerate((math.cos(a) * 60, math.sin(a) * 60) for a in
                                                (rng.uniform(0, 6.3) for _ in range(10))))
    put(out, 'shards', 180, shards)


def main(out):
    blast(out)
    rings(out)
    teleport(out)
    earth(out)
    projectiles(out)


if __name__ == '__main__':
    main(sys.argv[1])

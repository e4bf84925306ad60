"""Pictures the battle shows over the field for the weapon in hand: a crosshair pair for each kind of weapon (idle,
and red when a target is under it), the tracer that streaks from the muzzle, the red flash when the player is
hurt, the headshot badge that rises from a head, the tank icons of the weapon button, and the spare headshot
splashes that the loading screen warms up.

Run as a drawing script: python3 fight.py OUTDIR.
"""

import sys

from palette import INK, BLOOD, shade, light, deep
from svg import document, write, g, path, stroke, rect, circle, radial, linear, text, translate
from shapes import ring_d, star, rrect
from part import part
from filters import glow, soft_shadow
from icons import ICONS

IDLE = '#f4f0e8'
HOT = '#ff4a3a'
AIM = 128


def lines(d, color, width=5):
    """A crosshair stroke: dark edge, bright core, so it reads over sky and over asphalt."""
    return (stroke(d, INK, width + 5, stroke_linecap='round', stroke_linejoin='round', stroke_opacity='.8') +
            stroke(d, color, width, stroke_linecap='round', stroke_linejoin='round'))


def pistol(color):
    c = AIM / 2
    return (lines(f'M{c},{c - 40}A40,40 0 0 1 {c + 40},{c}M{c},{c + 40}A40,40 0 0 1 {c - 40},{c}', color) +
            lines(f'M{c},{c - 16}V{c - 28}M{c},{c + 16}V{c + 28}M{c - 16},{c}H{c - 28}M{c + 16},{c}H{c + 28}', color, 4) +
            circle(c, c, 4, INK) + circle(c, c, 2.5, color))


def rifle(color):
    c = AIM / 2
    return (lines(f'M{c},{c - 12}V{c - 46}M{c},{c + 12}V{c + 46}M{c - 12},{c}H{c - 46}M{c + 12},{c}H{c + 46}', color) +
            lines(f'M{c - 34},{c - 50}H{c - 50}V{c - 34}M{c + 34},{c - 50}H{c + 50}V{c - 34}'
                  f'M{c - 34},{c + 50}H{c - 50}V{c + 34}M{c + 34},{c + 50}H{c + 50}V{c + 34}', color, 3) +
            circle(c, c, 3.5, INK) + circle(c, c, 2, color))


def scope(color):
    c = AIM / 2
    ticks = ''.join(f'M{c + k * 12},{c - 4}V{c + 4}M{c - 4},{c + k * 12}H{c + 4}' for k in (-3, -2, -1, 1, 2, 3))
    return (lines(f'M{c},{c - 58}V{c + 58}M{c - 58},{c}H{c + 58}', color, 2.5) + lines(ticks, color, 2) +
            path(ring_d(c, c, 58, 52), INK, fill_opacity='.7', fill_rule='evenodd') +
            path(ring_d(c, c, 57, 53), color, fill_rule='evenodd') + circle(c, c, 3, HOT))


def launcher(color):
    c = AIM / 2
    return (lines(f'M{c - 40},{c - 10}L{c - 24},{c + 6}M{c + 40},{c - 10}L{c + 24},{c + 6}', color) +
            lines(f'M{c - 30},{c + 30}A42,42 0 0 0 {c + 30},{c + 30}', color, 4) +
            lines(f'M{c},{c - 6}L{c - 10},{c - 22}H{c + 10}Z', color, 3) +
            lines(f'M{c - 8},{c + 44}H{c + 8}M{c - 5},{c + 52}H{c + 5}', color, 3))


def cannon(color):
    c = AIM / 2
    return (lines(f'M{c - 56},{c - 30}V{c - 56}H{c - 30}M{c + 30},{c - 56}H{c + 56}V{c - 30}'
                  f'M{c - 56},{c + 30}V{c + 56}H{c - 30}M{c + 30},{c + 56}H{c + 56}V{c + 30}', color, 6) +
            lines(f'M{c},{c - 20}V{c + 20}M{c - 20},{c}H{c + 20}', color, 3) +
            lines(f'M{c + 28},{c + 8}h8M{c + 28},{c + 18}h12M{c + 28},{c + 28}h8', color, 2) +
            circle(c, c, 8, 'none', stroke=INK, stroke_width=5) + circle(c, c, 8, 'none', stroke=color, stroke_width=2.5))


AIMS = [pistol, rifle, scope, launcher, cannon]


def tank_icon(body, twin):
    """A tank in profile for the weapon button, its gun (or two) towards the left."""
    guns = ''.join(part(rrect(20, 38 + k * 12, 110, 10, 4), deep(body, .2), size=.7) for k in range(2 if twin else 1))
    hull = (part('M34,80H206L222,96L206,108H46L26,94Z', shade(body, .15), size=.8) +
            part('M96,50Q102,32 140,32H176Q196,32 200,52L206,78H90Z', body,
                 rect(104, 40, 60, 6, light(body, .35)), size=.8) +
            part(rrect(40, 92, 170, 26, 13), '#3a3440',
                 ''.join(circle(56 + i * 23, 105, 9, '#6e6878', stroke=INK, stroke_width=2) for i in range(7)), size=.7))
    return document(240, 120, g(guns, hull, filter=soft_shadow(1, 3, 2, INK, .5)))


def tracer():
    streak = linear((0, '#fff4cf', 0), (.5, '#ffd27a', .7), (.9, '#fff8e0', 1), (1, '#ffffff', 1))
    return document(24, 180, g(path('M12,0L18,170Q12,180 6,170Z', streak), filter=glow('#ffb040', 2, .7)))


def hurt_flash():
    edge = radial((0, BLOOD, 0), (.55, BLOOD, 0), (.85, '#a01818', .55), (1, '#6a0c10', .9), r=.72)
    return document(1136, 640, rect(0, 0, 1136, 640, edge))


def headshot_badge():
    burst = path(star(152, 56, 58, 40, 14), '#ffd24a', stroke=INK, stroke_width=5, stroke_linejoin='round')
    skull = g(ICONS['skull'](), transform='translate(34,22) scale(.72)')
    word = (text(156, 72, '爆头', 42, INK, stroke=INK, stroke_width=10, stroke_linejoin='round') +
            text(156, 72, '爆头', 42, '#fff1c8'))
    return document(240, 112, g(burst, g(skull), word, filter=soft_shadow(1, 3, 2, INK, .5)))


def splash(seed):
    """A spare headshot splash, warmed up with the effect pages."""
    k = 1 + seed * .15
    return document(128, 128, path(star(64, 64, 54 * k / 1.3, 22, 9 + seed, rotation=seed * 13), BLOOD,
                                   stroke=INK, stroke_width=4, stroke_linejoin='round'),
                    circle(64, 64, 14, '#ff7a5a'))


def main(out):
    for n, draw in enumerate(AIMS, 1):
        write(out, f'CUI/NewUI/Fight/Aim/GunAim{n}', document(AIM, AIM, draw(IDLE)))
        write(out, f'CUI/NewUI/Fight/Aim/GunAim{n}_{n}', document(AIM, AIM, g(draw(HOT), filter=glow(HOT, 3, .6))))
    write(out, 'CUI/NewUI/Weapon/TANK1', tank_icon('#6f8a44', False))
    write(out, 'CUI/NewUI/Weapon/TANK2', tank_icon('#a8743e', True))
    write(out, 'CUI/NewUI/Fight/buttle', tracer())
    write(out, 'CUI/NewUI/Fight/Headshot', headshot_badge())
    write(out, 'models/playhurt', hurt_flash())
    for k, name in enumerate(('effect_headshoot_2', 'effect_headshoot_3', 'effect_headshoot_2_1',
                              'effect_headshoot_2_2')):
        write(out, f'models/{name}', splash(k))


if __name__ == '__main__':
    main(sys.argv[1])

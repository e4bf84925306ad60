"""The main menu, title and loading pictures: the stage map's ten regions in three states,
stage-type badges, path arrows, the loading ring and the title's shading.

Run as a drawing script: python3 menu.py OUTDIR
"""

import math
import random
import sys

from palette import INK, AMBER, GOLD, BLOOD, STEEL_DARK, STEEL_EDGE, mix, light, deep
from svg import document, write, path, stroke, rect, circle, ellipse, g, linear, radial, translate, clip
from part import part
from shapes import rrect, star
from icons import ICONS, gear_shape

OUT = sys.argv[1] if len(sys.argv) > 1 else 'out'
W, H = 1136, 640


REGIONS = ['#7a8f5a', '#8a6a4a', '#5a7a9a', '#9a5a6a', '#5a8a8a', '#8a8a4a', '#6a5a9a', '#9a7a3a', '#4a8a6a', '#8a4a4a']


def landmark(i):
    """Each region's own landmark on its plot, so no two differ only in colour."""
    shapes = [
        # 1 the old town: pitched roofs
        'M22,86V62L36,50 50,62V86ZM52,86V56L70,40 88,56V86ZM90,86V64L104,52 118,64V86ZM118,86V70L126,64 134,70V86Z',
        # 2 the works: sheds and two chimneys
        'M20,86V60L40,70V60L60,70V60L80,70V86ZM86,86V30H96V86ZM104,86V40H112V86ZM80,86V66H128V86Z',
        # 3 the hospital: a block with a cross on top
        'M34,86V46H116V86ZM68,44V30H76V22H84V30H92V38H84V44Z',
        # 4 the school: a hall and its clock tower
        'M24,86V58H64V86ZM64,86V28L75,16 86,28V86ZM86,86V58H126V86Z',
        # 5 the harbour: a crane over stacked boxes
        'M30,86V70H60V86ZM34,70V58H56V70ZM70,86V24H76V86ZM76,26H124V32H76ZM116,32V52H120V32ZM64,86H84V80H64Z',
        # 6 the park: pines
        'M36,86V74H28L40,56H32L44,36 56,56H48L60,74H52V86ZM78,86V72H70L84,48 98,72H90V86ZM106,86V76H98L112,58 126,76H118V86Z',
        # 7 the bridge: an arch over water
        'M18,86V64H132V86H118C118,72 108,68 100,68 92,68 84,72 84,86H66C66,72 58,68 50,68 42,68 32,72 32,86Z',
        # 8 the stadium: a bowl and floodlights
        'M24,86C24,62 126,62 126,86ZM30,62V30H34V62ZM116,62V30H120V62ZM26,30H38V26H26ZM112,30H124V26H112Z',
        # 9 the power station: cooling towers
        'M26,86C32,70 32,56 28,40H58C54,56 54,70 60,86ZM66,86C72,68 72,52 68,32H102C98,52 98,68 104,86ZM108,86V60H128V86Z',
        # 10 the base: a radar dish and a bunker
        'M24,86V68C40,58 72,58 88,68V86ZM100,86V54H106V86ZM90,36C96,56 122,58 130,40 118,46 102,44 90,36ZM104,50L112,42',
    ]
    return shapes[i]


# Each region's own dusk: the sky behind its landmark, top to horizon.
SKIES = [('#3a2c4a', '#d88a5a'), ('#2e2a40', '#c86a4a'), ('#2a3048', '#8aa0b8'), ('#3a2840', '#d07a7a'),
         ('#263244', '#6aa0a8'), ('#2c3238', '#b0a060'), ('#2a2a48', '#9a88c8'), ('#3a2c38', '#e0a050'),
         ('#263a38', '#70b890'), ('#3a2430', '#d0604a')]


def region(i, state):
    """A stage's region as a little scene in a steel frame: its own sky, a far skyline, the landmark lit by
    the dusk and the ground in front. Open is at dusk under a violet haze, the stage to play is lit warm in
    amber, a cleared one stands in green light under a flag."""
    rng = random.Random(40 + i)
    base = REGIONS[i]
    top, horizon = SKIES[i]
    inner = rrect(10, 10, 130, 90, 13)
    frame = rrect(4, 4, 142, 102, 19)
    if state == 3:
        top, horizon = mix(top, '#2f6a3a', .35), mix(horizon, '#b8e07a', .35)
    scene = rect(0, 0, 150, 110, linear((0, top), (.85, horizon)))
    scene += circle(112, 62, 16, radial((0, '#fff4cf', .9), (1, horizon, 0)))
    # a far skyline mixed toward the horizon
    x = 8
    while x < 142:
        w, h = rng.uniform(8, 16), rng.uniform(14, 34)
        scene += rect(x, 86 - h, w, h, mix(base, horizon, .55))
        x += w + rng.uniform(0, 3)
    scene += rect(0, 70, 150, 20, linear((0, horizon, 0), (1, horizon, .45)))
    # backlit by the sunset: the landmark stands darker than the sky, its windows lit
    face = '#3f6a3a' if i == 5 else mix(base, '#1d1420', .45)
    windows = '' if i in (5, 6, 7) else ''.join(
        rect(rng.uniform(20, 128), rng.uniform(30, 80), 3, 4, '#ffc46a', opacity=.95 if state != 1 else .55)
        for _ in range(30))
    scene += part(landmark(i), face, windows, size=.45)
    scene += rect(0, 86, 150, 24, linear((0, deep(base, .35)), (1, deep(base, .6))))
    scene += stroke('M10,87H140', light(horizon, .2), 1.5, opacity=.6)
    for _ in range(7):
        scene += ellipse(rng.uniform(16, 134), 92 + rng.uniform(0, 6), rng.uniform(3, 7), 2.5, deep(base, .7),
                         opacity=.8)
    if state == 3:
        scene += stroke('M118,86V56', INK, 3.5) + path('M119,57L138,62L119,68Z', '#5fd23c', stroke=INK,
                                                         stroke_width=2)
    elif state == 1:
        scene += rect(0, 0, 150, 110, '#241c36', opacity=.45)
    else:
        scene += rect(0, 0, 150, 110, radial((0, '#ffb43c', .22), (1, '#ffb43c', 0)))
    scene += rect(0, 0, 150, 34, linear((0, '#0d0a18', .35), (1, '#0d0a18', 0)))
    ring = {1: STEEL_EDGE, 2: AMBER, 3: '#8ee04a'}[state]
    out = stroke(frame, INK, 7) + path(frame, linear((0, '#5d5868'), (1, STEEL_DARK)))
    out += clip(inner, scene) + stroke(inner, INK, 3)
    out += stroke(rrect(6, 6, 138, 98, 17), ring, 3 if state != 1 else 2, opacity=.95)
    if state == 2:
        out += stroke(rrect(1.5, 1.5, 147, 107, 21), GOLD, 2, opacity=.8)
    for rx, ry in ((12, 12), (138, 12), (12, 98), (138, 98)):
        out += circle(rx, ry, 2.6, STEEL_EDGE, stroke=INK, stroke_width=1.2)
    return document(150, 110, out)


def icon_badge(name, color):
    d = 'M40,4L74,20V48C74,64 58,74 40,78C22,74 6,64 6,48V20Z'
    inner = ICONS[name]()
    return document(80, 82, stroke(d, INK, 6) + path(d, linear((0, light(color, .3)), (1, deep(color, .3)))) +
                    g(inner, transform='translate(12,12) scale(0.58)'))


def arrow(color):
    d = 'M4,6L14,20L24,6L14,11Z'
    return document(28, 26, stroke(d, INK, 4) + path(d, color))


def ring():
    out = circle(50, 50, 40, 'none', stroke='#1d1420', stroke_width=14)
    out += circle(50, 50, 40, 'none', stroke=AMBER, stroke_width=9)
    out += circle(50, 50, 40, 'none', stroke=GOLD, stroke_width=3)
    return document(100, 100, out)


def shade():
    return document(W, H, rect(0, 0, W, H, linear((0, '#0d0a18', .55), (.35, '#0d0a18', 0), (.7, '#0d0a18', .1), (1, '#0d0a18', .85))))


def blood():
    rng = random.Random(3)
    out = ''
    for _ in range(14):
        out += ellipse(rng.uniform(30, 120), rng.uniform(25, 85), rng.uniform(8, 26), rng.uniform(6, 18), BLOOD, opacity=.55)
    return document(150, 110, out)


def stamp():
    d = rrect(4, 4, 132, 46, 12)
    return document(140, 54, stroke(d, INK, 6) + path(d, linear((0, '#5fbf4a'), (1, '#2f7a2a'))) + stroke(rrect(10, 10, 120, 34, 8), '#cfeea0', 2, opacity=.7))


def pin(lit):
    c = AMBER if lit else STEEL_EDGE
    return document(72, 72, circle(36, 36, 32, INK) + circle(36, 36, 27, radial((0, light(c, .4)), (1, deep(c, .4)))) + circle(36, 36, 10, INK, opacity=.5))


def fx():
    write(OUT, 'CUI/NewUI/Menu/fx_ring', document(160, 160, circle(80, 80, 64, 'none', stroke=GOLD, stroke_width=6, opacity=.9) + circle(80, 80, 74, 'none', stroke=AMBER, stroke_width=3, opacity=.6)))
    write(OUT, 'CUI/NewUI/Menu/fx_burst', document(220, 220, path(star(110, 110, 104, 40, 12), radial((0, '#fff4cf'), (.5, GOLD), (1, '#f0562a', .2)))))
    write(OUT, 'CUI/NewUI/Menu/fx_cross', document(200, 200, path('M96,0H104V96H200V104H104V200H96V104H0V96H96Z', '#fff4cf', opacity=.85)))
    write(OUT, 'CUI/NewUI/Menu/fx_scan', document(180, 180, circle(90, 90, 84, radial((0, AMBER, 0), (.7, AMBER, .15), (1, GOLD, .7)))))
    write(OUT, 'CUI/NewUI/Menu/fx_flash', document(600, 300, ellipse(300, 150, 300, 150, radial((0, '#fff4cf', .9), (1, '#ffb43c', 0)))))


for i in range(10):
    for s in (1, 2, 3):
        write(OUT, f'CUI/NewUI/Menu/Area_{i + 1}_00{s}', region(i, s))
for k, (name, color) in enumerate([('bullets', '#c8322c'), ('shield', '#2a7fd6'), ('skull', '#7a2aa0'), ('gift', '#d9860f')], 1):
    write(OUT, f'CUI/NewUI/Menu/Warzone_00{k}', icon_badge(name, color))
write(OUT, 'CUI/NewUI/Menu/arrows1', arrow(AMBER))
write(OUT, 'CUI/NewUI/Menu/arrows2', arrow('#6a6272'))
write(OUT, 'CUI/NewUI/Menu/blood', blood())
write(OUT, 'CUI/NewUI/Menu/complete', stamp())
write(OUT, 'CUI/NewUI/Menu/pin', pin(False))
write(OUT, 'CUI/NewUI/Menu/pin_lit', pin(True))
write(OUT, 'CUI/NewUI/Loding/ImageView34', ring())
write(OUT, 'CUI/NewUI/Land360/shade', shade())
fx()


def settings_art():
    """The settings strip and its switch icons, the kit's speaker and note drawn at button size."""
    from steel import plate
    write(OUT, 'CUI/NewUI/SetSystem/dikuan', document(120, 400, plate(4, 4, 112, 392, radius=40)))
    for key, name in (('001', 'sound'), ('003', 'music')):
        for state, suffix in (('normall', 'on'), ('disablel', 'off')):
            write(OUT, f'CUI/NewUI/SetSystem/ico_settings_{state}_{key}',
                  document(56, 56, ICONS[f'{name}_{suffix}'](), view=(0, 0, 96, 96)))
    door = 'M30,14H66V82H30Z'
    write(OUT, 'CUI/NewUI/SetSystem/quit', document(56, 56, stroke(door, '#fff4cf', 8) + path('M48,48H92M78,34L92,48 78,62', 'none', stroke='#fff4cf', stroke_width=9, stroke_linecap='round'), view=(0, 0, 96, 96)))


settings_art()


def armoury_art():
    """The armoury's stars and the gold icon its unlock price shows."""
    write(OUT, 'CUI/NewUI/Weapon/Star', document(48, 48, ICONS['star'](), view=(0, 0, 96, 96)))
    write(OUT, 'CUI/NewUI/Weapon/Star_1', document(48, 48, ICONS['star_empty'](), view=(0, 0, 96, 96)))
    write(OUT, 'CUI/NewUI/Task/Gold', document(48, 48, ICONS['gold'](), view=(0, 0, 96, 96)))
    # The briefing's unlit heads: the difficulty skull, dark and cold, beside the lit ones.
    unlit = ICONS['skull']().replace('#f0e6d4', '#5b5668').replace('#e8dcc8', '#4a4656')
    write(OUT, 'CUI/NewUI/Task/Head_2', document(96, 96, unlit, view=(0, 0, 96, 96)))
    # The loading screen's ring, swept round as the battle's files come in: a soft amber halo under a
    # bright band with a thin light edge.
    ring = (circle(120, 120, 104, 'none', stroke=AMBER, stroke_width=22, stroke_opacity=0.3) +
            circle(120, 120, 104, 'none', stroke=GOLD, stroke_width=10) +
            circle(120, 120, 100, 'none', stroke=light(GOLD, .5), stroke_width=2.5))
    write(OUT, 'CUI/NewUI/SceneLoading/bg_loading_005', document(240, 240, ring))
    write(OUT, 'CUI/NewUI/SceneLoading/bullet_hole', bullet_hole())
    for letter, colours in GRADE_COLOURS.items():
        write(OUT, f'CUI/NewUI/Settlement/grade_{letter}', grade_letter(letter.upper(), colours))


# The result's grade letters, hottest for the best: each a gradient from its light top to its deep foot.
GRADE_COLOURS = {'s': ('#fff3b0', '#ffc23a', '#e0571f'), 'a': ('#ffe6b8', '#ff9a3a', '#c8402a'),
                 'b': ('#e8f4ff', '#7ac0ff', '#2f62c8'), 'c': ('#e6ffd8', '#8ed86a', '#3c8a3a'),
                 'd': ('#f0e8f4', '#b7a6c4', '#6a5a7a')}


def grade_letter(letter, colours):
    """A grade stamped on the result: a fat letter with a heavy ink outline, its face lit from above."""
    from svg import text, linear_at
    top, middle, foot = colours

    def t(fill, **kw):
        return text(100, 162, letter, 170, fill, family='Smiley Sans', font_style='italic', **kw)

    face = linear_at(0, 40, 0, 165, (0, top), (.45, middle), (1, foot))
    body = (t(INK, stroke=INK, stroke_width=26, stroke_linejoin='round', transform=translate(4, 8)) +
            t(INK, stroke=INK, stroke_width=20, stroke_linejoin='round') +
            t(face) + t('none', stroke='#fff8e0', stroke_width=2.5, stroke_opacity=.55))
    return document(200, 200, body)


def bullet_hole():
    """A round punched through the shutter's steel: cracks running out from a torn, bright-edged hole."""
    rng = random.Random(7)
    cracks, glints = [], []
    for k in range(9):
        a = k * 2 * math.pi / 9 + rng.uniform(-.25, .25)
        r, x, y, d = 16, 60 + 16 * math.cos(a), 60 + 16 * math.sin(a), ''
        d = f'M{x:.1f},{y:.1f}'
        length = rng.uniform(30, 44)
        while r < length:
            r += rng.uniform(6, 10)
            a += rng.uniform(-.22, .22)
            x, y = 60 + r * math.cos(a), 60 + r * math.sin(a)
            d += f'L{x:.1f},{y:.1f}'
        cracks.append(stroke(d, '#151018', 2.6 - k % 3 * .5))
        glints.append(stroke(d, '#b9b1c6', 1, stroke_opacity=.45, transform='translate(1.2,1.2)'))
    body = (''.join(glints) + ''.join(cracks) +
            circle(60, 60, 23, '#6e6878') + circle(60, 60, 20, '#a39cb0') +
            circle(60, 60, 16, '#231b26') + circle(62, 62, 10, '#07050a') +
            circle(55, 55, 3, '#fff2d6', fill_opacity=.35))
    return document(120, 120, body)


armoury_art()


def hangar_doors():
    """The two halves of the hangar door that shuts over the battle while the tank is boarded."""
    from steel import plate

    def door(w, edge_left):
        out = rect(0, 0, w, H, linear((0, '#4a4556'), (.5, '#3b3746'), (1, '#2a2633')))
        for y in range(0, H, 160):
            out += plate(8, y + 8, w - 16, 144, radius=10, seed=y + w)
        stripe_x = 0 if edge_left else w - 60
        out += g(rect(0, 0, 60, H, '#ffb43c') + ''.join(path(f'M0,{y}L60,{y - 60}V{y - 30}L0,{y + 30}Z', INK)
                                                        for y in range(0, H + 120, 60)), transform=f'translate({stripe_x},0)')
        out += stroke(f'M{stripe_x + (0 if edge_left else 60)},0V{H}', INK, 6)
        return document(w, H, out)

    write(OUT, 'CUI/NewUI/Avehicle/door_left', door(600, False))
    write(OUT, 'CUI/NewUI/Avehicle/door_right', door(568, True))
    write(OUT, 'CUI/NewUI/Avehicle/gear', document(120, 120, path(gear_shape(60, 60, 56, 42, 10), '#5d5868') +
                                                  stroke(gear_shape(60, 60, 56, 42, 10), INK, 4) + circle(60, 60, 18, INK)))


def boarding_tank():
    """The tank shown large on the hangar door while it is boarded, drawn at twice its size: a side view, gun to
    the left, on a pool of light."""
    from part import contact_shadow, light_pool
    from filters import soft_shadow
    olive, dark = '#6f8a44', '#4e6432'
    barrel = (part(rrect(40, 92, 300, 26, 10), deep(olive, .15), stroke('M60,98h260', light(olive, .3), 4), size=2) +
              part(rrect(24, 84, 56, 42, 8), deep(olive, .3), size=2))
    turret = part('M250,150L270,74Q290,52 340,52H430Q470,52 480,84L492,150Z', olive,
                  rect(300, 70, 120, 10, light(olive, .35)) + path(star(380, 112, 22, 9), AMBER), size=2)
    hatch = (part(rrect(350, 34, 70, 24, 10), dark, size=2) + stroke('M430,50V10', INK, 5) +
             path('M430,12L466,22L430,32Z', BLOOD, stroke=INK, stroke_width=3))
    hull = part('M80,160H540L580,196L548,236H110L60,200Z', shade_olive(olive), stroke('M96,184H560', dark, 5) +
                ''.join(circle(x, 172, 5, deep(olive, .4)) for x in range(130, 540, 40)), size=2)
    skirt = part('M64,206H580L560,236H84Z', dark, size=2)
    track = part(rrect(70, 222, 500, 64, 32), '#3a3440',
                 ''.join(rect(x, 222, 8, 64, '#2a2430') for x in range(80, 570, 22)), size=2)
    wheels = ''.join(part(f'M{x - 22},{254}a22,22 0 1,0 44,0a22,22 0 1,0 -44,0Z', '#6e6878',
                          circle(x, 254, 8, '#3a3440'), size=2, outline=3) for x in range(130, 520, 56))
    sprocket = ''.join(part(gear_shape(x, 254, 28, 22, 9), '#8a8496', circle(x, 254, 9, '#3a3440'), size=2)
                       for x in (100, 540))
    body = g(barrel, turret, hatch, hull, skirt, track, wheels, sprocket, filter=soft_shadow(2, 6, 4, INK, .5))
    floor = light_pool(310, 292, 300, 30, AMBER, .55) + contact_shadow(320, 286, 270, 16)
    return document(620, 320, floor, body)


def shade_olive(color):
    return mix(color, '#8a9a58', .35)


hangar_doors()
write(OUT, 'CUI/NewUI/Avehicle/tank', boarding_tank())

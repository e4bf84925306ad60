"""The gold mine: a scene in a rounded well. A rocky hill at dusk with a timbered shaft
mouth, a lantern over it, rails running out to a cart heaped with gold, and loose coins and rocks in the dust."""

import random
import sys

from icons import ICONS
from palette import INK, WARM, HORIZON, GOLD, GOLD_DEEP, mix, shade
from svg import document, g, path, stroke, rect, circle, ellipse, radial, linear, translate, clip, write
from filters import glow
from part import part, contact_shadow, light_pool
from scatter import rock, rubble, skyline
from shapes import rrect, poly

OUT = sys.argv[1] if len(sys.argv) > 1 else 'out'
W, H = 1520, 640
GROUND = 520


def sky():
    out = rect(0, 0, W, H, linear((0, '#2a2444'), (.45, '#6a4660'), (.8, '#d4775a'), (1, '#f0a877')))
    out += circle(1180, 380, 90, radial((0, '#fff4cf', 1), (.6, '#ffd28a', .9), (1, '#ffd28a', 0)))
    out += circle(1180, 380, 260, radial((0, '#ffb060', .35), (1, '#ffb060', 0)))
    rng = random.Random(11)
    out += path(skyline(rng, 700, W, GROUND - 40, 60, 150), mix(HORIZON, '#6a4660', .45))
    return out


def hill():
    rng = random.Random(5)
    ridge = 'M-20,560L-20,250Q60,170 170,150Q260,80 380,96Q470,60 560,120Q660,150 720,230Q790,300 860,380L940,560Z'
    out = part(ridge, '#5a4658', size=2, depth=14, outline=3)
    # strata and cracks in the rock face
    strata = ''.join(stroke(f'M{x},{y}q80,-18 170,4t170,-6', shade('#5a4658', .3), 6, stroke_linecap='round')
                     for x, y in ((40, 300), (520, 250), (80, 420), (560, 380), (260, 200)))
    dust = ''.join(circle(rng.uniform(0, 900), rng.uniform(120, 560), rng.uniform(3, 9), '#3e3042', fill_opacity=.6)
                   for _ in range(90))
    out += clip(ridge, strata, dust)
    out += ''.join(rock(rng, x, y, r) for x, y, r in ((90, 270, 30), (640, 210, 26), (760, 330, 34), (40, 400, 24)))
    return out


def shaft():
    cx = 420
    mouth = 'M290,560V330Q420,250 550,330V560Z'
    out = path(mouth, radial((0, '#ffb040', .8), (.35, '#7a3a20', .9), (1, '#120c16', 1), cy=.8, r=.7))
    out += path(mouth, 'none', stroke=INK, stroke_width=8)
    wood, dark = '#9a6238', '#6e4226'
    posts = (part(rrect(262, 300, 46, 262, 6), wood, stroke('M272,340v200M296,330v210', dark, 4), size=2) +
             part(rrect(532, 300, 46, 262, 6), wood, stroke('M542,340v200M566,330v210', dark, 4), size=2))
    lintel = part(rrect(236, 270, 368, 50, 8), '#b0723f', stroke('M250,296h340', dark, 4), size=2)
    nails = ''.join(circle(x, 295, 6, '#2a2033') for x in (258, 286, 554, 582))
    sign = part(rrect(350, 200, 140, 64, 10), '#c8873f', size=2)
    sign += stroke('M370,200L386,170M470,200L454,170', INK, 5)
    sign += g(ICONS['gold'](), transform=translate(392, 204) + ' scale(.58)')
    lamp = (stroke(f'M{cx + 150},270v30', INK, 5) +
            circle(cx + 150, 318, 60, radial((0, '#ffd26a', .7), (1, '#ffb040', 0))) +
            part(rrect(cx + 136, 298, 28, 40, 8), '#ffcf5a', size=1.4) + rect(cx + 132, 294, 36, 8, INK, rx=3))
    return out + posts + lintel + nails + sign + lamp


def rails():
    """Two rails along the ground from the shaft mouth to under the cart, on their sleepers."""
    out = ''.join(path(rrect(x, 596, 22, 30, 4), '#6e4a36', stroke=INK, stroke_width=3) for x in range(250, 1320, 64))
    out += stroke('M230,604H1340', INK, 16) + stroke('M230,602H1340', '#a8a2b0', 10) + stroke('M230,599H1340', '#e0dae8', 3)
    return out


def cart():
    x, y = 1000, 460
    coins = ''.join(g(ICONS['gold'](), transform=translate(x + dx, y + dy) + ' scale(1.05)')
                    for dx, dy in ((-150, -118), (-90, -140), (-30, -150), (30, -142), (88, -122), (-120, -180),
                                   (-60, -196), (0, -204), (56, -186), (-30, -246)))
    heap = path(f'M{x - 190},{y - 40}Q{x - 110},{y - 230} {x - 10},{y - 250}Q{x + 110},{y - 230} {x + 190},{y - 40}Z',
                radial((0, '#ffe27a'), (.6, GOLD), (1, GOLD_DEEP), cy=.8))
    body = part(f'M{x - 220},{y - 60}H{x + 220}L{x + 190},{y + 80}H{x - 190}Z', '#6a6478',
                stroke(f'M{x - 200},{y - 10}H{x + 205}M{x - 190},{y + 40}H{x + 195}', '#4b4458', 6) +
                ''.join(circle(x + dx, y - 35, 6, '#8a8496') for dx in (-190, -100, 0, 100, 190)), size=2)
    rim_bar = part(rrect(x - 236, y - 76, 472, 30, 10), '#8a8496', size=2)
    wheels = ''.join(part(f'M{x + dx - 44},{y + 96}a44,44 0 1,0 88,0a44,44 0 1,0 -88,0Z', '#2a2033',
                          circle(x + dx, y + 96, 16, '#8a8496'), size=2) for dx in (-120, 120))
    shine = g(circle(x - 40, y - 230, 30, '#fff4cf'), filter=glow('#ffe27a', 10, 1.2))
    return (contact_shadow(x, y + 140, 250, 20) + heap + coins + shine + body + rim_bar + wheels)


def ground():
    rng = random.Random(9)
    out = path(f'M0,{GROUND}Q400,{GROUND - 20} 760,{GROUND + 6}T{W},{GROUND - 10}V{H}H0Z',
               linear((0, '#6e5a60'), (1, '#3a2e40')))
    out += light_pool(560, 590, 320, 60, '#ffb050', .35)
    out += rubble(rng, 150, 600, 110, 26, (10, 22)) + rubble(rng, 1370, 610, 130, 30, (10, 24))
    loose = ''.join(g(ICONS['gold'](), transform=translate(x, y) + ' scale(.5)')
                    for x, y in ((640, 586), (690, 604), (1230, 590), (1262, 612), (1200, 618)))
    return out + loose


def sparkle(x, y, r):
    d = f'M{x},{y - r}Q{x + 4},{y - 4} {x + r},{y}Q{x + 4},{y + 4} {x},{y + r}Q{x - 4},{y + 4} {x - r},{y}' \
        f'Q{x - 4},{y - 4} {x},{y - r}Z'
    return path(d, '#fff4cf')


def mine():
    """Two pictures: the sky behind, and everything in front of it, so that what the window turns between the
    two (its sparkle) shows against the sky. Drawn at twice size, shown at their own."""
    frame = rrect(0, 0, W, H, 40)
    view = (0, 0, W, H)
    back = document(W // 2, H // 2, clip(frame, sky()), view=view)
    scene = ground() + hill() + shaft() + rails() + cart()
    scene += g(sparkle(900, 250, 26) + sparkle(1110, 300, 18) + sparkle(1010, 200, 14) + sparkle(560, 190, 16),
               filter=glow('#ffe27a', 6, 1))
    vignette = rect(0, 0, W, H, radial((0, '#000', 0), (.7, '#000', 0), (1, INK, .7), r=.75))
    edge = path(frame, 'none', stroke=INK, stroke_width=10) + path(rrect(8, 8, W - 16, H - 16, 34), 'none',
                                                                     stroke=mix(WARM, '#6a4660', .5), stroke_width=4,
                                                                     stroke_opacity=.6)
    return back, document(W // 2, H // 2, clip(frame, scene, vignette), edge, view=view)


sky_picture, mine_picture = mine()
write(OUT, 'CUI/NewUI/GoldStone/sky', sky_picture)
write(OUT, 'CUI/NewUI/GoldStone/mine', mine_picture)

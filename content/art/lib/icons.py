"""The game's icons as markup on a 96 x 96 canvas: currencies, items, boosts and the main buttons.

Drawn at twice the 48 px they are usually shown at, with bold silhouettes, a heavy ink outline and one light from
the upper left. `ICONS[name]()` gives an icon's markup to build into another picture; `icon_document(name, size)`
gives a whole picture of it at any size, lifted off its background by a soft shadow.

    from icons import ICONS, icon_document
    write(outdir, 'CUI/shop/gold_small', icon_document('gold', 40))
"""

import math

from palette import INK, GOLD, GOLD_DEEP, DIAMOND, DIAMOND_DEEP, AMBER, AMBER_DEEP, light, deep
from part import part, rim
from shapes import rrect, circle_d, ellipse_d, poly, star, round_poly, wedge
from svg import document, path, stroke, rect, circle, g, text, clip, linear, translate, rotate
from filters import soft_shadow

LIGHT = (-.6, -.8)
SIZE = 96
WHITE = '#fff8ec'


def P(d, color, detail='', **kw):
    """An icon part: the shared part look at icon scale, lit from the upper left."""
    kw.setdefault('outline', 5.5)
    return part(d, color, detail, size=kw.pop('size', .8), light=LIGHT, **kw)


def line(d, color, width, **kw):
    """A bold stroke with an ink edge."""
    return stroke(d, INK, width + 7, **kw) + stroke(d, color, width, **kw)


def icon_document(name, size=SIZE):
    """A picture of icon `name`, size x size pixels, with its soft shadow."""
    return document(size, size, g(ICONS[name](), filter=soft_shadow(1, 3, 2, INK, .5)), view=(0, 0, SIZE, SIZE))


# ---- shared pieces ----------------------------------------------------------------------------------------------

def coin(cx, cy, r):
    face = circle_d(cx, cy, r)
    emblem = star(cx, cy + r * .02, r * .5, r * .22)
    detail = (stroke(circle_d(cx, cy, r * .74), GOLD_DEEP, r * .09) +
              path(emblem, GOLD_DEEP, transform=translate(r * .05, r * .06)) + path(emblem, '#ffe27a'))
    return P(face, GOLD, detail, shadow_color=GOLD_DEEP)


def times_two(cx=70, cy=72):
    """The "x2" flash in the corner of doubling boosts."""
    d = round_poly([(cx - 22, cy - 13), (cx + 22, cy - 16), (cx + 24, cy + 13), (cx - 24, cy + 15)], 6)
    return (stroke(d, INK, 7) + path(d, linear((0, '#ff7a4a'), (1, '#c81e24'))) +
            text(cx, cy + 9, '×2', 26, WHITE, stroke=INK, stroke_width=5, paint_order='stroke',
                 font_weight='bold'))


def slash():
    """A red bar struck through an icon: off."""
    return line('M18,80L80,18', '#ec3a2c', 9)


def bullet_shape(x, y, w, h):
    """A cartridge standing on (x, y): case, then a rounded tip."""
    case = rrect(x - w / 2, y - h * .62, w, h * .62, 2)
    tip = f'M{x - w / 2},{y - h * .6}C{x - w / 2},{y - h * .9} {x},{y - h} {x},{y - h}' \
          f'C{x},{y - h} {x + w / 2},{y - h * .9} {x + w / 2},{y - h * .6}Z'
    return case, tip


def bullet(x, y, w=18, h=56, angle=0):
    case, tip = bullet_shape(x, y, w, h)
    band = rect(x - w / 2, y - h * .14, w, h * .05, deep('#e8b43a', .4))
    body = P(tip, '#e07a3c') + P(case, '#f2c04a', band)
    return g(body, transform=rotate(angle, x, y - h / 2)) if angle else body


def burst(cx, cy, r_out, r_in, n=12):
    return star(cx, cy, r_out, r_in, n, rotation=-90 + 180 / n)


# ---- currencies and items ---------------------------------------------------------------------------------------

def gold():
    return g(coin(34, 58, 24), coin(56, 44, 32))


def diamond():
    out = [(24, 20), (72, 20), (90, 40), (48, 86), (6, 40)]
    d = poly(out)
    facets = (path(poly([(24, 20), (72, 20), (62, 40), (34, 40)]), '#c8f4ff') +
              path(poly([(6, 40), (24, 20), (34, 40)]), '#8ae4ff') +
              path(poly([(72, 20), (90, 40), (62, 40)]), DIAMOND_DEEP) +
              path(poly([(6, 40), (34, 40), (48, 86)]), DIAMOND) +
              path(poly([(34, 40), (62, 40), (48, 86)]), '#7fe0ff') +
              path(poly([(62, 40), (90, 40), (48, 86)]), DIAMOND_DEEP) +
              stroke('M6,40H90M34,40L48,86L62,40M24,20L34,40M72,20L62,40', deep(DIAMOND_DEEP, .4), 2.5) +
              path(poly([(30, 24), (44, 24), (38, 34)]), '#ffffff', opacity=.9))
    return g(P(d, DIAMOND, facets, shadow=False), circle(74, 16, 4, '#ffffff'),
         path(star(74, 16, 10, 2, 4), '#ffffff'))


def grenade():
    body = ellipse_d(46, 58, 27, 30)
    grooves = (stroke('M20,52H74M20,66H74M34,30V88M58,30V88', deep('#6f9a3a', .45), 4) +
               stroke('M20,50H74M20,64H74M32,30V88M56,30V88', light('#6f9a3a', .3), 1.5, opacity=.6))
    cap = rrect(34, 20, 24, 14, 4)
    spoon = 'M52,22C66,14 78,22 76,38L72,60C70,64 66,62 66,58L68,38C68,30 62,28 56,30Z'
    ring = stroke(circle_d(26, 22, 9), INK, 9) + stroke(circle_d(26, 22, 9), '#d8d2e0', 4)
    return g(ring, P(body, '#6f9a3a', grooves), P(cap, '#8a8496'), P(spoon, '#a8a2b4'))


def medkit():
    case = rrect(10, 30, 76, 54, 12)
    handle = 'M32,32V22Q32,14 40,14H56Q64,14 64,22V32'
    cross = poly([(40, 40), (56, 40), (56, 50), (66, 50), (66, 66), (56, 66), (56, 76), (40, 76), (40, 66),
                  (30, 66), (30, 50), (40, 50)])
    band = rect(10, 40, 76, 4, deep('#e0392f', .35), opacity=.5)
    return g(line(handle, '#8a8496', 6), P(case, '#e53b30', band), P(cross, WHITE, size=.6))


def bullets():
    return g(bullet(28, 84, angle=-14), bullet(68, 84, angle=14), bullet(48, 86, 20, 64))


def shield():
    outer = 'M48,8C60,16 72,18 86,18V44C86,68 68,82 48,92C28,82 10,68 10,44V18C24,18 36,16 48,8Z'
    inner = 'M48,18C57,24 67,26 77,26V45C77,63 63,74 48,82C33,74 19,63 19,45V26C29,26 39,24 48,18Z'
    face = P(inner, '#2f86e0', rim(inner, 10, '#76d0ff', LIGHT, .5), outline=2.5)
    return g(P(outer, AMBER, shadow_color=AMBER_DEEP), face,
         P(star(48, 50, 19, 8), WHITE, size=.5, outline=4))


def tank():
    olive = '#6c9a3a'
    track = rrect(8, 60, 80, 26, 13)
    wheels = ''.join(circle(x, 73, 7, '#8a8496', stroke=INK, stroke_width=3) + circle(x, 73, 2.5, INK)
                     for x in (22, 38, 54, 70))
    hull = poly([(12, 62), (18, 48), (80, 48), (86, 62)])
    turret = 'M28,48C28,30 38,26 50,26C62,26 70,32 70,48Z'
    barrel = rrect(62, 32, 28, 9, 3)
    hatch = P(rrect(40, 20, 18, 8, 3), '#587e30', size=.5)
    return g(g(P(barrel, '#587e30'), hatch, P(track, '#3d3846', wheels, shadow=False), P(hull, olive),
                   P(turret, olive, circle(50, 38, 4, deep(olive, .4)) + circle(50, 37, 2, light(olive, .4))),
                   transform='translate(-6 -14) scale(1.12)'))


# ---- boosts -----------------------------------------------------------------------------------------------------

def boost_unlimited_bullets():
    inf = 'M48,72C38,58 22,56 16,68C12,78 22,88 32,84C40,81 44,76 48,72C52,68 56,63 64,60C74,56 84,66 80,76' \
          'C76,86 60,86 48,72Z'
    return g(bullet(48, 62, 20, 54), line(inf, '#76d0ff', 8), stroke(inf, '#d8f4ff', 2.5,
                                                                                   transform=translate(-1, -2)))


def magazine(x=0, y=0):
    """A curved rifle magazine with a round showing at the top."""
    mag = 'M30,28H60L66,56Q70,76 60,88H40Q44,74 38,56Z'
    ribs = stroke('M36,44H62M38,58H66M42,72H66', deep('#5d5868', .5), 3)
    return g(bullet(45, 32, 16, 24), P(mag, '#5d5868', ribs + rect(30, 28, 30, 5, '#a8a2b4')),
             transform=translate(x, y))


def boost_no_reload():
    # a full magazine that never runs dry: the magazine with a bolt of lightning across it
    bolt = poly([(70, 8), (52, 46), (66, 46), (56, 88), (90, 38), (74, 38), (86, 8)])
    return g(magazine(-10, 0),
         P(bolt, '#ffd23a', shadow_color='#e08a10', size=.7))


def boost_double_damage():
    outer = burst(42, 42, 36, 22, 11)
    inner = burst(42, 42, 20, 12, 9)
    return g(P(outer, '#ec3a2c', shadow_color='#a8182a'), P(inner, '#ffd05a', size=.5),
         times_two())


def boost_double_rate():
    streaks = line('M10,30H34M6,46H30M12,62H36', '#ffe7a0', 4)
    return g(streaks, bullet(56, 70, 20, 56, angle=90), times_two(70, 76))


def boost_double_gold():
    return g(coin(42, 42, 32), times_two())


def boost_double_exp():
    up = poly([(42, 26), (58, 44), (48, 44), (48, 60), (36, 60), (36, 44), (26, 44)])
    return g(P(star(42, 44, 38, 17), '#b45cf0', shadow_color='#6a2aa8'), P(up, WHITE, size=.5),
         times_two())


# ---- main buttons -----------------------------------------------------------------------------------------------

def gear_shape(cx, cy, r_out, r_in, teeth=8):
    pts = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        for da, r in ((-.2, r_in), (-.12, r_out), (.12, r_out), (.2, r_in)):
            pts.append((cx + r * math.cos(a + da * 2 * math.pi / teeth * 2.2),
                        cy + r * math.sin(a + da * 2 * math.pi / teeth * 2.2)))
    return round_poly(pts, 2.5)


def settings():
    d = gear_shape(48, 48, 40, 30) + circle_d(48, 48, 12)
    return g(P(d, '#c8c2d4', stroke(circle_d(48, 48, 21), '#8a8496', 3), evenodd=True))


def shop():
    basket = round_poly([(14, 24), (86, 24), (78, 62), (26, 62)], 5)
    slots = stroke('M34,32L38,54M50,32V54M66,32L62,54', deep('#ec3a2c', .45), 4)
    frame = 'M4,14H16L28,72H78'
    return g(line(frame, '#b3aebb', 6), P(basket, '#ec3a2c', slots, shadow_color='#a8182a'),
         coin(58, 22, 14), P(circle_d(34, 82, 8), '#4a4456'), P(circle_d(70, 82, 8), '#4a4456'))


def gift():
    box = rrect(14, 44, 68, 44, 6)
    lid = rrect(8, 30, 80, 18, 5)
    bow = ('M48,30C36,8 14,14 22,26C26,32 38,32 48,30Z', 'M48,30C60,8 82,14 74,26C70,32 58,32 48,30Z')
    ribbon = rect(40, 30, 16, 60, '#ffd05a')
    return g(P(bow[0], '#ffc531'), P(bow[1], '#ffc531'), P(box, '#e53b30', ribbon),
         P(lid, '#f25a44', rect(40, 30, 16, 18, '#ffe27a')))


def tasks():
    board = rrect(14, 14, 68, 78, 8)
    paper = rrect(22, 24, 52, 62, 3)
    clip_d = rrect(34, 8, 28, 14, 5)
    ticks = ''.join(line(f'M30,{y}l5,5 9,-10', '#5fd23c', 4) + stroke(f'M50,{y}H66', '#8a8496', 4)
                    for y in (38, 54, 70))
    return g(P(board, '#a8683a'), P(paper, WHITE, ticks, size=.5, outline=3), P(clip_d, '#8a8496'))


def achievements():
    cup = 'M24,14H72V36C72,54 60,62 48,62C36,62 24,54 24,36Z'
    handles = stroke('M24,22H12V32C12,42 20,46 28,46M72,22H84V32C84,42 76,46 68,46', INK, 11) + \
        stroke('M24,22H12V32C12,42 20,46 28,46M72,22H84V32C84,42 76,46 68,46', GOLD, 5)
    stem = poly([(42, 60), (54, 60), (56, 74), (40, 74)])
    base = rrect(26, 74, 44, 14, 3)
    return g(handles, P(stem, GOLD, shadow_color=GOLD_DEEP), P(base, '#8a5a3a'),
         P(cup, GOLD, path(star(48, 36, 12, 5), '#ffe27a'), shadow_color=GOLD_DEEP))


def calendar():
    page = rrect(12, 18, 72, 70, 10)
    grid = ''.join(rect(22 + c * 14, 46 + r * 12, 10, 8, '#d8d0c8', rx=2) for r in range(3) for c in range(4))
    return g(P(page, WHITE, clip(rrect(12, 18, 72, 24, 0), rect(0, 0, 96, 42, '#e53b30')) + grid),
         line('M24,12V26M72,12V26', '#8a8496', 5), line('M46,64l9,9 18,-22', '#5fd23c', 7))


def prize_wheel():
    colors = ['#e53b30', '#ffc531', '#2f86e0', '#5fd23c', '#b45cf0', '#ff9a3a']
    slices = ''.join(path(wedge(48, 50, 36, i * 60 - 90, (i + 1) * 60 - 90), c) for i, c in enumerate(colors))
    rim_d = circle_d(48, 50, 38)
    bulbs = ''.join(circle(48 + 38 * math.cos(a), 50 + 38 * math.sin(a), 3.2, '#fff4cf', stroke=INK, stroke_width=1.5)
                    for a in (i * math.pi / 6 for i in range(12)))
    pointer = poly([(38, 4), (58, 4), (48, 22)])
    return g(P(rim_d, '#8a5a3a', slices + stroke(rim_d, AMBER, 8), shadow=False), bulbs,
         P(circle_d(48, 50, 8), AMBER), P(pointer, '#ec3a2c', size=.6))


def nugget(cx, cy, r, seed):
    pts = [(cx + r * math.cos(a) * (1 + .22 * math.sin(a * 3 + seed)), cy + r * .8 * math.sin(a))
           for a in (i * math.pi / 3.5 for i in range(7))]
    return P(round_poly(pts, r * .3), GOLD, path(star(cx - r * .3, cy - r * .3, r * .35, r * .08, 4), '#ffffff'),
             shadow_color=GOLD_DEEP, size=.6)


def gold_mine():
    handle = 'M30,64L74,10'
    head = 'M52,8C68,0 86,6 94,20C82,16 70,16 60,20Z'
    cart = poly([(8, 50), (88, 50), (80, 80), (16, 80)])
    ribs = stroke('M12,60H84', deep('#6a6478', .5), 3) + rect(8, 50, 80, 6, '#a8a2b4')
    return g(line(handle, '#b0703a', 8), P(head, '#c8c2d4'),
         nugget(30, 48, 12, 1), nugget(52, 44, 14, 2), nugget(72, 49, 11, 3),
         P(cart, '#6a6478', ribs), P(circle_d(28, 84, 8), '#3d3846'), P(circle_d(68, 84, 8), '#3d3846'))


def stage_map():
    panels = [poly([(8, 22), (34, 14), (34, 78), (8, 86)]), poly([(34, 14), (62, 22), (62, 86), (34, 78)]),
              poly([(62, 22), (88, 14), (88, 78), (62, 86)])]
    tones = ['#e8d4a0', '#d4bc84', '#e8d4a0']
    route = stroke('M18,72C30,60 40,70 50,54S66,40 72,36', '#c8322c', 3.5, stroke_dasharray='5 6')
    pin = 'M72,42C62,30 62,14 72,12C82,14 82,30 72,42Z'
    return g(''.join(P(d, c, shadow=False, outline=4) for d, c in zip(panels, tones)),
         route, P(pin, '#ec3a2c', circle(72, 22, 4, WHITE), size=.6))


def armoury():
    # an assault rifle, stock to muzzle, tilted up to fill the square
    receiver = 'M20,38H66L72,34H88V44H72L68,50H46L42,64H28L31,50H20Z'
    stock = 'M22,36L4,40L2,58L12,58L24,48Z'
    mag = 'M46,48H58Q62,62 68,72L58,78Q50,66 46,50Z'
    handguard = rrect(64, 33, 24, 12, 3)
    sight = 'M30,38V29H44V38'
    metal = '#5d5868'
    detail = rect(20, 40, 46, 3, '#8a8496') + circle(36, 44, 2.5, deep(metal, .5))
    guard = stroke('M70,36H86M70,41H86', deep('#b0703a', .45), 2)
    return g(g(line('M88,39H94', '#3d3846', 6), P(mag, '#3d3846'), P(stock, '#b0703a'),
                      line(sight, '#3d3846', 4), P(receiver, metal, detail), P(handguard, '#b0703a', guard, size=.6),
                      transform=rotate(-28, 48, 48) + ' ' + translate(0, 8)))


def play():
    d = round_poly([(30, 18), (80, 48), (30, 78)], 8)
    return g(P(d, WHITE))


def close():
    d = 'M24,24L72,72M72,24L24,72'
    return g(stroke(d, INK, 24) + stroke(d, WHITE, 13) + stroke('M24,24L72,72', '#ffffff', 4, opacity=.6))


def back():
    d = round_poly([(12, 48), (44, 18), (44, 36), (84, 36), (84, 60), (44, 60), (44, 78)], 4)
    return g(P(d, WHITE))


def lock():
    body = rrect(18, 42, 60, 46, 10)
    shackle = 'M30,44V32C30,8 66,8 66,32V44'
    hole = circle_d(48, 60, 7) + poly([(45, 62), (51, 62), (53, 76), (43, 76)])
    return g(line(shackle, '#b3aebb', 8), P(body, GOLD, path(hole, deep(GOLD_DEEP, .5)), shadow_color=GOLD_DEEP))


def star_icon():
    return g(P(star(48, 50, 42, 19), GOLD, shadow_color=GOLD_DEEP))


def star_empty():
    """A star not yet earned: a dark socket the gold star drops into."""
    return g(P(star(48, 50, 42, 19), '#4a4456', rim(star(48, 50, 42, 19), 6, INK, (-.6, -.8), .5),
                         shadow=False, rim_light=False))


def pointer():
    """A gloved hand pointing up and to the left at what to tap; the fingertip is near (14, 12)."""
    finger = rrect(38, 4, 17, 46, 8.5)
    fist = rrect(30, 36, 44, 42, 15)
    thumb = ellipse_d(30, 56, 9, 14)
    curls = stroke('M56,46Q64,44 72,48M56,58Q64,56 72,60M56,70Q62,68 70,70', deep(WHITE, .3), 3)
    cuff = rrect(34, 74, 36, 16, 5)
    return g(g(P(finger, WHITE), P(fist, WHITE, curls), P(thumb, WHITE, size=.6), P(cuff, '#ec3a2c', size=.6),
                      transform=rotate(-32, 48, 48) + ' ' + translate(6, 2)))


def heart():
    d = ('M48,86C30,72 8,56 8,34C8,20 18,10 30,10C38,10 44,14 48,22C52,14 58,10 66,10C78,10 88,20 88,34'
         'C88,56 66,72 48,86Z')
    return g(P(d, '#ec3a2c', shadow_color='#a8182a'), path(ellipse_d(28, 28, 8, 6), '#ffffff', opacity=.7,
                                                           transform=rotate(-30, 28, 28)))


def skull():
    cranium = 'M48,8C70,8 84,22 84,42C84,54 78,60 72,64V76H24V64C18,60 12,54 12,42C12,22 26,8 48,8Z'
    eyes = ellipse_d(34, 44, 10, 11) + ellipse_d(62, 44, 10, 11) + poly([(48, 54), (54, 64), (42, 64)])
    teeth = stroke('M36,76V88M48,76V90M60,76V88', INK, 4)
    jaw = rrect(28, 72, 40, 18, 6)
    return g(P(jaw, '#e8dcc8'), teeth, P(cranium, '#f0e6d4', path(eyes, INK)))


def clock():
    face = circle_d(48, 52, 36)
    ticks = ''.join(circle(48 + 27 * math.cos(a), 52 + 27 * math.sin(a), 2.5, deep('#f0e8dc', .5))
                    for a in (i * math.pi / 2 for i in range(4)))
    hands = stroke('M48,52V32M48,52L62,60', INK, 6)
    crown = rrect(42, 6, 12, 10, 3)
    return g(P(crown, '#b3aebb'), line('M20,22L28,28M76,22L68,28', '#b3aebb', 5),
             P(face, '#2f86e0', circle(48, 52, 28, WHITE) + ticks + hands + circle(48, 52, 4, '#ec3a2c')))


def plus():
    d = round_poly([(38, 12), (58, 12), (58, 38), (84, 38), (84, 58), (58, 58), (58, 84), (38, 84), (38, 58),
                    (12, 58), (12, 38), (38, 38)], 4)
    return g(P(d, WHITE))


def speaker():
    return P(poly([(12, 36), (28, 36), (48, 18), (48, 78), (28, 60), (12, 60)]), WHITE)


def sound_on():
    return g(speaker(), line('M60,36Q68,48 60,60', WHITE, 5), line('M70,26Q86,48 70,70', WHITE, 5))


def sound_off():
    return g(speaker(), line('M60,36L82,60M82,36L60,60', '#ec3a2c', 6))


def note():
    heads = ellipse_d(26, 72, 11, 8) + ellipse_d(70, 62, 11, 8)
    return line('M34,70V26L78,16V62', WHITE, 6) + line('M34,30L78,20', WHITE, 8) + P(heads, WHITE)


def music_on():
    return g(note())


def music_off():
    return g(note(), slash())


ICONS = {
    'gold': gold,
    'diamonds': diamond,
    'grenade': grenade,
    'medkit': medkit,
    'bullets': bullets,
    'shield': shield,
    'tank': tank,
    'boost_unlimited': boost_unlimited_bullets,
    'boost_no_reload': boost_no_reload,
    'boost_double_damage': boost_double_damage,
    'boost_double_rate': boost_double_rate,
    'boost_double_gold': boost_double_gold,
    'boost_double_exp': boost_double_exp,
    'settings': settings,
    'shop': shop,
    'gift': gift,
    'tasks': tasks,
    'achievements': achievements,
    'calendar': calendar,
    'prize_wheel': prize_wheel,
    'gold_mine': gold_mine,
    'stage_map': stage_map,
    'armoury': armoury,
    'play': play,
    'close': close,
    'back': back,
    'lock': lock,
    'star': star_icon,
    'star_empty': star_empty,
    'pointer': pointer,
    'plus': plus,
    'heart': heart,
    'skull': skull,
    'clock': clock,
    'sound_on': sound_on,
    'sound_off': sound_off,
    'music_on': music_on,
    'music_off': music_off,
}

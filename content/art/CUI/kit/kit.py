"""The interface kit: panels, frames, buttons and controls every screen is laid out from.

Sizes are the pictures' own, in design units; each notes the 9-slice insets it is drawn for.
"""

import math
import sys

from palette import (INK, STEEL, STEEL_DARK, STEEL_EDGE, AMBER, AMBER_DEEP, AMBER_PALE, BUTTON, RARITY, mix, deep,
                     light, shade)
from part import rim
from shapes import rrect, poly, circle_d, round_poly
from steel import plate, well, bezel, rivet, amber_trim, amber_plate, button, circle_shape, bevel, brushed, UP, DOWN
from svg import document, write, path, stroke, rect, circle, g, text, clip, mask, linear, radial, translate
from filters import soft_shadow, glow, grime
from icons import ICONS

OUT = sys.argv[1] if len(sys.argv) > 1 else 'out'


def save(name, w, h, *body):
    write(OUT, 'CUI/kit/' + name, document(w, h, *body))


# ---- plates and frames ------------------------------------------------------------------------------------------

def panel():
    """A plain riveted plate, 160 x 160, 9-slice 40 all round."""
    save('panel', 160, 160, plate(3, 3, 154, 154, radius=16))


def panel_dark():
    """A recessed well for content inside a dialog, 120 x 120, 9-slice 24."""
    save('panel_inset', 120, 120, well(3, 3, 114, 114, radius=12))


def corner_bracket(cx, cy, sx, sy, arm=34, t=12):
    """An amber L bracket bolted over a frame corner; sx, sy (+1/-1) point it inwards."""
    pts = [(0, 0), (arm, 0), (arm, t * .55), (t, t), (t * .55, arm), (0, arm)]
    d = round_poly([(cx + sx * px, cy + sy * py) for px, py in pts], 3)
    return amber_plate(d) + rivet(cx + sx * t * .62, cy + sy * t * .62, 3.6, '#d8a050')


def frame():
    """The dialog frame: a thick steel band, amber inner trim, dark recessed body, amber corner brackets.
    240 x 240, 9-slice 64 all round."""
    w = h = 240
    x = y = 4
    depth = 6
    inner = rrect(x + 24, y + 24, w - 56, h - 56 - depth, 12)
    body = plate(x, y, w - 8, h - 8, radius=26, base='#464151', rivets=False, groove=False, seed=3, depth=depth)
    band = rrect(x + 11, y + 11, w - 30, h - 30 - depth, 18)
    body += stroke(band, STEEL_EDGE, 1.5, opacity=.35, transform=translate(0, 1)) + stroke(band, INK, 1.5, opacity=.6)
    body += stroke(inner, INK, 6) + amber_trim(inner, 2.5)
    face = linear((0, '#312b3a'), (.35, '#25202d'), (1, '#1a1621'))
    sheen = radial((0, '#6a5a78', .35), (1, '#6a5a78', 0), cy=.1, r=.6)
    body += clip(inner, path(inner, face), path(inner, sheen),
                 path(inner, '#000000', filter=grime((.02, .05), .35, '#6a5a78', 9), opacity=.25),
                 rim(inner, 10, INK, UP, .55),
                 rim(inner, 2, STEEL_EDGE, DOWN, .35))
    for cx, cy, sx, sy in ((x + 2, y + 2, 1, 1), (w - x - 2, y + 2, -1, 1), (x + 2, h - y - 2 - depth, 1, -1),
                           (w - x - 2, h - y - 2 - depth, -1, -1)):
        body += corner_bracket(cx, cy, sx, sy)
    save('frame', w, h, g(body, filter=soft_shadow(0, 6, 5, INK, .6)))


def titlebar():
    """A title plate for the top of a dialog: angled ends, amber border, steel face. 360 x 72, 9-slice
    [56, 0, 56, 0]; the title text sits on it in the "title" font."""
    w, h = 360, 72
    d = round_poly([(30, 6), (w - 30, 6), (w - 6, h / 2 - 2), (w - 30, h - 10), (30, h - 10), (6, h / 2 - 2)], 6)
    inner = round_poly([(36, 13), (w - 36, 13), (w - 17, h / 2 - 2), (w - 36, h - 17), (36, h - 17),
                        (17, h / 2 - 2)], 4)
    face = linear((0, '#5a4a56'), (.5, '#3a303f'), (1, '#2a2230'))
    out = amber_plate(d) + clip(inner, path(inner, face),
                                path(inner, '#000000', filter=grime((.004, .08), .3, '#ffffff', 4, 2), opacity=.12),
                                rim(inner, 3, '#ffffff', UP, .18),
                                rim(inner, 4, INK, DOWN, .5)) + stroke(inner, INK, 2.5)
    out += rivet(24, h / 2 - 2, 3.6, '#d8a050') + rivet(w - 24, h / 2 - 2, 3.6, '#d8a050')
    save('titlebar', w, h, g(out, filter=soft_shadow(0, 4, 3, INK, .55)))


# ---- buttons ----------------------------------------------------------------------------------------------------

def buttons():
    """Five colours x normal / pressed / disabled. 180 x 76, 9-slice [28, 28, 28, 28]."""
    for color in BUTTON:
        for state, suffix in (('normal', ''), ('pressed', '_down'), ('disabled', '_off')):
            save(f'btn_{color}{suffix}', 180, 76, button(4, 3, 172, 70, color, state))
            save(f'btn_round_{color}{suffix}', 88, 92, button(4, 3, 80, 86, color, state, shape=circle_shape))


def icon_buttons():
    """Round buttons with their icon drawn in, normal and pressed, 72 x 76: close (red), back (blue), plus (green),
    play (green)."""
    for name, color in (('close', 'red'), ('back', 'blue'), ('plus', 'green'), ('play', 'green')):
        for state, suffix in (('normal', ''), ('pressed', '_down')):
            sink = 4.5 if state == 'pressed' else 0
            art = g(ICONS[name](), transform=translate(36 - 22, 35 + sink - 23) + ' scale(.46)')
            save(f'btn_{name}{suffix}', 72, 76, button(3, 2, 66, 72, color, state, shape=circle_shape, lip=6), art)


def icon_tile():
    """A riveted steel tile for a main-menu icon button, 112 x 112 (the icon sits on it), normal and pressed."""
    for state, suffix in (('normal', ''), ('pressed', '_down')):
        sink = 4 if state == 'pressed' else 0
        d = rrect(6, 5 + sink, 100, 96, 22)
        lip = rrect(6, 11, 100, 96, 22)
        base = '#4a4456' if state == 'normal' else '#3d3848'
        out = stroke(lip, INK, 6) + path(lip, '#18131e') + stroke(d, INK, 6) + brushed(d, base, .3, 7)
        out += clip(d, path(d, radial((0, AMBER, .18), (1, AMBER, 0), cy=0, r=.7)))
        out += rim(d, 3, AMBER, UP, .9) + rim(d, 3, INK, DOWN, .6)
        out += stroke(rrect(13, 12 + sink, 86, 82, 16), deep(STEEL, .5), 1.5, opacity=.7)
        out += ''.join(rivet(x, y + sink, 3) for x in (20, 92) for y in (19, 87))
        save(f'btn_tile{suffix}', 112, 112, out)


# ---- tabs, checks, sliders, bars --------------------------------------------------------------------------------

def tab_shape(x, y, w, h, r=14):
    return (f'M{x},{y + h}V{y + r}Q{x},{y} {x + r},{y}H{x + w - r}Q{x + w},{y} {x + w},{y + r}V{y + h}Z')


def tabs():
    """Tabs along the top of a panel. 170 x 64, 9-slice [24, 24, 24, 4]; the on tab stands taller."""
    w, h = 170, 64
    on = tab_shape(4, 4, w - 8, h - 4)
    face = linear((0, '#ffd46a'), (.5, AMBER), (1, AMBER_DEEP))
    save('tab_on', w, h, stroke(on, INK, 6) + clip(on, path(on, face), rim(on, 3, '#fff6d8', UP, .9)))
    off = tab_shape(8, 14, w - 16, h - 14)
    face = linear((0, '#544d60'), (1, '#2a2532'))
    save('tab_off', w, h, stroke(off, INK, 6) + clip(off, path(off, face), rim(off, 2.5, STEEL_EDGE, UP, .7)))


def check_box():
    """Check box 56 x 56: the empty box, the box pressed, and the tick drawn over it."""
    def box(lit):
        outer = rrect(3, 3, 50, 50, 12)
        steel = linear((0, '#8a8496'), (1, '#4a4456'))
        return (stroke(outer, INK, 5) + path(outer, steel) + rim(outer, 2, '#ffffff', UP, .4) +
                well(10, 10, 36, 36, 7, depth=3) + (stroke(rrect(10, 10, 36, 36, 7), AMBER, 3) if lit else ''))
    save('check_box', 56, 56, box(False))
    save('check_box_down', 56, 56, box(True))
    tick = 'M10,30L22,42 47,12'
    save('check_mark', 56, 56, stroke(tick, INK, 15) + stroke(tick, '#5fd23c', 9) +
         stroke('M12,29L22,38', '#c8ff90', 3, opacity=.8))


def slider():
    """Slider: bar 320 x 28 (9-slice [16, 0, 16, 0]), amber fill of the same size, knob 52 x 52."""
    w, h = 320, 28
    save('slider_bar', w, h, bezel(5, 6, w - 10, h - 12, 8, 3) + well(5, 6, w - 10, h - 12, 8, depth=3))
    d = rrect(6, 7, w - 12, h - 14, 7)
    fill = linear((0, AMBER_PALE), (.4, AMBER), (1, AMBER_DEEP))
    save('slider_fill', w, h, path(d, fill) + rim(d, 2, '#ffffff', UP, .6) + stroke(d, deep(AMBER_DEEP, .3), 1.5))
    knob = circle(26, 28, 20, INK, opacity=.4)
    dome = radial((0, '#8a8496'), (.7, STEEL), (1, '#25202c'), cx=.4, cy=.3, r=.7)
    knob += circle(26, 25, 20, dome, stroke=INK, stroke_width=3)
    knob += path(circle_d(26, 25, 9), linear((0, AMBER_PALE), (1, AMBER_DEEP)), stroke=INK, stroke_width=2)
    knob += circle(23, 22, 3, '#ffffff', opacity=.8)
    save('slider_knob', 52, 52, knob)


BAR_COLORS = {'green': ('#b4f070', '#4fbf2e', '#2a7a1c'), 'amber': ('#ffe080', AMBER, '#c06810'),
              'red': ('#ff9070', '#e0392f', '#8a1a26'), 'blue': ('#9adcff', '#2f86e0', '#1c4aa0'),
              'purple': ('#e0a8ff', '#9a4ae0', '#5a2290')}


def progress():
    """Progress bar: frame 320 x 36 (9-slice [18, 0, 18, 0]); fills 320 x 36 in five colours, drawn to sit
    inside the frame when both are placed at the same spot."""
    w, h = 320, 36
    save('bar_frame', w, h, bezel(5, 5, w - 10, h - 10, 11, 3) + well(5, 5, w - 10, h - 10, 11, depth=4))
    d = rrect(7, 8, w - 14, h - 16, 8)
    for name, (top, face, bottom) in BAR_COLORS.items():
        grad = linear((0, top), (.45, face), (1, bottom))
        stripes = ''.join(path(poly([(x, 0), (x + 10, 0), (x - 2, h), (x - 12, h)]), '#ffffff', opacity=.12)
                          for x in range(0, w + 20, 24))
        save(f'bar_fill_{name}', w, h, clip(d, path(d, grad), stripes, rim(d, 3, '#ffffff', UP, .5),
                                             rim(d, 3, INK, DOWN, .3)) + stroke(d, INK, 1.5, opacity=.6))


# ---- rows, badges, cells, tags ----------------------------------------------------------------------------------

def rows():
    """List rows 560 x 96, 9-slice [32, 32, 32, 32]: plain, and selected with an amber edge."""
    w, h = 560, 96
    for name, lit in (('row', False), ('row_on', True)):
        d = rrect(4, 4, w - 8, h - 10, 14)
        base = '#433d4f' if not lit else '#4d4453'
        out = stroke(d, INK, 6, transform=translate(0, 3), opacity=.6) + stroke(d, INK, 6) + brushed(d, base, .25, 5)
        out += bevel(d, 2.5)
        if lit:
            out += stroke(rrect(8, 8, w - 16, h - 18, 11), AMBER, 3) + clip(d, path(d, glow_band()))
        out += ''.join(rivet(x, y, 3.5) for x in (18, w - 18) for y in (18, h - 22))
        save(name, w, h, out)


def glow_band():
    return linear((0, AMBER, .22), (.5, AMBER, 0), (1, AMBER, .12))


def badges():
    """The red dot (44 x 44, the count is drawn over it) and a "NEW" flash (84 x 44)."""
    d = circle_d(22, 22, 17)
    red = linear((0, '#ff8a6a'), (.5, '#ec3a2c'), (1, '#a8182a'))
    save('badge_dot', 44, 44, circle(22, 23.5, 19, INK, opacity=.45) + path(d, red, stroke='#fff2e0', stroke_width=3) +
         stroke(circle_d(22, 22, 19.5), INK, 1.5) + path('M11,16q5,-8 14,-8', 'none', stroke='#ffffff',
                                                          stroke_width=3, stroke_linecap='round', opacity=.6))
    d = round_poly([(8, 10), (78, 6), (76, 36), (6, 38)], 8)
    new = (stroke(d, INK, 6) + path(d, red) + rim(d, 2.5, '#ffd0b0', UP, .8) +
           text(42, 30, 'NEW', 21, '#fff6e0', stroke=INK, stroke_width=4, paint_order='stroke',
                font_weight='bold', letter_spacing=1))
    save('badge_new', 84, 44, g(new, transform='rotate(-4 42 22)'))


def cells():
    """Item cells 120 x 120 (9-slice 36): the empty slot, then one rim a rarity, glowing from the edge in."""
    w = h = 120
    slot = rrect(6, 6, w - 12, h - 12, 16)
    save('cell', w, h, bezel(9, 9, w - 18, h - 18, 12, 5) + well(9, 9, w - 18, h - 18, 12, depth=5))
    for name, color in RARITY.items():
        back = radial((0, mix(color, '#2a2532', .3)), (.6, mix(color, '#2a2532', .55)),
                      (1, mix(color, STEEL_DARK, .75)), cy=.4, r=.75)
        out = stroke(slot, INK, 8) + path(slot, back)
        out += clip(slot, stroke(slot, color, 14, opacity=.3), stroke(slot, color, 6, opacity=.5))
        out += stroke(slot, deep(color, .2), 5) + stroke(slot, light(color, .3), 2.5)
        out += clip(slot, path(rrect(10, 10, w - 20, (h - 20) * .45, 12), linear((0, '#ffffff', .16),
                                                                               (1, '#ffffff', 0))))
        out += rim(slot, 12, INK, DOWN, .25)
        for cx, cy in ((14, 14), (w - 14, 14), (14, h - 14), (w - 14, h - 14)):
            out += path(poly([(cx, cy - 6), (cx + 6, cy), (cx, cy + 6), (cx - 6, cy)]), light(color, .4),
                        stroke=INK, stroke_width=2)
        out += stroke(rrect(3, 3, w - 6, h - 6, 19), INK, 2)
        save(f'cell_{name}', w, h, out)


def cell_select():
    """An amber glow laid over the chosen item cell, 120 x 120 like the cells."""
    w = h = 120
    slot = rrect(6, 6, w - 12, h - 12, 16)
    out = g(stroke(slot, AMBER, 8), filter=glow(AMBER, 5, 1.0)) + stroke(slot, AMBER_PALE, 3)
    save('cell_select', w, h, out)


def price_tag():
    """A price plate 150 x 48 (9-slice [40, 0, 24, 0]): a dark well with room for a currency icon on the left."""
    w, h = 150, 48
    d = rrect(4, 6, w - 8, h - 12, 18)
    out = stroke(d, INK, 6) + path(d, linear((0, '#2e2836'), (1, '#1a1620'))) + rim(d, 5, INK, UP, .7)
    out += rim(d, 2, STEEL_EDGE, DOWN, .6) + stroke(d, AMBER_DEEP, 2, opacity=.9)
    save('price_tag', w, h, out)


def divider():
    """A horizontal rule for inside panels, 300 x 12 (9-slice [20, 0, 20, 0])."""
    save('divider', 300, 12, rect(8, 4, 284, 2, INK, opacity=.8) + rect(8, 6, 284, 1.5, STEEL_EDGE, opacity=.6) +
         path(poly([(2, 5), (8, 1), (14, 5), (8, 9)]), AMBER, stroke=INK, stroke_width=1.5) +
         path(poly([(286, 5), (292, 1), (298, 5), (292, 9)]), AMBER, stroke=INK, stroke_width=1.5))


def currency_bar():
    """The top bar's holder for a currency: a dark pill with room for an icon at the left and a green plus
    button built in at the right. 220 x 56, 9-slice [48, 0, 56, 0]."""
    w, h = 220, 56
    d = rrect(14, 10, w - 28, h - 20, 18)
    out = stroke(d, INK, 6) + path(d, linear((0, '#2e2836'), (1, '#17131c'))) + rim(d, 5, INK, UP, .7)
    out += rim(d, 2, STEEL_EDGE, DOWN, .6)
    out += button(w - 50, 6, 44, 46, 'green', shape=circle_shape, lip=5)
    plus = 'M{0},{1}h12M{2},{3}v12'.format(w - 34, 26, w - 28, 20)
    out += stroke(plus, INK, 9) + stroke(plus, '#ffffff', 4.5)
    save('currency_bar', w, h, out)


def ribbon():
    """A banner with folded tails for results and rewards. 420 x 110, 9-slice [110, 0, 110, 0]."""
    w, h = 420, 110
    for name, color in (('amber', '#f59a16'), ('red', '#d83a30'), ('green', '#4fbf2e'), ('grey', '#7c7788')):
        top, face, bottom = light(color, .4), color, shade(color, .3)
        tail_l = poly([(8, 44), (72, 44), (72, 100), (8, 100), (30, 72)])
        tail_r = poly([(w - 8, 44), (w - 72, 44), (w - 72, 100), (w - 8, 100), (w - 30, 72)])
        fold_l = poly([(56, 88), (72, 100), (72, 86)])
        fold_r = poly([(w - 56, 88), (w - 72, 100), (w - 72, 86)])
        # arched only inside the end insets, straight between them, so it stretches cleanly
        band = 'M56,30Q80,18 110,16H310Q340,18 364,30V88Q340,76 310,74H110Q80,76 56,88Z'
        tails = ''.join(stroke(t, INK, 6) + path(t, deep(color, .35)) + rim(t, 3, '#ffffff', UP, .15)
                        for t in (tail_l, tail_r))
        folds = ''.join(stroke(f, INK, 4) + path(f, deep(color, .6)) for f in (fold_l, fold_r))
        grad = linear((0, top), (.5, face), (1, bottom))
        body = (stroke(band, INK, 6) + path(band, grad) + rim(band, 4, '#ffffff', UP, .4) +
                rim(band, 5, INK, DOWN, .3))
        body += stroke('M64,34Q84,25 110,23H310Q336,25 356,34', light(color, .6), 2, opacity=.7,
                       stroke_dasharray='8 6')
        body += stroke('M64,80Q84,70 110,68H310Q336,70 356,80', deep(color, .3), 2, opacity=.7,
                       stroke_dasharray='8 6')
        save(f'ribbon_{name}', w, h, g(tails + folds + body, filter=soft_shadow(0, 4, 3, INK, .5)))


def rays():
    """Light rays to turn slowly behind a reward, 480 x 480, drawn additive-friendly (warm on clear)."""
    c = 240
    beams = ''.join(path(poly([(c, c), (c + 300 * math.cos(a - .09), c + 300 * math.sin(a - .09)),
                               (c + 300 * math.cos(a + .09), c + 300 * math.sin(a + .09))]), '#ffe9a0')
                    for a in (i * math.pi / 8 for i in range(16)))
    fade = circle(c, c, 236, radial((0, '#ffffff'), (.3, '#ffffff', .8), (1, '#ffffff', 0)))
    save('rays', 480, 480, mask(fade, g(beams, opacity=.75)),
         circle(c, c, 120, radial((0, '#fff4cf', .9), (.5, '#ffc060', .35), (1, '#ff9a3a', 0))))


for draw in (panel, panel_dark, frame, titlebar, buttons, icon_buttons, icon_tile, tabs, check_box, slider, progress,
             rows, badges, cells, cell_select, price_tag, divider, currency_bar, ribbon, rays):
    draw()

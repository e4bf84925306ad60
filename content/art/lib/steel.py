"""The interface's materials: dark riveted steel, amber trim, bevelled candy buttons, recessed wells.

Every helper draws into a box (x, y, w, h) and keeps its detail inside the corners or uniform along the edges, so
the result can be 9-sliced: pass corner insets at least as large as `radius + 8`.

    from steel import plate, button, well
    panel = plate(2, 2, 156, 156, radius=14)
    ok = button(2, 2, 176, 68, 'green')
"""

from palette import (INK, STEEL, STEEL_DARK, STEEL_EDGE, AMBER, AMBER_DEEP, AMBER_PALE, BUTTON, mix, grey, deep,
                     light)
from part import rim
from shapes import rrect, ellipse_d
from svg import clip, path, stroke, circle, linear, radial, translate
from filters import grime

UP, DOWN, LEFT, RIGHT = (0, -1), (0, 1), (-1, 0), (1, 0)


def rivet(cx, cy, r=5.0, metal=STEEL_EDGE):
    """A domed rivet: cast shadow, lit from the upper left, a glint."""
    dome = radial((0, light(metal, .55)), (.55, metal), (1, deep(metal, .45)), cx=.35, cy=.3, r=.75)
    return (circle(cx + r * .25, cy + r * .35, r * 1.05, INK, opacity=.55) +
            circle(cx, cy, r, dome, stroke=INK, stroke_width=max(1.0, r * .28)) +
            circle(cx - r * .3, cy - r * .35, r * .28, '#ffffff', opacity=.75))


def corner_rivets(x, y, w, h, inset=12, r=5.0, metal=STEEL_EDGE):
    """A rivet in each corner of the box, `inset` from its edges."""
    return ''.join(rivet(px, py, r, metal) for px in (x + inset, x + w - inset) for py in (y + inset, y + h - inset))


def bevel(d, width=2.5, top=STEEL_EDGE, bottom=INK, top_opacity=.9, bottom_opacity=.6):
    """Light along the upper edges, shade along the lower ones."""
    return rim(d, width, top, UP, top_opacity) + rim(d, width * 1.2, bottom, DOWN, bottom_opacity)


def brushed(d, base, amount=.35, seed=1):
    """A steel face: gradient, horizontal brushed grain and a little grime, clipped to d."""
    face = linear((0, light(base, .18)), (.5, base), (1, deep(base, .3)))
    return clip(d, path(d, face),
                path(d, base, filter=grime((.003, .09), amount * .6, '#ffffff', seed, 2), opacity=.35),
                path(d, base, filter=grime((.012, .03), amount, INK, seed + 1)))


def plate(x, y, w, h, radius=14, base=STEEL, outline=3.0, rivets=True, groove=True, seed=1, depth=5.0):
    """A riveted steel plate: the panel everything else sits on. `depth` is the thickness showing below it
    (the plate's face is h - depth tall)."""
    d = rrect(x, y, w, h - depth, radius)
    slab = rrect(x, y + depth, w, h - depth, radius)
    out = stroke(slab, INK, 2 * outline) + path(slab, deep(base, .45)) if depth else ''
    out += stroke(d, INK, 2 * outline) + brushed(d, base, seed=seed) + bevel(d)
    h -= depth
    if groove:
        gi = 8
        gd = rrect(x + gi, y + gi, w - 2 * gi, h - 2 * gi, max(2, radius - gi))
        out += stroke(gd, light(base, .25), 1.5, transform=translate(0, 1), opacity=.5)
        out += stroke(gd, deep(base, .5), 1.5)
    if rivets:
        out += corner_rivets(x, y, w, h, inset=radius * .5 + 8, r=4.5)
    return out


def well(x, y, w, h, radius=10, base=STEEL_DARK, depth=4.0):
    """A recessed area cut into a plate: darker, shaded under its top lip, lit along its bottom lip."""
    d = rrect(x, y, w, h, radius)
    face = linear((0, deep(base, .35)), (1, mix(base, STEEL, .35)))
    return (stroke(d, light(STEEL, .2), 2, transform=translate(0, 1.5), opacity=.6) +
            clip(d, path(d, face)) + rim(d, depth, INK, UP, .8) + rim(d, depth * .5, STEEL_EDGE, DOWN, .5) +
            stroke(d, INK, 2))


def bezel(x, y, w, h, radius=12, width=5.0):
    """A steel bezel: a lit metal ring of `width` around the box, for wells that must read on dark plates."""
    outer = rrect(x - width, y - width, w + 2 * width, h + 2 * width, radius + width)
    metal = linear((0, '#8a8496'), (.5, '#5d5868'), (1, '#3b3746'))
    return stroke(outer, INK, 5) + path(outer, metal) + rim(outer, 2, '#ffffff', UP, .35)


def amber_trim(d, width=3.0):
    """A bright amber line tracing a shape: the kit's highlight."""
    return stroke(d, AMBER_DEEP, width + 2) + stroke(d, AMBER, width) + stroke(d, AMBER_PALE, width * .35,
                                                                              transform=translate(0, -width * .3))


def amber_plate(d, outline=2.5):
    """A shape in bevelled amber: corner brackets, title plates, price tags."""
    face = linear((0, AMBER_PALE), (.45, AMBER), (1, AMBER_DEEP))
    return stroke(d, INK, 2 * outline) + path(d, face) + bevel(d, 2, '#fff6d8', '#7a3e08', .9, .7)


def face_colors(color, state):
    """(top, face, bottom, lip) of a button colour in a state: 'normal', 'pressed' or 'disabled'."""
    top, face, bottom, lip = BUTTON[color]
    if state == 'pressed':
        return tuple(deep(c, .18) for c in (top, face, bottom)) + (lip,)
    if state == 'disabled':
        return tuple(mix(grey(c, .85), STEEL_DARK, .5) for c in (top, face, bottom, lip))
    return top, face, bottom, lip


def button(x, y, w, h, color, state='normal', radius=None, lip=8.0, outline=3.0, shape=None):
    """A bevelled candy button: ink outline, a darker lip underneath, a gradient face with a gloss band.
    Pressed, the face sinks onto its lip; disabled, it is drained and flat. `shape(x, y, w, h)` gives other
    silhouettes (circle, tab) than the default rounded rectangle."""
    radius = h * .28 if radius is None else radius
    outline_of = shape or (lambda a, b, c, e: rrect(a, b, c, e, radius))
    top, face, bottom, lip_color = face_colors(color, state)
    sink = lip - 1.5 if state == 'pressed' else 0
    fh = h - lip
    body_d = outline_of(x, y + sink, w, fh)
    lip_d = outline_of(x, y + lip, w, fh)
    grad = linear((0, top), (.55, face), (1, bottom))
    out = stroke(lip_d, INK, 2 * outline) + path(lip_d, lip_color) + rim(lip_d, 2, '#ffffff', DOWN, .12)
    out += stroke(body_d, INK, 2 * outline) + path(body_d, grad)
    if state != 'disabled':
        gloss = outline_of(x + 5, y + sink + 4, w - 10, fh * .42)
        shine = linear((0, '#ffffff', .55 if state == 'normal' else .25), (1, '#ffffff', .05))
        out += clip(body_d, path(gloss, shine))
        out += rim(body_d, 2.5, '#ffffff', UP, .45) + rim(body_d, 3, deep(bottom, .3), DOWN, .5)
    else:
        out += rim(body_d, 2, '#ffffff', UP, .15)
    out += stroke(body_d, INK, outline)
    return out


def circle_shape(x, y, w, h):
    """A round button silhouette for `button(shape=...)`."""
    return ellipse_d(x + w / 2, y + h / 2, w / 2, h / 2)

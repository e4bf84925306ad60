"""Cel-shaded parts: one silhouette in, a finished cartoon piece out.

`part()` derives everything from the outline you give it, so hundreds of parts drawn by different hands still
share one light:

- an ink outline, heavier on the side away from the light;
- the shadow colour underneath, with the lit colour laid over it shifted towards the light, which leaves a crisp
  crescent of cel shadow on the far side;
- your own details (seams, stripes, eyes), clipped to the silhouette;
- a thin rim of warm light along the edges that face the light.

    from part import part, joint, contact_shadow
    arm = part('M-19,-4C-18,-26 20,-26 21,-2L19,70H-19Z', '#d0702e', detail=stroke('M-14,30q12,8 22,2', ...))
    elbow = joint(0, 66, 12, '#93b36a')

The light comes from the upper right by default, as the sun sets behind the street. Sizes scale with `size`
(1 for a part about 100 px across; use 2 for art drawn at twice size).
"""

from palette import INK, RIM, shade, mix
from svg import clip, path, stroke, g, ellipse, radial, translate
from shapes import circle_d
from filters import darken, cast

LIGHT = (.7, -.7)   # the direction light comes from, x right, y down
_FAR = '#1c1430'

# a rectangle far larger than any part: with a part's outline and evenodd it is "everything outside the part"
_OUTSIDE = 'M-4000,-4000h8000v8000h-8000Z'


def rim(d, width, fill=RIM, toward=LIGHT, opacity=1.0, rule=None):
    """A band `width` wide inside shape d along the edges that face `toward`, clipped to d.
    It is the outside of the shape, shifted into it: any silhouette works, no offsetting of paths needed."""
    dx, dy = -toward[0] * width, -toward[1] * width
    return clip(d, path(_OUTSIDE + d, fill, fill_rule='evenodd', opacity=opacity, transform=translate(dx, dy)),
                rule=rule)


def part(d, color, detail='', size=1.0, light=LIGHT, outline=4.0, shadow=True, rim_light=True, far=False,
         ink=INK, shadow_color=None, evenodd=False, depth=9.0):
    """A finished part from its silhouette `d` in `color`. `detail` is drawn inside, under the rim light.
    `depth` is how far (before `size`) the lit colour shifts towards the light: the width of the cel shadow.
    `far=True` darkens it for limbs on the far side of the body; `evenodd=True` makes inner subpaths holes."""
    if far:
        color = mix(color, _FAR, .3)
    lx, ly = light
    w = outline * size
    out = stroke(d, ink, 2 * w, transform=translate(-lx * w * .3, -ly * w * .3))
    rule = 'evenodd' if evenodd else None
    if shadow:
        dark = shadow_color or shade(color)
        body = path(d, dark) + path(d, color, transform=translate(lx * depth * size, ly * depth * size))
    else:
        body = path(d, color)
    lit = rim(d, 4 * size, RIM, light, .85, rule) if rim_light else ''
    return out + clip(d, body, detail, rule=rule) + lit


def joint(cx, cy, r, color, size=1.0, **kw):
    """A round cap over a joint, so bent limbs never show a seam."""
    return part(circle_d(cx, cy, r), color, size=size, **kw)


def far(*markup, k=.7):
    """Darken whole groups of parts (the far arm and leg) in one go."""
    return g(*markup, filter=darken(k))


def ground_shadow(markup, ground_y, skew=-.55, squash=.3, opacity=.55):
    """The figure's own silhouette laid on the ground behind it as a soft shadow, for a light low in front."""
    lay = f'translate(0 {ground_y}) matrix(1 0 {skew} {-squash} 0 0) translate(0 {-ground_y})'
    return g(g(markup, transform=lay), filter=cast(INK, opacity))


def contact_shadow(cx, cy, rx, ry, opacity=.75, color=INK):
    """A soft pool of shade where something meets the ground."""
    return ellipse(cx, cy, rx, ry, radial((0, color, 1), (.55, color, .45), (1, color, 0)), opacity=opacity)


def light_pool(cx, cy, rx, ry, color='#ff9a3a', opacity=.5):
    """A soft pool of light (lamp, fire, sun glow)."""
    return ellipse(cx, cy, rx, ry, radial((0, color, 1), (.35, color, .4), (1, color, 0)), opacity=opacity)

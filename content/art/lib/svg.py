"""A small SVG writer: every element is a plain string, so pictures compose with + and join().

Gradients, filters and clip paths are *definitions*. Each helper that makes one returns a `Def`, a string that
reads ``url(#dN)`` and can be dropped straight into a ``fill=`` or ``filter=`` attribute. `document()` gathers
the definitions a picture uses into its ``<defs>``; identical definitions share one id.

    from svg import document, path, rect, linear, write
    sky = linear((0, '#1c2440'), (1, '#ffd28a'))
    write(outdir, 'CUI/kit/sky', document(64, 64, rect(0, 0, 64, 64, sky)))

Keyword attributes are spelt in Python style: ``stroke_width=3`` becomes ``stroke-width="3"`` and ``class_``
becomes ``class``; a value of None leaves the attribute out.
"""

import os
import re

_definitions = {}  # id -> markup
_ids_by_markup = {}


class Def(str):
    """A reference to a definition: ``url(#id)``. `.id` is the bare id, `.href` is ``#id``."""

    @property
    def id(self):
        return self[5:-1]

    @property
    def href(self):
        return '#' + self.id


def num(value):
    """A number as SVG likes it: at most two decimals, no trailing zeros."""
    if isinstance(value, int):
        return str(value)
    text = f'{value:.2f}'.rstrip('0').rstrip('.')
    return '0' if text in ('-0', '') else text


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip('_').replace('_', '-')
        if isinstance(value, float):
            value = num(value)
        out.append(f' {name}="{value}"')
    return ''.join(out)


def el(tag, children='', **kw):
    """Any element. Children may be a string or a list of strings."""
    if not isinstance(children, str):
        children = ''.join(children)
    if children:
        return f'<{tag}{attrs(**kw)}>{children}</{tag}>'
    return f'<{tag}{attrs(**kw)}/>'


def define(tag, children='', **kw):
    """Register a definition (gradient, filter, clip path, symbol) and return its reference."""
    body = el(tag, children, id='@', **kw)
    ident = _ids_by_markup.get(body)
    if ident is None:
        ident = f'd{len(_definitions) + 1}'
        _ids_by_markup[body] = ident
        _definitions[ident] = body.replace('id="@"', f'id="{ident}"', 1)
    return Def(f'url(#{ident})')


# ---- transforms -------------------------------------------------------------------------------------------------

def translate(x, y=0):
    return f'translate({num(x)} {num(y)})'


def rotate(angle, cx=0, cy=0):
    return f'rotate({num(angle)} {num(cx)} {num(cy)})'


def scale(sx, sy=None):
    return f'scale({num(sx)} {num(sx if sy is None else sy)})'


# ---- elements ---------------------------------------------------------------------------------------------------

def path(d, fill='none', **kw):
    return el('path', d=d, fill=fill, **kw)


def stroke(d, color, width, **kw):
    """An unfilled path with round caps and joins: lines, seams, outlines."""
    kw.setdefault('stroke_linecap', 'round')
    kw.setdefault('stroke_linejoin', 'round')
    return el('path', d=d, fill='none', stroke=color, stroke_width=num(width), **kw)


def rect(x, y, w, h, fill, rx=None, **kw):
    return el('rect', x=num(x), y=num(y), width=num(w), height=num(h), rx=None if rx is None else num(rx),
              fill=fill, **kw)


def circle(cx, cy, r, fill, **kw):
    return el('circle', cx=num(cx), cy=num(cy), r=num(r), fill=fill, **kw)


def ellipse(cx, cy, rx, ry, fill, **kw):
    return el('ellipse', cx=num(cx), cy=num(cy), rx=num(rx), ry=num(ry), fill=fill, **kw)


def g(*children, **kw):
    """A group; with no attributes it is just the children joined."""
    body = ''.join(children)
    return el('g', body, **kw) if any(v is not None for v in kw.values()) else body


def text(x, y, content, size, fill, family='Smiley Sans', anchor='middle', **kw):
    """Text on a baseline at y. Families the game ships: "Smiley Sans" (titles), "WenQuanYi Micro Hei" (body)."""
    content = content.replace('&', '&amp;').replace('<', '&lt;')
    return el('text', content, x=num(x), y=num(y), font_family=family, font_size=num(size), text_anchor=anchor,
              fill=fill, **kw)


def use(ref, x=0, y=0, **kw):
    href = ref.href if isinstance(ref, Def) else ref
    return el('use', href=href, x=num(x) if x else None, y=num(y) if y else None, **kw)


# ---- paint ------------------------------------------------------------------------------------------------------

def _stops(stops):
    out = []
    for stop in stops:
        offset, color = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else None
        out.append(el('stop', offset=num(offset), stop_color=color,
                      stop_opacity=None if opacity is None else num(opacity)))
    return out


def linear(*stops, x1=0, y1=0, x2=0, y2=1, **kw):
    """A gradient from (x1, y1) to (x2, y2) in the shape's box; top to bottom unless told otherwise.
    Each stop is (offset, colour) or (offset, colour, opacity)."""
    return define('linearGradient', _stops(stops), x1=num(x1), y1=num(y1), x2=num(x2), y2=num(y2), **kw)


def radial(*stops, cx=.5, cy=.5, r=.5, fx=None, fy=None, **kw):
    return define('radialGradient', _stops(stops), cx=num(cx), cy=num(cy), r=num(r),
                  fx=None if fx is None else num(fx), fy=None if fy is None else num(fy), **kw)


def linear_at(x1, y1, x2, y2, *stops):
    """A gradient in the picture's own coordinates, for bands that must line up across several shapes."""
    return linear(*stops, x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits='userSpaceOnUse')


def clip(shape, *children, rule=None, **kw):
    """Draw children only inside shape (path data, or markup of one or more shapes); rule='evenodd' cuts holes."""
    inside = shape if shape.lstrip().startswith('<') else path(shape, clip_rule=rule)
    return g(*children, clip_path=define('clipPath', inside), **kw)


def mask(content, *children, **kw):
    """Draw children through a luminance mask drawn in user space (white shows, black hides)."""
    m = define('mask', content, maskUnits='userSpaceOnUse', x='-4096', y='-4096', width='8192', height='8192')
    return g(*children, mask=m, **kw)


# ---- documents --------------------------------------------------------------------------------------------------

_REF = re.compile(r'#(d\d+)\b')


def _used(body):
    """The definitions body refers to, and those they refer to, in a stable order."""
    seen, order, todo = set(), [], _REF.findall(body)
    while todo:
        ident = todo.pop(0)
        if ident in seen or ident not in _definitions:
            continue
        seen.add(ident)
        order.append(ident)
        todo.extend(_REF.findall(_definitions[ident]))
    return sorted(order, key=lambda i: int(i[1:]))


def document(width, height, *body, view=None):
    """A whole SVG file of width x height pixels. `view` (x, y, w, h) draws at another scale, e.g. art made at
    twice size: ``document(48, 48, art, view=(0, 0, 96, 96))``."""
    content = ''.join(body)
    defs = ''.join(_definitions[i] for i in _used(content))
    box = view or (0, 0, width, height)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(width)}" height="{num(height)}" '
            f'viewBox="{" ".join(num(v) for v in box)}" color-interpolation-filters="sRGB">'
            + (f'<defs>{defs}</defs>' if defs else '') + content + '</svg>\n')


def write(outdir, name, svg_text):
    """Write a picture's SVG where the baker looks for it: 'CUI/kit/btn_green' (or '.png') becomes
    OUTDIR/CUI/kit/btn_green.svg; a '.jpg' name keeps its ending, as in 'CUI/sence/map.jpg.svg'."""
    if name.endswith('.png'):
        name = name[:-4]
    file = os.path.join(outdir, name + '.svg')
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, 'w', encoding='utf-8') as out:
        out.write(svg_text)
    return file

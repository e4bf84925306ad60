"""Filters that the renderer handles well. Each returns a `Def` to use as ``filter=...``.

Known pitfalls, avoided here: feDropShadow makes the element vanish (use `soft_shadow`), and filters must
interpolate in sRGB (set on every filter) or colours wash out.

    from filters import grime, soft_shadow
    g(plate, filter=grime(amount=.4))
"""

from palette import INK, rgb
from svg import define, el, num

_WHOLE = dict(x='-.25', y='-.25', width='1.5', height='1.5')
_BOX = dict(x='0', y='0', width='1', height='1')


def _filter(primitives, region=_WHOLE, **kw):
    return define('filter', primitives, color_interpolation_filters='sRGB', **region, **kw)


def _paint(color, alpha_row):
    """A colour matrix painting everything `color`, its alpha computed by alpha_row (r g b a offset)."""
    r, g_, b = (num(c / 255) for c in rgb(color))
    return f'0 0 0 0 {r} 0 0 0 0 {g_} 0 0 0 0 {b} ' + ' '.join(num(v) for v in alpha_row)


def _tint(color, alpha):
    """Everything painted `color`, its alpha scaled by `alpha`."""
    return _paint(color, (0, 0, 0, alpha, 0))


def _noise(freq, octaves, seed, kind='fractalNoise', result='noise'):
    fx, fy = freq if isinstance(freq, tuple) else (freq, freq)
    return el('feTurbulence', type=kind, baseFrequency=f'{num(fx)} {num(fy)}', numOctaves=str(octaves),
              seed=str(seed), result=result)


def blur(sd):
    """Soft focus: far props, cast shadows."""
    return _filter(el('feGaussianBlur', stdDeviation=num(sd)))


def soft_shadow(dx=0, dy=4, sd=3, color=INK, opacity=.55):
    """The shape over a blurred, offset copy of its silhouette."""
    return _filter([
        el('feGaussianBlur', in_='SourceAlpha', stdDeviation=num(sd)),
        el('feOffset', dx=num(dx), dy=num(dy)),
        el('feColorMatrix', values=_tint(color, opacity), result='shadow'),
        el('feMerge', [el('feMergeNode', in_='shadow'), el('feMergeNode', in_='SourceGraphic')]),
    ])


def glow(color, sd=6, strength=1.0, spread=0):
    """A halo of colour around the shape (neon, magic, the logo's dusk glow)."""
    grow = [el('feMorphology', in_='SourceAlpha', operator='dilate', radius=num(spread))] if spread else []
    return _filter(grow + [
        el('feGaussianBlur', in_=None if spread else 'SourceAlpha', stdDeviation=num(sd)),
        el('feColorMatrix', values=_tint(color, strength), result='halo'),
        el('feMerge', [el('feMergeNode', in_='halo'), el('feMergeNode', in_='SourceGraphic')]),
    ], region=dict(x='-.5', y='-.5', width='2', height='2'))


def grime(freq=(.022, .007), amount=.5, color=INK, seed=1, octaves=4):
    """Stretched blotches of dirt on top of the shape: walls, steel, cars. Wide x/y frequencies streak it."""
    return _filter([
        _noise(freq, octaves, seed),
        el('feColorMatrix', values=_paint(color, (2.6 * amount, 0, 0, 0, -1.1 * amount))),
        el('feComposite', in2='SourceGraphic', operator='atop'),
    ], region=_BOX)


def speckle(freq=.9, amount=.25, color=INK, seed=3):
    """Fine pitting (cast metal, concrete): high-frequency grime."""
    return grime((freq, freq), amount, color, seed, octaves=2)


def clouds(freq=(.0016, .009), color='#33264f', density=3.6, cover=1.65, seed=4):
    """Stretched cloud banks, shown only where the shape is (fill the sky band, then filter it)."""
    return _filter([
        _noise(freq, 4, seed),
        el('feColorMatrix', values=_paint(color, (density, 0, 0, 0, -cover))),
        el('feComposite', in2='SourceGraphic', operator='in'),
    ], region=_BOX)


def asphalt(freq=(.04, .16), relief=1.1, azimuth=280, elevation=58, seed=2):
    """Lit grain multiplied over the shape: roads, rooftops, rough ground."""
    return _filter([
        _noise(freq, 3, seed),
        el('feDiffuseLighting', el('feDistantLight', azimuth=str(azimuth), elevation=str(elevation)),
           surfaceScale=num(relief), lighting_color='#ffffff'),
        el('feComposite', in2='SourceGraphic', operator='arithmetic', k1='1.15'),
    ], region=_BOX)


def flame(scale=10, freq=.06, seed=5):
    """Licking, ragged edges: fire, torn cloth, broken plaster. Larger scale, wilder edge."""
    return _filter([
        el('feTurbulence', baseFrequency=num(freq), numOctaves='2', seed=str(seed)),
        el('feDisplacementMap', in_='SourceGraphic', scale=num(scale), xChannelSelector='R',
           yChannelSelector='G'),
    ])


def smoke(scale=110, freq=.012, sd=7, seed=6):
    """Billowing plumes: displace blobs wildly, then soften."""
    return _filter([
        _noise(freq, 3, seed),
        el('feDisplacementMap', in_='SourceGraphic', scale=num(scale), xChannelSelector='R',
           yChannelSelector='G'),
        el('feGaussianBlur', stdDeviation=num(sd)),
    ], region=dict(x='-.6', y='-.6', width='2.2', height='2.2'))


def darken(k=.7, blue=.02):
    """Multiply the colours by k with a touch of violet: far limbs, things behind glass."""
    kb = min(1, k + .1)
    return _filter(el('feColorMatrix',
                      values=f'{num(k)} 0 0 0 0 0 {num(k)} 0 0 0 0 0 {num(kb)} 0 {num(blue)} 0 0 0 1 0'))


def emboss(sd=2.5, depth=3, azimuth=235, elevation=50, shine=.8):
    """A rounded bevel lit from the upper left, painted onto the shape: display type, coins, gems."""
    return _filter([
        el('feGaussianBlur', in_='SourceAlpha', stdDeviation=num(sd), result='bump'),
        el('feSpecularLighting', el('feDistantLight', azimuth=str(azimuth), elevation=str(elevation)),
           in_='bump', surfaceScale=num(depth), specularConstant=num(shine), specularExponent='14',
           lighting_color='#ffffff', result='glint'),
        el('feComposite', in_='glint', in2='SourceAlpha', operator='in', result='shine'),
        el('feComposite', in_='SourceGraphic', in2='shine', operator='arithmetic', k2='1', k3='1'),
    ])


def cast(color=INK, opacity=.55, sd=4):
    """A shape turned into its own soft shadow: skew the group first to lay it on the ground."""
    return _filter([el('feColorMatrix', in_='SourceGraphic', values=_tint(color, opacity)),
                    el('feGaussianBlur', stdDeviation=num(sd))])


def fog(color, amount):
    """Distance: the shape's colours mixed `amount` of the way toward `color`, its alpha untouched."""
    r, g_, b = (c / 255 for c in rgb(color))
    k = num(1 - amount)
    return _filter(el('feColorMatrix', values=f'{k} 0 0 0 {num(r * amount)} 0 {k} 0 0 {num(g_ * amount)} '
                                              f'0 0 {k} 0 {num(b * amount)} 0 0 0 1 0'), region=_BOX)

"""The one palette of the game: a dusk lit warm from the horizon, shadows that fall to violet, plum ink for black.

Scenery stays dusty; monsters and pickups use the saturated accents so they read when small. The interface is dark
riveted steel with amber highlights; buttons say what they do by colour: green goes on, amber buys, red warns.

    from palette import INK, mix, shade, light, BUTTON
    top, face, bottom, lip = BUTTON['green']
"""

INK = '#1d1420'        # the black of every outline and the darkest shadow
VIOLET = '#33264f'     # what light falls away to
NIGHT = '#0d0a18'      # vignettes, deep holes
WARM = '#ffc48a'       # dusk light on walls
RIM = '#ffe2a0'        # rim light on characters and props
GLOW = '#fff4cf'       # sun core, hot highlights
HORIZON = '#f0a877'    # fog and far skyline
SKY = ('#1c2440', '#5a4462', '#d4775a', '#ffd28a')  # top to horizon

# saturated accents for the things a player shoots or picks up
BLOOD = '#c8322c'
TOXIC = '#8ee04a'
ZOMBIE = '#93b36a'
GOLD = '#ffc531'
GOLD_DEEP = '#d9860f'
DIAMOND = '#55d8ff'
DIAMOND_DEEP = '#2a7fd6'
FIRE = '#ff9a3a'
FLAME = '#f0562a'
ELECTRIC = '#6cc8ff'
POISON = '#b45cf0'

# interface steel: dark, cool, a little violet
STEEL_DARK = '#1f1b26'
STEEL = '#3b3746'
STEEL_LIGHT = '#5d5868'
STEEL_EDGE = '#8a8496'
AMBER = '#ffb43c'
AMBER_DEEP = '#c97414'
AMBER_PALE = '#ffe1a0'
PAPER = '#f0e8dc'      # body text on steel
MUTED = '#a49cae'      # secondary text, disabled labels

# item rarity, lowest first
RARITY = {'grey': '#a8a2b0', 'green': '#5fd23c', 'blue': '#3d9cff', 'purple': '#b45cf0', 'gold': '#ffb020',
          'red': '#ff4a3a'}


def _rgb(color):
    color = color.lstrip('#')
    return [int(color[i:i + 2], 16) for i in (0, 2, 4)]


def hex_color(rgb):
    return '#' + ''.join('%02x' % max(0, min(255, round(c))) for c in rgb)


def mix(a, b, t):
    """The colour t of the way from a to b (0 gives a, 1 gives b)."""
    return hex_color(x * (1 - t) + y * t for x, y in zip(_rgb(a), _rgb(b)))


def shade(color, t=.45):
    """The colour in shadow: towards violet, never towards grey."""
    return mix(color, VIOLET, t)


def light(color, t=.35):
    """The colour in warm light."""
    return mix(color, '#fff2d6', t)


def deep(color, t=.5):
    """Darker still, towards ink: crevices, lips under buttons."""
    return mix(color, INK, t)


def grey(color, t=1.0):
    """Drained of colour (disabled things), keeping the lightness."""
    r, gr, b = _rgb(color)
    y = .3 * r + .59 * gr + .11 * b
    return hex_color((c * (1 - t) + y * t) for c in (r, gr, b))


def rgb(color, alpha=None):
    """A colour as the game's tables write it: [r, g, b] or [r, g, b, a]."""
    out = _rgb(color)
    return out + [alpha] if alpha is not None else out


def _ramp(face, top=None, bottom=None):
    return (top or light(face, .45), face, bottom or shade(face, .35), deep(face, .55))


# button colours: (top of face, face, bottom of face, lip beneath)
BUTTON = {
    'green': _ramp('#4fbf2e', '#a6ec5e', '#2f8f24'),
    'amber': _ramp('#f59a16', '#ffd65a', '#d0700c'),
    'red': _ramp('#e0392f', '#ff7e5e', '#a82030'),
    'blue': _ramp('#2f86e0', '#76d0ff', '#2255b4'),
    'grey': _ramp('#7c7788', '#b3aebb', '#5a5566'),
}

"""The player's weapons: eight guns and two tanks.

- In battle (models/guns/NAME/body.parts.svg): each gun built of solids and seen from just behind the hands that
  hold it, its sights and receiver near, its barrel running away towards the aim; drawn at twice size on a canvas
  the size of the weapon's armature, with the muzzle on the armature's muzzle point. The tanks are seen from
  behind their turret.
- In the armoury (models/weapons/NAME_L.png, L = 1 to 4): a side profile at each upgrade level; higher levels add
  trim in the rarity colours and a gold finish at the top.
- As icons (CUI/NewUI/Weapon/NAME.png): the side profile on a clear ground.

Each gun's parts sheet has the parts `gun` (the gun with the hands on it), `slide` (what jumps back on a shot) and
two clear corner marks `lo` and `hi` that fix the armature's box to the canvas; a tank's has `deck`, `barrel` (and
`barrel2`), `hull` (the turret) and the corner marks.

Run as a drawing script: python3 guns.py OUTDIR.
"""

import math
import sys

from palette import INK, GOLD, GOLD_DEEP, RARITY, mix, shade, light, deep
from svg import document, write, g, path, stroke, rect, circle, ellipse
from shapes import round_poly, rrect
from part import part
from filters import soft_shadow, glow
from solid import Camera, Pose, Scene, rounded

S = 2.0          # the battle art is drawn at twice its size
GLASS = '#6fd8ff'


def P(points, color, detail='', r=5, **kw):
    """A cel-shaded piece from a polygon with softened corners."""
    return part(round_poly(points, r), color, detail, size=kw.pop('size', 1.6), **kw)


def D(d, color, detail='', **kw):
    return part(d, color, detail, size=kw.pop('size', 1.6), **kw)


def guard(d, color='#2a2630'):
    """A trigger guard: a bold inked loop."""
    return stroke(d, INK, 14, stroke_linecap='round') + stroke(d, color, 6, stroke_linecap='round')


def band(x0, x1, y, h, color, opacity=1.0):
    """A flat stripe across a piece (a top face catching the light, a trim line)."""
    return rect(x0, y, x1 - x0, h, color, opacity=opacity)


def vents(x0, x1, y, h, step, color=INK):
    return ''.join(rrect(x, y, step * .5, h, step * .25) for x in _range(x0, x1, step))


def _range(a, b, step):
    x = a
    while x < b - 1e-6:
        yield x
        x += step


def holes(x0, x1, y, h, step):
    return path(vents(x0, x1, y, h, step), INK, opacity=.8)


def trim(level, x0, x1, y, h=6):
    """The level stripe: none at level 1, then blue, purple and gold."""
    if level <= 1:
        return ''
    color = {2: RARITY['blue'], 3: RARITY['purple'], 4: GOLD}[level]
    return band(x0, x1, y, h, color) + band(x0, x1, y, 2, light(color, .5))


def finish(color, level):
    """Level 4 guns are plated in gold."""
    return mix(color, GOLD_DEEP, .55) if level >= 4 else color


# ---- side profiles --------------------------------------------------------------------------------------------
# Every profile has its muzzle at (0, 0) with the bore along +x towards the rear, y down, in sheet pixels.
# It returns (body, slide, grip): the still parts, the parts that jump back on a shot, and where the hand holds.


def desert_pistol(level=1):
    steel = finish('#c2bdd0', level)
    frame = '#3a3346'
    body = (P([(40, 8), (300, 8), (304, 40), (60, 40)], frame) +
            guard('M196,36C196,86 250,90 262,40') +
            P([(236, 30), (306, 30), (338, 176), (262, 186), (246, 90)], frame,
              path(''.join(f'M{262 + i * 12},{70 + i * 4}l18,96' for i in range(5)), stroke='#564c66',
                   stroke_width=3)) +
            P([(222, 44), (236, 44), (240, 74), (226, 74)], '#22202a', r=2) +
            trim(level, 60, 298, 24))
    slide = (P([(0, -30), (14, -38), (306, -40), (318, -28), (318, 10), (0, 10)], steel,
               band(20, 300, -36, 8, light(steel, .5)) + holes(210, 300, -24, 22, 14)) +
             P([(300, -56), (322, -52), (322, -36), (300, -36)], frame, r=3) +
             P([(8, -52), (24, -52), (24, -38), (8, -38)], frame, r=2) +
             circle(6, -10, 7, INK))
    return body, slide, (286, 120)


def heavy_revolver(level=1):
    steel = finish('#4d5470', level)
    wood = '#a45c30'
    body = (P([(0, -34), (250, -38), (256, 12), (0, 14)], steel,
              band(6, 250, -32, 8, light(steel, .4)) + trim(level, 10, 246, 0)) +
            P([(0, -52), (230, -54), (230, -36), (0, -34)], deep(steel, .2), holes(20, 220, -50, 10, 30)) +
            D('M236,-48H366L382,-10V52H236Z', steel) +
            D('M248,-52H350Q362,-6 350,42H248Q236,-6 248,-52Z', light(steel, .15),
              stroke('M266,-46V36M292,-48V38M318,-48V38M342,-46V36', INK, 5)) +
            guard('M300,40C300,86 352,94 368,50') +
            D('M350,30C392,26 424,110 430,190C400,206 362,204 350,196C356,130 336,84 350,30Z', wood,
              stroke('M370,70C392,110 398,150 396,186', deep(wood, .35), 4)))
    slide = (P([(372, -62), (396, -40), (384, -22), (364, -40)], deep(steel, .3), r=3) +
             circle(4, -10, 8, INK))
    return body, slide, (380, 130)


def carbine(level=1):
    black = finish('#2f2d38', level)
    grey = '#4a4656'
    body = (P([(30, -8), (120, -8), (120, 8), (30, 8)], grey) +
            P([(112, -54), (126, -54), (132, -8), (116, -8)], black, r=2) +
            P([(120, -30), (300, -30), (300, 26), (120, 26)], black,
              holes(140, 290, -14, 14, 24) + band(124, 298, -28, 6, light(black, .35)) + trim(level, 124, 298, 12)) +
            P([(330, 20), (386, 20), (400, 110), (372, 176), (330, 166), (350, 100)], grey,
              stroke('M344,60L384,66M340,100L378,108', INK, 3)) +
            P([(296, -38), (560, -38), (560, 30), (296, 30)], black,
              band(300, 556, -34, 8, light(black, .35)) + trim(level, 300, 556, 16)) +
            P([(430, 26), (478, 26), (500, 150), (452, 158)], grey) +
            guard('M390,28C390,70 430,74 438,30') +
            P([(556, -24), (700, -34), (700, 44), (556, 34)], grey) +
            # red-dot sight on the rail
            P([(330, -90), (404, -90), (412, -40), (322, -40)], black, r=8) +
            ellipse(336, -66, 8, 16, GLASS) + circle(336, -66, 3, '#ff4a3a'))
    slide = (P([(0, -12), (34, -12), (34, 12), (0, 12)], black, r=2) +
             P([(470, -46), (512, -46), (512, -36), (470, -36)], grey, r=2))
    return body, slide, (470, 110)


def bullpup(level=1):
    olive = finish('#7b8a3c', level)
    black = '#2a2830'
    body = (P([(0, -12), (110, -12), (110, 12), (0, 12)], black) +
            P([(150, 30), (190, 30), (196, 140), (156, 144)], olive, r=10) +
            D('M100,-36C180,-48 520,-46 620,-30L640,60C520,74 200,70 110,48Z', olive,
              band(120, 600, -36, 10, light(olive, .4)) + trim(level, 140, 600, 30)) +
            D('M220,44C220,130 330,136 348,50Z', olive, path('M244,52C248,104 314,108 324,54Z', INK)) +
            P([(276, 50), (316, 50), (324, 140), (284, 144)], olive) +
            P([(380, 50), (438, 50), (446, 150), (392, 156)], mix(black, '#8aa0b0', .3),
              band(388, 440, 70, 6, '#c8e2f0', .5)) +
            # the built-in scope
            P([(170, -40), (190, -74), (400, -74), (410, -40)], black, r=6) +
            D('M150,-96H420Q436,-80 420,-64H150Q136,-80 150,-96Z', olive) +
            ellipse(152, -80, 10, 18, GLASS))
    slide = P([(0, -16), (28, -16), (28, 16), (0, 16)], black, r=3)
    return body, slide, (300, 120)


def sniper(level=1):
    green = finish('#4c6f3e', level)
    black = '#2c2a32'
    body = (P([(30, -9), (330, -11), (330, 11), (30, 9)], black, band(34, 326, -8, 4, '#6e6a7a')) +
            D('M320,-30H700L760,-20V60L720,120H660L640,40H430Q400,40 380,20H320Z', green,
              band(330, 690, -26, 8, light(green, .4)) + trim(level, 340, 690, 4) +
              path('M560,40C590,40 620,44 640,60L620,90C600,70 580,60 560,60Z', INK)) +
            P([(520, 38), (560, 38), (572, 130), (534, 136)], green) +
            guard('M460,40C460,82 504,86 512,42') +
            # scope on two rings
            P([(420, -44), (440, -44), (440, -30), (420, -30)], black, r=2) +
            P([(560, -44), (580, -44), (580, -30), (560, -30)], black, r=2) +
            D('M380,-96L420,-80H580L620,-100V-40L580,-56H420L380,-40Z', black,
              band(420, 580, -78, 5, '#6e6a7a')) +
            ellipse(380, -68, 10, 26, GLASS))
    slide = (P([(0, -16), (40, -16), (40, 16), (0, 16)], black, holes(8, 36, -12, 24, 12)) +
             stroke('M600,-20L640,20', black, 10) + circle(642, 24, 12, '#6e6a7a', stroke=INK, stroke_width=4))
    return body, slide, (560, 120)


def anti_materiel(level=1):
    grey = finish('#5b5866', level)
    black = '#2a2830'
    body = (P([(60, -14), (180, -14), (180, 14), (60, 14)], black) +
            P([(170, -32), (340, -32), (340, 28), (170, 28)], grey,
              holes(190, 330, -20, 34, 28) + band(174, 336, -30, 6, light(grey, .35))) +
            P([(330, -52), (740, -52), (760, 40), (330, 40)], grey,
              band(336, 736, -48, 10, light(grey, .35)) + trim(level, 340, 740, 24) +
              stroke('M400,-20H700', INK, 4)) +
            P([(470, 36), (540, 36), (548, 150), (478, 150)], black, band(478, 544, 60, 6, '#6e6a7a')) +
            P([(600, 36), (640, 36), (660, 150), (620, 156)], black) +
            guard('M560,40C560,84 604,88 612,42') +
            P([(200, 26), (214, 26), (300, 110), (286, 118)], black, r=3) +
            # scope
            D('M400,-124L440,-106H620L660,-128V-62L620,-80H440L400,-62Z', black, band(440, 620, -104, 6, '#6e6a7a')) +
            P([(460, -82), (480, -82), (480, -52), (460, -52)], black, r=2) +
            P([(590, -82), (610, -82), (610, -52), (590, -52)], black, r=2) +
            ellipse(400, -93, 12, 32, GLASS))
    slide = (P([(0, -34), (70, -34), (70, 34), (0, 34)], black,
               rect(14, -26, 14, 52, '#4a4656') + rect(40, -26, 14, 52, '#4a4656')))
    return body, slide, (640, 120)


def revolver_launcher(level=1):
    tan = finish('#b09660', level)
    black = '#2f2c36'
    body = (P([(0, -36), (190, -36), (190, 36), (0, 36)], black,
              band(6, 186, -32, 8, '#5a5664') + rect(-4, -28, 10, 56, '#4a4656')) +
            D('M190,-74H350Q376,0 350,74H190Q166,0 190,-74Z', tan,
              stroke('M214,-70Q196,0 214,70M262,-74V74M310,-70Q330,0 310,70', deep(tan, .45), 8) +
              trim(level, 180, 360, -6, 10)) +
            P([(340, -40), (430, -40), (440, 50), (340, 50)], black) +
            P([(410, 40), (456, 40), (480, 170), (432, 176)], tan, stroke('M426,80L450,150', deep(tan, .4), 4)) +
            guard('M370,48C370,94 414,98 422,52') +
            P([(430, -20), (600, -10), (600, 40), (440, 40)], black) +
            P([(110, -86), (170, -86), (174, -36), (106, -36)], black, r=8) +
            ellipse(112, -62, 7, 14, '#ff8a3a'))
    slide = circle(0, 0, 24, INK) + circle(0, 0, 14, '#5a4a2a')
    return body, slide, (440, 120)


def airburst(level=1):
    sand = finish('#cdb47c', level)
    black = '#2c2a32'
    body = (P([(0, -28), (90, -30), (90, 30), (0, 28)], black, rect(0, -20, 12, 40, '#5a5664')) +
            D('M80,-44L150,-56H560L600,-30V70L560,90H200L120,60Z', sand,
              band(150, 556, -52, 10, light(sand, .4)) + trim(level, 150, 560, 36) +
              stroke('M180,0H520', deep(sand, .3), 5)) +
            P([(240, 80), (290, 80), (300, 180), (252, 184)], black) +
            guard('M200,84C200,130 250,134 258,88') +
            P([(380, 84), (450, 84), (456, 170), (388, 170)], black, band(390, 450, 110, 6, '#6e6a7a')) +
            # the box of the sighting system
            P([(140, -140), (340, -140), (350, -52), (130, -52)], black,
              rect(300, -128, 30, 12, '#6cff8a') + rect(300, -108, 30, 8, '#ff8a3a')) +
            D('M110,-128H160V-64H110Q96,-96 110,-128Z', '#3a3846') + ellipse(112, -96, 12, 26, GLASS))
    slide = circle(0, 0, 20, INK) + circle(0, 0, 12, '#4a3a2a')
    return body, slide, (270, 130)


# ---- the battle view: held up before the eye ------------------------------------------------------------------
# Each gun is built of solids in centimetres, u running back from the muzzle, v up and w to the right of the bore,
# and seen from just behind and above the hands that hold it: the receiver and sights loom at the bottom right,
# the barrel shrinks away towards the aim. Hands are gloves drawn flat at the points they hold; forearms are
# tubes running back out of the picture.

SCREEN_W, VIEW_SCALE = 1136, 1.3     # the battle shows a weapon's box at this scale, its bottom right in the corner
CROSSHAIR = (568, 320)
FOCAL = 811                           # screen pixels: a 70 degree view across the screen

GLOVE, GLOVE_DARK = '#8a6a4a', '#634a36'
SLEEVE = '#55663c'

# name: (drawing, canvas in armature units, muzzle point in armature units, muzzle depth in cm,
#        where the bore points: screen pixels from the crosshair, roll in degrees)
GUNS = {
    'DE': ('pistol', (620, 330), (294, 172), 72, (-150, 60), -12),
    'M500': ('revolver', (620, 340), (294, 172), 76, (-150, 60), -12),
    'M4': ('carbine', (640, 360), (221, 182), 122, (-210, 70), -14),
    'AUG': ('bullpup', (700, 380), (281, 202), 122, (-210, 70), -14),
    'AWP': ('sniper', (640, 360), (221, 182), 134, (-210, 70), -14),
    'M82': ('anti_materiel', (640, 370), (221, 182), 140, (-210, 70), -14),
    'MGL140': ('launcher', (640, 360), (221, 182), 114, (-210, 70), -14),
    'XM25': ('airburst', (640, 370), (221, 182), 128, (-210, 70), -14),
}


def sheet_camera(w, h):
    """The camera of a weapon's sheet: pixels of the sheet (twice the armature's units), centred on the
    crosshair as the battle places the box."""
    left = SCREEN_W - VIEW_SCALE * w
    cx = (CROSSHAIR[0] - left) / VIEW_SCALE * S
    cy = (h - CROSSHAIR[1] / VIEW_SCALE) * S
    return Camera(FOCAL / VIEW_SCALE * S, (cx, cy))


def sheet_point(h, x, y, camera=None, offset=None):
    """An armature point (y up) as a sheet pixel; with `offset`, a point that many screen pixels from the crosshair."""
    if offset is not None:
        return (camera.centre[0] + offset[0] / VIEW_SCALE * S, camera.centre[1] + offset[1] / VIEW_SCALE * S)
    return (x * S, (h - y) * S)


def local_frame(pose, u, v, w, ahead, down, square=False, size=1.0):
    """An SVG transform that draws in millimetres at model point (u, v, w): x along `ahead`, y along `down`
    (model directions), so flat drawings lie on the model with its perspective. `square` keeps x as long as y,
    for a hand that would otherwise shrink to a sliver along a line running away from the eye."""
    x0, y0 = pose.at(u, v, w)
    (ax, ay), (bx, by) = [pose.at(u + d[0] * size / 10, v + d[1] * size / 10, w + d[2] * size / 10)
                          for d in (ahead, down)]
    ax, ay, bx, by = ax - x0, ay - y0, bx - x0, by - y0
    if square:
        k = math.hypot(bx, by) / (math.hypot(ax, ay) or 1)
        ax, ay = ax * k, ay * k
    return f'matrix({ax:.3f},{ay:.3f},{bx:.3f},{by:.3f},{x0:.1f},{y0:.1f})'


def grip_glove(pose, u, v, w, size=1.0):
    """A gloved right hand closed round a grip: four fingers wrapped round its front, the thumb laid forward
    along the receiver."""
    glove, seam = GLOVE, mix(GLOVE, '#a89aa8', .45)
    back = D('M-46,-34C-40,-48 10,-52 30,-40L40,70C20,86 -30,84 -46,66C-58,30 -56,-10 -46,-34Z', GLOVE_DARK, size=1.2)
    fingers = ''.join(D(rrect(6, y, 44, 20, 10), mix(glove, '#5a4e5c', .1 * i), size=1)
                      for i, y in enumerate((-22, 0, 22, 44)))
    thumb = D('M-40,-40C-20,-58 40,-62 78,-52C88,-48 86,-36 76,-34C40,-30 0,-26 -30,-20Z', glove,
              stroke('M-20,-40C10,-46 40,-48 70,-44', seam, 3), size=1.2)
    return g(back, fingers, thumb, transform=local_frame(pose, u, v, w, (-1, 0, 0), (.3, -1, 0), size=size))


def fore_glove(pose, u, v, w, size=1.0):
    """The left hand under a fore end: the palm beneath, four fingers curled up over its near side."""
    palm = D('M-52,20C-54,0 -30,-6 0,-6C30,-6 54,0 52,24C50,52 30,64 0,64C-30,64 -50,50 -52,20Z', GLOVE_DARK,
             size=1.2)
    fingers = ''.join(D(f'M{x0},-36C{x0},-50 {x0 + 20},-50 {x0 + 20},-36L{x0 + 20},14C{x0 + 20},24 {x0},24 {x0},14Z',
                        mix(GLOVE, '#6a5a6a', .12 * i), size=1)
                      for i, x0 in enumerate((-44, -21, 2, 25)))
    return g(palm, fingers, transform=local_frame(pose, u, v, w, (-1, 0, 0), (0, -1, .35), square=True, size=size))


def sleeve(scene, hand, elbow, r0, r1, color=SLEEVE):
    """A forearm from the wrist back past the picture's edge, with its cuff."""
    scene.limb(hand, elbow, r0, r1, color, sides=16)
    t = 4 / math.dist(hand, elbow)
    cuff = tuple(a + (b - a) * t for a, b in zip(hand, elbow))
    scene.limb(hand, cuff, r0 * 1.1, r0 * 1.1, mix(color, '#c9b27a', .35), sides=16, order=-3)


def hands(scene, grip, fore, size=1.0):
    """Both hands on a gun: the right closed round the grip at `grip`, the left under the fore end at `fore`, their
    forearms running down and back out of the picture."""
    (gu, gv, gw), (fu, fv, fw) = grip, fore
    sleeve(scene, (gu + 1, gv - 2, gw + 1), (gu + 14, gv - 26, gw + 14), 2.6 * size, 3.8 * size)
    sleeve(scene, (fu + 1, fv - 2, fw), (fu + 26, fv - 28, fw + 3), 2.4 * size, 3.8 * size, shade(SLEEVE, .15))
    scene.flat((gu - 1, gv, gw - 4), grip_glove(scene.pose, gu, gv, gw, size))
    scene.flat((fu - 1, fv, fw - 4), fore_glove(scene.pose, fu, fv, fw, size))


def rail(scene, solid_top, u0, u1, w_half, color, step=2.2):
    """Picatinny ridges along a top face at height solid_top."""
    u = u0
    while u < u1 - step * .5:
        scene.box(u, u + step * .55, solid_top, solid_top + .8, -w_half, w_half, color, order=-.2)
        u += step


def scope(s, u0, u1, v, r, rings, base, color):
    """A telescopic sight along the bore: the objective bell far, the eyepiece near with its lens, on two rings
    standing on the receiver top at height `base`."""
    s.tube(u0, u1, v, 0, r, r * 1.12, color)
    s.tube(u0, u0 + 2.5, v, 0, r * 1.35, r * 1.35, color)
    eyepiece = s.tube(u1 - 3, u1, v, 0, r * 1.25, r * 1.25, color)
    s.disc_on(eyepiece, u1, v, 0, r * .95, GLASS, near=True)
    s.disc_on(eyepiece, u1 + .01, v + r * .3, -r * .3, r * .3, '#d8f6ff', near=True)
    for u in rings:
        s.box(u, u + 2.5, base, v - r + .4, -r * .5, r * .5, color)


def held_pistol(s, level=1):
    """A big-bore automatic held out in both hands: the slide's flat back and rear sight nearest."""
    steel, frame = finish('#c2bdd0', level), '#3a3346'
    s.tube(0, 2, 1.2, 0, .9, .9, '#8c879a', bore=.55)
    s.box(18, 26, -5, -1.5, -1.6, 1.6, frame)                                # dust cover
    s.prism([(17, -1.5), (20, -1.5), (22, -4), (24, -4.5), (26, -1.5), (23, -1.5)], -.4, .4, frame)
    s.prism([(22, -2), (27, -2), (30, -14), (24.5, -14.5)], -1.8, 1.8, frame)  # grip
    s.box(25.5, 27.2, 0, 2.2, -.6, .6, '#22202a')                              # hammer

    def slide(t):
        """The slide, which rides back over the frame on every shot."""
        top = t.box(0, 26, -1.5, 2.6, -1.7, 1.7, steel, front=(.2, .3))
        t.line_on(top, [(17, 2.6, -1.1), (25, 2.6, -1.1)], light(steel, .5), 2)
        for k in range(5):
            t.line_on(top, [(19 + k * 1.4, -1, -1.72), (19 + k * 1.4, 2.2, -1.72)], deep(steel, .5), 2.5)
        t.box(1, 2.4, 2.6, 3.6, -.35, .35, frame)                            # front sight
        t.box(24, 26, 2.6, 4.0, -1.3, 1.3, frame)                            # rear sight
    s.moving = [slide]
    hands(s, (26, -7.5, 1.2), (23.5, -10, -2.2), .75)


def held_revolver(s, level=1):
    """A heavy revolver: the ribbed barrel, the fluted cylinder close before the hands, the hammer nearest."""
    steel, wood = finish('#4d5470', level), '#a45c30'
    s.tube(0, 24, 0, 0, 1.6, 1.7, steel, bore=.7)
    rib = s.box(0, 24, 1.2, 2.8, -.8, .8, deep(steel, .15))
    for k in range(6):
        s.line_on(rib, [(2 + k * 3.6, 2.8, -.5), (3.6 + k * 3.6, 2.8, -.5)], INK, 2)
    s.box(1, 2.4, 2.8, 4.2, -.3, .3, deep(steel, .3))
    s.box(31.5, 37, -3, 2.4, -1.6, 1.6, steel)                               # frame behind the cylinder
    s.box(24, 31.5, 2.6, 3.3, -1, 1, steel)                                  # top strap over it
    s.box(23, 24.5, -3, 2.6, -1.4, 1.4, steel)
    cyl = s.drum(24.5, 31.5, -.3, 0, 3.0, 6, .55, light(steel, .12))
    for k in range(6):
        a = 2 * math.pi * (k + .5) / 6
        s.line_on(cyl, [(25, -.3 + 3.15 * math.cos(a), 3.15 * math.sin(a)),
                        (31, -.3 + 3.15 * math.cos(a), 3.15 * math.sin(a))], deep(steel, .45), 3)
    s.prism(rounded([(33, -2.5), (38, -2.5), (41, -14), (35, -14.5)], 1.5), -1.9, 1.9, wood)
    s.moving = [lambda t: t.prism([(34.5, 1.5), (37.5, 1.8), (38.5, 3.5), (36.5, 3.8)], -.5, .5, deep(steel, .3))]
    hands(s, (36, -7.5, 1.2), (33.5, -10, -2.2), .75)


def held_carbine(s, level=1):
    """A carbine: flash hider, front sight post, railed hand guard, the flat-top receiver with its red dot."""
    black, grey = finish('#34323e', level), '#4a4656'
    s.tube(0, 5, 0, 0, 1.3, 1.3, grey, bore=.5)
    s.tube(5, 22, 0, 0, .9, .9, black)
    s.prism([(17, .8), (21, .8), (20.2, 7.5), (17.8, 7.5)], -.6, .6, black)     # front sight
    guard = s.box(22, 52, -2.9, 2.9, -2.9, 2.9, black)
    for k in range(6):
        s.line_on(guard, [(25 + k * 4.4, -1.8, -2.92), (27 + k * 4.4, -1.8, -2.92)], INK, 4)
    rail(s, 2.9, 22.5, 51.5, 1.1, deep(black, .1))
    upper = s.box(52, 78, -1.2, 3.2, -2.1, 2.1, black)
    s.line_on(upper, [(54, 1.6, -2.12), (76, 1.6, -2.12)], light(black, .35), 2)
    rail(s, 3.2, 53, 77, 1.1, deep(black, .1))
    s.box(56, 76, -4, -1.2, -1.8, 1.8, grey)                                   # lower receiver
    s.prism([(58, -4), (64, -4), (64.5, -19), (57.5, -18)], -1.4, 1.4, black)  # magazine
    s.prism([(72, -3.5), (76.5, -3.5), (80, -14), (75.5, -14.5)], -1.6, 1.6, grey)
    dot = s.tube(63, 70, 7.0, 0, 2.1, 2.3, black)
    s.box(64, 69, 4, 5.4, -1.2, 1.2, black)
    s.disc_on(dot, 70, 7.0, 0, 1.6, GLASS, near=True)
    s.disc_on(dot, 70.01, 7.2, 0, .35, '#ff4a3a', near=True)
    s.moving = [lambda t: t.box(77, 79.5, 2.4, 3.4, -2.8, 2.8, grey)]          # charging handle
    hands(s, (76, -9.5, 1.2), (46, -4.6, -2.8))


def held_bullpup(s, level=1):
    """A bullpup: the long rounded shell, the scope carried on it, the magazine behind the grip."""
    olive, black = finish('#7b8a3c', level), '#2a2830'
    s.tube(0, 4, 0, 0, 1.2, 1.2, black, bore=.5)
    s.tube(4, 20, 0, 0, .9, 1.0, black)
    shell = s.prism(rounded([(20, 1.5), (58, 1.8), (60, -2), (59, -6), (44, -6), (40, -3), (24, -3), (20, -1.5)], 3),
                    -2.8, 2.8, olive)
    s.line_on(shell, [(24, 1, -2.82), (56, 1.3, -2.82)], light(olive, .4), 3)
    s.prism([(26, -3), (30, -3), (31, -14), (27, -14)], -1.4, 1.4, olive)          # fore grip
    s.prism([(36, -5), (42, -5), (43, -11), (37, -12), (37, -8)], -1.2, 1.2, olive)  # trigger guard front
    mag = s.prism([(46, -5), (51, -5), (51.5, -12), (46.5, -12)], -1.3, 1.3, '#7f9db0')  # see-through magazine
    for k in range(3):
        s.line_on(mag, [(47, -7 - k * 2, -1.32), (50.6, -7 - k * 2, -1.32)], GOLD_DEEP, 4)
    scope = s.tube(34, 58, 6.0, 0, 2.2, 2.4, olive)
    s.box(38, 54, 1.6, 4.2, -1.6, 1.6, olive)
    s.disc_on(scope, 58, 6.0, 0, 1.6, GLASS, near=True)
    s.moving = [lambda t: t.box(30, 33, 1.2, 2.6, -3.6, -2.6, black)]          # cocking handle
    hands(s, (40, -9, 1.2), (28.5, -8, -1.6))


def held_sniper(s, level=1):
    """A bolt-action sniper rifle: long barrel, the big scope on two rings, the bolt handle nearest."""
    green, black = finish('#4c6f3e', level), '#2c2a32'
    s.tube(0, 4, 0, 0, 1.3, 1.3, black, bore=.5)
    s.tube(4, 44, 0, 0, .9, 1.2, black)
    stock = s.prism(rounded([(40, 1.5), (98, 1.5), (100, -4), (80, -5), (76, -14), (70, -14), (72, -4), (46, -3.5),
                             (40, -2)], 1.5),
                    -2.6, 2.6, green)
    s.line_on(stock, [(44, .6, -2.62), (96, .6, -2.62)], light(green, .4), 3)
    s.box(64, 84, 1.5, 3.8, -1.7, 1.7, black)                                  # receiver
    scope(s, 56, 86, 7.5, 1.9, (63, 77), 3.8, '#3a3846')
    s.box(60, 62, -5, -3.5, -.6, .6, black)
    s.moving = [lambda t: t.limb((82, 2.8, -1.8), (80, 1.0, -6), .55, .55, '#6e6a7a'),
                lambda t: t.tube(79, 81.5, 1.0, -6.4, 1.1, 1.1, '#6e6a7a')]
    hands(s, (73, -9.5, 1.2), (58, -5, -2.6))


def held_anti_materiel(s, level=1):
    """A heavy anti-materiel rifle: the double muzzle brake, the long slotted receiver, its big scope."""
    grey, black = finish('#5b5866', level), '#2a2830'
    brake = s.box(0, 7, -1.8, 1.8, -3.4, 3.4, black)
    for u in (1.5, 4.5):
        s.line_on(brake, [(u, -1, -3.42), (u, 1, -3.42)], '#6e6a7a', 6)
    s.tube(7, 36, 0, 0, 1.3, 1.5, black)
    upper = s.box(36, 96, -2.8, 3.2, -2.6, 2.6, grey)
    for k in range(5):
        s.line_on(upper, [(40 + k * 5, 0, -2.62), (43 + k * 5, 0, -2.62)], INK, 5)
    rail(s, 3.2, 60, 92, 1.2, deep(grey, .2))
    s.box(62, 94, -5.5, -2.8, -2.2, 2.2, grey)
    s.prism([(66, -5.5), (74, -5.5), (74, -16), (66, -16)], -1.8, 1.8, black)   # magazine
    s.prism([(82, -5), (87, -5), (90, -16), (85, -16.5)], -1.8, 1.8, black)
    s.limb((40, -2.8, -1.5), (34, -14, -6), .45, .45, black)                   # bipod legs, folded out
    s.limb((40, -2.8, 1.5), (34, -14, 6), .45, .45, black)
    scope(s, 64, 92, 8, 2.1, (70, 84), 4.0, '#3a3846')
    s.moving = [lambda t: t.box(92, 95, 1.4, 3.0, -3.6, -2.6, '#6e6a7a')]        # charging handle
    hands(s, (86, -10.5, 1.3), (64, -6.5, -2.8))


def held_launcher(s, level=1):
    """A revolving grenade launcher: the fat tube, the six-shot drum close before the grip, the sight on top."""
    tan, black = finish('#b09660', level), '#2f2c36'
    s.tube(0, 26, 0, 0, 3.0, 3.0, black, bore=2.2)
    guard = s.box(4, 26, -3.4, 3.4, -3.4, 3.4, black, front=(.6, .6))
    for k in range(4):
        s.line_on(guard, [(7 + k * 5, 1.8, -3.3), (7 + k * 5, -1.8, -3.3)], deep(black, .5), 4)
    drum = s.drum(26, 40, -1.5, 0, 6.5, 6, 1.5, tan)
    for k in range(6):
        a = 2 * math.pi * (k + .5) / 6
        s.line_on(drum, [(27, -1.5 + 6.4 * math.cos(a), 6.4 * math.sin(a)),
                         (39, -1.5 + 6.4 * math.cos(a), 6.4 * math.sin(a))], deep(tan, .45), 5)
    s.box(40, 47, -3, 2, -2.4, 2.4, black, front=(0, 0))
    s.prism(rounded([(46, 1), (70, 0), (72, -8), (48, -4)], 1.5), -2, 2, black)     # folding stock
    s.prism(rounded([(44, -3), (49, -3), (52, -15), (46.5, -15.5)], 1.5), -1.8, 1.8, tan)
    s.prism([(14, -3.4), (18, -3.4), (19, -13), (15, -13)], -1.5, 1.5, black)
    sight = s.box(30, 40, 5.5, 9.5, -2.2, 2.2, black)
    s.disc_on(sight, 40.01, 7.5, 0, 1.3, '#ff8a3a', near=True)
    s.box(32, 38, 4.6, 5.5, -.8, .8, black)
    s.moving = [lambda t: t.box(48, 51, 1.2, 3.0, -1, 1, deep(black, .2))]
    hands(s, (48, -10, 1.3), (16.5, -9, -1.6))


def held_airburst(s, level=1):
    """A semi-automatic airburst launcher: the short fat bore, the boxy body and its big fire-control sight."""
    sand, black = finish('#cdb47c', level), '#2c2a32'
    s.tube(0, 6, 0, 0, 2.6, 2.6, black, bore=1.8)
    body = s.prism(rounded([(6, 2.5), (46, 3), (56, 1), (58, -6), (20, -6), (8, -3)], 2.5), -3.4, 3.4, sand)
    s.line_on(body, [(10, .5, -3.42), (52, .5, -3.42)], deep(sand, .3), 4)
    s.line_on(body, [(10, 2.4, -3.42), (44, 2.8, -3.42)], light(sand, .4), 3)
    for k in range(4):                                                             # vents along the side
        s.line_on(body, [(30 + k * 5, -2.5, -3.42), (32 + k * 5, -2.5, -3.42)], deep(sand, .5), 5)
    s.prism([(22, -6), (27, -6), (28, -16), (23, -16)], -1.5, 1.5, black)
    s.prism([(40, -6), (46, -6), (47, -14), (41, -14)], -1.6, 1.6, black)
    sight = s.box(18, 36, 3, 11, -3.2, 3.2, black, front=(.4, .4))
    s.disc_on(sight, 36.01, 7.8, -1, 1.6, GLASS, near=True)
    s.line_on(sight, [(24, 11, -2.4), (33, 11, -2.4)], '#6cff8a', 4)
    s.line_on(sight, [(24, 11, -.4), (30, 11, -.4)], '#ff8a3a', 4)
    s.prism(rounded([(56, -.5), (70, -1.5), (71, -7), (57, -5.5)], 1.5), -2, 2, black)   # stock
    s.moving = [lambda t: t.box(52, 55, 1.5, 3.5, -4.2, -3.4, black)]
    hands(s, (45, -10, 1.3), (25.5, -11, -1.4))


HELD = {'pistol': held_pistol, 'revolver': held_revolver, 'carbine': held_carbine, 'bullpup': held_bullpup, 'sniper': held_sniper,
        'anti_materiel': held_anti_materiel, 'launcher': held_launcher, 'airburst': held_airburst}


def corners(w, h):
    """Two clear marks at the canvas corners: the armature's box is then the whole canvas."""
    mark = dict(fill='#ffffff', fill_opacity='.02')
    return (g(rect(0, h - 2, 2, 2, **mark), id='lo') + g(rect(w - 2, 0, 2, 2, **mark), id='hi'))


def held_scene(name, level=1):
    drawing, (w, h), (mx, my), depth, aim, roll = GUNS[name]
    camera = sheet_camera(w, h)
    pose = Pose(camera, sheet_point(h, mx, my), depth, sheet_point(h, 0, 0, camera, aim), roll=roll, bulk=1.45)
    scene = Scene(pose)
    scene.moving = []
    HELD[drawing](scene, level)
    moving = Scene(pose)
    for build in scene.moving:
        build(moving)
    return scene, moving


def battle_document(name):
    """The sheet: the gun with its hands, and what jumps back on a shot, as separate top-level parts."""
    _, (w, h), *_ = GUNS[name]
    scene, moving = held_scene(name)
    shadow = soft_shadow(4, 10, 6, INK, .45)
    return document(w * S, h * S, g(scene.render(), filter=shadow, id='gun'),
                    g(moving.render(), filter=shadow, id='slide'), corners(w * S, h * S))


# ---- tanks, seen from the commander's hatch ---------------------------------------------------------------------
# The battle shows a tank's box at the same scale, its bottom right this far past the screen's corner; the view is
# from above and behind the turret, the hull below the screen's edge and the long barrels rising towards the aim.

TANK_OFFSET = (115, -240)

# name: (canvas in armature units, muzzle points in armature units, paint, stripe, muzzle depth in cm,
#        where the barrels point: screen pixels from the crosshair)
TANKS = {'arms': ((1050, 560), [(619, 417)], '#6a8a3e', None, 1500, (0, 0)),
         'arms1': ((1060, 560), [(430, 417), (630, 417)], '#b9823f', '#c8322c', 1500, (0, 0))}


def tank_camera(w, h):
    left = SCREEN_W + TANK_OFFSET[0] - VIEW_SCALE * w
    cx = (CROSSHAIR[0] - left) / VIEW_SCALE * S
    cy = (h - (CROSSHAIR[1] - TANK_OFFSET[1]) / VIEW_SCALE) * S
    return Camera(FOCAL / VIEW_SCALE * S, (cx, cy))


ELEVATION = 20          # degrees the barrels rise above the level hull towards the aim
BARREL = 470            # cm from the muzzle to the mantlet


def along(t, w, drop):
    """The point t of the way from the muzzle back to the mantlet of the barrel at side w."""
    return (BARREL * t, -drop * t, w)


def gun_barrel(s, w, drop, color):
    """A tank gun rising from the mantlet to the muzzle at side offset w: the slotted muzzle brake far, the fume
    extractor half way, the round sleeve into the mantlet nearest."""
    def seg(t0, t1, r0, r1, c, sides=18):
        return s.limb(along(t0, w, drop), along(t1, w, drop), r0, r1, c, sides=sides)
    brake = seg(0, .1, 24, 24, '#3a3440', sides=8)
    for t in (.025, .065):
        s.line_on(brake, [along(t, w - 24.5, drop), along(t + .012, w - 24.5, drop)], INK, 10)
    tube = seg(.1, 1, 12, 17, color)
    s.line_on(tube, [(BARREL * .12, -drop * .12 + 9.5, w - 3), (BARREL * .95, -drop * .95 + 12.5, w - 3)],
              light(color, .45), 5)
    seg(.42, .56, 22, 22, deep(color, .1))
    seg(1, 1.1, 32, 34, shade(color, .15))


def tank_scene(name):
    (w, h), muzzles, color, stripe, depth, aim = TANKS[name]
    camera = tank_camera(w, h)
    mx = sum(m[0] for m in muzzles) / len(muzzles)
    pose = Pose(camera, sheet_point(h, mx, muzzles[0][1]), depth, sheet_point(h, 0, 0, camera, aim))
    drop = BARREL * math.tan(math.radians(ELEVATION))     # how far the hull sits below the muzzles
    apart = (muzzles[-1][0] - muzzles[0][0]) / 2 * VIEW_SCALE * depth / FOCAL     # cm either side of the middle
    sides = [0.0] if len(muzzles) == 1 else [-apart, apart]
    k = 1.0 + .25 * (len(muzzles) - 1)                                            # the twin turret is wider
    dark, paint = deep(color, .35), color

    level = pose.shifted(0, -drop, 0)                     # the hull and turret, level below the barrels
    hull, turret = Scene(level), Scene(level)
    # hull: the deck, engine grilles, and the tracks with their fenders either side
    deck = hull.box(420, 1300, -150, -95, -200 * k, 200 * k, shade(paint, .1))
    for i in range(6):
        u = 860 + i * 60
        hull.line_on(deck, [(u, -95, -120 * k), (u, -95, 120 * k)], dark, 8)
    for side in (-1, 1):
        track = hull.box(360, 1300, -190, -110, side * 200 * k, side * 262 * k, '#3f3946', front=(20, 0))
        for i in range(20):
            u = 380 + i * 46
            hull.line_on(track, [(u, -110, side * 204 * k), (u, -110, side * 258 * k)], '#221c28', 9)
        hull.box(400, 1300, -112, -98, side * 196 * k, side * 266 * k, shade(paint, .2))
    for u in (980, 1120):                                                         # spare fuel drums
        hull.tube(u, u + 110, -60, 150 * k, 28, 28, '#5a5046', sides=14)

    barrels = []
    for w_ in sides:
        b = Scene(pose)
        gun_barrel(b, w_, drop, light(paint, .05))
        barrels.append(b)

    # the turret: a wide plan with a sloped front, hatches, a sight, smoke dischargers and a stowage box behind
    plan = [(500, -90 * k), (500, 90 * k), (560, 170 * k), (820, 190 * k), (900, 150 * k), (900, -150 * k),
            (820, -190 * k), (560, -170 * k)]
    body = turret.slab(plan, -95, -20, shade(paint, .18))
    roof = turret.slab([(u + 12, wv * .9) for u, wv in plan], -20, 18, paint)
    if stripe:
        turret.line_on(roof, [(600, 18.5, -150 * k), (600, 18.5, 150 * k)], stripe, 22)
    turret.line_on(roof, [(760, 18.5, -160 * k), (760, 18.5, 160 * k)], deep(paint, .3), 6)
    for i, (cu, cw, r) in enumerate(((590, -110, 38), (680, 40, 46), (830, -60, 40), (800, 130, 34))):
        blot = [(cu + r * 1.6 * math.cos(a), 18.5, (cw + r * math.sin(a) * (1 + .3 * math.sin(3 * a + i))) * k)
                for a in [j * math.pi / 6 for j in range(12)]]
        turret.patch_on(roof, blot, mix(paint, '#4a3a2a', .32))                # camouflage
    for j in range(3):                                                            # periscopes at the front
        turret.box(545, 560, 18, 30, (-40 + j * 40) * k - 12, (-40 + j * 40) * k + 12, '#2e2c38')
    for side in (-1, 1):                                                          # roof plate seams
        turret.line_on(roof, [(540, 18.5, side * 120 * k), (890, 18.5, side * 120 * k)], deep(paint, .25), 5)
    turret.line_on(roof, [(905, 18.5, -150 * k), (905, 18.5, 150 * k)], light(paint, .4), 6)
    turret.line_on(body, [(900.5, -60, -140 * k), (900.5, -60, 140 * k)], deep(paint, .3), 6)
    for w_ in sides:
        turret.box(470, 540, -40, 40, w_ - 58, w_ + 58, shade(paint, .1))           # mantlet
    turret.limb((730, 18, -70 * k), (730, 46, -70 * k), 44, 40, shade(paint, .08), sides=18)   # cupola
    lid = turret.limb((730, 46, -70 * k), (730, 54, -70 * k), 36, 36, paint, sides=18)
    turret.line_on(lid, [(704, 54.5, -70 * k), (756, 54.5, -70 * k)], deep(paint, .3), 6)
    turret.limb((760, 18, 85 * k), (760, 30, 85 * k), 30, 30, shade(paint, .08), sides=16)     # loader's hatch
    turret.box(690, 720, 54, 78, -82 * k, -58 * k, '#3a3846')                       # machine gun on the cupola
    turret.tube(600, 700, 68, -70 * k, 3.5, 4.5, '#2a2830', sides=8)
    turret.box(700, 716, 58, 70, -94 * k, -82 * k, '#6a5a3a')
    sight = turret.box(600, 660, 18, 58, 40 * k, 100 * k, '#3a3846')
    turret.disc_on(sight, 600, 38, 70 * k, 14, GLASS)
    for side in (-1, 1):
        for j in range(3):
            turret.tube(560, 600, -4 + j * 16, side * (150 * k - j * 6), 6, 6, '#4a4450', sides=10)
    turret.box(905, 990, -80, 10, -140 * k, 140 * k, deep(paint, .15))               # stowage bin
    turret.limb((860, 18, 160 * k), (840, 260, 175 * k), 1.8, 1.2, INK, sides=6)     # aerial
    turret.limb((840, 255, 175 * k), (840, 262, 175 * k), 5, 5, '#ff5a3a', sides=8)
    return hull, barrels, turret


def tank_document(name):
    (w, h), muzzles, *_ = TANKS[name]
    hull, barrels, turret = tank_scene(name)
    shadow = soft_shadow(4, 12, 7, INK, .45)
    parts = [g(hull.render(), id='deck')]
    for i, b in enumerate(barrels):
        parts.append(g(b.render(), filter=shadow, id='barrel' if i == len(barrels) - 1 else 'barrel2'))
    parts.append(g(turret.render(), filter=shadow, id='hull'))
    return document(w * S, h * S, *parts, corners(w * S, h * S))


# ---- side views and icons -------------------------------------------------------------------------------------

SIDE = (560, 280)     # the armoury's gun picture
PROFILES = {'DE': desert_pistol, 'M500': heavy_revolver, 'M4': carbine, 'AUG': bullpup, 'AWP': sniper,
            'M82': anti_materiel, 'MGL140': revolver_launcher, 'XM25': airburst}


def side_view(name, level, size=SIDE, margin=24):
    body, slide, _ = PROFILES[name](level)
    spans = {'DE': (0, 340, -60, 190), 'M500': (0, 432, -64, 206), 'M4': (0, 702, -92, 180),
             'AUG': (0, 642, -100, 160), 'AWP': (0, 762, -104, 138), 'M82': (0, 762, -130, 160),
             'MGL140': (-6, 602, -90, 180), 'XM25': (0, 602, -142, 186)}
    x0, x1, y0, y1 = spans[name]
    k = min((size[0] - 2 * margin) / (x1 - x0), (size[1] - 2 * margin) / (y1 - y0))
    ox = (size[0] - (x1 - x0) * k) / 2 - x0 * k
    oy = (size[1] - (y1 - y0) * k) / 2 - y0 * k
    art = g(body, slide, transform=f'translate({ox:.1f},{oy:.1f}) scale({k:.3f})')
    shine = ''
    if level >= 4:
        shine = g(art, filter=glow(GOLD, 6, .8))
    return document(size[0], size[1], shine, g(art, filter=soft_shadow(2, 5, 3, INK, .5)))


def main(out):
    for name in GUNS:
        write(out, f'models/guns/{name}/body.parts', battle_document(name))
        for level in range(1, 5):
            write(out, f'models/weapons/{name}_{level}', side_view(name, level))
        write(out, f'CUI/NewUI/Weapon/{name}', side_view(name, 1, (240, 120), 10))
    for name in TANKS:
        write(out, f'models/guns/{name}/body.parts', tank_document(name))


if __name__ == '__main__':
    main(sys.argv[1])

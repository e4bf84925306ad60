"""The prompt box's pictures: what each purchase gives (drawn big, as a heap in a glow; the boosts as they are sold
before a stage), the title banners of the "obtained" panel, the currency icon of the price tag and an empty picture that hides the icon of an offer."""

import sys

from icons import ICONS
from palette import INK
from svg import document, g, text, linear, radial, circle, path, translate, rotate, write
from shapes import star
from filters import soft_shadow

OUT = sys.argv[1] if len(sys.argv) > 1 else 'out'
SIZE = 180


def icon_at(name, x, y, s):
    """Icon `name` (drawn on 96 x 96) centred at x, y, scaled by s."""
    return g(ICONS[name](), transform=translate(x - 48 * s, y - 48 * s) + f' scale({s})')


def heap(*placed):
    """Icons piled up on a warm glow, each lifted by a soft shadow."""
    glow = circle(90, 96, 78, radial((0, '#ffd36a', .6), (.6, '#ff9f2e', .2), (1, '#ff9f2e', 0)))
    body = ''.join(icon_at(*p) for p in placed)
    return document(SIZE, SIZE, glow, g(body, filter=soft_shadow(0, 4, 3, INK, .55)))


def item(name):
    return heap((name, 90, 92, 1.5))


def save(name, svg):
    write(OUT, 'CUI/NewUI/' + name, svg)


save('PromptBox/shoulie', heap(('grenade', 62, 104, 1.0), ('grenade', 120, 106, 1.0), ('grenade', 90, 80, 1.15)))
save('PromptBox/yiliaobao', item('medkit'))
save('PromptBox/jinblibao', heap(('gold', 58, 112, .95), ('gold', 122, 112, .95), ('gold', 90, 118, 1.0),
                                 ('gold', 74, 78, .95), ('gold', 108, 80, .95), ('gold', 90, 50, 1.0)))
save('PromptBox/zhuanshi', heap(('diamonds', 60, 110, 1.0), ('diamonds', 120, 110, 1.0), ('diamonds', 90, 78, 1.3)))
for picture, boost in (('Bullet', 'boost_unlimited'), ('Bullet_002', 'boost_no_reload'), ('Hurt', 'boost_double_damage'),
                      ('Shooting', 'boost_double_rate'), ('DoubleGold', 'boost_double_gold'),
                      ('Experience', 'boost_double_exp')):
    save('Ready/' + picture, item(boost))
save('Task/Diamonds', document(48, 48, g(ICONS['diamonds'](), filter=soft_shadow(0, 3, 2, INK, .5)),
                               view=(0, 0, 96, 96)))
save('other/1x1', document(2, 2, circle(1, 1, .5, '#ffffff', opacity=.004)))


def banner(words):
    """A title in the display face: amber fill, plum ink edge, a drop shadow beneath."""
    w, h = 360, 96
    fill = linear((0, '#fff4c8'), (.55, '#ffc43a'), (1, '#f07a22'))
    shadow = text(w / 2, 72, words, 64, INK, opacity=.6, stroke=INK, stroke_width=14, stroke_linejoin='round')
    edge = text(w / 2, 66, words, 64, INK, stroke=INK, stroke_width=12, stroke_linejoin='round')
    face = text(w / 2, 66, words, 64, fill, stroke='#fff8e0', stroke_width=1.5)
    return document(w, h, shadow, edge, face)


save('Fight/tips/Obtaincarrier', banner('获得载具'))
save('Fight/tips/Prop', banner('获得道具'))
save('Fight/Weapon/Congratulations', banner('恭喜获得'))


def sparkles():
    """A ring of four-pointed glints of different sizes, turned by the glow armature around the prize."""
    size, c = 360, 180
    glints = []
    for i, (r, s) in enumerate(((150, 16), (138, 9), (156, 12), (132, 7), (150, 14), (140, 8))):
        angle = i * 60 + (i % 2) * 17
        glints.append(g(path(star(0, 0, s, s * .28, 4), '#fff6d0'), circle(0, 0, s * .35, '#ffffff'),
                        transform=rotate(angle, c, c) + ' ' + translate(c, c - r)))
    halo = circle(c, c, 150, radial((0, '#ffd36a', 0), (.8, '#ffd36a', .10), (1, '#ffd36a', 0)))
    return document(size, size, halo, *glints)


save('PromptBox/sparkles', sparkles())


def tip_pieces():
    """The floating tip's backdrop in three pieces, a left cap, a middle that stretches sideways and a right cap:
    a plum band with an amber rim, lit from above."""
    h, cap, mid = 60, 36, 80
    body = linear((0, '#4a3656'), (.5, '#2c2036'), (1, '#1d1420'))
    rim = '#f0a43a'

    def cap_piece(left):
        inner = cap if left else 0  # the side that meets the middle piece
        outer = inner - 6 if left else 6  # where the round end starts
        edge = f'M{inner} 3 L{outer} 3 A27 27 0 0 {0 if left else 1} {outer} {h - 3} L{inner} {h - 3}'
        return document(cap, h, path(edge + ' Z', body), path(edge, 'none', stroke=rim, stroke_width=3))

    middle = document(mid, h, path(f'M0 3 H{mid} V{h - 3} H0 Z', body),
                      path(f'M0 3 H{mid}', 'none', stroke=rim, stroke_width=3),
                      path(f'M0 {h - 3} H{mid}', 'none', stroke=rim, stroke_width=3))
    save('PromptBox/zhuo', cap_piece(True))
    save('PromptBox/zhon', middle)
    save('PromptBox/you', cap_piece(False))


tip_pieces()

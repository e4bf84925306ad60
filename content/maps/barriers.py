"""Writes the four barrier tile maps (map1.tmx ... map4.tmx beside this file) from the battlefields' geometry.

Each 64 x 64 tile of the 2048 x 1024 near layer says what a shot there strikes: the ground ("floor"), open sky
("sky"), a wall on the left of the street facing right ("WallLeft"), one on the right ("WallRight"), or none of
these (fronts that face us, props). The shapes follow the pictures drawn by content/art/CUI/sence/battlefields.py;
run this again after moving a wall there:  python3 content/maps/barriers.py
"""

import os

COLS, ROWS, TILE = 32, 16, 64
FLOOR, SKY, WALL_LEFT, WALL_RIGHT, OTHER = 1, 2, 3, 4, 0
NAMES = {FLOOR: 'floor', SKY: 'sky', WALL_LEFT: 'WallLeft', WALL_RIGHT: 'WallRight'}


def side_walls(x, y, vx, vy, ground, walls):
    """The wall (code) that a picture point falls on, if any: each wall is (world x, z0, z1, height)."""
    best = None
    for wx, z0, z1, h in walls:
        if (wx < 0) != (x < vx) or x == vx:
            continue
        z = wx / (x - vx)
        if not z0 <= z <= z1:
            continue
        foot, top = vy + ground / z, vy + (ground - h) / z
        if top <= y <= foot and (best is None or z < best[0]):
            best = (z, WALL_LEFT if wx < 0 else WALL_RIGHT)
    return best[1] if best else None


def walled(view, walls, ground_from, beyond):
    """A place whose walls run to the vanishing point `view` (x, y, ground): a point is on a wall, else on the
    ground below row `ground_from`, else whatever `beyond` says of it."""
    def classify(x, y):
        code = side_walls(x, y, *view, walls)
        if code:
            return code
        return FLOOR if y > ground_from else beyond(x, y)
    return classify


street = walled((1024, 500, 600), [(-2800, 1.2, 4.4, 7800), (-2800, 5.0, 9.4, 8450), (-2800, 10.5, 22, 5850),
                                   (2700, 1.0, 4.8, 9100), (2700, 5.4, 9.2, 5200), (2700, 10.0, 22, 7150)], 500,
                lambda x, y: SKY if abs(x - 1024) < 260 else OTHER)
square = walled((1040, 492, 560), [(-2300, 8, 22, 2100), (2300, 8, 22, 1950)], 500,
                lambda x, y: OTHER if (100 <= x <= 740 or 1340 <= x) and y > 330 else SKY)
works = walled((1040, 486, 600), [(-1700, 1, 6, 5400), (1700, 1, 6, 5000)], 492,
               lambda x, y: OTHER if y > 320 and abs(x - 1040) > 200 else SKY)


def yard(x, y):
    if x < 190 or x > 1880:
        return OTHER if y > 330 else SKY
    return FLOOR if y > 476 else SKY


PLACES = {'map1': square, 'map2': yard, 'map3': street, 'map4': works}


def tmx(classify):
    rows = []
    for r in range(ROWS):
        # a tile takes what shows near its foot, so ground reaching into a tile counts: monsters stand there
        rows.append(','.join(str(classify(c * TILE + TILE / 2, r * TILE + TILE - 4)) for c in range(COLS)))
    tiles = ''.join(f'  <tile id="{code - 1}"><properties><property name="{name}" value="TRUE"/></properties></tile>\n'
                    for code, name in NAMES.items())
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<map version="1.0" orientation="orthogonal" width="{COLS}" height="{ROWS}" tilewidth="{TILE}" '
            f'tileheight="{TILE}">\n'
            f' <tileset firstgid="1" name="barrier" tilewidth="{TILE}" tileheight="{TILE}" tilecount="4">\n'
            f'{tiles} </tileset>\n'
            f' <layer name="floorLayer" width="{COLS}" height="{ROWS}" visible="0">\n'
            f'  <data encoding="csv">\n' + ',\n'.join(rows) + '\n  </data>\n </layer>\n</map>\n')


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    for name, classify in PLACES.items():
        with open(os.path.join(here, name + '.tmx'), 'w') as out:
            out.write(tmx(classify))

"""Path data for the shapes everything is built from. All return a `d` string, so the same outline can be
filled, stroked, clipped to and handed to `part()`.

    from shapes import rrect, star, poly
    d = rrect(0, 0, 180, 72, 18) + star(90, 36, 20, 9)   # one path, two subpaths
"""

import math

from svg import num


def _pt(x, y):
    return f'{num(x)},{num(y)}'


def poly(points, closed=True):
    """A polygon (or an open polyline) through the points."""
    d = 'M' + ' '.join(_pt(x, y) for x, y in points)
    return d + 'Z' if closed else d


def rrect(x, y, w, h, r=0):
    """A rectangle with corners rounded by r (clamped to fit). Clockwise from the top left."""
    r = max(0, min(r, w / 2, h / 2))
    if r == 0:
        return f'M{_pt(x, y)}h{num(w)}v{num(h)}h{num(-w)}Z'
    a = f'a{num(r)},{num(r)} 0 0 1 '
    return (f'M{_pt(x + r, y)}h{num(w - 2 * r)}{a}{_pt(r, r)}v{num(h - 2 * r)}{a}{_pt(-r, r)}'
            f'h{num(2 * r - w)}{a}{_pt(-r, -r)}v{num(2 * r - h)}{a}{_pt(r, -r)}Z')


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def ellipse_d(cx, cy, rx, ry):
    return (f'M{_pt(cx - rx, cy)}a{num(rx)},{num(ry)} 0 1 0 {num(2 * rx)},0'
            f'a{num(rx)},{num(ry)} 0 1 0 {num(-2 * rx)},0Z')


def ring_d(cx, cy, r_out, r_in):
    """A ring; fill it with fill-rule evenodd."""
    return circle_d(cx, cy, r_out) + circle_d(cx, cy, r_in)


def regular(cx, cy, r, n, rotation=-90):
    """A regular n-gon; the first corner points to `rotation` degrees (-90 is straight up)."""
    return poly([(cx + r * math.cos(math.radians(rotation + i * 360 / n)),
                  cy + r * math.sin(math.radians(rotation + i * 360 / n))) for i in range(n)])


def star(cx, cy, r_out, r_in, n=5, rotation=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def round_poly(points, r):
    """A polygon with every corner rounded by up to r: friendlier silhouettes for icons."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        k = min(r, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * k, p1[1] + v1[1] / l1 * k)
        b = (p1[0] + v2[0] / l2 * k, p1[1] + v2[1] / l2 * k)
        d.append(('M' if i == 0 else 'L') + _pt(*a) + 'Q' + _pt(*p1) + ' ' + _pt(*b))
    return ''.join(d) + 'Z'


def arc_points(cx, cy, r, start, end, steps=16):
    """Points along an arc, angles in degrees clockwise from the +x axis (y down)."""
    return [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def wedge(cx, cy, r, start, end):
    """A pie slice from angle start to end (degrees, clockwise from +x)."""
    return poly([(cx, cy)] + arc_points(cx, cy, r, start, end, max(2, int(abs(end - start) / 6))))


def mirror_x(points, cx):
    """Points reflected about the vertical line x = cx (listed in reverse so winding stays the same)."""
    return [(2 * cx - x, y) for x, y in reversed(points)]


def smooth(points, closed=True, tension=1.0):
    """A smooth curve through every point (a Catmull-Rom spline as cubic Beziers): organic outlines from a
    handful of points. Lower tension gives tighter corners."""
    n = len(points)
    if n < 3:
        return poly(points, closed)

    def at(i):
        if closed:
            return points[i % n]
        return points[max(0, min(n - 1, i))]

    k = tension / 6
    d = ['M' + _pt(*points[0])]
    for i in range(n if closed else n - 1):
        p0, p1, p2, p3 = at(i - 1), at(i), at(i + 1), at(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append('C' + _pt(*c1) + ' ' + _pt(*c2) + ' ' + _pt(*p2))
    return ''.join(d) + ('Z' if closed else '')


def limb(length, top, bottom, bulge=0.0):
    """A tapered limb hanging from its pivot at (0, 0) down to (0, length): `top` and `bottom` are its widths,
    `bulge` swells the middle (a calf, a biceps) by that fraction. Both ends are round, so joints overlap
    cleanly when the rig bends them."""
    t, b = top / 2, bottom / 2
    m = (t + b) / 2 * (1 + bulge)
    return smooth([(0, -t), (t * .95, -t * .4), (m, length * .45), (b, length), (0, length + b),
                   (-b, length), (-m, length * .45), (-t * .95, -t * .4)])

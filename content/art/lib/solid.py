"""Solids seen in perspective, cel-shaded: for things held up close to the eye, whose near end looms and whose far
end shrinks away (a gun over the hands that hold it, a tank's turret seen from its hatch).

A model is built in its own frame, in centimetres: `u` runs back from its front (the muzzle) towards the viewer,
`v` up and `w` to the right. `Pose` places that frame in front of a camera, from where the front is seen on the
picture, how far away it is, and the point on the picture the model aims at. Boxes, extruded profiles and tubes
are cut into faces; each face facing the camera is lit by its normal in three flat bands (warm light, the colour,
violet shadow) and every solid gets a bold ink outline, so near solids overdraw far ones as in a cartoon.

    cam = Camera(focal=1250, centre=(330, 230))
    pose = Pose(cam, front=(442, 356), depth=90, aim=(200, 280))
    gun = Scene(pose)
    gun.tube(0, 40, 0, 0, 1.2, color='#2f2d38')             # a barrel, 40 cm long
    gun.box(30, 60, -3, 3, -2, 2, '#3a3346')                 # the receiver
    svg = gun.render()
"""

import copy
import math

from palette import INK, mix, shade, light
from svg import path, stroke
from shapes import poly


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def _mul(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _unit(a):
    n = math.sqrt(_dot(a, a)) or 1.0
    return _mul(a, 1 / n)


def _mean(points):
    k = 1 / len(points)
    return (sum(p[0] for p in points) * k, sum(p[1] for p in points) * k, sum(p[2] for p in points) * k)


class Camera:
    """A pinhole at the origin looking along +z, y up; pictures are in pixels, y down."""

    def __init__(self, focal, centre):
        self.focal = focal
        self.centre = centre

    def project(self, p):
        z = max(p[2], 1e-3)
        return (self.centre[0] + self.focal * p[0] / z, self.centre[1] - self.focal * p[1] / z)

    def ray(self, x, y):
        """The direction through picture point (x, y)."""
        return ((x - self.centre[0]) / self.focal, -(y - self.centre[1]) / self.focal, 1.0)


class Pose:
    """A model's frame before the camera: its front `depth` cm away, seen at picture point `front`, its u axis
    pointing back from the picture point `aim` (where a line along the model meets the horizon); `roll` cants it
    clockwise in degrees, `lift` tilts the muzzle up by that many degrees from the aim; `bulk` thickens the
    model across its length, as cartoons do with the things a hand holds."""

    def __init__(self, camera, front, depth, aim, roll=0.0, lift=0.0, bulk=1.0):
        self.camera = camera
        self.bulk = bulk
        ray = camera.ray(*front)
        self.origin = _mul(ray, depth / ray[2])
        forward = _unit(camera.ray(*aim))
        side = _unit(_cross((0, 1, 0), forward))             # to the right of the line of aim
        up = _cross(forward, side)
        if lift:
            a = math.radians(lift)
            forward, up = (_unit(_add(_mul(forward, math.cos(a)), _mul(up, math.sin(a)))),
                           _unit(_sub(_mul(up, math.cos(a)), _mul(forward, math.sin(a)))))
        a = math.radians(roll)
        self.back = _mul(forward, -1)
        self.up = _add(_mul(up, math.cos(a)), _mul(side, -math.sin(a)))
        self.right = _add(_mul(side, math.cos(a)), _mul(up, math.sin(a)))

    def shifted(self, u, v, w):
        """The same frame with its origin moved to model point (u, v, w)."""
        out = copy.copy(self)
        out.origin = self.world(u, v, w)
        return out

    def world(self, u, v, w):
        v, w = v * self.bulk, w * self.bulk
        return _add(self.origin, _add(_mul(self.back, u), _add(_mul(self.up, v), _mul(self.right, w))))

    def at(self, u, v, w):
        """Where model point (u, v, w) shows on the picture."""
        return self.camera.project(self.world(u, v, w))

    def size(self, u, v, w, cm):
        """How many pixels `cm` centimetres across measure at that point."""
        return self.camera.focal * cm * self.bulk / self.world(u, v, w)[2]


LIGHT = _unit((-.45, .8, -.4))    # from above, a little left and behind the viewer: tops and near faces lit


def tone(color, normal, light_dir=LIGHT):
    """A face's colour in three cel bands by how squarely it faces the light."""
    k = _dot(normal, light_dir)
    if k > .62:
        return light(color, .28)
    if k > .12:
        return color
    return shade(color, .42)


class Solid:
    def __init__(self, faces, color, order=0.0, outline=1.0, seams=True):
        self.faces = faces                     # lists of world points, any winding
        self.color = color
        self.centre = _mean([p for f in faces for p in f])
        self.order = order                     # added to the depth: positive draws it earlier (further)
        self.outline = outline
        self.seams = seams
        self.details = []

    def depth(self):
        return math.sqrt(_dot(self.centre, self.centre)) + self.order


class Scene:
    """Solids of one model, drawn far to near."""

    def __init__(self, pose, ink_width=5.0):
        self.pose = pose
        self.items = []
        self.ink_width = ink_width

    # ---- building ------------------------------------------------------------------------------------------

    def _add(self, faces, color, normals=None, **kw):
        solid = Solid([[self.pose.world(*p) for p in f] for f in faces], color, **kw)
        if normals:
            solid.normals = [self._direction(*n) if n else None for n in normals]
        self.items.append(solid)
        return solid

    def _direction(self, u, v, w):
        p = self.pose
        return _unit(_add(_mul(p.back, u), _add(_mul(p.up, v), _mul(p.right, w))))

    def box(self, u0, u1, v0, v1, w0, w1, color, front=None, **kw):
        """A box between the given planes. `front` (dv, dw) shrinks the u0 end by that much on each side:
        tapered noses, sloping tops."""
        fv, fw = front or (0, 0)
        near = [(u1, v0, w0), (u1, v1, w0), (u1, v1, w1), (u1, v0, w1)]
        far = [(u0, v0 + fv, w0 + fw), (u0, v1 - fv, w0 + fw), (u0, v1 - fv, w1 - fw), (u0, v0 + fv, w1 - fw)]
        faces = [near, far[::-1]] + [[near[i], near[(i + 1) % 4], far[(i + 1) % 4], far[i]] for i in range(4)]
        return self._add(faces, color, **kw)

    def prism(self, outline_uv, w0, w1, color, **kw):
        """A flat profile (u, v points) given thickness from w0 to w1: stocks, grips, magazines, guards."""
        return self._extrude(outline_uv, lambda p, w: (p[0], p[1], w), w0, w1, color, seams=False, **kw)

    def slab(self, outline_uw, v0, v1, color, **kw):
        """A flat plan (u, w points, as seen from above) given height from v0 to v1: turrets, hulls, hatches."""
        return self._extrude(outline_uw, lambda p, v: (p[0], v, p[1]), v0, v1, color, **kw)

    def _extrude(self, outline, place, d0, d1, color, **kw):
        """An outline swept from depth d0 to d1 along the axis that `place` (outline point, depth -> model
        point) puts it on, with outward normals taken from the outline's winding: concave outlines would fool
        a guess from the centre."""
        a = [place(p, d0) for p in outline]
        b = [place(p, d1) for p in outline]
        n = len(outline)
        faces = [a, b[::-1]] + [[a[i], a[(i + 1) % n], b[(i + 1) % n], b[i]] for i in range(n)]
        turn = 1 if _area(outline) > 0 else -1
        ends = [place((0, 0), -1), place((0, 0), 1)]
        normals = ends
        for i in range(n):
            (x0, y0), (x1, y1) = outline[i], outline[(i + 1) % n]
            normals.append(place((turn * (y1 - y0), -turn * (x1 - x0)), 0))
        return self._add(faces, color, normals=normals, **kw)

    def tube(self, u0, u1, v, w, r0, r1=None, color='#444', sides=16, bore=None, **kw):
        """A round tube along u from u0 to u1 with radius r0 at u0 and r1 at u1; `bore` is the radius of the
        dark hole drawn in the u0 end."""
        r1 = r0 if r1 is None else r1
        ring0 = [(u0, v + r0 * math.cos(a), w + r0 * math.sin(a)) for a in _angles(sides)]
        ring1 = [(u1, v + r1 * math.cos(a), w + r1 * math.sin(a)) for a in _angles(sides)]
        faces = [ring0, ring1[::-1]] + [[ring0[i], ring0[(i + 1) % sides], ring1[(i + 1) % sides], ring1[i]]
                                        for i in range(sides)]
        solid = self._add(faces, color, seams=False, **kw)
        if bore:
            self.disc_on(solid, u0, v, w, bore, INK)
        return solid

    def limb(self, p0, p1, r0, r1, color, sides=14, **kw):
        """A round tube between any two model points: forearms, sleeves, struts."""
        a, b = self.pose.world(*p0), self.pose.world(*p1)
        axis = _unit(_sub(b, a))
        ref = (0, 1, 0) if abs(axis[1]) < .9 else (1, 0, 0)
        s = _unit(_cross(axis, ref))
        t = _cross(axis, s)
        rings = [[_add(c, _add(_mul(s, r * math.cos(q)), _mul(t, r * math.sin(q)))) for q in _angles(sides)]
                 for c, r in ((a, r0), (b, r1))]
        r0s, r1s = rings
        faces = [r0s, r1s[::-1]] + [[r0s[i], r0s[(i + 1) % sides], r1s[(i + 1) % sides], r1s[i]]
                                    for i in range(sides)]
        solid = Solid(faces, color, seams=False, **kw)
        self.items.append(solid)
        return solid

    def drum(self, u0, u1, v, w, r, holes, hole_r, color, ring=.62, **kw):
        """A revolving cylinder: a tube with `holes` chambers showing in its near end."""
        solid = self.tube(u0, u1, v, w, r, r, color, sides=20, **kw)
        for k in range(holes):
            a = 2 * math.pi * k / holes
            self.disc_on(solid, u1, v + r * ring * math.cos(a), w + r * ring * math.sin(a), hole_r, INK, near=True)
        return solid

    # ---- details drawn on a solid, hidden with it ---------------------------------------------------------

    def line_on(self, solid, points, color, width=3.0):
        """A seam or stripe along model points, drawn over `solid`."""
        solid.details.append(('line', [self.pose.world(*p) for p in points], color, width))

    def patch_on(self, solid, points, color):
        """A flat shape through model points, painted over `solid`: camouflage, plates, decals."""
        solid.details.append(('patch', [self.pose.world(*p) for p in points], color, 0))

    def disc_on(self, solid, u, v, w, r, color, near=False, glow=None):
        """A round spot in the plane across u (a bore, a lens, a chamber), drawn over `solid` when that end shows."""
        ring = [(u, v + r * math.cos(a), w + r * math.sin(a)) for a in _angles(14)]
        solid.details.append(('disc', [self.pose.world(*p) for p in ring], color, near, glow))

    def flat(self, depth_at, svg):
        """Any flat drawing (a gloved hand, a sleeve), placed among the solids as if at model point `depth_at`."""
        item = Solid([[self.pose.world(*depth_at)] * 3], None)
        item.svg = svg
        self.items.append(item)
        return item

    # ---- drawing ---------------------------------------------------------------------------------------------

    def _project(self, points):
        return [self.pose.camera.project(p) for p in points]

    def _visible(self, solid):
        out = []
        given = getattr(solid, 'normals', None)
        for i, face in enumerate(solid.faces):
            centre = _mean(face)
            if given and given[i]:
                normal = given[i]
            else:
                normal = _newell(face)
                if _dot(normal, _sub(centre, solid.centre)) < 0:
                    normal = _mul(normal, -1)
            if _dot(normal, centre) < 0:                      # facing the camera at the origin
                out.append((face, normal, centre))
        # within one solid, far faces first (matters for the concave profiles of prisms)
        out.sort(key=lambda f: -math.sqrt(_dot(f[2], f[2])))
        return out

    def _width(self, solid):
        z = max(solid.centre[2], 1.0)
        near = self.pose.origin[2]
        return self.ink_width * solid.outline * max(.55, min(1.8, (near / z) ** .5))

    def _draw(self, solid):
        if getattr(solid, 'svg', None) is not None:
            return solid.svg
        faces = [f for f in self._visible(solid) if len(_clip_near(f[0])) >= 3]
        if not faces:
            return ''
        width = self._width(solid)
        shapes = [poly(self._project(_clip_near(f))) for f, _, _ in faces]
        out = stroke(''.join(shapes), INK, width * 2)
        for (face, normal, _), d in zip(faces, shapes):
            fill = tone(solid.color, normal)
            edge = mix(fill, INK, .35) if solid.seams else fill
            out += path(d, fill, stroke=edge, stroke_width=1.2 if solid.seams else .8, stroke_linejoin='round')
        for detail in solid.details:
            if detail[0] == 'line':
                _, points, color, w = detail
                out += stroke(poly(self._project(points), closed=False), color, w)
            elif detail[0] == 'patch':
                _, points, color, _ = detail
                out += path(poly(self._project(_clip_near(points))), color)
            else:
                _, ring, color, near, glow = detail
                centre = _mean(ring)
                facing = _dot(_sub(centre, solid.centre), centre) < 0 if not near else True
                if facing:
                    out += path(poly(self._project(ring)), color)
        return out

    def render(self):
        return ''.join(self._draw(s) for s in sorted(self.items, key=lambda s: -s.depth()))


def rounded(points, r, steps=3):
    """A 2D outline with its corners rounded off by radius about r: for profiles that should not read as boxes."""
    out = []
    n = len(points)
    for i, p in enumerate(points):
        a, b = points[i - 1], points[(i + 1) % n]
        ends = []
        for q in (a, b):
            d = math.dist(p, q) or 1
            k = min(r / d, .5)
            ends.append((p[0] + (q[0] - p[0]) * k, p[1] + (q[1] - p[1]) * k))
        (x0, y0), (x2, y2) = ends
        for j in range(steps + 1):
            t = j / steps
            out.append(((1 - t) ** 2 * x0 + 2 * t * (1 - t) * p[0] + t * t * x2,
                        (1 - t) ** 2 * y0 + 2 * t * (1 - t) * p[1] + t * t * y2))
    return out


def _angles(n):
    return [2 * math.pi * (k + .5) / n for k in range(n)]


NEAR = 4.0   # cm: what comes closer to the eye than this is cut away


def _clip_near(face):
    """The part of a face beyond the near plane."""
    out = []
    for i, p in enumerate(face):
        q = face[(i + 1) % len(face)]
        if p[2] >= NEAR:
            out.append(p)
        if (p[2] >= NEAR) != (q[2] >= NEAR):
            t = (NEAR - p[2]) / (q[2] - p[2])
            out.append(_add(p, _mul(_sub(q, p), t)))
    return out


def _area(points):
    return sum(points[i][0] * points[(i + 1) % len(points)][1] - points[(i + 1) % len(points)][0] * points[i][1]
               for i in range(len(points))) / 2


def _newell(face):
    nx = ny = nz = 0.0
    for i, p in enumerate(face):
        q = face[(i + 1) % len(face)]
        nx += (p[1] - q[1]) * (p[2] + q[2])
        ny += (p[2] - q[2]) * (p[0] + q[0])
        nz += (p[0] - q[0]) * (p[1] + q[1])
    return _unit((nx, ny, nz))

"""Building blocks for low-poly meshes in the simulator's text mesh format.

Coordinates are the vessel frame: x right, y up, z forward (left-handed),
metres. Every face gets its own vertices with a flat normal, so shading stays
crisp on a low-poly model. Triangles are written so that the face is seen from
the side on which its vertices run clockwise: for three vertices a, b, c the
numeric cross product (b - a) x (c - a) points out of the visible side.
"""

import math


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def unit(a):
    n = math.sqrt(dot(a, a))
    return (0.0, 0.0, 0.0) if n == 0 else (a[0] / n, a[1] / n, a[2] / n)


class Group:
    """One mesh group: a label, a material (1-based, 0 the default) and faces."""

    def __init__(self, label, material=0):
        self.label = label
        self.material = material
        self.vertices = []  # (x, y, z, nx, ny, nz, u, v)
        self.triangles = []

    def face(self, points, outward):
        """A flat convex polygon, fanned into triangles, visible from `outward`."""
        a, b, c = points[0], points[1], points[2]
        if dot(cross(sub(b, a), sub(c, a)), outward) < 0:
            points = list(reversed(points))
        n = unit(cross(sub(points[1], points[0]), sub(points[2], points[0])))
        base = len(self.vertices)
        for i, p in enumerate(points):
            u = 0.0 if i in (0, len(points) - 1) else 1.0
            v = 0.0 if i < 2 else 1.0
            self.vertices.append((p[0], p[1], p[2], n[0], n[1], n[2], u, v))
        for i in range(1, len(points) - 1):
            self.triangles.append((base, base + i, base + i + 1))
        return self

    def box(self, centre, size):
        """An axis-aligned box of the given full size."""
        cx, cy, cz = centre
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        for axis in range(3):
            for sign in (-1, 1):
                corners = []
                for s1, s2 in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                    d = [0.0, 0.0, 0.0]
                    d[axis] = sign
                    d[(axis + 1) % 3] = s1
                    d[(axis + 2) % 3] = s2
                    corners.append((cx + d[0] * hx, cy + d[1] * hy, cz + d[2] * hz))
                normal = [0.0, 0.0, 0.0]
                normal[axis] = float(sign)
                self.face(corners, tuple(normal))
        return self

    def prism(self, centre, axis, radius, length, sides=8, inner=0.0):
        """A cylinder (or a tube with an inner radius) along a unit axis x, y or z."""
        ax = "xyz".index(axis)
        u_ax, v_ax = (ax + 1) % 3, (ax + 2) % 3

        def point(r, angle, offset):
            p = list(centre)
            p[ax] += offset
            p[u_ax] += r * math.cos(angle)
            p[v_ax] += r * math.sin(angle)
            return tuple(p)

        h = length / 2
        for k in range(sides):
            a0, a1 = 2 * math.pi * k / sides, 2 * math.pi * (k + 1) / sides
            mid = (a0 + a1) / 2
            out = [0.0, 0.0, 0.0]
            out[u_ax], out[v_ax] = math.cos(mid), math.sin(mid)
            self.face([point(radius, a0, -h), point(radius, a1, -h),
                       point(radius, a1, h), point(radius, a0, h)], tuple(out))
            if inner > 0:
                self.face([point(inner, a0, -h), point(inner, a1, -h),
                           point(inner, a1, h), point(inner, a0, h)], tuple(-c for c in out))
            for sign in (-1, 1):
                cap = [0.0, 0.0, 0.0]
                cap[ax] = float(sign)
                if inner > 0:
                    self.face([point(inner, a0, sign * h), point(radius, a0, sign * h),
                               point(radius, a1, sign * h), point(inner, a1, sign * h)], tuple(cap))
                else:
                    self.face([tuple(centre[i] + (sign * h if i == ax else 0) for i in range(3)),
                               point(radius, a0, sign * h), point(radius, a1, sign * h)], tuple(cap))
        return self

    def blade(self, hub, axis, direction, r0, r1, chord, thickness=0.04):
        """A flat blade from radius r0 to r1 along `direction` (a unit vector
        perpendicular to the rotation axis), its chord across both."""
        across = cross(axis, direction)
        def at(r, c, t):
            return tuple(hub[i] + direction[i] * r + across[i] * c + axis[i] * t for i in range(3))
        hc, ht = chord / 2, thickness / 2
        for t, normal in ((ht, axis), (-ht, tuple(-a for a in axis))):
            self.face([at(r0, -hc, t), at(r1, -hc, t), at(r1, hc, t), at(r0, hc, t)], normal)
        for c, normal in ((hc, across), (-hc, tuple(-a for a in across))):
            self.face([at(r0, c, -ht), at(r1, c, -ht), at(r1, c, ht), at(r0, c, ht)], normal)
        for r, normal in ((r1, direction), (r0, tuple(-d for d in direction))):
            self.face([at(r, -hc, -ht), at(r, hc, -ht), at(r, hc, ht), at(r, -hc, ht)], normal)
        return self


class Material:
    def __init__(self, name, diffuse, emissive=(0, 0, 0, 1), specular=(0.2, 0.2, 0.2, 1, 10)):
        self.name = name
        self.diffuse = diffuse
        self.emissive = emissive
        self.specular = specular


def number(x):
    text = "%.6f" % x
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def write_mesh(path, groups, materials):
    """Writes MSHX1 text: the groups in index order, then the materials."""
    lines = ["MSHX1", "GROUPS %d" % len(groups)]
    for g in groups:
        lines.append("LABEL %s" % g.label)
        lines.append("MATERIAL %d" % g.material)
        lines.append("TEXTURE 0")
        lines.append("GEOM %d %d ; %s" % (len(g.vertices), len(g.triangles), g.label))
        for v in g.vertices:
            lines.append(" ".join(number(c) for c in v))
        for t in g.triangles:
            lines.append("%d %d %d" % t)
    lines.append("MATERIALS %d" % len(materials))
    for m in materials:
        lines.append(m.name)
    for m in materials:
        lines.append("MATERIAL %s" % m.name)
        lines.append(" ".join(number(c) for c in m.diffuse))
        lines.append(" ".join(number(c) for c in m.diffuse))  # ambient follows the diffuse colour
        lines.append(" ".join(number(c) for c in m.specular))
        lines.append(" ".join(number(c) for c in m.emissive))
    lines.append("TEXTURES 0")
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")

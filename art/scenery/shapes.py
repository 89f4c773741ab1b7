"""Polygons on the ground, in world units with y up. Depth is foreshortened by half."""

import math


def smoothed(points, closed=True, rounds=2):
    """Cuts the corners off a polygon or a line."""
    for _ in range(rounds):
        pairs = zip(points, points[1:] + points[:1] if closed else points[1:])
        cut = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in pairs for t in (0.25, 0.75)]
        points = cut if closed else [points[0], *cut, points[-1]]
    return points


def oval(x, y, radius, wobble=0.0, sides=36):
    """A circle on the ground; `wobble` makes it irregular."""
    points = []
    for angle in (2 * math.pi * side / sides for side in range(sides)):
        reach = radius * (1 + wobble * (math.sin(3 * angle + x) + 0.6 * math.sin(2 * angle + y)))
        points.append((x + reach * math.cos(angle), y + reach * math.sin(angle) / 2))
    return points


def cells(x, z):
    """The world position of a point of the grid."""
    return (x - z) / 2, (x + z) / 4


def block(x0, z0, x1, z1):
    return [cells(x0, z0), cells(x1, z0), cells(x1, z1), cells(x0, z1)]


def band(line, width):
    """The outline of a strip along a line."""
    left, right = [], []
    for index, (x, y) in enumerate(line):
        (ax, ay), (bx, by) = line[max(index - 1, 0)], line[min(index + 1, len(line) - 1)]
        heading = math.atan2(2 * (by - ay), bx - ax)
        across, up = -math.sin(heading) * width / 2, math.cos(heading) * width / 4
        left.append((x + across, y + up))
        right.append((x - across, y - up))
    return right + left[::-1]


def turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def triangles(points):
    """Indices, three to a triangle, that fill a simple polygon. Short ears go first, to avoid slivers."""
    left = list(range(len(points)))
    if sum(turn((0, 0), points[index - 1], points[index]) for index in left) < 0:
        left.reverse()
    indices = []
    while len(left) >= 3:
        corners = [(left[at - 2], left[at - 1], left[at]) for at in range(len(left))]
        corners.sort(key=lambda corner: math.dist(points[corner[0]], points[corner[2]]))
        ear = next((corner for corner in corners if _is_ear(points, corner, left)), None)
        if ear is None:
            raise ValueError(f"the polygon that starts at {points[0]} crosses itself")
        indices += ear
        left.remove(ear[1])
    return indices


def _is_ear(points, corner, left):
    a, b, c = (points[index] for index in corner)
    others = (points[index] for index in left if index not in corner)
    return turn(a, b, c) >= -1e-9 and not any(min(turn(a, b, p), turn(b, c, p), turn(c, a, p)) > 0 for p in others)


def on_grid(x, y):
    """The nearest corner of a cell. Rooms stand on one, so that their cells sort like the town's."""
    return cells(round(2 * y + x), round(2 * y - x))

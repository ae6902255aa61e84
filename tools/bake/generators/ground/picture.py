"""Paints a ground block as SVG: turf with a scalloped edge over layered, stony earth.

Any block may follow any other, mirrored or not. So at the joints every colour depends on depth
alone, and whatever is random fades out or keeps clear of them.
"""

import math
import random

import numpy as np

from .profile import GRASS_ABOVE_FEET, LEFT_JOINT, RIGHT_JOINT, SIZE, Cliff

GRASS_LIGHT, GRASS, GRASS_DARK, GRASS_LINE = "#A3E05E", "#62BA3E", "#3F9A38", "#27602A"
OUTLINE = "#3A2213"
# Depth to colour. The last is that of the fill which the game draws under a block, reached at
# the least depth that any picture has room for.
EARTH = [(0, "#B07A40"), (80, "#9A6634"), (160, "#6B4423"), (264, "#3C2B1A")]
EARTH_DEPTH = EARTH[-1][0]
STRATA = [(104, 13), (152, 11), (200, 8)]  # depth, thickness
TURF_DEPTH = 46
TUFT_HEADROOM = 48
BLEED = 12
JOINT_CLEARANCE = 34


def paint(profile):
    shape = profile.shape
    if isinstance(shape, Cliff):
        body = _cliff(shape)
    else:
        body = _slope(shape.height, random.Random(profile.block_id))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'stroke-linecap="round" stroke-linejoin="round">{body}</svg>'
    )


def _slope(height, rng):
    def contour(depth):
        return _trace(lambda x: height(x) + depth, -BLEED, SIZE + BLEED)

    below = [(SIZE + BLEED, 2 * SIZE), (-BLEED, 2 * SIZE)]
    return (
        _earth(contour, below)
        + _soil_details(height, LEFT_JOINT, RIGHT_JOINT, rng)
        + _turf(height, LEFT_JOINT, RIGHT_JOINT, rng)
    )


def _cliff(cliff):
    """Paints the whole cliff, rising to the right from a top at y 0, and moves it into place."""
    rises = cliff.right < cliff.left
    face = cliff.face if rises else SIZE - cliff.face
    drop = abs(cliff.left - cliff.right)
    # The seed is the same for the two blocks that share the cliff.
    rng = random.Random(cliff.face)

    def contour(depth):
        x, bend = face + depth, 20 + depth * 0.12
        return (
            [(-BLEED, drop + depth)]
            + _corner((x - bend, drop + depth), (x, drop + depth), (x, drop + depth - bend))
            + _corner((x, depth + bend), (x, depth), (x + bend, depth))
            + [(SIZE + BLEED, depth)]
        )

    below = [(SIZE + BLEED, 3 * SIZE), (-BLEED, 3 * SIZE)]
    body = (
        _earth(contour, below)
        + _soil_details(lambda _: drop, LEFT_JOINT, face + 60, rng)
        + _soil_details(lambda _: 0, face + 70, RIGHT_JOINT, rng)
        + _rock_face(face, drop, rng)
        + _turf(lambda _: drop, LEFT_JOINT, face + 46, rng, round_right=True)
        + _turf(lambda _: 0, face + 8, RIGHT_JOINT, rng, round_left=True)
    )
    flip = "" if rises else f"translate({SIZE}) scale(-1 1)"
    return f'<g transform="translate(0 {min(cliff.left, cliff.right)}) {flip}">{body}</g>'


def _earth(contour, below):
    depths = [*range(0, EARTH_DEPTH, 4), EARTH_DEPTH]
    return "".join(_fill(contour(depth) + below, _earth_colour(depth)) for depth in depths)


def _earth_colour(depth, gain=1.0):
    stops = [stop for stop, _ in EARTH]
    channels = zip(*(bytes.fromhex(colour[1:]) for _, colour in EARTH))
    return "#" + "".join(
        f"{min(255, round(np.interp(depth, stops, channel) * gain)):02X}" for channel in channels
    )


def _soil_details(height, left, right, rng):
    """Seams of clay, grit, stones and roots under one stretch of surface."""
    parts = [_stratum(height, left, right, depth, thick, rng) for depth, thick in STRATA]
    start, end = left + JOINT_CLEARANCE, right - JOINT_CLEARANCE
    for _ in range(round((right - left) / 9)):
        x, depth = rng.uniform(left + 12, right - 12), rng.uniform(75, 235)
        radius = rng.uniform(2, 4.5)
        colour = _earth_colour(depth, rng.choice([0.78, 1.22]))
        parts.append(
            f'<ellipse cx="{x:.1f}" cy="{height(x) + depth:.1f}" rx="{radius * 1.4:.1f}" '
            f'ry="{radius:.1f}" fill="{colour}"/>'
        )
    stones = round((right - left) / 105)
    for index in range(stones):
        x = start + (end - start) * (index + rng.uniform(0.15, 0.85)) / stones
        depth = rng.uniform(98, 132) if index % 2 else rng.uniform(150, 215)
        parts.append(_stone(x, height(x) + depth, rng.uniform(10, 21), depth, rng))
    for _ in range(round((right - left) / 260)):
        x = rng.uniform(start, end)
        parts.append(_root(x, height(x) + TURF_DEPTH, rng))
    return "".join(parts)


def _stratum(height, left, right, depth, thickness, rng):
    """A lens of darker clay with a lit lower lip, tapering to nothing at both ends."""
    start = left + rng.uniform(0.02, 0.25) * (right - left)
    end = right - rng.uniform(0.02, 0.25) * (right - left)
    phase = rng.uniform(0, math.tau)

    def edge(share):
        return _trace(
            lambda x: height(x)
            + depth
            + 6 * math.sin(x / 43 + phase)
            + share * thickness * math.sin(math.pi * (x - start) / (end - start)),
            start,
            end,
        )

    return _fill(edge(0) + edge(0.9)[::-1], _earth_colour(depth, 1.12)) + _fill(
        edge(-0.5) + edge(0.5)[::-1], _earth_colour(depth, 0.84)
    )


def _stone(x, y, radius, depth, rng):
    outline = _blob(x, y, radius * 1.3, radius * 0.9, rng)
    lit = [(x + (px - x) * 0.78 - radius * 0.12, y + (py - y) * 0.68 - radius * 0.2)
           for px, py in outline]
    return (
        _fill(outline, _earth_colour(depth, 1.12), _earth_colour(depth, 0.66), 4)
        + _fill(lit, _earth_colour(depth, 1.42))
        + _line(lit[len(lit) * 9 // 16 : len(lit) * 12 // 16], _earth_colour(depth, 1.75), 3)
    )


def _root(x, y, rng):
    length, sway = rng.uniform(55, 85), rng.choice([-1, 1]) * rng.uniform(10, 18)
    return (
        f'<path transform="translate({x:.1f} {y:.1f})" fill="#C99A5B" stroke="#6B4423" '
        f'stroke-width="2.5" d="M-6 0C{sway - 6:.1f} {length * 0.4:.1f} {-sway - 3:.1f} '
        f"{length * 0.6:.1f} {sway / 2:.1f} {length:.1f}C{3 - sway:.1f} {length * 0.6:.1f} "
        f'{sway + 6:.1f} {length * 0.4:.1f} 6 0Z"/>'
    )


def _rock_face(face, drop, rng):
    """Boulders stacked up the face, under the heavy outline of things to be jumped."""
    parts = [_line([(face + 6, 10), (face + 6, drop)], OUTLINE, 12)]
    for index in range(6):
        depth = rng.uniform(105, 190)
        y = 215 + index * (drop - 130) / 6
        parts.append(_stone(face + depth, y, rng.uniform(9, 20), depth, rng))
    courses = 7
    pitch = (drop - 30) / courses
    for course in range(courses):
        width = rng.uniform(54, 66) if course % 2 else rng.uniform(36, 46)
        x, y = face + width - 9, drop - pitch * (course + 0.45)
        outline = _blob(x, y, width, pitch * 0.6, rng)
        lit = [(x + (px - x) * 0.84 - 3, y + (py - y) * 0.7 - 7) for px, py in outline]
        parts += [
            _fill(outline, "#8C7660", OUTLINE, 7),
            _fill(lit, rng.choice(["#B9A184", "#C2AB8C", "#AF987E"])),
            _line(lit[len(lit) * 8 // 16 : len(lit) * 11 // 16], "#E2D1B4", 5),
            _line([(x + width * 0.5, y - 8), (x + width * 0.25, y + 2), (x + width * 0.3, y + 13)],
                  "#8C7660", 3.5),
        ]
    return "".join(parts)


def _turf(height, left, right, rng, round_left=False, round_right=False):
    """The grass between two x. An end is a joint unless it is rounded off."""
    start = left if round_left else left - BLEED
    end = right if round_right else right + BLEED

    def band(lower):
        """The turf from its top down to the given edge."""
        top = _trace(lambda x: height(x) - GRASS_ABOVE_FEET + 3, start, end)
        bottom = _trace(lambda x: height(x) + lower(x), start, end, step=1.5)
        right_cap = _cap(top[-1], bottom[-1], 1) if round_right else []
        left_cap = _cap(bottom[0], top[0], -1) if round_left else []
        return top + right_cap + bottom[::-1] + left_cap

    hem = _scallops(left, right, 64, TURF_DEPTH, 24, rng)
    middle = _scallops(left, right, 46, 26, 15, rng)
    crest = _scallops(left, right, 34, -1, 8, rng)
    shadow = [(x, y + 13) for x, y in band(hem)]
    return (
        f'<g opacity=".3">{_fill(shadow, OUTLINE)}</g>'
        + _fill(band(hem), GRASS_DARK)
        + _fill(band(middle), GRASS)
        + _fill(band(crest), GRASS_LIGHT)
        + _fill(band(hem), "none", GRASS_LINE, 6)
        + _blades(height, left + JOINT_CLEARANCE, right - JOINT_CLEARANCE, rng)
    )


def _scallops(left, right, width, depth, sag, rng):
    """Depth by x of an edge of uneven lobes, with the middle of a regular lobe at each end."""
    count = max(2, round((right - left) / width) - 1)
    start, end = left + width / 2, right - width / 2
    pitch = (end - start) / count
    inner = [start + pitch * (i + rng.uniform(-0.22, 0.22)) for i in range(1, count)]
    cusps = [start - width, start, *inner, end, end + width]
    sags = [sag, *(sag * rng.uniform(0.7, 1.25) for _ in range(count)), sag]

    def edge(x):
        lobe = int(np.searchsorted(cusps, x)) - 1
        t = (x - cusps[lobe]) / (cusps[lobe + 1] - cusps[lobe])
        return depth + sags[lobe] * (4 * t * (1 - t)) ** 0.8

    return edge


def _blades(height, left, right, rng):
    """Small tufts on the turf, and a few that break its skyline."""
    parts = []
    count = round((right - left) / 62)
    for index in range(count):
        x = left + (right - left) * (index + rng.uniform(0.2, 0.8)) / count
        size = rng.uniform(0.75, 1.15)
        if index % 3 == 1 and height(x) > TUFT_HEADROOM:
            y = height(x) - GRASS_ABOVE_FEET + 9
            style = f'fill="{GRASS_LIGHT}" stroke="{GRASS_LINE}" stroke-width="4.5"'
            path = "M-15-6Q-16-14-21-20Q-10-19-6-11Q-6-21 1-26Q6-19 6-11Q11-18 20-19Q15-13 15-6"
            parts.append(_placed("M-15-7H15V2H-15Z", x, y, size, f'fill="{GRASS_LIGHT}"'))
        else:
            y = height(x) + rng.uniform(21, 29)
            style = f'fill="{rng.choice([GRASS_DARK, GRASS_LIGHT])}" opacity=".8"'
            path = "M-8 0Q-9-7-14-12Q-6-10-3-4Q-3-12 1-17Q4-11 3-4Q7-10 13-11Q9-6 8 0Z"
        parts.append(_placed(path, x, y, size, style))
    return "".join(parts)


def _placed(path, x, y, size, style):
    return f'<path transform="translate({x:.1f} {y:.1f}) scale({size:.2f})" {style} d="{path}"/>'


def _trace(y_of, start, end, step=4):
    return [(x, y_of(x)) for x in np.linspace(start, end, round((end - start) / step) + 1)]


def _corner(start, control, end):
    return [
        tuple((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c
              for a, b, c in zip(start, control, end))
        for t in np.linspace(0, 1, 9)
    ]


def _cap(start, end, side):
    bulge = side * abs(end[1] - start[1]) * 0.62
    return _corner(start, (start[0] + bulge, (start[1] + end[1]) / 2), end)


def _blob(x, y, radius_x, radius_y, rng):
    """An uneven, squarish oval, clockwise from its right."""
    phase = rng.uniform(0, math.tau)
    points = []
    for angle in np.linspace(0, math.tau, 32, endpoint=False):
        swell = 1 + 0.07 * math.sin(3 * angle + phase) - 0.05 * math.cos(4 * angle)
        points.append((x + radius_x * swell * math.cos(angle),
                       y + radius_y * swell * math.sin(angle)))
    return points


def _points(points):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def _fill(points, colour, line="none", width=0):
    return (
        f'<polygon points="{_points(points)}" fill="{colour}" stroke="{line}" '
        f'stroke-width="{width}"/>'
    )


def _line(points, colour, width):
    return (
        f'<polyline points="{_points(points)}" fill="none" stroke="{colour}" '
        f'stroke-width="{width}"/>'
    )

"""The flat patterns of the materials, as SVG. Whatever crosses an edge of a pattern comes back on the other side.

A floor or shelf pattern is 200 by 200 and covers two cells each way; a wall pattern is 200 wide and 160 high.
Each function returns its background colour and then its shapes.
"""

import math
import random

CREAM = "#fff4e2"
SNOW = "#fffcf8"
BUTTER = "#fcd880"
ROSE = "#f0a0b4"
MINT = "#a4d9c2"
SKY = "#a4d0ec"
LEAF = "#8cc490"


def rect(x, y, width, height, fill, round_by=0):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{round_by}" fill="{fill}"/>'


def dot(x, y, radius, fill):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}"/>'


def line(path, colour, width=2, fill="none"):
    style = f'fill="{fill}" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"'
    return f'<path d="{path}" {style}/>'


def shape(path, fill):
    return line(path, fill, 2, fill)


def at(x, y, drawing, turn=0, scale=1):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{drawing}</g>'


def staggered(drawing, across, down):
    """Repeats a drawing in rows, every other one shifted by half a step."""
    rows = range(0, 160, down)
    return "".join(at(x + row % 2 * across / 2, y + down / 2, drawing) for row, y in enumerate(rows) for x in range(0, 200, across))


def scattered(count, seed, draw):
    """Calls draw(index) for evenly strewn, randomly turned places of a floor."""
    chance = random.Random(seed)
    places = [(100, 100)]

    def elbow_room(place):
        return min(math.hypot(*((a - b + 100) % 200 - 100 for a, b in zip(place, other))) for other in places)

    while len(places) < count:
        places.append(max(((chance.randrange(200), chance.randrange(200)) for _ in range(20)), key=elbow_room))
    return "".join(at(x, y, draw(index), chance.randrange(360)) for index, (x, y) in enumerate(places))


def flower(petals, heart=BUTTER):
    return "".join(at(0, 0, dot(0, -7, 5, petals), turn) for turn in range(0, 360, 72)) + dot(0, 0, 3.6, heart)


def leaf(fill):
    return shape("M0 0Q9 -10 0 -22Q-9 -10 0 0", fill)


def star(fill):
    return shape("M0 -9L2.7 -3.4L8.6 -2.8L4.2 1.5L5.3 7.3L0 4.5L-5.3 7.3L-4.2 1.5L-8.6 -2.8L-2.7 -3.4Z", fill)


def heart(fill):
    return shape("M0 8C-16 -3 -6 -13 0 -5C6 -13 16 -3 0 8", fill)


def planks(tones, grain, width=50):
    boards = ""
    for row, y in enumerate(range(0, 200, width)):
        board = rect(0.8, 0.8, 198.4, width - 1.6, tones[row % len(tones)], 3)
        board += line(f"M22 {width * .3}q30 -3 62 0M104 {width * .68}q34 4 66 0", grain, 1.4)
        boards += at(row * 125 % 200, y, board)
    return boards


def tiles(size, tones, gap=1, round_by=4):
    steps = range(200 // size)
    return "".join(
        rect(x * size + gap, y * size + gap, size - 2 * gap, size - 2 * gap, tones[(x + y) % len(tones)], round_by)
        for x in steps for y in steps)


def peach_stripe_wall():
    return "#fff0e2", *(rect(x, 0, 24, 160, "#fcd9c8") + rect(x + 36, 0, 2, 160, "#fbe0cf") for x in range(0, 200, 50))


def honey_plank_floor():
    return "#d9ac7a", planks(["#f3cf9f", "#eec695", "#f5d4a8", "#ebc18e"], "#e4b985")


def birch_shelf():
    return "#f8e6c6", *(line(f"M0 {y}q25 {y % 7 - 5} 50 0t50 0t50 0t50 0", "#eed5ac") for y in range(8, 200, 20))


def cream_plaster_wall():
    return "#fdf2df", staggered(line("M-5 0h10M0 -5v10", "#f6e5ca", 3), 50, 40)


def aqua_tile_wall():
    return "#f4fbf6", staggered(rect(1, -9, 48, 18, "#c0e6df", 4) + line("M7 -4h12", "#dcf3ee"), 50, 20)


def checker_floor():
    return "#eadfca", tiles(50, [CREAM, "#b4dfcb"], 0.6, 3)


def terrazzo_shelf():
    colours = [ROSE, MINT, BUTTER, SKY, "#e4d6c4"]
    return "#fcf4ea", scattered(55, 1, lambda index: at(0, 0, shape("M-4 -3L5 -2L2 4L-3 3Z", colours[index % 5]), 0, 0.7 + index % 3 * 0.3))


def bakery_brick_wall():
    return "#fbeedd", staggered(rect(1.5, -8.5, 47, 17, "#f4c8ac", 4), 50, 20), staggered(rect(1.5, 1.5, 47, 17, "#efb898", 4), 100, 80)


def waffle_floor():
    return "#f7d9a2", tiles(50, ["#e7b878"], 6, 9), at(1.5, 1.5, tiles(50, ["#efc688"], 7.5, 8))


def sprinkle_shelf():
    colours = [SNOW, BUTTER, SKY, MINT, "#e8809c"]
    return "#fbcfd8", scattered(55, 2, lambda index: line("M-4 0h8", colours[index % 5], 4))


def library_panel_wall():
    lozenge = line("M0 -40L25 0L0 40L-25 0Z", "#a9cdb4", 1.5) + at(0, 6, leaf("#f0dc9c"), 0, 0.55)
    return "#8ab79f", *(at(x, y, lozenge) for x in range(0, 200, 50) for y in (40, 120))


def parquet_floor():
    tones = ["#d2a070", "#c99565", "#d9aa7c", "#cd9b6b"]
    block = "".join(rect(-49.3, y * 25 - 49.3, 98.6, 23.6, tone, 2) for y, tone in enumerate(tones))
    return "#b07e54", *(at(50 + x * 100, 50 + y * 100, block, (x + y) % 2 * 90) for x in (0, 1) for y in (0, 1))


def daisy_wall():
    sprig = line("M0 4q-1 12 3 20", LEAF) + at(1, 20, leaf(LEAF), 55, 0.55) + flower(SNOW)
    return "#fdeab4", staggered(sprig, 100, 80), at(50, 0, staggered(at(0, 0, flower("#f8c0b4", SNOW), 20, 0.6), 100, 80))


def meadow_floor():
    tuft = line("M-5 0l-2 -6M0 0v-9M5 0l2 -6", "#9ccb86")
    return "#b8dd9c", scattered(21, 3, lambda index: tuft if index % 4 else at(0, 0, flower(SNOW if index % 8 else "#fbcfd8"), 0, 0.7))


def lotus_mist_wall():
    lotus = "".join(at(0, 10, leaf("#fbd3e4" if turn % 60 else "#fff0f6"), turn) for turn in (-60, 60, -30, 30, 0))
    return "#d9cdf0", staggered(lotus + line("M-16 15q8 4 16 0t16 0", "#c3b4e6") + dot(50, 0, 2.5, CREAM), 100, 80)


def pond_floor():
    pad = shape("M0 0L17 -6A18 18 0 1 0 17 6Z", "#9ed3a8")
    ripple = line("M-12 0a12 12 0 0 1 24 0M-20 0a20 20 0 0 1 20 -20", "#d2f0f0")
    return "#b0e0e2", scattered(8, 4, lambda index: ripple if index % 3 else pad)


def china_wall():
    cup = line("M9 -4a5 5 0 1 1 -1 9", "#8fb4e0", 2.5) + shape("M-11 -7h22q0 16 -11 16t-11 -16", "#8fb4e0")
    cup += line("M-13 12h26M-3 -12q-3 -4 0 -8M4 -12q-3 -4 0 -8", "#b8d0ec")
    return "#f8f8fc", *(rect(x + 21, 0, 8, 160, "#e2ecf8") for x in range(0, 200, 50)), staggered(cup, 100, 80)


def rose_tile_floor():
    roses = (at(50 + x * 100, 50 + y * 100, flower("#f9dbe0", "#f3bcc8"), 0, 1.8) for x in (0, 1) for y in (0, 1))
    corners = (at(x, y, rect(-12, -12, 24, 24, "#f3b4c2", 3), 45) for x in (0, 100) for y in (0, 100))
    return "#f0d8d4", tiles(100, ["#fff6f0"]), *roses, *corners


def lace_shelf():
    doily = "".join(at(0, 0, dot(0, 34, 11, SNOW), turn) for turn in range(0, 360, 30)) + dot(0, 0, 34, SNOW)
    doily += "".join(at(0, 0, dot(0, 33, 3, "#c6dcf2") + at(0, -5, leaf("#dfebf8"), 0, 0.8), turn) for turn in range(0, 360, 60))
    return "#c6dcf2", *(at(x, y, doily) for x in (50, 150) for y in (50, 150))


def starry_wall():
    moon = shape("M4 -13A13 13 0 1 0 12 6A11 11 0 0 1 4 -13", "#fdeab4")
    sparks = dot(24, -26, 1.8, "#c9cdf4") + dot(-28, 20, 1.8, "#c9cdf4") + at(50, 0, star(BUTTER), 12, 0.8)
    return "#7f84c4", staggered(moon + sparks, 100, 80)


def play_mat_floor():
    tones = ["#cfc2ec", "#fde6ac", "#bfe4d4", "#fbcfd8"]
    squares = [(x * 100, y * 100, tones[x + 2 * y]) for x in (0, 1) for y in (0, 1)]
    mats = (rect(x, y, 100, 100, tone) for x, y, tone in squares)
    return CREAM, *mats, *(dot(x + 106, y + 50, 12, tone) + dot(x + 50, y + 106, 12, tone) for x, y, tone in squares)


def sunrise_wall():
    arcs = "".join(line(f"M{-r} 16a{r} {r} 0 0 1 {2 * r} 0", tone, 7) for r, tone in ((32, "#f5c09a"), (22, "#f8dc9c"), (12, "#a6d0c8")))
    return "#fbeed8", staggered(arcs, 100, 80)


def herringbone_floor():
    tones = ["#dcae80", "#d2a274", "#e2b88c", "#d7a87a"]
    chevrons = (
        line(f"M{x} {y + 50 * side}l50 {50 - 100 * side}v25l-50 {100 * side - 50}Z", "#bd8c60", 1.2, tones[(y // 25 * 3 + side * 2) % 4])
        for side in (0, 1) for x in (side * 50, side * 50 + 100) for y in range(0, 200, 25))
    return "#bd8c60", *chevrons


def quilted_wall():
    puff = line("M0 -40L25 0L0 40L-25 0Z", "#f3bccb", 2, "#fbd6df") + line("M-12 -4L-2 -21", "#fde8ed", 3)
    puffs = (at(x, y, puff) for x in range(0, 200, 50) for y in (0, 80))
    return "#f9cdd8", *puffs, *(dot(x, y, 3.2, SNOW) + dot(x + 25, y + 40, 3.2, SNOW) for x in range(0, 200, 50) for y in (40, 120))


def marble_floor():
    vein = line("M12 30q20 4 30 20t40 26M42 50q4 18 -6 32", "#ffffff", 1.6)
    return "#ecd29c", tiles(100, ["#f8f0f4", "#e6daf0"], 1.2, 2), *(at(x, y, vein) for x in (0, 100) for y in (0, 100))


def sweetheart_shelf():
    return "#dccdf0", *(at(x + 25, y + 25, heart(SNOW if (x + y) % 100 else ROSE), -45, 1.4) for x in range(0, 200, 50) for y in range(0, 200, 50))


def log_wall():
    log = rect(-2, 1, 204, 38, "#dfb484") + rect(-2, 5, 204, 10, "#e8c296") + rect(-2, 32, 204, 7, "#d4a674")
    knot = line("M0 22h44M58 22a8 4 0 1 0 16 0a8 4 0 1 0 -16 0M88 24h30", "#cc9c6a", 1.6)
    return "#b88858", *(at(0, y, log) for y in range(0, 160, 40)), *(at(y * 3 % 200, y, knot) for y in range(0, 160, 40))


def tree_slice_floor():
    def round_of(radius):
        rings = "".join(dot(0, 0, radius * part, tone) for part, tone in ((0.66, "#e2bf90"), (0.61, "#efd2a6"), (0.33, "#e2bf90"), (0.28, "#efd2a6")))
        return dot(0, 0, radius, "#c79a6c") + dot(0, 0, radius - 4, "#efd2a6") + rings

    return "#b4c88c", *(at(x, y, round_of(18)) + at(x + 50, y + 50, round_of(48)) for x in (0, 100) for y in (0, 100))


def moss_shelf():
    return "#9cca8c", scattered(34, 5, lambda index: at(0, 0, leaf("#b4d99c" if index % 3 else "#86b97e"), 0, 0.8))


def scale_wall():
    tones = ["#b4e2e0", "#c4e9e4", "#bcdcf0", "#c4e9e4"]
    scales = (
        at(x + row % 2 * 25, row * 20, line("M-25 0a25 20 0 0 0 50 0a25 20 0 0 1 -25 -20a25 20 0 0 1 -25 20", "#eefaf6", 2, tones[(row + x // 50 * 3) % 4]))
        for row in range(8) for x in range(0, 200, 50))
    return "#c4e9e4", *scales


def seabed_floor():
    ripples = (line(f"M0 {y}q25 -12 50 0t50 0t50 0t50 0", "#f1dab0", 4) for y in range(20, 200, 40))
    finds = [star("#f6b4a0"), dot(0, 0, 3, SNOW), shape("M0 7L-9 -2Q0 -14 9 -2Z", "#fbd6df"), dot(0, 0, 2, "#e2c89c")]
    return "#f9e8c4", *ripples, scattered(8, 6, lambda index: finds[index % 4])

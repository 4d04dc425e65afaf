#!/usr/bin/env python3
"""Makes data/EU_MAP.QX and data/EU_BORD.QX: the coasts and borders of Europe."""

import math
import struct
import sys

import geography as geo
from countries import CRIMEA

# 52 by 39 degrees fill a 4:3 screen and leave open sea for the title box.
WEST, SOUTH, EAST, NORTH = -12, 32, 40, 71
UNITS_PER_DEGREE = 1000
WIDTH, HEIGHT = (EAST - WEST) * UNITS_PER_DEGREE, (NORTH - SOUTH) * UNITS_PER_DEGREE

MAGIC = b"MAP1\x1a"
END_OF_LINE = 0xFFFF
MAX_STREAM_BYTES = 65535


def to_map(point):
    """Map units to the right of and below the north-west corner."""
    return (point[0] - WEST) * UNITS_PER_DEGREE, (NORTH - point[1]) * UNITS_PER_DEGREE


def clip(start, end):
    """The part of an edge that lies on the map, in whole units, or None."""
    enter, leave = 0, 1
    for a, b, size in zip(start, end, (WIDTH, HEIGHT)):
        if a != b:
            low, high = sorted((-a / (b - a), (size - a) / (b - a)))
        else:
            low, high = (0, 1) if 0 <= a <= size else (math.inf, 0)
        enter, leave = max(enter, low), min(leave, high)
    if enter >= leave:
        return None
    return [tuple(round(a + (b - a) * t) for a, b in zip(start, end)) for t in (enter, leave)]


def polylines(arcs):
    lines = []
    for edge in geo.edges(arcs):
        if geo.crosses_date_line(edge) or not (visible := clip(*map(to_map, edge))):
            continue
        if lines and lines[-1][-1] == visible[0]:
            lines[-1].append(visible[1])
        else:
            lines.append(visible)
    return lines


def write_map(name, arcs):
    stream = b"".join(b"".join(struct.pack("<HH", *point) for point in line) + struct.pack("<H", END_OF_LINE)
                      for line in polylines(arcs))
    if len(stream) > MAX_STREAM_BYTES:
        sys.exit(f"{name}: {len(stream)} bytes of points are more than a map file holds")
    (geo.DATA / name).write_bytes(MAGIC + struct.pack("<ddHH", WEST, NORTH, WIDTH, HEIGHT) + stream)


def is_border(arc, neighbours):
    """Natural Earth's line across the neck of Crimea divides no two DXCC countries."""
    return len(neighbours) > 1 and not geo.encloses(geo.edges([CRIMEA]), arc[0])


def main():
    arcs = geo.load_atlas("50m", geo.argument_parser(__doc__).parse_args().atlas).arcs()
    write_map("EU_MAP.QX", [arc for arc, neighbours in arcs if len(neighbours) == 1])
    write_map("EU_BORD.QX", [arc for arc, neighbours in arcs if is_border(arc, neighbours)])


if __name__ == "__main__":
    main()

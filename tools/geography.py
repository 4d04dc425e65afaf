"""Natural Earth outlines and Maidenhead locators, for the scripts that make data/.

A point is (degrees east, degrees north). A ring is a list of points whose last equals its first.
"""

import argparse
import json
import math
import subprocess
import tarfile
import tempfile
from collections import defaultdict
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "data"
ATLAS_PACKAGE = "world-atlas@2.0.2"


def write_dos_text(path, lines):
    path.write_bytes("".join(line + "\r\n" for line in lines).encode("cp437"))


# Outlines


def argument_parser(description):
    """A command line with the option that load_atlas() takes."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--atlas", type=Path, metavar="TGZ",
                        help=f"the archive of {ATLAS_PACKAGE} (default: fetched with npm)")
    return parser


def load_atlas(scale, archive=None):
    """The countries at the scale "10m" or "50m"."""
    with tempfile.TemporaryDirectory() as scratch:
        if archive is None:
            subprocess.run(["npm", "pack", "--silent", ATLAS_PACKAGE],
                           cwd=scratch, check=True, stdout=subprocess.DEVNULL)
            (archive,) = Path(scratch).glob("*.tgz")
        with tarfile.open(archive) as package:
            return Atlas(json.load(package.extractfile(f"package/countries-{scale}.json")))


class Atlas:
    """A TopoJSON topology: each stretch of coast or border is one arc, shared by the rings along it."""

    def __init__(self, topology):
        self._arcs = [_decode_arc(arc, **topology["transform"]) for arc in topology["arcs"]]
        self._rings = {}
        for country in topology["objects"]["countries"]["geometries"]:
            polygons = [country["arcs"]] if country["type"] == "Polygon" else country["arcs"]
            self._rings[country["properties"]["name"]] = [ring for rings in polygons for ring in rings]

    def rings(self, country):
        """The country's mainland, islands and holes."""
        return [_unwrapped([point for index in ring for point in self._arc(index)])
                for ring in self._rings[country]]

    def arcs(self):
        """Each arc with the countries along it: one for a coast, two for a border."""
        neighbours = defaultdict(set)
        for country, rings in self._rings.items():
            for ring in rings:
                for index in ring:
                    neighbours[max(index, ~index)].add(country)
        return [(self._arcs[index], neighbours[index]) for index in sorted(neighbours)]

    def _arc(self, index):
        return self._arcs[index] if index >= 0 else self._arcs[~index][::-1]


def _decode_arc(steps, scale, translate):
    x = y = 0
    points = []
    for dx, dy in steps:
        x, y = x + dx, y + dy
        points.append((x * scale[0] + translate[0], y * scale[1] + translate[1]))
    return points


def _unwrapped(ring):
    """Russia's ring crosses the date line: it goes on beyond 180 degrees instead of jumping back."""
    if any(crosses_date_line(edge) for edge in edges([ring])):
        return [(east % 360, north) for east, north in ring]
    return ring


def box(west, south, east, north):
    return polygon((west, south), (east, south), (east, north), (west, north))


def polygon(*corners):
    return [*corners, corners[0]]


def edges(lines):
    """The pairs of neighbouring points of some rings or polylines."""
    return [edge for line in lines for edge in zip(line, line[1:])]


def crosses_date_line(edge):
    return abs(edge[0][0] - edge[1][0]) > 180


def crossings(outline, north):
    """The longitudes at which the edges cross a parallel, from west to east."""
    return sorted(x1 + (north - y1) * (x2 - x1) / (y2 - y1)
                  for (x1, y1), (x2, y2) in outline if (y1 > north) != (y2 > north))


def encloses(outline, point):
    """Whether the point lies within the edges of some rings."""
    return sum(east < point[0] for east in crossings(outline, point[1])) % 2 == 1


# Locators

# The fields H to L by M to Q, which the programs accept.
AREA_WEST, AREA_SOUTH, AREA_EAST, AREA_NORTH = -40, 30, 60, 80

# The programs' own figures: with better ones a distance could round the other way.
PI = 3.1415926
KM_PER_DEGREE = 111.2


def in_locator_area(point):
    return AREA_WEST <= point[0] < AREA_EAST and AREA_SOUTH <= point[1] < AREA_NORTH


def locator(point):
    x, y = int((point[0] + 180) * 12), int((point[1] + 90) * 24)
    a = ord("A")
    return f"{a + x // 240:c}{a + y // 240:c}{x // 24 % 10}{y // 24 % 10}{a + x % 24:c}{a + y % 24:c}"


def corner(loc):
    """The south-west corner of the locator's subsquare."""
    field_x, field_y, sub_x, sub_y = (ord(letter) - ord("A") for letter in loc[:2] + loc[4:])
    return (field_x * 20 - 180 + int(loc[2]) * 2 + sub_x / 12, field_y * 10 - 90 + int(loc[3]) + sub_y / 24)


def distance_and_bearing(start, end):
    """Kilometres and degrees as the logger reckons them; bearing 361 stands for no direction."""
    if start == end:
        return 3, 361
    (east1, north1), (east2, north2) = start, end
    arc = _acos(_sin(north1) * _sin(north2) + _cos(north1) * _cos(north2) * _cos(east2 - east1))
    angle = _acos((_sin(north2) - _sin(north1) * _cos(arc)) / (_cos(north1) * _sin(arc)))
    return KM_PER_DEGREE * arc, angle if _sin(east2 - east1) >= 0 else 360 - angle


def _sin(degrees):
    return math.sin(degrees * PI / 180)


def _cos(degrees):
    return math.cos(degrees * PI / 180)


def _acos(cosine):
    if abs(cosine) >= 1:
        return 0 if cosine > 0 else 180
    return (PI / 2 - math.atan(cosine / math.sqrt(1 - cosine * cosine))) * 180 / PI

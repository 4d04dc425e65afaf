#!/usr/bin/env python3
"""Makes data/PREFIXES.QX: the countries with their prefixes and locator squares."""

import csv
import itertools
import math
import re
import sys
import textwrap
from pathlib import Path

import geography as geo
from countries import COUNTRIES, Spot
from prefix_table import PrefixTable, longest_match

MAX_NAME = 20
MAX_LIST = 2047
MAX_LINE = 79

# In degrees. The margin, some 12 km, makes up for the step, rough outlines and missing skerries.
STEP = 0.1
MARGIN_EAST, MARGIN_NORTH = 0.18, 0.11

# cty.csv knows these countries by whole callsigns only.
EXTRA_PREFIXES = {
    "4U1I": ["4U0I", "4U1I", "4U1WRC", "4U2WRC"],
    "*4U1V": ["4U0R", "4U1A", "4U1V", "4U2U", "4Y1A", "C7A"],
    "*GM/s": ["2Z", "GZ", "MZ"],
    "SV/a": ["SV2ASP", "SV2RSG"],
}
LISTED_BY_CALLSIGN = {"*GM/s", "*JW/b"}
NO_PREFIXES = {"23C", "NLD"}

HEADING = """\
; Countries, their prefixes and their locator squares. Edit it as you like.
;
; NAME      the name in the country's own language
; NAME_ENG  the English name
; PREFIXES  beginnings of callsigns; the longest one that fits decides
; SQUARES   where the country's stations can be; any other square gets "??".
;           Without SQUARES, every square is taken.
; END.      closes the country
;
; PREFIXES and SQUARES may be repeated, up to 2047 characters for each list.
;
; Prefixes are from the country file of Jim Reisert, AD1C. Squares are worked
; out from Natural Earth's outlines."""

# A callsign, a square at home (mostly far out), one that must be doubted, and the country.
CHECKS = """
DL1ABC       JO62 JO82 Germany
DK0ABC/P     JO34 JO14 Germany
DG5AB        JN57 JN56 Germany
F/DL1ABC     IN78 JN42 France
OE/DL1ABC/P  JN88 JO60 Austria
OE9/PA3ABC   JN47 JN37 Austria
PA3ABC       JO20 JO41 Netherlands
ON4ABC       JN29 JO22 Belgium
LX1AB        JO30 JO31 Luxembourg
HB9ABC       JN45 JN44 Switzerland
HB0/DL1ABC   JN47 JN37 Liechtenstein
OK1ABC       JN99 JO62 Czech Republic
OM3ABC       KN18 JN78 Slovakia
SP9ABC       KN19 JO52 Poland
HA5ABC       KN17 JN67 Hungary
S51AB        JN65 JN96 Slovenia
9A2AB        JN92 JN97 Croatia
G4ABC        IN69 IO86 England
M0ABC        IO95 IO64 England
GM4ABC       IP90 IO93 Scotland
MM0ABC       IO68 IO64 Scotland
GZ5Y         IP90 IO87 Shetland Islands
GW4ABC       IO71 IO91 Wales
GI4ABC       IO54 IO84 Northern Ireland
GD4ABC       IO74 IO83 Isle of Man
GU4ABC       IN89 IO90 Guernsey
EI2AB        IO41 IO82 Ireland
IK2ABC       JM77 JM49 Italy
IS0ABC       JM49 JN61 Sardinia
IT9ABC       JM68 JM89 Sicily
IH9ABC       JM56 JM77 African Italy
TK5AB        JN41 JN33 Corsica
EA1ABC       IN52 JM19 Spain
EA6AB        JM08 JN11 Balearic Islands
EA9AB        IM75 IM77 Ceuta and Melilla
EA9CD        IM85 IM87 Ceuta and Melilla
CT1ABC       IM58 IM12 Portugal
CT3AB        IM12 IM58 Madeira
CU2AB        HM77 IM58 Azores
SV1ABC       KM17 KM25 Greece
SV9ABC       KM25 KM17 Crete
SV5ABC       KM46 KM17 Dodecanese
TA1AB        KN41 KM69 European Turkey
TA2AB        KM69 KN21 Asiatic Turkey
RA2FAB       KO04 KO85 Kaliningrad
UA9WAB       LO74 KO85 Asiatic Russia
UA3ABC       KO85 KO04 European Russia
UA9FAB       LO88 LO93 European Russia
UT5ABC       KN74 KO85 Ukraine
SM1ABC       JO97 KO18 Sweden
OZ4AB        JO75 JO77 Denmark
LA1ABC       KQ50 JQ78 Norway
JW5AB        JQ78 JP99 Svalbard
JW4GHA       JQ94 JQ78 Bear Island
JX7AB        IQ50 JP99 Jan Mayen
OH2ABC       KP20 KO28 Finland
OH0AB        JP90 KP20 Aland Islands
TF3AB        HP94 IP62 Iceland
OY9AB        IP62 IP90 Faroe Islands
9H1AB        JM75 JM77 Malta
3A2AB        JN33 JN35 Monaco
4U1ITU       JN36 JN45 ITU Geneva
ZB2AB        IM76 IM78 Gibraltar
"""


def read_prefixes(cty):
    """Every prefix with the key of its country."""
    with open(cty, newline="", encoding="latin-1") as file:
        rows = {row[0]: row[-1] for row in csv.reader(file)}
    owners = {}
    for key in (country.key for country in COUNTRIES):
        # An item may carry zones in brackets, and '=' marks a whole callsign.
        for whole, item in re.findall(r"(=?)([\w/]+)\S*", rows[key]):
            # With three letters at its end, a callsign is not the beginning of someone else's.
            if not whole or key in LISTED_BY_CALLSIGN and re.fullmatch(r"\w+\d[A-Z]{3}", item):
                owners[item] = key
        owners.update(dict.fromkeys(EXTRA_PREFIXES.get(key, []), key))
    return {prefix: key for prefix, key in owners.items()
            if prefix not in NO_PREFIXES and longest_match(owners, prefix[:-1]) != key}


def points_along(outline):
    for (x1, y1), (x2, y2) in outline:
        steps = 1 + int(math.hypot(x2 - x1, y2 - y1) / STEP)
        for n in range(steps):
            yield x1 + (x2 - x1) * n / steps, y1 + (y2 - y1) * n / steps


def points_inside(outline):
    for row in range(round((geo.AREA_NORTH - geo.AREA_SOUTH) / STEP)):
        north = geo.AREA_SOUTH + row * STEP
        shores = geo.crossings(outline, north)
        for west, east in zip(shores[::2], shores[1::2]):
            for n in range(int((east - west) / STEP)):
                yield west + n * STEP, north


def points_of(part, atlas):
    """Points all over a Land or Spot, as far as it lies in the locator area."""
    if isinstance(part, Spot):
        return [(part.east, part.north)]
    outline = geo.edges(atlas.rings(part.state))
    within, without = geo.edges([part.within or []]), geo.edges(part.without)
    return [point for point in itertools.chain(points_along(outline), points_inside(outline))
            if geo.in_locator_area(point)
            and (not within or geo.encloses(within, point)) and not geo.encloses(without, point)]


def squares_of(country, atlas):
    near = ((east + dx, north + dy)
            for part in country.ground for east, north in points_of(part, atlas)
            for dx in (-MARGIN_EAST, MARGIN_EAST) for dy in (-MARGIN_NORTH, MARGIN_NORTH))
    return sorted({geo.locator(point)[:4] for point in near if geo.in_locator_area(point)})


def name_line(key, name):
    if len(name) > MAX_NAME:
        sys.exit(f"{name} is longer than {MAX_NAME} characters")
    return f"{key:8} = {name}"


def list_lines(key, items, country):
    text = " ".join(items)
    # The programs keep a list with a blank at each end.
    if not items or len(f" {text} ") > MAX_LIST:
        sys.exit(f"{country.name_eng} cannot have {len(items)} {key}")
    start = f"{key:8} = "
    return textwrap.wrap(text, MAX_LINE, initial_indent=start, subsequent_indent=start)


def country_lines(country, prefixes, squares):
    return ["", name_line("NAME", country.name), name_line("NAME_ENG", country.name_eng),
            *list_lines("PREFIXES", prefixes, country), *list_lines("SQUARES", squares, country), "END."]


def failed_checks():
    table = PrefixTable()
    for check in CHECKS.strip().splitlines():
        call, home, abroad, name = check.split(maxsplit=3)
        if table.country(call) != name:
            yield f"{call} counts for {table.country(call)}"
        elif not table.allows(call, home):
            yield f"{call} is doubted in {home}"
        elif table.allows(call, abroad):
            yield f"{call} is believed in {abroad}"


def main():
    parser = geo.argument_parser(__doc__)
    parser.add_argument("--cty", type=Path, default="/usr/share/hamradio-files/cty.csv", metavar="CSV",
                        help="the country file (default: %(default)s)")
    arguments = parser.parse_args()
    owners = read_prefixes(arguments.cty)
    atlas = geo.load_atlas("10m", arguments.atlas)

    lines = HEADING.splitlines()
    for country in COUNTRIES:
        prefixes = sorted(prefix for prefix, key in owners.items() if key == country.key)
        lines += country_lines(country, prefixes, squares_of(country, atlas))
    geo.write_dos_text(geo.DATA / "PREFIXES.QX", lines)

    if failures := list(failed_checks()):
        sys.exit("\n".join(failures))


if __name__ == "__main__":
    main()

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

# Callsign, country, a square at home (mostly far out), and one nearby that must be doubted.
CHECKS = """
DL1ABC Germany JO62 JO82; DK0ABC/P Germany JO34 JO14; DG5AB Germany JN57 JN56; F/DL1ABC France IN78 JN42
OE/DL1ABC/P Austria JN88 JO60; OE9/PA3ABC Austria JN47 JN37; PA3ABC Netherlands JO20 JO41
ON4ABC Belgium JN29 JO22; LX1AB Luxembourg JO30 JO31; HB9ABC Switzerland JN45 JN44
HB0/DL1ABC Liechtenstein JN47 JN37; OK1ABC Czech Republic JN99 JO62; OM3ABC Slovakia KN18 JN78
SP9ABC Poland KN19 JO52; HA5ABC Hungary KN17 JN67; S51AB Slovenia JN65 JN96; 9A2AB Croatia JN92 JN97
G4ABC England IN69 IO86; M0ABC England IO95 IO64; GM4ABC Scotland IP90 IO93; MM0ABC Scotland IO68 IO64
GZ5Y Shetland Islands IP90 IO87; GW4ABC Wales IO71 IO91; GI4ABC Northern Ireland IO54 IO84
GD4ABC Isle of Man IO74 IO83; GU4ABC Guernsey IN89 IO90; EI2AB Ireland IO41 IO82
IK2ABC Italy JM77 JM49; IS0ABC Sardinia JM49 JN61; IT9ABC Sicily JM68 JM89; IH9ABC African Italy JM56 JM77
TK5AB Corsica JN41 JN33; EA1ABC Spain IN52 JM19; EA6AB Balearic Islands JM08 JN11
EA9AB Ceuta and Melilla IM75 IM77; EA9CD Ceuta and Melilla IM85 IM87; CT1ABC Portugal IM58 IM12
CT3AB Madeira IM12 IM58; CU2AB Azores HM77 IM58; SV1ABC Greece KM17 KM25; SV9ABC Crete KM25 KM17
SV5ABC Dodecanese KM46 KM17; TA1AB European Turkey KN41 KM69; TA2AB Asiatic Turkey KM69 KN21
RA2FAB Kaliningrad KO04 KO85; UA9WAB Asiatic Russia LO74 KO85; UA3ABC European Russia KO85 -
UA9FAB European Russia LO88 -; UT5ABC Ukraine KN74 KO85; SM1ABC Sweden JO97 KO18; OZ4AB Denmark JO75 JO77
LA1ABC Norway KQ50 JQ78; JW5AB Svalbard JQ78 JP99; JW4GHA Bear Island JQ94 JQ78; JX7AB Jan Mayen IQ50 JP99
OH2ABC Finland KP20 KO28; OH0AB Aland Islands JP90 KP20; TF3AB Iceland HP94 IP62; OY9AB Faroe Islands IP62 IP90
9H1AB Malta JM75 JM77; 3A2AB Monaco JN33 JN35; 4U1ITU ITU Geneva JN36 JN45; ZB2AB Gibraltar IM76 IM78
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


def fits(items):
    return len(f" {' '.join(items)} ") <= MAX_LIST


def list_lines(key, items):
    start = f"{key:8} = "
    return textwrap.wrap(" ".join(items), MAX_LINE, initial_indent=start, subsequent_indent=start)


def country_lines(country, prefixes, squares):
    if not (prefixes and squares and fits(prefixes)) or max(len(country.name), len(country.name_eng)) > MAX_NAME:
        sys.exit(f"{country.name_eng}: a list is empty, or a list or name is too long")
    # Half a list would doubt true locators, and a second entry would count as another country.
    square_lines = (list_lines("SQUARES", squares) if fits(squares)
                    else [f"; Its {len(squares)} squares are more than a list holds."])
    return ["", f"NAME     = {country.name}", f"NAME_ENG = {country.name_eng}",
            *list_lines("PREFIXES", prefixes), *square_lines, "END."]


def failed_checks():
    table = PrefixTable()
    for check in re.split(r"[;\n]", CHECKS.strip()):
        call, *name, home, abroad = check.split()
        if table.country(call) != " ".join(name):
            yield f"{call} counts for {table.country(call)}"
        elif not table.allows(call, home):
            yield f"{call} is doubted in {home}"
        elif abroad != "-" and table.allows(call, abroad):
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

#!/usr/bin/env python3
"""Makes data/LOGS/SAMPLE: an invented weekend on two bands from the Wasserkuppe, in the middle of Germany.

The totals are counted against data/PREFIXES.QX, so run this again whenever that has changed.
"""

import functools
import math
import random
import string
import struct
import sys
from dataclasses import dataclass
from typing import NamedTuple

import geography as geo
from prefix_table import PrefixTable, split_call

SEED = 19
TITLE = "Sample contest"
DATE = "020526"
OWN_CALL = "DL0TVL/P"
OWN_LOC = "JO40XL"
HOME = geo.corner(OWN_LOC)

START_HOUR = 14
# How busy each hour is: a rush at the start, a quiet night, a second wind after breakfast.
ACTIVITY = [30, 26, 21, 18, 16, 15, 12, 9, 6, 3, 1.5, 1, 1, 2, 4, 8, 12, 16, 18, 16, 13, 11, 10, 12]
SCATTER_DEGREES = 0.4

HEADER = struct.Struct("<5s14s7s60sHHH14sHBBBI")
RECORD = struct.Struct("<HHH13s14s7s8s4sHH")


class Band(NamedTuple):
    name: str
    file: str
    qsos: int
    dupes: int
    reach: int  # km over which the chance of a contact falls by the factor e


BANDS = [Band("144 MHz", "SAMPLE01.CNT", 290, 4, 330), Band("432 MHz", "SAMPLE03.CNT", 115, 2, 240)]


class Town(NamedTuple):
    state: str  # as Natural Earth names it
    east: float
    north: float
    stations: float  # its weight among the towns
    beginnings: str  # of its callsigns


GERMAN = "DL1 DL2 DL3 DL4 DL5 DL6 DL8 DL9 DK0 DK2 DK5 DK7 DF0 DF1 DF8 DJ3 DJ6 DG1 DG4 DG7 DH2 DB6 DM5 DO1"
TOWNS = [
    Town("Germany", 8.68, 50.11, 4, GERMAN),  # Frankfurt
    Town("Germany", 9.5, 51.31, 2, GERMAN),  # Kassel
    Town("Germany", 11.03, 50.98, 3, GERMAN),  # Erfurt
    Town("Germany", 11.08, 49.45, 3, GERMAN),  # Nuremberg
    Town("Germany", 9.18, 48.78, 4, GERMAN),  # Stuttgart
    Town("Germany", 7.85, 48.0, 2, GERMAN),  # Freiburg
    Town("Germany", 11.58, 48.14, 4, GERMAN),  # Munich
    Town("Germany", 6.99, 49.24, 2, GERMAN),  # Saarbrücken
    Town("Germany", 7.01, 51.46, 7, GERMAN),  # Essen
    Town("Germany", 9.73, 52.37, 3, GERMAN),  # Hanover
    Town("Germany", 8.21, 53.14, 3, GERMAN),  # Oldenburg
    Town("Germany", 9.99, 53.55, 4, GERMAN),  # Hamburg
    Town("Germany", 12.1, 54.09, 2, GERMAN),  # Rostock
    Town("Germany", 13.4, 52.52, 4, GERMAN),  # Berlin
    Town("Germany", 12.92, 50.83, 4, GERMAN),  # Chemnitz
    Town("Netherlands", 5.12, 52.09, 6, "PA0 PA3 PE1 PD2 PI4"),  # Utrecht
    Town("Belgium", 4.35, 50.85, 4, "ON4 ON5 ON7"),  # Brussels
    Town("Luxembourg", 6.13, 49.61, 1, "LX1 LX2"),
    Town("France", 6.18, 48.69, 2, "F1 F4 F5 F6"),  # Nancy
    Town("France", 2.35, 48.86, 4, "F1 F4 F5 F6"),  # Paris
    Town("France", 4.84, 45.76, 3, "F1 F4 F5 F6"),  # Lyon
    Town("Switzerland", 7.45, 46.95, 4, "HB9"),  # Bern
    Town("Austria", 14.29, 48.31, 3, "OE5"),  # Linz
    Town("Austria", 15.62, 48.2, 3, "OE3"),  # St. Pölten
    Town("Czechia", 13.38, 49.75, 4, "OK1"),  # Pilsen
    Town("Czechia", 15.21, 50.03, 7, "OK1"),  # Kolín
    Town("Czechia", 17.25, 49.59, 6, "OK2"),  # Olomouc
    Town("Slovakia", 18.04, 48.89, 5, "OM3 OM5"),  # Trenčín
    Town("Poland", 17.04, 51.11, 4, "SP6 SQ6"),  # Wrocław
    Town("Poland", 18.0, 53.12, 3, "SP2"),  # Bydgoszcz
    Town("Hungary", 17.63, 47.69, 3, "HA1 HG1"),  # Győr
    Town("Slovenia", 14.51, 46.06, 4, "S51 S53 S57"),  # Ljubljana
    Town("Croatia", 15.98, 45.81, 4, "9A1 9A2 9A5"),  # Zagreb
    Town("Italy", 11.34, 44.49, 4, "IK4 IZ4 IW4"),  # Bologna
    Town("Denmark", 10.39, 55.4, 4, "OZ1 OZ6 OZ9"),  # Odense
    Town("Sweden", 13.19, 55.7, 3, "SM7 SK7"),  # Lund
    Town("United Kingdom", 0.12, 52.21, 5, "G0 G3 G4 M0"),  # Cambridge
]
GUEST_PREFIXES = {"Austria": "OE", "Czechia": "OK", "Denmark": "OZ", "France": "F", "Luxembourg": "LX",
                  "Netherlands": "PA", "Switzerland": "HB9"}


@dataclass
class Station:
    call: str
    loc: str
    pace: float  # its QSOs for each of ours


class Qso(NamedTuple):
    hour: int
    minute: int
    nr: int
    barecall: str
    call: str
    locator: str
    rst_rx: str
    rst_tx: str
    points: int
    direction: int


def km_from_home(town):
    return geo.distance_and_bearing(HOME, (town.east, town.north))[0]


class Simulation:
    def __init__(self, atlas):
        self._dice = random.Random(SEED)
        self._outline = functools.cache(lambda state: geo.edges(atlas.rings(state)))
        self._stations = {town: [] for town in TOWNS}

    def log(self, band):
        dice = self._dice
        stations = self._work_stations(band)
        for _ in range(band.dupes):
            place = dice.randrange(len(stations) // 2, len(stations))
            stations.insert(place, dice.choice(stations[:place // 2]))
        hours = dice.choices(range(24), ACTIVITY, k=band.qsos)
        minutes = sorted(hour * 60 + dice.randrange(60) for hour in hours)

        qsos = []
        for nr, (minute, station) in enumerate(zip(minutes, stations), 1):
            km, bearing = geo.distance_and_bearing(HOME, geo.corner(station.loc))
            barecall = split_call(station.call)[1]
            dupe = any(qso.barecall == barecall for qso in qsos)
            cw = dice.random() < km / 2000
            serial = 1 + int(nr * station.pace)
            qsos.append(Qso((START_HOUR + minute // 60) % 24, minute % 60, nr, barecall, station.call,
                            station.loc, f"{self._report(km, cw)} {serial:03}", self._report(km, cw),
                            0 if dupe else int(km + 0.5), int(bearing)))
        return qsos

    def _work_stations(self, band):
        """Different stations, many of them known from the band before."""
        chances = [town.stations * math.exp(-km_from_home(town) / band.reach) for town in TOWNS]
        worked = []
        for town in self._dice.choices(TOWNS, chances, k=band.qsos - band.dupes):
            known = [station for station in self._stations[town] if station not in worked]
            if known and self._dice.random() < 0.7:
                worked.append(self._dice.choice(known))
            else:
                worked.append(Station(self._call(town), self._locator(town), self._dice.uniform(0.1, 1.5)))
                self._stations[town].append(worked[-1])
        return worked

    def _call(self, town):
        dice = self._dice
        guest = town.state in GUEST_PREFIXES and dice.random() < 0.05
        beginning = dice.choice((GERMAN if guest else town.beginnings).split())
        call = beginning + "".join(dice.choices(string.ascii_uppercase, k=3))
        if guest:
            call = f"{GUEST_PREFIXES[town.state]}/{call}"
        return call + "/P" if dice.random() < 0.15 else call

    def _locator(self, town):
        while True:
            loc = geo.locator((self._dice.gauss(town.east, 1.5 * SCATTER_DEGREES),
                               self._dice.gauss(town.north, SCATTER_DEGREES)))
            if geo.encloses(self._outline(town.state), geo.corner(loc)):
                return loc

    def _report(self, km, cw):
        strength = min(9, max(1, round(self._dice.gauss(11 - km / 100, 1.5))))
        return f"5{strength}9" if cw else f" 5{strength}"


def pack(layout, *fields):
    return layout.pack(*(field.encode("cp437") if isinstance(field, str) else field for field in fields))


def contest_file(band, qsos, table):
    """Dupes count for countries and squares, as they do when the logger saves them."""
    valid = sum(qso.points > 0 for qso in qsos)
    points = sum(qso.points for qso in qsos)
    odx = max(qsos, key=lambda qso: qso.points)
    countries = {table.country(qso.call) for qso in qsos}
    squares = {qso.locator[:4] for qso in qsos}
    unknown_prefixes = 0
    header = pack(HEADER, "CNT2\x1a", OWN_CALL, OWN_LOC, f"{TITLE}, {band.name}",
                  len(qsos), len(qsos) - valid, odx.points, odx.call, points // valid,
                  len(countries), unknown_prefixes, len(squares), points)
    return header + b"".join(pack(RECORD, *qso) for qso in qsos)


def main():
    simulation = Simulation(geo.load_atlas("10m", geo.argument_parser(__doc__).parse_args().atlas))
    table = PrefixTable()
    directory = geo.DATA / "LOGS" / "SAMPLE"
    directory.mkdir(parents=True, exist_ok=True)
    for band in BANDS:
        qsos = simulation.log(band)
        for qso in qsos:
            if not table.allows(qso.call, qso.locator):
                sys.exit(f"PREFIXES.QX doubts {qso.call} in {qso.locator}")
        (directory / band.file).write_bytes(contest_file(band, qsos, table))
    band_lines = [f"{band.name} = {band.file}" for band in BANDS]
    geo.write_dos_text(directory / "SAMPLE.DES", [f"TITLE {TITLE}", f"DATE {DATE}", *band_lines])


if __name__ == "__main__":
    main()

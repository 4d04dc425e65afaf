"""The DXCC and WAE countries that reach into the locator area, and the ground that each one covers."""

from dataclasses import dataclass

from geography import box, polygon


@dataclass
class Land:
    """A Natural Earth country, or the part of it that is `within` one ring and in none of `without`."""

    state: str
    within: list = None
    without: tuple = ()


@dataclass
class Spot:
    """A place too small to have an outline."""

    east: float
    north: float


class Country:
    """`key` names the row of cty.csv. The ground is made of Lands, Spots and names of whole states."""

    def __init__(self, key, name, name_eng, *ground):
        self.key = key
        self.name = name
        self.name_eng = name_eng
        self.ground = [Land(part) if isinstance(part, str) else part for part in ground or [name_eng]]


# These rings cut a state apart. They need to be right only where they cross its land.
AFRICAN_ITALY = box(11.5, 35, 13.2, 37)
ASIATIC_RUSSIA = polygon((50.6, 50), (50.6, 52.2), (52, 54.5), (53, 56.6), (57, 56.6), (57, 58.5),
                         (58.4, 59.5), (59, 62), (59, 66), (61, 66), (61, 50))
AZORES = box(-32, 36, -24, 40.5)
BALEARICS = box(1, 38.4, 4.6, 40.3)
BEAR_ISLAND = box(18, 74, 20, 75)
CORSICA = box(8.3, 41.2, 9.8, 43.2)
CRETE = box(23.3, 34.6, 26.45, 35.75)
CRIMEA = box(32.3, 44.2, 36.62, 46.3)
DODECANESE = polygon((26.15, 36.2), (26.7, 35.2), (30, 35.2), (30, 37.52), (26.4, 37.48), (26.15, 36.7))
EUROPEAN_TURKEY = polygon((25.5, 40), (26.2, 40), (26.4, 40.17), (26.75, 40.42), (27.5, 40.75),
                          (29, 40.95), (29.15, 41.3), (28.5, 42.3), (25.5, 42.3))
FRANZ_JOSEF_LAND = box(35, 79, 66, 82)
JAN_MAYEN = box(-10, 70, -7, 72)
KALININGRAD = box(19, 54, 23.2, 55.6)
MADEIRA = box(-18, 29.5, -15, 33.5)
NORTHERN_IRELAND = polygon((-8.5, 53.9), (-5.2, 53.9), (-5.4, 54.8), (-6.1, 55.4), (-8.5, 55.4))
SARDINIA = box(7.9, 38.7, 10, 41.4)
SCOTLAND = polygon((-5.2, 54.5), (-3.7, 54.7), (-3.05, 54.98), (-2.6, 55.2), (-2.2, 55.45), (-2.3, 55.65),
                   (-2.03, 55.81), (0, 56), (0, 61.5), (-14, 61.5), (-14, 55.4), (-6.1, 55.4), (-5.4, 54.8))
SHETLAND = box(-2.3, 59.45, 0, 61.5)
SICILY = polygon((11.8, 37.2), (15.5, 36.3), (15.55, 38.1), (15.68, 38.27), (15.4, 39), (11.8, 39))
SPANISH_AFRICA = box(-6, 35, -2, 35.95)
SVALBARD = box(9, 74, 35, 81)
WALES = polygon((-5.9, 51.35), (-3.1, 51.35), (-2.66, 51.6), (-2.65, 51.83), (-3.1, 52.05), (-3, 52.35),
                (-3.1, 52.8), (-2.73, 52.97), (-3.15, 53.35), (-3.4, 53.6), (-5.2, 53.6))

ROCKALL = Spot(-13.69, 57.6)

# A WAE country whose stations mostly have ordinary callsigns (Shetland, Bear Island) also stays part of
# its parent's ground, because that is where the prefix puts them.
COUNTRIES = [
    Country("1A", "Ordine di Malta", "Order of Malta", Spot(12.48, 41.9)),
    Country("3A", "Monaco", "Monaco"),
    Country("3V", "Tunis", "Tunisia"),
    Country("4J", "Azärbaycan", "Azerbaijan"),
    Country("4L", "Sakartvelo", "Georgia"),
    Country("4O", "Crna Gora", "Montenegro"),
    Country("4U1I", "UIT Genève", "ITU Geneva", Spot(6.14, 46.22)),
    Country("*4U1V", "UNO-City Wien", "UN Vienna", Spot(16.42, 48.23)),
    Country("4X", "Yisra'el", "Israel", "Israel", "Palestine"),
    Country("5A", "Libiya", "Libya"),
    Country("5B", "Kypros", "Cyprus", "Cyprus", "N. Cyprus"),
    Country("7X", "Al-Jaza'ir", "Algeria"),
    Country("9A", "Hrvatska", "Croatia"),
    Country("9H", "Malta", "Malta"),
    Country("9K", "Al-Kuwayt", "Kuwait"),
    Country("C3", "Andorra", "Andorra"),
    Country("CN", "Al-Maghrib", "Morocco"),
    Country("CT", "Portugal", "Portugal", Land("Portugal", without=(AZORES, MADEIRA))),
    Country("CT3", "Madeira", "Madeira", Land("Portugal", MADEIRA)),
    Country("CU", "Açores", "Azores", Land("Portugal", AZORES)),
    Country("DL", "Deutschland", "Germany"),
    Country("E4", "Filastin", "Palestine"),
    Country("E7", "Bosna i Hercegovina", "Bosnia-Herzegovina", "Bosnia and Herz."),
    Country("EA", "España", "Spain", Land("Spain", without=(BALEARICS, SPANISH_AFRICA))),
    Country("EA6", "Illes Balears", "Balearic Islands", Land("Spain", BALEARICS)),
    Country("EA9", "Ceuta y Melilla", "Ceuta and Melilla", Land("Spain", SPANISH_AFRICA)),
    Country("EI", "Éire", "Ireland"),
    Country("EK", "Hayastan", "Armenia"),
    Country("EP", "Iran", "Iran"),
    Country("ER", "Moldova", "Moldova"),
    Country("ES", "Eesti", "Estonia"),
    Country("EU", "Belarus", "Belarus"),
    Country("EZ", "Türkmenistan", "Turkmenistan"),
    Country("F", "France", "France", Land("France", without=(CORSICA,))),
    Country("G", "England", "England", Land("United Kingdom", without=(NORTHERN_IRELAND, SCOTLAND, WALES))),
    Country("GD", "Ellan Vannin", "Isle of Man"),
    Country("GI", "Northern Ireland", "Northern Ireland", Land("United Kingdom", NORTHERN_IRELAND)),
    Country("GJ", "Jersey", "Jersey"),
    Country("GM", "Scotland", "Scotland", Land("United Kingdom", SCOTLAND), ROCKALL),
    Country("*GM/s", "Shetland", "Shetland Islands", Land("United Kingdom", SHETLAND)),
    Country("GU", "Guernsey", "Guernsey"),
    Country("GW", "Cymru", "Wales", Land("United Kingdom", WALES)),
    Country("HA", "Magyarország", "Hungary"),
    Country("HB", "Schweiz", "Switzerland"),
    Country("HB0", "Liechtenstein", "Liechtenstein"),
    Country("HV", "Città del Vaticano", "Vatican City", Spot(12.45, 41.9)),
    Country("HZ", "As-Su'udiyya", "Saudi Arabia"),
    Country("I", "Italia", "Italy", Land("Italy", without=(AFRICAN_ITALY, SARDINIA, SICILY))),
    Country("*IG9", "Pelagie, Pantelleria", "African Italy", Land("Italy", AFRICAN_ITALY)),
    Country("IS", "Sardegna", "Sardinia", Land("Italy", SARDINIA)),
    Country("*IT9", "Sicilia", "Sicily", Land("Italy", SICILY)),
    Country("JW", "Svalbard", "Svalbard", Land("Norway", SVALBARD)),
    Country("*JW/b", "Björnöya", "Bear Island", Land("Norway", BEAR_ISLAND)),
    Country("JX", "Jan Mayen", "Jan Mayen", Land("Norway", JAN_MAYEN)),
    Country("JY", "Al-Urdunn", "Jordan"),
    Country("LA", "Norge", "Norway", Land("Norway", without=(JAN_MAYEN, SVALBARD))),
    Country("LX", "Lëtzebuerg", "Luxembourg"),
    Country("LY", "Lietuva", "Lithuania"),
    Country("LZ", "Balgariya", "Bulgaria"),
    Country("OD", "Lubnan", "Lebanon"),
    Country("OE", "Österreich", "Austria"),
    Country("OH", "Suomi", "Finland"),
    Country("OH0", "Åland", "Aland Islands", "Åland"),
    Country("OJ0", "Märket", "Market Reef", Spot(19.13, 60.3)),
    Country("OK", "Cesko", "Czech Republic", "Czechia"),
    Country("OM", "Slovensko", "Slovakia"),
    Country("ON", "België/Belgique", "Belgium"),
    Country("OX", "Kalaallit Nunaat", "Greenland"),
    Country("OY", "Föroyar", "Faroe Islands", "Faeroe Is."),
    Country("OZ", "Danmark", "Denmark"),
    Country("PA", "Nederland", "Netherlands"),
    Country("R1FJ", "Zemlya Frantsa-Ios.", "Franz Josef Land", Land("Russia", FRANZ_JOSEF_LAND)),
    Country("S5", "Slovenija", "Slovenia"),
    Country("SM", "Sverige", "Sweden"),
    Country("SP", "Polska", "Poland"),
    Country("SU", "Misr", "Egypt"),
    Country("SV", "Ellada", "Greece", Land("Greece", without=(CRETE, DODECANESE))),
    Country("SV/a", "Agion Oros", "Mount Athos", Land("Greece", box(24, 40.1, 24.45, 40.47))),
    Country("SV5", "Dodekanisa", "Dodecanese", Land("Greece", DODECANESE), Spot(29.58, 36.14)),
    Country("SV9", "Kriti", "Crete", Land("Greece", CRETE)),
    Country("T7", "San Marino", "San Marino"),
    Country("TA", "Türkiye (Anadolu)", "Asiatic Turkey", Land("Turkey", without=(EUROPEAN_TURKEY,))),
    Country("*TA1", "Türkiye (Trakya)", "European Turkey", Land("Turkey", EUROPEAN_TURKEY)),
    Country("TF", "Island", "Iceland"),
    Country("TK", "Corse", "Corsica", Land("France", CORSICA)),
    Country("UA", "Rossiya (Yevropa)", "European Russia",
            Land("Russia", without=(ASIATIC_RUSSIA, FRANZ_JOSEF_LAND, KALININGRAD))),
    Country("UA2", "Kaliningrad", "Kaliningrad", Land("Russia", KALININGRAD)),
    Country("UA9", "Rossiya (Aziya)", "Asiatic Russia", Land("Russia", ASIATIC_RUSSIA)),
    Country("UK", "O'zbekiston", "Uzbekistan"),
    Country("UN", "Qazaqstan", "Kazakhstan"),
    # Natural Earth draws Crimea with Russia; the DXCC list has it in Ukraine.
    Country("UR", "Ukrayina", "Ukraine", "Ukraine", Land("Russia", CRIMEA)),
    Country("YI", "Al-Iraq", "Iraq"),
    Country("YK", "Suriya", "Syria"),
    Country("YL", "Latvija", "Latvia"),
    Country("YO", "România", "Romania"),
    Country("YU", "Srbija", "Serbia"),
    Country("Z3", "Severna Makedonija", "North Macedonia", "Macedonia"),
    Country("Z6", "Kosova", "Kosovo"),
    Country("ZA", "Shqipëria", "Albania"),
    Country("ZB", "Gibraltar", "Gibraltar", Spot(-5.35, 36.14)),
    Country("ZC4", "Akrotiri, Dhekelia", "UK Bases on Cyprus", "Akrotiri", "Dhekelia"),
]

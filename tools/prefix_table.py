"""Reads PREFIXES.QX and finds a callsign's country the way the programs do."""

from collections import defaultdict

from geography import DATA


def longest_match(owners, call):
    """The value in `owners` of the longest key that begins the call, or None."""
    return next((owners[call[:n]] for n in range(len(call), 0, -1) if call[:n] in owners), None)


def split_call(call):
    """The prefix part, which may be empty, and the bare call: OE/DL1ABC/P gives OE and DL1ABC."""
    parts = call.split("/")
    return (parts[0], parts[1]) if len(parts[0]) <= 3 else ("", parts[0])


class PrefixTable:
    def __init__(self):
        self._owners = {}
        self._squares = {}
        keys = defaultdict(list)
        for line in (DATA / "PREFIXES.QX").read_text("cp437").splitlines():
            if line == "END.":
                name = " ".join(keys["NAME_ENG"])
                self._squares[name] = keys["SQUARES"]
                for prefix in keys["PREFIXES"]:
                    self._owners.setdefault(prefix, name)
                keys = defaultdict(list)
            elif "=" in line and not line.startswith(";"):
                key, value = line.split("=", 1)
                keys[key.strip()] += value.split()

    def country(self, call):
        """The English name of the call's country, or None."""
        prefix, bare_call = split_call(call)
        return longest_match(self._owners, prefix or bare_call)

    def allows(self, call, loc):
        """Whether the locator or square lies in the call's country."""
        return loc[:4] in self._squares.get(self.country(call), [])

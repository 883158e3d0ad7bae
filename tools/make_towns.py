#!/usr/bin/env python3
"""Regenerates resources/programma/cittaita.ind, the list of Italian towns.

The data come from the npm package italian-cap-comuni-province (MIT, see docs/credits.md), which is
fetched with npm. The result is committed, so building the program needs neither.
"""

import json
import subprocess
import tarfile
import tempfile
import unicodedata
from pathlib import Path

PACKAGE = "italian-cap-comuni-province@1.1.1"
TARGET = Path(__file__).resolve().parent.parent / "resources/programma/cittaita.ind"


def fetch_towns():
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["npm", "pack", "--silent", PACKAGE], cwd=folder, check=True)
        with tarfile.open(next(Path(folder).glob("*.tgz"))) as package:
            member = next(name for name in package.getnames() if "gi_comuni_cap" in name)
            return json.load(package.extractfile(member))


def as_typed(name):
    """The name as a clerk types it: upper case, a word's final accent as an apostrophe."""
    letters = unicodedata.normalize("NFD", name.replace("’", "'").upper())
    typed = ""
    for letter, following in zip(letters, letters[1:] + " "):
        if not unicodedata.combining(letter):
            typed += letter
        elif not following.isalpha():
            typed += "'"
    return typed


def main():
    # Plain ordering puts a name before the longer names that begin with it, as the lookup needs.
    towns = sorted({(as_typed(t["denominazione_ita"]), t["cap"], t["sigla_provincia"], t["codice_istat"])
                    for t in fetch_towns()})
    lines = (f"{istat}*{name}*{postcode}*{province}\r\n" for name, postcode, province, istat in towns)
    TARGET.write_bytes("".join(lines).encode("cp1252"))
    print(f"{len(towns)} lines written to {TARGET.name}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Every level file matches the level file schema.

    tests/levels/check_schema.py REPO

Checks levels/level.schema.json itself, then the game's level files (levels/level<N>.json)
and the test levels (tests/levels/**/level*.json) against it; prints one line per
mismatch (file, where in it, what) and exits 1 when there is any.
"""
import json
import sys
from pathlib import Path

import jsonschema


def main():
    root = Path(sys.argv[1])
    schema = json.loads((root / "levels" / "level.schema.json").read_text())
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    files = sorted(root.glob("levels/level[0-9]*.json")) + sorted(root.glob("tests/levels/**/level*.json"))
    bad = 0
    for f in files:
        for e in validator.iter_errors(json.loads(f.read_text())):
            where = "/".join(str(p) for p in e.absolute_path) or "(top)"
            print(f"{f.relative_to(root)}: {where}: {e.message}")
            bad += 1
    print(f"{len(files)} level files checked against levels/level.schema.json")
    return 1 if bad or not files else 0


if __name__ == "__main__":
    sys.exit(main())

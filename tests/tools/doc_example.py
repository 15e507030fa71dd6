#!/usr/bin/env python3
"""The worked example of docs/levels.md stays a level that plays: its JSON is taken from
the page, completed the way the page says (the rest of the level as the test level has
it: its number, store, items, flags), and passes the level check.

    tests/tools/doc_example.py KELMOOR DOCS_LEVELS_MD TEST_LEVEL_FILE
"""
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

HEADING = "## An example"


def example(doc):
    """The first JSON block under the example's heading, as an object."""
    at = doc.find(HEADING)
    if at < 0:
        raise SystemExit(f"docs/levels.md has no section starting {HEADING!r}")
    block = re.search(r"```json\n(.*?)```", doc[at:], re.S)
    if not block:
        raise SystemExit("the example's section has no ```json block")
    text = block.group(1).strip()
    # The page shows the level's keys without the braces around them.
    return json.loads(text if text.startswith("{") else "{" + text + "}")


def main():
    kelmoor, doc, testLevel = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    shown = example(doc.read_text())
    level = json.loads(testLevel.read_text())
    level.pop("$schema", None)
    # What the example shows replaces the test level's; what it leaves out stays.
    for key in ("door", "windows", "scenes", "scripts", "gated"):
        level.pop(key, None)
    level.update(shown)
    with tempfile.TemporaryDirectory() as tmp:
        path = Path(tmp) / testLevel.name
        path.write_text(json.dumps(level, indent=1))
        run = subprocess.run([kelmoor, "--check-levels", "--level-file", str(path)], capture_output=True, text=True)
        if run.returncode != 0:
            print("the example of docs/levels.md, completed from the test level, fails the level check:")
            print((run.stdout + run.stderr).strip())
            print(path.read_text())
            return 1
    print("the example of docs/levels.md passes the level check:", run.stdout.strip().splitlines()[-1:])
    return 0


if __name__ == "__main__":
    sys.exit(main())

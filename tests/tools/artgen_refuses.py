#!/usr/bin/env python3
"""The art builder accepts and refuses the same level files as the game, with the game's
message: each broken copy of the test level is refused by both, with the same words. And
a level file run without --art-dir has its art drawn (into the cache, once per content),
or the game refuses to start, with the reason.

    tests/tools/artgen_refuses.py ARTGEN KELMOOR LEVEL_FILE
"""
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

# (what is wrong, how to break the file, the message both give)
CASES = [
    ("a typo'd key", lambda l: l["scenes"][0]["spots"][0].update(neds=2),
     '"neds": not a key this entry knows (a door spot knows needs, used, closed, closeMs'),
    ("item 9 of 2", lambda l: l["scenes"][0]["spots"][0].update(needs=9),
     '"needs": item 9 is not an item of the level (1 to 2)'),
    ("a dial face the lock does not have", lambda l: l["scenes"][0]["spots"][1].update(solution=[5, 2, 7]),
     '"solution": entry 3: 7 is outside 1 to 6'),
]


def main():
    artgen, kelmoor, level = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    bad = 0
    with tempfile.TemporaryDirectory() as tmp:
        # The file as it is: both accept it.
        ok = subprocess.run([artgen, f"{tmp}/art", str(level)], capture_output=True, text=True)
        if ok.returncode != 0:
            print(f"the art builder refuses the test level as it is: {ok.stderr.strip()}")
            return 1
        env = dict(os.environ, XDG_CACHE_HOME=f"{tmp}/cache")
        play = [kelmoor, "--headless", "--script", "-", "--data-dir", f"{tmp}/data", "--level-file"]
        run = subprocess.run(play + [str(level)], capture_output=True, text=True, env=env, stdin=subprocess.DEVNULL)
        drawn = list(Path(f"{tmp}/cache/kelmoor-hollows/level-art").glob("*/groups.index"))
        if run.returncode != 0 or len(drawn) != 1 or not list(drawn[0].parent.glob("level4_scene*.json")):
            print(f"the test level run alone: exit {run.returncode}, art drawn: {drawn}: {run.stderr.strip()[:400]}")
            bad += 1
        for what, breakIt, message in CASES:
            l = json.loads(level.read_text())
            breakIt(l)
            broken = Path(tmp) / "level4.json"
            broken.write_text(json.dumps(l))
            art = subprocess.run([artgen, f"{tmp}/out", str(broken)], capture_output=True, text=True)
            game = subprocess.run([kelmoor, "--check-levels", "--level-file", str(broken)], capture_output=True, text=True)
            alone = subprocess.run(play + [str(broken)], capture_output=True, text=True, env=env, stdin=subprocess.DEVNULL)
            for who, run in (("the art builder", art), ("the game", game), ("the game run on it alone", alone)):
                said = run.stdout + run.stderr
                if run.returncode == 0 or message not in said:
                    print(f"{what}: {who} exits {run.returncode} and says: {said.strip()[:400]}")
                    bad += 1
    print(f"{len(CASES)} broken level files, each refused by the art builder and the game alike" if not bad else "")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())

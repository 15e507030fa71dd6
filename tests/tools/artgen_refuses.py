#!/usr/bin/env python3
"""The art builder accepts and refuses the same level files as the game, with the game's
message: each broken copy of the test level is refused by both, with the same words. And
a level file run without --art-dir has its art drawn (into the cache, once per content),
or the game refuses to start, with the reason; so does a level file run with an art
directory that lacks its level's art.

    tests/tools/artgen_refuses.py ARTGEN KELMOOR LEVEL_FILE GAME_ART_DIR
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


def place(scene, spot, box):
    return lambda l: l["scenes"][scene - 1]["spots"][spot - 1]["art"].update(place=box)


# (what is wrong, how to break the file, the message) for the layout, which the art
# builder checks as it draws the rooms (and so the game run on the file alone).
LAYOUT_CASES = [
    ("a prop off the stage", place(1, 2, [900, 300, 130, 90]),
     "scene 1 spot 2: art.place: [900, 300, 130, 90] (stage [900, 300, 1030, 390]) leaves the room's area"),
    ("a prop over the inventory column", place(1, 2, [40, 300, 130, 90]),
     "scene 1 spot 2: art.place: [40, 300, 130, 90] (stage [40, 300, 170, 390]) leaves the room's area right of "
     "the inventory and below the top bar [100, 40, 800, 480]"),
    ("a prop under the top bar", place(2, 1, [470, 20, 124, 110]), "scene 2 spot 1: art.place: [470, 20, 124, 110]"),
    ("a prop under the Left arrow", place(2, 1, [120, 200, 130, 90]),
     "scene 2 spot 1: art.place: [120, 200, 130, 90] (stage [120, 200, 250, 290]) lies under the Left arrow (LeftBtn) "
     "[100, 228, 164, 293], which would take its taps"),
    ("a prop under the Right arrow", place(1, 2, [660, 200, 130, 90]), "lies under the Right arrow (RightBtn)"),
    ("a prop under the Back arrow", place(1, 2, [600, 380, 100, 60]), "lies under the Back arrow (DownBtn)"),
    ("a prop under the advert banner", place(1, 2, [300, 400, 130, 70]),
     "scene 1 spot 2: art.place: [300, 400, 130, 70] (stage [300, 400, 430, 470]) lies under the advert banner "
     "[240, 430, 560, 480]"),
    ("a prop over another's place", place(1, 2, [500, 300, 130, 90]),
     "scene 1 spot 2: art.place: [500, 300, 130, 90] overlaps the place of spot 1 [440, 112, 110, 250]: a tap there "
     "would open either"),
    ("a close-up's use target under the banner", lambda l: l["scenes"][0]["spots"][0]["art"].update(keyhole=[18, 285]),
     "scene 1 spot 1: art.keyhole: the close-up's tap area hitMc"),
    # the labels of a spot's art are its kind's: a build drawing another kind's is refused
    ("a dial lock drawn by the build of a plain thing",
     lambda l: l["scenes"][0]["spots"][1]["art"].update(build="plain"),
     'scene 1 spot 2 (L4_S1_m2_2): the build lays out 0 labels of the scene picture, but the kind "dials" declares '
     "2 labels: a1, a2"),
    ("a close-up's use target off the stage", lambda l: l["scenes"][0]["spots"][0]["art"].update(keyhole=[88, 600]),
     "scene 1 spot 1: art.keyhole: the close-up's tap area hitMc [455, 838, 535, 918] leaves the room's area"),
]


# Layouts that are sound: the first room shows no Left arrow and the last no Right arrow,
# so a prop may stand where that arrow would.
SOUND_LAYOUTS = [
    ("a prop where the first room has no Left arrow", place(1, 2, [120, 200, 130, 90])),
    ("a prop where the last room has no Right arrow", place(2, 1, [660, 200, 130, 90])),
]


def variant(level, tmp, change):
    """The test level changed by `change`, written as level4.json in tmp; its path."""
    l = json.loads(level.read_text())
    change(l)
    path = Path(tmp) / "level4.json"
    path.write_text(json.dumps(l))
    return path


def main():
    artgen, kelmoor, level, gameArt = sys.argv[1], sys.argv[2], Path(sys.argv[3]), sys.argv[4]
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
        # The game's own art has no art of the test level: the game says so and stops,
        # rather than opening on an empty room.
        lacking = subprocess.run(play + [str(level), "--art-dir", gameArt], capture_output=True, text=True,
                                 stdin=subprocess.DEVNULL)
        if lacking.returncode == 0 or "has no art for" not in lacking.stderr or 'no symbol "Level4"' not in lacking.stderr:
            print(f"the test level with art that lacks it: exit {lacking.returncode}: {lacking.stderr.strip()[:400]}")
            bad += 1
        for what, breakIt, message in CASES:
            broken = variant(level, tmp, breakIt)
            art = subprocess.run([artgen, f"{tmp}/out", str(broken)], capture_output=True, text=True)
            game = subprocess.run([kelmoor, "--check-levels", "--level-file", str(broken)], capture_output=True, text=True)
            alone = subprocess.run(play + [str(broken)], capture_output=True, text=True, env=env, stdin=subprocess.DEVNULL)
            for who, run in (("the art builder", art), ("the game", game), ("the game run on it alone", alone)):
                said = run.stdout + run.stderr
                if run.returncode == 0 or message not in said:
                    print(f"{what}: {who} exits {run.returncode} and says: {said.strip()[:400]}")
                    bad += 1
        for what, breakIt, message in LAYOUT_CASES:
            broken = variant(level, tmp, breakIt)
            art = subprocess.run([artgen, f"{tmp}/out", str(broken)], capture_output=True, text=True)
            alone = subprocess.run(play + [str(broken)], capture_output=True, text=True, env=env, stdin=subprocess.DEVNULL)
            for who, run in (("the art builder", art), ("the game run on it alone", alone)):
                said = run.stdout + run.stderr
                if run.returncode == 0 or message not in said:
                    print(f"{what}: {who} exits {run.returncode} and says: {said.strip()[:400]}")
                    bad += 1
        for what, change in SOUND_LAYOUTS:
            sound = variant(level, tmp, change)
            art = subprocess.run([artgen, f"{tmp}/out", str(sound)], capture_output=True, text=True)
            if art.returncode != 0:
                print(f"{what}: the art builder refuses it: {art.stderr.strip()[:400]}")
                bad += 1
    print(f"{len(CASES)} broken level files refused by the art builder and the game alike, "
          f"{len(LAYOUT_CASES)} broken layouts refused as the art is drawn" if not bad else "")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())

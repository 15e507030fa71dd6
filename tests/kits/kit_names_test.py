#!/usr/bin/env python3
"""The kits as a designer meets them through the art builder: a name a kit does not have
is refused with the names it has, every kit draws an inspect window holding an item, and
the catalogue's sheets cover every kit.

  kit_names_test.py ARTGEN LEVELS_DIR
"""
import copy
import json
import os
import subprocess
import sys
import tempfile

artgen, levels = sys.argv[1], sys.argv[2]
failures = []


def level(n):
    with open(os.path.join(levels, "level%d.json" % n)) as f:
        return json.load(f)


def build(work, lv):
    """Runs the art builder with the level file in place of the game's; returns (rc, stderr, out dir)."""
    path = os.path.join(work, "level%d.json" % lv["level"])
    with open(path, "w") as f:
        json.dump(lv, f)
    out = os.path.join(work, "art")
    r = subprocess.run([artgen, out, path], capture_output=True, text=True)
    return r.returncode, r.stderr, out


def check(cond, what):
    if not cond:
        failures.append(what)


def with_window(n, art, contains):
    lv = copy.deepcopy(level(n))
    lv["windows"][0]["art"] = art
    lv["windows"][0]["contains"] = contains
    return lv


def with_spot_art(n, scene, spot, key, value, sub=None):
    lv = copy.deepcopy(level(n))
    a = lv["scenes"][scene - 1]["spots"][spot - 1]["art"]
    (a[sub] if sub else a)[key] = value
    return lv


def with_item_art(n, item, key, value):
    lv = copy.deepcopy(level(n))
    lv["items"][item - 1]["art"][key] = value
    return lv


def with_scene_art(n, scene, key, value):
    lv = copy.deepcopy(level(n))
    lv["scenes"][scene - 1]["art"][key] = value
    return lv


# A wrong name: the error names the field and lists what the kit has.
WRONG = [
    ("a glasshouse window", with_window(3, {"draw": "tin"}, 0),
     'windows[0]: art.draw: no inspect window of the glasshouse is named "tin" (there are locket, seedPacket, plantLabel)'),
    ("a study prop", with_spot_art(1, 2, 3, "prop", "floorSaf"),
     'scene 2 spot 3: art.prop: no prop of the study is named "floorSaf" (there are writingDesk, '),
    ("a glasshouse build", with_spot_art(3, 1, 5, "build", "lamp"),
     'scene 1 spot 5: art.build: no spot of the glasshouse is named "lamp" (there are use, lock, swap, itemSwap, door'),
    ("a cellar card", with_spot_art(2, 2, 1, "card", "combo", sub="clue"),
     'art.clue.card: no clue of the cellar is named "combo" (there are dials, presses, tileRows)'),
    ("an item's icon", with_item_art(1, 1, "icon", "keyy"),
     'item 1: art.icon: no icon is named "keyy" (there are key, bigKey, coin, '),
    ("an item's tint", with_item_art(2, 1, "tint", "teal"),
     'art.tint: no tint is named "teal" (there are brass, iron, copper, '),
    ("a cellar room extra", with_scene_art(2, 1, "extras", "glassWall"),
     'scene 1: art.extras: no room extra of the cellar is named "glassWall" (there are '),
]

with tempfile.TemporaryDirectory() as work:
    for what, lv, message in WRONG:
        rc, err, _ = build(work, lv)
        check(rc != 0 and message in err, "%s: wanted a refusal with %r, got rc %d: %s" % (what, message, rc, err.strip()))

    # Every kit has an openable window holding an item: the item's pick-up lies in it once open.
    for n, draw, item in [(1, "pouch", 12), (2, "tin", 7), (3, "seedPacket", 5)]:
        lv = with_window(n, {"draw": draw}, item)
        lv["windows"][0]["kind"] = "openable"
        rc, err, out = build(work, lv)
        check(rc == 0, "level %d with a %s holding item %d: %s" % (n, draw, item, err.strip()))
        if rc == 0:
            with open(os.path.join(out, "level%d.json" % n)) as f:
                symbols = json.load(f)["symbols"]
            win = symbols.get("L%d_in_1" % n, {})
            last = win.get("frames", 1)
            held = [c for c in win.get("children", []) if c.get("name") == "obj%d_0" % item
                    and c.get("frames", [1, last])[1] == last]
            check(win.get("labels", {}).get("a3") == last and held,
                  "level %d: the %s window shows item %d on its open frame a3" % (n, draw, item))

    # The catalogue's sheets: every kit, every picture in a cell of a sheet.
    cat = os.path.join(work, "catalogue")
    r = subprocess.run([artgen, "--catalogue", cat], capture_output=True, text=True)
    check(r.returncode == 0, "kelmoor_artgen --catalogue: " + r.stderr.strip())
    if r.returncode == 0:
        with open(os.path.join(cat, "sheets.json")) as f:
            manifest = json.load(f)
        check(sorted(k["kit"] for k in manifest) == ["cellar", "glasshouse", "items", "study"], "the catalogue's kits")
        for kit in manifest:
            pictured = [e["picture"] for s in kit["shelves"] for e in s["exhibits"] if "picture" in e]
            cells = [c["picture"] for s in kit["sheets"] for c in s["cells"]]
            check(sorted(pictured) == sorted(cells) and pictured, "%s: every picture has its cell" % kit["kit"])
            for s in kit["sheets"]:
                check(os.path.isfile(os.path.join(cat, s["dir"], "demo.json")), "%s: sheet %s" % (kit["kit"], s["dir"]))

for f in failures:
    print("FAIL:", f)
print("kit_names_test: %d failures" % len(failures))
sys.exit(1 if failures else 0)

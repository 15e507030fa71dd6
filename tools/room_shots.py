#!/usr/bin/env python3
"""Window screenshots of every room and every close-up of the levels, for comparing two
builds of the game pixel by pixel (the timer and the score, which tick, are masked).

  tools/room_shots.py shoot --game build/kelmoor --out DIR [--art-dir DIR] [--levels-dir DIR] [--levels 1 2 3]
  tools/room_shots.py compare DIR_A DIR_B

`shoot` first walks each level headless (the same binary, --headless) to learn where every
arrow, spot and Down arrow is on the stage (`inspect`), then plays the same taps in a window
on a virtual display of its own (Xvfb, 800x480: a window pixel is a stage unit) and saves
DIR/level<N>-room<S>.png and DIR/level<N>-room<S>-spot<K>.png, with DIR/masks.json naming
the rectangles of the timer and the score. `compare` prints each pair that differs outside
those rectangles and exits 1 if any does. Needs xvfb, xdotool and imagemagick
(scripts/install-deps.sh all).
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

LOAD_MS = 5000  # the loading screen's seconds, before Play shows
STEP_S = 0.9  # the wait after a tap in the window: the scene's tweens (0.5 s at most) end


def level_path(n):
    return "StartGameMc.MainGameMc%d." % n


# The game's levels directory (--levels-dir): the level select shows one card per level
# file in it, three to a page.
LEVELS_DIR = ""
CARDS_PER_PAGE = 3
MAX_ROOMS = 8  # a level holds 2 to 8 rooms


def card_place(n):
    """Where level n's card stands in the level select: its place among the level files."""
    if not LEVELS_DIR:
        return n - 1
    numbers = []
    for name in os.listdir(LEVELS_DIR):
        if name.startswith("level") and name.endswith(".json") and name[5:-5].isdigit():
            numbers.append(int(name[5:-5]))
    return sorted(numbers).index(n)


def game_options(art_dir):
    out = ["--art-dir", art_dir] if art_dir else []
    return out + (["--levels-dir", LEVELS_DIR] if LEVELS_DIR else [])


def into_level(n):
    """The taps from a fresh start to level n's first room, as (command, wait ms) pairs."""
    steps = [("tap play_btn", 300), ("tap next_btns", 300)]
    place = card_place(n)
    steps += [("tap pageNext", 300)] * (place // CARDS_PER_PAGE)
    if place > 0:
        steps += [("tap L%d" % n, 300), ("tap level_ad.levelYes", 600)]
    steps += [("tap L%d" % n, 300), ("tap %splay_btn" % level_path(n), 1500)]
    return steps


def headless(game, art_dir, lines):
    """Runs the driver on the lines; returns the inspect results in order."""
    args = [game, "--headless", "--ads", "none", "--script", "-"] + game_options(art_dir)
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run(args + ["--data-dir", data], input="\n".join(lines) + "\n", capture_output=True,
                             text=True, check=False).stdout
    return [json.loads(l) for l in out.splitlines() if l.startswith('{"path"')]


def plan_level(game, art_dir, n):
    """The walk through level n: a list of ("tap", path, wait) and ("shot", name) steps,
    with the stage point of every tap found headless."""
    L = level_path(n)
    lines = ["wait %d" % LOAD_MS]
    for cmd, ms in into_level(n):
        lines += [cmd, "wait %d" % ms]
    # Which rooms and spots there are: each room's spots inspected while the room shows
    # (the Right arrow leads on; the room past the last one has no scene clip).
    probe = list(lines)
    for room in range(1, MAX_ROOMS + 1):
        if room > 1:
            probe += ["tap %sRightBtn" % L, "wait 300"]
        probe += ["inspect %sClip%d.m%d" % (L, room, k) for k in range(1, 13)]
    found = headless(game, art_dir, probe)
    spots = {r: [k for k in range(1, 13) if found[(r - 1) * 12 + k - 1]["exists"]] for r in range(1, MAX_ROOMS + 1)}
    walk = []  # ("tap", path) | ("shot", name)
    for s in range(1, MAX_ROOMS + 1):
        if s > 1:
            walk.append(("tap", L + "RightBtn"))
        walk.append(("shot", "level%d-room%d" % (n, s)))
        for k in spots[s]:
            walk.append(("tap", "%sClip%d.m%d" % (L, s, k)))
            walk.append(("shot", "level%d-room%d-spot%d" % (n, s, k)))
            walk.append(("tap", L + "DownBtn"))
        if not spots.get(s + 1):
            break
    # The points of the taps, each found in the state the walk has reached.
    script = list(lines)
    for step in walk:
        if step[0] == "tap":
            script += ["inspect " + step[1], "tap " + step[1], "wait %d" % int(STEP_S * 1000)]
    script += ["inspect %sTimeTxt" % L, "inspect %sScoretxt" % L]
    seen = headless(game, art_dir, script)
    points = iter(seen[:-2])
    planned = []
    for step in walk:
        if step[0] == "tap":
            b = next(points)["bounds"]
            planned.append(("tap", step[1], ((b[0] + b[2]) / 2, (b[1] + b[3]) / 2)))
        else:
            planned.append(step)
    masks = [x["bounds"] for x in seen[-2:] if x.get("exists")]
    return planned, masks


def shoot(args):
    global LEVELS_DIR
    LEVELS_DIR = args.levels_dir
    os.makedirs(args.out, exist_ok=True)
    masks = {}
    for n in args.levels:
        plan, level_masks = plan_level(args.game, args.art_dir, n)
        masks["level%d" % n] = level_masks
        run_window(args, n, plan)
    with open(os.path.join(args.out, "masks.json"), "w") as f:
        json.dump(masks, f)


def run_window(args, n, plan):
    with tempfile.TemporaryDirectory() as work:
        rfd, wfd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", "800x480x24", "-nolisten", "tcp"],
                                pass_fds=[wfd], stderr=subprocess.DEVNULL)
        os.close(wfd)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(rfd, 16)
            if not chunk:
                sys.exit("room_shots: Xvfb did not start")
            number += chunk
        os.close(rfd)
        display = ":" + number.decode().strip()
        env = dict(os.environ, DISPLAY=display)
        game_args = [args.game, "--window", "800x480", "--ads", "none", "--data-dir", os.path.join(work, "data")]
        game_args += game_options(args.art_dir)
        game = subprocess.Popen(game_args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = ""
            for _ in range(200):
                # The game's own window, on this display only.
                r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)], env=env,
                                   capture_output=True, text=True)
                window = r.stdout.split("\n")[0].strip()
                if window:
                    break
                time.sleep(0.05)
            if not window:
                sys.exit("room_shots: the game opened no window")
            subprocess.run(["xdotool", "windowmove", window, "0", "0"], env=env, check=True)

            def click(x, y, wait_s):
                subprocess.run(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y)), "click", "1"], env=env,
                               check=True)
                time.sleep(wait_s)

            time.sleep(LOAD_MS / 1000 + 0.5)
            # Into the level, by the same taps the plan found headless (their points are fixed
            # screens: the title, the level select, the start page).
            intro = headless(args.game, args.art_dir, ["wait %d" % LOAD_MS] + sum(
                (["inspect " + cmd.split(" ", 1)[1], cmd, "wait %d" % ms] for cmd, ms in into_level(n)), []))
            for (cmd, ms), seen in zip(into_level(n), intro):
                b = seen["bounds"]
                click((b[0] + b[2]) / 2, (b[1] + b[3]) / 2, ms / 1000 + 0.3)
            for step in plan:
                if step[0] == "tap":
                    click(step[2][0], step[2][1], STEP_S)
                else:
                    png = os.path.join(args.out, step[1] + ".png")
                    subprocess.run(["import", "-window", "root", png], env=env, check=True)
                    print(png)
        finally:
            game.kill()
            game.wait()
            xvfb.kill()
            xvfb.wait()


def compare(args):
    with open(os.path.join(args.a, "masks.json")) as f:
        masks = json.load(f)
    names = sorted(p for p in os.listdir(args.a) if p.endswith(".png"))
    bad = 0
    for name in names:
        other = os.path.join(args.b, name)
        if not os.path.exists(other):
            print("%s: missing in %s" % (name, args.b))
            bad += 1
            continue
        draws = []
        for r in masks.get(name.split("-")[0], []):
            draws += ["-draw", "rectangle %d,%d %d,%d" % (r[0] - 1, r[1] - 1, r[2] + 1, r[3] + 1)]
        with tempfile.TemporaryDirectory() as work:
            pa, pb = os.path.join(work, "a.png"), os.path.join(work, "b.png")
            subprocess.run(["convert", os.path.join(args.a, name), "-fill", "black"] + draws + [pa], check=True)
            subprocess.run(["convert", other, "-fill", "black"] + draws + [pb], check=True)
            r = subprocess.run(["compare", "-metric", "AE", pa, pb, "null:"], capture_output=True, text=True)
            differing = r.stderr.strip().split(" ")[0]
        if differing != "0":
            print("%s: %s pixels differ" % (name, differing))
            bad += 1
    print("%d screenshots compared, %d differ" % (len(names), bad))
    return 1 if bad else 0


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = p.add_subparsers(dest="what", required=True)
    s = sub.add_parser("shoot")
    s.add_argument("--game", default="build/kelmoor")
    s.add_argument("--art-dir", default="")
    s.add_argument("--levels-dir", default="")
    s.add_argument("--out", required=True)
    s.add_argument("--levels", type=int, nargs="+", default=[1, 2, 3])
    c = sub.add_parser("compare")
    c.add_argument("a")
    c.add_argument("b")
    args = p.parse_args()
    if args.what == "shoot":
        shoot(args)
        return 0
    return compare(args)


if __name__ == "__main__":
    sys.exit(main())

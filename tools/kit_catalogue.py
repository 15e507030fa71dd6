#!/usr/bin/env python3
"""The kits' catalogue (docs/kits/): a picture of every prop, wall, window, card and icon
of every kit with the name a level file gives it, one page per kit and an index.

  tools/kit_catalogue.py --artgen build/art/kelmoor_artgen --game build/kelmoor --out docs/kits

The art generator writes the catalogue's sheets (kelmoor_artgen --catalogue DIR): stages of
4 x 4 pictures drawn by the kits' own C++. Each sheet is shown by the game itself (its demo
stage, --demo) in a window on a virtual display of its own (Xvfb, 1600 x 960: two window
pixels a stage unit), photographed, and cut into its pictures. Needs xvfb, xdotool and
imagemagick (scripts/install-deps.sh all); `make catalogue` runs it.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SCALE = 2  # window pixels per stage unit
WINDOW = "%dx%d" % (800 * SCALE, 480 * SCALE)


def start_xvfb():
    rfd, wfd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", WINDOW + "x24", "-nolisten", "tcp"],
                            pass_fds=[wfd], stderr=subprocess.DEVNULL)
    os.close(wfd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(rfd, 16)
        if not chunk:
            sys.exit("kit_catalogue: Xvfb did not start")
        number += chunk
    os.close(rfd)
    return xvfb, ":" + number.decode().strip()


def shoot_sheet(game, sheet_dir, env, out_png, work):
    """Shows one sheet in the game's window and saves the window's picture."""
    game_proc = subprocess.Popen([game, "--demo", "--window", WINDOW, "--ads", "none", "--art-dir", sheet_dir,
                                  "--data-dir", os.path.join(work, "data")],
                                 env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        window = ""
        for _ in range(300):
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game_proc.pid)], env=env,
                               capture_output=True, text=True)
            window = r.stdout.split("\n")[0].strip()
            if window or game_proc.poll() is not None:
                break
            time.sleep(0.05)
        if not window:
            err = game_proc.stderr.read().decode() if game_proc.poll() is not None else ""
            sys.exit("kit_catalogue: the game showed no window for %s %s" % (sheet_dir, err))
        time.sleep(1.0)  # a few frames drawn
        subprocess.run(["import", "-window", window, out_png], env=env, check=True)
    finally:
        game_proc.terminate()
        game_proc.wait()


def cut(sheet_png, cell, out_png):
    """One picture of a sheet, as a small palette PNG."""
    w, h = int(cell["w"] * SCALE), int(cell["h"] * SCALE)
    x, y = int(cell["x"] * SCALE), int(cell["y"] * SCALE)
    os.makedirs(os.path.dirname(out_png), exist_ok=True)
    subprocess.run(["convert", sheet_png, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "-strip",
                    "-colors", "96", "-define", "png:compression-level=9", "PNG8:" + out_png], check=True)


def md_escape(s):
    return s.replace("|", "\\|")


def kit_page(kit):
    lines = ["# The %s kit" % kit["kit"], "", kit["about"], "",
             "Every name below is what a level file writes for it (`docs/level_art.md`); the pictures are the kit's own",
             "drawings, as the game draws them. Made by `make catalogue`; do not edit by hand.", ""]
    for shelf in kit["shelves"]:
        lines += ["## %s" % shelf["title"], "", "Written as %s." % shelf["key"], ""]
        pictured = [e for e in shelf["exhibits"] if "picture" in e]
        if pictured:
            lines += ["| name | picture | |", "| --- | --- | --- |"]
            for e in shelf["exhibits"]:
                pic = "![%s](%s/%s)" % (e["name"], kit["kit"], e["picture"]) if "picture" in e else ""
                note = "`%s`" % md_escape(e["note"]) if e["note"].startswith("{") else md_escape(e["note"])
                lines.append("| `%s` | %s | %s |" % (e["name"], pic, note))
        elif any(e["note"] for e in shelf["exhibits"]):
            # names without pictures, with a word on what each does
            lines += ["| name | what it does |", "| --- | --- |"]
            for e in shelf["exhibits"]:
                lines.append("| `%s` | %s |" % (e["name"], md_escape(e["note"])))
        else:
            lines.append(", ".join("`%s`" % e["name"] for e in shelf["exhibits"]) or "(none)")
        lines.append("")
    return "\n".join(lines)


def index_page(manifest):
    lines = ["# The kits", "",
             "A level file's top `\"art\"` names its kit (`{\"kit\": \"glasshouse\"}`); everything else of its look is",
             "named from the kit's pages below. Made by `make catalogue` from the kits' own drawings.", "",
             "| kit | | what it has |", "| --- | --- | --- |"]
    for kit in manifest:
        counts = ", ".join("%d %s" % (len(s["exhibits"]), s["title"].lower()) for s in kit["shelves"])
        lines.append("| [%s](%s.md) | %s | %s |" % (kit["kit"], kit["kit"], md_escape(kit["about"]), counts))
    lines.append("")
    return "\n".join(lines)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--artgen", required=True)
    ap.add_argument("--game", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    for tool in ("Xvfb", "xdotool", "import", "convert"):
        if not shutil.which(tool):
            sys.exit("kit_catalogue: %s is missing; run scripts/install-deps.sh all" % tool)
    with tempfile.TemporaryDirectory() as work:
        sheets = os.path.join(work, "catalogue")
        subprocess.run([args.artgen, "--catalogue", sheets], check=True)
        with open(os.path.join(sheets, "sheets.json")) as f:
            manifest = json.load(f)
        if os.path.isdir(args.out):
            shutil.rmtree(args.out)
        os.makedirs(args.out)
        xvfb, display = start_xvfb()
        env = dict(os.environ, DISPLAY=display)
        try:
            pictures = 0
            for kit in manifest:
                for sheet in kit["sheets"]:
                    png = os.path.join(work, os.path.basename(sheet["dir"]) + ".png")
                    shoot_sheet(args.game, os.path.join(sheets, sheet["dir"]), env, png, work)
                    for cell in sheet["cells"]:
                        cut(png, cell, os.path.join(args.out, kit["kit"], cell["picture"]))
                        pictures += 1
                with open(os.path.join(args.out, kit["kit"] + ".md"), "w") as f:
                    f.write(kit_page(kit))
            with open(os.path.join(args.out, "README.md"), "w") as f:
                f.write(index_page(manifest))
        finally:
            xvfb.terminate()
            xvfb.wait()
    print("kit_catalogue: %d pictures of %d kits in %s" % (pictures, len(manifest), args.out))


if __name__ == "__main__":
    main()

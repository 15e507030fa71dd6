#!/usr/bin/env python3
"""Puts the browser build's site together.

    tools/package_web.py --wasm DIR --assets DIR --page DIR --config FILE --levels DIR
                         [--launch-frame FILE] --out DIR

DIR of --wasm holds kelmoor.js and kelmoor.wasm (the emscripten link); --assets is a
native build's assets directory (what the art generator and the sound tool wrote: every
file of its art/ and sounds/ folders is taken, whatever its name); --page holds the
page's own files (index.html, kelmoor-page.js, sw.js, manifest.webmanifest); --levels the
level files (level1.json ...), which go into the same pack for the game's levels folder.

The site gets: the art, each file as the CBOR copy the build wrote (JSON minified where
there is none), with groups.index (which level's art the game reads only when the level
first opens), all in one pack; the sounds, WAV files encoded as Ogg Vorbis and MP3 (every
browser plays one of them; the WAV is not shipped); the icons; assets.json, which lists
all of it for the page; index.html with the page's script, the fonts (Latin WOFF2 subsets)
and the launch frame (FILE of --launch-frame: the game's first frame, which the page draws
while the game starts) written into it, so that its first frame waits on no download; and
sw.js with the list of files to keep offline and a version that changes with any of them.
"""
import argparse
import base64
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

FONTS = {"sans.woff2": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
         "sans-bold.woff2": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}
# Latin letters, punctuation, arrows and the few symbols the art writes.
UNICODES = "U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201F,U+2022,U+2026,U+2190-2193,U+2212,U+25B2-25BC,U+2713,U+2715"


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def fresh(target, *sources):
    """True when target exists and is newer than every source."""
    return target.exists() and all(target.stat().st_mtime >= s.stat().st_mtime for s in sources)


# Keys that hold a flag or an item where the schema says only "integer" (0: none).
FLAG_KEYS = {"done", "solved", "used", "opened", "sets", "switched", "revealed", "trigger", "played", "closed",
             "shownDone", "solvedElsewhere", "precondition", "flag", "ready", "passed"}
ITEM_KEYS = {"needs", "offers", "usesUp", "contains", "item"}


def kinds_from_schema(path):
    """The spot kinds' declarations for the level editor, read from the level file's schema:
    {"kinds": {kind: {"keys": [{"name", "type", "role", "min", "max", "choices", "required",
    "meaning"}]}}, "spot": [the keys every spot has]}. role is "item", "items", "flag" or
    "" (a plain value)."""
    schema = json.loads(path.read_text())
    defs = schema["$defs"]

    def key(name, v, required):
        ref = v.get("$ref", "")
        target = defs.get(ref.rsplit("/", 1)[-1], {}) if ref else v
        role = {"item": "item", "flag": "flag", "offers": "items"}.get(ref.rsplit("/", 1)[-1], "")
        kind = target.get("type") or ("choice" if "enum" in target else "value")
        if not role and kind == "integer":
            role = "flag" if name in FLAG_KEYS else "item" if name in ITEM_KEYS else ""
        if not role and kind == "array" and name in ITEM_KEYS:
            role = "items"
        out = {"name": name, "type": kind, "role": role, "required": required,
               "meaning": v.get("description") or target.get("description", "")}
        for a, b in (("minimum", "min"), ("maximum", "max"), ("exclusiveMinimum", "above")):
            if a in target:
                out[b] = target[a]
        if "enum" in target:
            out["choices"] = target["enum"]
        return out

    spot = defs["spot"]
    common = [key(n, v, n in spot.get("required", [])) for n, v in spot["properties"].items() if n != "kind"]
    kinds = {}
    for k in spot["properties"]["kind"]["enum"]:
        kinds[k] = {"keys": []}
    for c in spot.get("allOf", []):
        k = c["if"]["properties"]["kind"]["const"]
        then = c["then"]
        req = set(then.get("required", []))
        kinds[k]["keys"] = [key(n, v, n in req) for n, v in then.get("properties", {}).items() if n != "kind"]
    return {"source": "level.schema.json", "spot": common, "kinds": kinds}


def kinds_from_declarations(path):
    """The same from the kinds' own declarations (levels/kinds.json), where they exist: each
    key's type, limits, choices and meaning as its kind declares them."""
    decl = json.loads(path.read_text())
    types = {"whole": "integer", "number": "number", "boolean": "boolean", "text": "string", "choice": "choice",
             "item": "integer", "flag": "integer", "items": "value"}

    def key(k):
        t = k.get("type", "")
        out = {"name": k["name"], "type": types.get(t, "value"),
               "role": {"item": "item", "flag": "flag", "items": "items"}.get(t, ""),
               "required": bool(k.get("required")), "meaning": k.get("meaning", "")}
        if "min" in k:
            out["min"] = k["min"]
        if k.get("zeroIsNone"):
            out["min"] = 0
        if "max" in k:
            out["max"] = k["max"]
        if "choices" in k:
            out["choices"] = k["choices"]
        return out

    common = [key(k) for k in decl.get("commonKeys", []) if k["name"] != "kind"]
    kinds = {kd["name"]: {"keys": [key(k) for k in kd["keys"]], "meaning": kd.get("meaning", "")} for kd in decl["kinds"]}
    return {"source": "kinds.json", "spot": common, "kinds": kinds}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--wasm", required=True, type=Path)
    ap.add_argument("--assets", required=True, type=Path)
    ap.add_argument("--page", required=True, type=Path)
    ap.add_argument("--config", required=True, type=Path)
    ap.add_argument("--levels", type=Path, default=Path(__file__).resolve().parent.parent / "levels")
    ap.add_argument("--out", required=True, type=Path)
    ap.add_argument("--launch-frame", type=Path,
                    help="the game's first frame (kelmoor_launch_frame), drawn by the page while the game starts")
    a = ap.parse_args()
    out = a.out
    out.mkdir(parents=True, exist_ok=True)

    # The game and its page, and the level editor's module and page (editor.html).
    for name in ("kelmoor.js", "kelmoor.wasm", "kelmoor-editor.js", "kelmoor-editor.wasm"):
        shutil.copy2(a.wasm / name, out / name)
    # index.html is written below, with its script, fonts and launch frame in it.
    INLINED = ("index.html", "kelmoor-tabs.js", "kelmoor-page.js", "sw.js")
    for f in a.page.iterdir():
        if f.is_file() and f.name not in INLINED:
            shutil.copy2(f, out / f.name)
    for name in ("kelmoor-tabs.js", "kelmoor-page.js", "fonts"):
        old = out / name
        if old.is_dir():
            shutil.rmtree(old)
        elif old.exists():
            old.unlink()
    shutil.copy2(a.config, out / "config.json")

    # The art: every file the generator wrote (groups.index among them), JSON without its
    # indentation, all packed into one download (art.pack) that the page unpacks into the
    # game's files under the names the generator gave them: groups.index names them.
    if (out / "art").exists():
        shutil.rmtree(out / "art")
    pack = bytearray()
    parts = []
    def add(name, data):
        parts.append({"name": name, "offset": len(pack), "length": len(data)})
        pack.extend(data)
    # An art file whose CBOR copy the build wrote goes in as that copy alone: the game reads
    # it in place of the JSON text, with far less work than parsing the text.
    for f in sorted((a.assets / "art").iterdir()):
        if not f.is_file() or f.suffix == ".cbor":
            continue
        binary = f.with_suffix(".cbor")
        if f.suffix == ".json" and binary.is_file():
            if binary.stat().st_mtime < f.stat().st_mtime:
                sys.exit("package_web: " + str(binary) + " is older than its JSON; rebuild the art")
            add(binary.name, binary.read_bytes())
            continue
        if f.suffix != ".json" and f.name != "groups.index":
            add(f.name, f.read_bytes())
            continue
        with f.open() as src:
            doc = json.load(src)
        add(f.name, json.dumps(doc, separators=(",", ":"), ensure_ascii=False).encode())
    # The level files, for the game's levels folder ("dir" says where they go), as they are
    # written: the level editor opens them and saves the same bytes when nothing changed.
    for f in sorted(a.levels.glob("level*.json")):
        if f.name == "level.schema.json":
            continue
        with f.open() as src:
            json.load(src)  # a level file that is not JSON stops the build here
        add(f.name, f.read_bytes())
        parts[-1]["dir"] = "levels"
    (out / "art.pack").write_bytes(bytes(pack))
    # What the level editor's form is made from: each spot kind's keys.
    kinds_file = a.levels / "kinds.json"
    kinds = kinds_from_declarations(kinds_file) if kinds_file.is_file() else kinds_from_schema(a.levels / "level.schema.json")
    (out / "editor-kinds.json").write_text(json.dumps(kinds, indent=1))
    art = {"file": "art.pack", "size": len(pack), "parts": parts}

    # The sounds, named after the sound each holds. A WAV file is encoded as Ogg Vorbis and
    # MP3 and not itself shipped: every browser plays one of the two.
    snd_out = out / "sounds"
    if snd_out.exists():
        shutil.rmtree(snd_out)
    snd_out.mkdir()
    sounds = {}
    encoded = out.parent / "sounds-encoded"  # kept between builds: encoding is slow
    encoded.mkdir(exist_ok=True)
    for f in sorted((a.assets / "sounds").iterdir()):
        if not f.is_file():
            continue
        kinds = sounds.setdefault(f.stem, {})
        ext = f.suffix.lstrip(".").lower()
        if ext != "wav":
            shutil.copy2(f, snd_out / f.name)
            kinds[ext] = "sounds/" + f.name
        else:
            ogg, mp3 = encoded / (f.stem + ".ogg"), encoded / (f.stem + ".mp3")
            if not fresh(ogg, f):
                run(["oggenc", "-Q", "-q", "3", "-o", str(ogg), str(f)])
            if not fresh(mp3, f):
                run(["lame", "--quiet", "-V", "5", str(f), str(mp3)])
            for made in (ogg, mp3):
                shutil.copy2(made, snd_out / made.name)
                kinds[made.suffix.lstrip(".")] = "sounds/" + made.name

    # The fonts, as small Latin subsets (kept between builds; they go into the page).
    font_out = out.parent / "fonts-subset"
    font_out.mkdir(exist_ok=True)
    for name, ttf in FONTS.items():
        target = font_out / name
        if not fresh(target, Path(ttf)):
            run([sys.executable, "-m", "fontTools.subset", ttf, "--unicodes=" + UNICODES, "--flavor=woff2",
                 "--layout-features=kern,liga", "--output-file=" + str(target)])

    # The icons, drawn by our own tool.
    icon_out = out / "icons"
    tool = Path(__file__).with_name("make_icons.py")
    if not fresh(icon_out / "icon-512.png", tool):
        run([sys.executable, str(tool), str(icon_out)])

    # The page, with what its first frame needs in it: its scripts, the fonts and the game's
    # first frame (the launch frame), so that drawing that frame waits on no download.
    frame = "null"
    if a.launch_frame:
        frame = json.dumps(json.loads(a.launch_frame.read_text()), separators=(",", ":"), ensure_ascii=False)
    files = {"wasm": "kelmoor.wasm", "glue": "kelmoor.js", "art": "art.pack", "assets": "assets.json",
             "config": "config.json"}
    for name in files.values():
        if name != "assets.json" and not (out / name).is_file():  # assets.json is written below
            sys.exit("package_web: the page names " + name + ", which is not in the site")
    inline = {
        "__FILES__": json.dumps(files),
        "__LAUNCH_FRAME__": frame,
        "__TABS_SCRIPT__": (a.page / "kelmoor-tabs.js").read_text(),
        "__CANVAS_SCRIPT__": (a.page / "kelmoor-canvas.js").read_text(),
        "__PAGE_SCRIPT__": (a.page / "kelmoor-page.js").read_text(),
        "__FONT_SANS__": "data:font/woff2;base64," + base64.b64encode((font_out / "sans.woff2").read_bytes()).decode(),
        "__FONT_SANS_BOLD__": "data:font/woff2;base64," + base64.b64encode((font_out / "sans-bold.woff2").read_bytes()).decode(),
    }
    page_text = (a.page / "index.html").read_text()
    for key, value in inline.items():
        if key not in page_text:
            sys.exit("package_web: index.html has no " + key + " place")
        # Nothing put into a script element may end it early.
        page_text = page_text.replace(key, value.replace("</", "<\\/"))
    (out / "index.html").write_text(page_text)

    (out / "assets.json").write_text(json.dumps({
        "glue": "kelmoor.js",
        "wasm": {"file": "kelmoor.wasm", "size": (out / "kelmoor.wasm").stat().st_size},
        "config": "config.json",
        "art": art,
        "sounds": sounds,
    }, indent=1))

    # What the offline copy keeps: every file, and of the sounds the format the browser
    # plays (the page tells the offline copy's script which when it registers it).
    keep, by_format = [], {}
    for f in sorted(out.rglob("*")):
        rel = f.relative_to(out).as_posix()
        if not f.is_file() or rel == "sw.js":
            continue
        if rel.startswith("sounds/"):
            by_format.setdefault(f.suffix.lstrip("."), []).append(rel)
        else:
            keep.append(rel)
    digest = hashlib.sha256()
    for rel in keep + [r for files in by_format.values() for r in files]:
        digest.update(rel.encode())
        digest.update((out / rel).read_bytes())
    sw = (a.page / "sw.js").read_text()
    sw = (sw.replace("__VERSION__", digest.hexdigest()[:16])
            .replace("__PRECACHE__", json.dumps(["./"] + keep, indent=1))
            .replace("__SOUNDS__", json.dumps(by_format, indent=1)))
    (out / "sw.js").write_text(sw)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Compares two art folders symbol by symbol, to show that a change to the art's C++ left
the game's art as it was (or exactly where it did not).

  tools/compare_art.py BEFORE_DIR AFTER_DIR [--files 'level*.json' ...] [--allow-new]

Reads every JSON art file of BEFORE_DIR (or those the --files patterns match) and its
namesake in AFTER_DIR, and prints, per file, each symbol that is missing, new or
different (with the first place inside it where the two part). With --allow-new a symbol
or file only AFTER_DIR has is no difference (a kit that gained a drawing the game's levels
do not use writes nothing new into their files, but the shared files may grow). Exits 0
when nothing differs, 1 otherwise.
"""
import argparse
import fnmatch
import json
import os
import sys


def first_difference(a, b, where=""):
    """The path of the first place two JSON values part, or None when they are equal."""
    if type(a) is not type(b):
        return where or "/"
    if isinstance(a, dict):
        for k in sorted(set(a) | set(b)):
            if k not in a or k not in b:
                return "%s/%s" % (where, k)
            d = first_difference(a[k], b[k], "%s/%s" % (where, k))
            if d:
                return d
        return None
    if isinstance(a, list):
        for i, (x, y) in enumerate(zip(a, b)):
            d = first_difference(x, y, "%s[%d]" % (where, i))
            if d:
                return d
        return None if len(a) == len(b) else "%s (length %d, then %d)" % (where or "/", len(a), len(b))
    return None if a == b else "%s (%r, then %r)" % (where or "/", a, b)


def compare_file(before, after, allow_new):
    """The differences between two art files, as lines."""
    out = []
    for key in sorted(set(before) | set(after)):
        if key == "symbols":
            continue
        if key not in after or key not in before or before[key] != after[key]:
            out.append("file key %s differs" % key)
    sa, sb = before.get("symbols", {}), after.get("symbols", {})
    for name in sorted(set(sa) | set(sb)):
        if name not in sb:
            out.append("symbol %s is gone" % name)
        elif name not in sa:
            if not allow_new:
                out.append("symbol %s is new" % name)
        else:
            d = first_difference(sa[name], sb[name])
            if d:
                out.append("symbol %s differs at %s" % (name, d))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("before")
    ap.add_argument("after")
    ap.add_argument("--files", nargs="*", default=["*.json"])
    ap.add_argument("--allow-new", action="store_true")
    args = ap.parse_args()

    def listing(d):
        return sorted(f for f in os.listdir(d) if any(fnmatch.fnmatch(f, p) for p in args.files))

    before, after = listing(args.before), listing(args.after)
    differs = 0
    symbols = 0
    for f in sorted(set(before) | set(after)):
        if f not in after:
            print("%s: only in %s" % (f, args.before))
            differs += 1
            continue
        if f not in before:
            if not args.allow_new:
                print("%s: only in %s" % (f, args.after))
                differs += 1
            continue
        with open(os.path.join(args.before, f)) as fa, open(os.path.join(args.after, f)) as fb:
            a, b = json.load(fa), json.load(fb)
        symbols += len(a.get("symbols", {}))
        lines = compare_file(a, b, args.allow_new)
        for line in lines:
            print("%s: %s" % (f, line))
        differs += bool(lines)
    print("compare_art: %d files, %d symbols compared; %d files differ" % (len(before), symbols, differs))
    return 1 if differs else 0


if __name__ == "__main__":
    sys.exit(main())

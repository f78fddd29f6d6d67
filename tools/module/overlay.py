#!/usr/bin/env python3
"""Writes a clang file-system overlay that makes folders case-free, as the
simulator's own file system is: an include of "orbitersdk.h" or
"..\\Common\\instrument.h" finds Orbitersdk.h and Common/Instrument.h.

    overlay.py OUT DIR...

Each DIR is listed with its files and, two levels down, its folders'.
"""
import json
import os
import sys


def folders(top, depth):
    yield top
    if depth == 0:
        return
    try:
        names = sorted(os.listdir(top))
    except OSError:
        return
    for name in names:
        path = os.path.join(top, name)
        if os.path.isdir(path):
            yield from folders(path, depth - 1)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip().splitlines()[-3].strip(), file=sys.stderr)
        return 2
    out, tops = argv[1], argv[2:]
    roots, seen = [], set()
    for top in tops:
        for d in folders(os.path.abspath(top), 2):
            if d in seen or not os.path.isdir(d):
                continue
            seen.add(d)
            files = [n for n in sorted(os.listdir(d)) if os.path.isfile(os.path.join(d, n))]
            roots.append({"name": d, "type": "directory", "contents": [
                {"name": n, "type": "file", "external-contents": os.path.join(d, n)}
                for n in files]})
    with open(out, "w") as f:
        json.dump({"version": 0, "case-sensitive": "false", "roots": roots}, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

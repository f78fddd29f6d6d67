#!/usr/bin/env python3
"""Writes a mesh's resource header, as the simulator's build does before it
compiles a vessel module that includes one:

    #define NGRP<SUFFIX> <groups>
    #define NMAT<SUFFIX> <materials>
    #define NTEX<SUFFIX> <textures>
    #define GRP_<label><SUFFIX> <index>     for every group with a LABEL line

The label is the first word of the group's LABEL line; groups count from 0.
A SUFFIX of "-" means none.

    meshres.py MESH SUFFIX HEADER
"""
import re
import sys

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*$")


class MeshError(Exception):
    pass


def read_mesh(path):
    """The group labels (None for a group without one) and the counts of
    materials and textures of a mesh file."""
    with open(path, encoding="latin-1") as f:
        lines = [l.rstrip("\r\n") for l in f]
    words = [l.split() for l in lines]
    at = 0

    def fail(message):
        raise MeshError(f"{path}:{at + 1}: {message}")

    def count_after(keyword):
        w = words[at] if at < len(words) else []
        if len(w) < 2 or w[0].upper() != keyword or not w[1].isdigit():
            fail(f"expected '{keyword} n'")
        return int(w[1])

    while at < len(words) and not words[at]:
        at += 1
    if at >= len(words) or not words[at][0].upper().startswith("MSHX1"):
        fail("not a mesh file (no MSHX1 line)")
    at += 1
    groups = count_after("GROUPS")
    at += 1
    labels = []
    for _ in range(groups):
        label = None
        while True:
            if at >= len(words):
                fail(f"the file ends in group {len(labels)}")
            w = words[at]
            key = w[0].upper() if w else ""
            if key == "LABEL":
                label = w[1] if len(w) > 1 else None
            elif key == "GEOM":
                if len(w) < 3 or not w[1].isdigit() or not w[2].isdigit():
                    fail("expected 'GEOM vertices triangles'")
                at += 1 + int(w[1]) + int(w[2])
                break
            at += 1
        labels.append(label)
    materials = textures = 0
    while at < len(words):
        w = words[at]
        key = w[0].upper() if w else ""
        if key == "MATERIALS":
            materials = count_after("MATERIALS")
        elif key == "TEXTURES":
            textures = count_after("TEXTURES")
        at += 1
    return labels, materials, textures


def header(path, suffix):
    labels, materials, textures = read_mesh(path)
    s = "" if suffix == "-" else suffix
    out = [f"// Made from {path.split('/')[-1]}: its groups, materials and textures.",
           "#pragma once", "",
           f"#define NGRP{s} {len(labels)}",
           f"#define NMAT{s} {materials}",
           f"#define NTEX{s} {textures}", ""]
    for i, label in enumerate(labels):
        if label is None:
            continue
        if not IDENTIFIER.match(label):
            print(f"meshres: {path}: group {i} label '{label}' is no C name; left out",
                  file=sys.stderr)
            continue
        out.append(f"#define GRP_{label}{s} {i}")
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    mesh, suffix, out = argv[1:]
    try:
        text = header(mesh, suffix)
    except (OSError, MeshError) as e:
        print(f"meshres: {e}", file=sys.stderr)
        return 1
    with open(out, "w") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Writes the .def of the simulator's exports that a module needs.

The module's objects and archives (--module) leave names undefined; those the
module defines itself, and those the C runtime's archives (--runtime) define,
are not the simulator's. Every other one is an export of orbiter.exe the
module imports. Whether the simulator's SDK declares each of them is checked
on the linked DLL (check_imports.py), not here: a name that no one declares
still goes into the .def, so that the link succeeds and the check names it.
"""
import argparse
import subprocess
import sys


def symbols(nm, files, defined):
    flag = "--defined-only" if defined else "--undefined-only"
    out = subprocess.run([nm, flag, "--format=just-symbols", *files],
                         check=True, capture_output=True, text=True).stdout
    return {line.strip() for line in out.splitlines()
            if line.strip() and not line.endswith(":")}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--nm", required=True)
    parser.add_argument("--def", dest="def_path", required=True)
    parser.add_argument("--module", nargs="+", required=True)
    parser.add_argument("--runtime", nargs="*", default=[])
    args = parser.parse_args()

    undefined = symbols(args.nm, args.module, defined=False)
    defined = symbols(args.nm, args.module, defined=True)
    if args.runtime:
        defined |= symbols(args.nm, args.runtime, defined=True)
    imports = set()
    for name in undefined:
        plain = name[len("__imp_"):] if name.startswith("__imp_") else name
        if name not in defined and plain not in defined:
            imports.add(plain)
    c_names = sorted(n for n in imports if not n.startswith("?"))
    if c_names:
        # C names (a leading '_' on 32-bit Windows) would be the C runtime's or
        # the system's; the simulator's API is C++ throughout.
        print("orbiter_imports: unresolved C names: " + " ".join(c_names), file=sys.stderr)
        return 1
    with open(args.def_path, "w") as f:
        f.write("LIBRARY orbiter.exe\nEXPORTS\n")
        for name in sorted(imports):
            f.write("    " + name + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

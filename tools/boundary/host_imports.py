#!/usr/bin/env python3
"""Lists the functions a module imports from the host library (Linux).

  host_imports.py --nm NM --module MODULE.so --host libhost.so --out FILE

A name the module leaves undefined that the host library defines as code is
one of its calls into the host; type information and other data are not.
"""
import argparse
import subprocess
import sys


def nm(tool, path, *flags):
    out = subprocess.run([tool, "-D", *flags, path], check=True, capture_output=True, text=True).stdout
    rows = []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 2:
            rows.append((parts[-2], parts[-1]))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--nm", default="nm")
    parser.add_argument("--module", required=True)
    parser.add_argument("--host", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    undefined = {name for _, name in nm(args.nm, args.module, "--undefined-only")}
    code = {name for kind, name in nm(args.nm, args.host, "--defined-only") if kind in "TtWi"}
    with open(args.out, "w") as f:
        for name in sorted(undefined & code):
            f.write(name + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

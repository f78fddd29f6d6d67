#!/usr/bin/env python3
"""Checks, in a Wine relay trace of a run, that the module itself made the Win32
calls through which it reaches its services: the sound service found already
loaded and bound by name, the crew service loaded and its zone table found, and
the role files and cargo types listed.

    check_module_calls.py TRACE MODULE.dll

TRACE holds Wine's +relay,+loaddll output. A call counts as the module's when
its return address lies inside the module's image, as loaded in that run.
"""
import re
import struct
import sys

# (function, pattern of its text argument or None, what it shows); the trace
# writes a text argument quoted, with every backslash doubled.
EXPECTED = [
    ("GetModuleHandleA", r'"Audrix\.dll"', "the sound client finds the loaded Audrix.dll"),
    ("GetProcAddress", r'"PlayVesselWaveAudrix3"', "and binds its entry points by name"),
    ("LoadLibraryA", r'\\\\Modules\\\\Kvor\.dll"', "the crew library loads Modules\\Kvor.dll"),
    ("GetProcAddress", r'"GetActionStructureAdress"', "and finds its action-zone table"),
    ("FindFirstFileA", r'"config\\\\KVORIdConfig\\\\\*', "the role files are listed"),
    ("FindNextFileA", None, "file by file"),
    ("FindClose", None, "and the listing closed"),
    ("FindFirstFileA", r'"config\\\\vessels\\\\HOLK\\\\Cargos\\\\\*', "the cargo types are listed"),
]

CALL = re.compile(r'Call KERNEL(?:32|BASE)\.(\w+)\((.*)\) ret=([0-9a-fA-F]+)')


def image_size(path):
    """SizeOfImage from the PE optional header."""
    with open(path, "rb") as f:
        data = f.read(4096)
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError(f"{path}: not a PE file")
    return struct.unpack_from("<I", data, pe + 24 + 56)[0]


def module_base(lines, name):
    loaded = re.compile(r'Loaded L".*\\\\' + re.escape(name) + r'" at ([0-9a-fA-F]+)', re.I)
    for line in lines:
        m = loaded.search(line)
        if m:
            return int(m.group(1), 16)
    return None


def module_calls(lines, base, size):
    calls = []
    for line in lines:
        m = CALL.search(line)
        if m and base <= int(m.group(3), 16) < base + size:
            calls.append((m.group(1), m.group(2)))
    return calls


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    trace, module = sys.argv[1], sys.argv[2]
    with open(trace, errors="replace") as f:
        lines = f.read().splitlines()
    name = module.replace("\\", "/").rsplit("/", 1)[-1]
    base = module_base(lines, name)
    if base is None:
        print(f"check_module_calls: {name} was never loaded in {trace}")
        return 1
    calls = module_calls(lines, base, image_size(module))
    missing = []
    for func, pattern, what in EXPECTED:
        seen = any(f == func and (pattern is None or re.search(pattern, args, re.I))
                   for f, args in calls)
        if not seen:
            missing.append(f"{func} ({what})")
    if missing:
        print(f"check_module_calls: {name} never called " + "; ".join(missing))
        return 1
    print(f"check_module_calls: {name} made {len(calls)} of the traced calls itself: "
          + "; ".join(what for _, _, what in EXPECTED))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks VEXA550.dll, the module's form for the simulator, against the SDK.

  check_module.py --dll VEXA550.dll --map VEXA550.map --flags-file FLAGS
                  --vessel-source vessel/VEXA550.cpp [--clang C] [--readobj R]

- The file is a 32-bit Intel DLL (PE32, i386) and exports exactly ovcInit,
  ovcExit, GetModuleVersion and ModuleDate.
- Every name it imports from orbiter.exe is a function the SDK's headers
  declare, decorated as the Microsoft C++ ABI decorates it: clang compiles the
  headers here (FLAGS) and gives each declaration's decorated name. The start-up
  part of the SDK (its static library) imports two names the headers leave
  undeclared, InitLib and Date2Int; the module's own start-up glue takes their
  place, and they are listed apart.
- The vtable of the module's VESSEL2 subclass has the SDK's VESSEL2 slots:
  clang lays out both from the headers (its vtable dump), slot by slot the same
  function, and in the DLL itself each slot of the class's vtable holds the
  module's override or the simulator's own VESSEL2 function of that name (the
  linker's map gives the functions' addresses).
Exits 1 and names each difference when there is one.
"""
import argparse
import re
import struct
import subprocess
import sys
import os

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "boundary"))
import apidecls  # noqa: E402

EXPORTS = {"ovcInit", "ovcExit", "GetModuleVersion", "ModuleDate"}
START_UP = {"InitLib", "Date2Int"}  # imported by the SDK's start-up part, undeclared
SDK_SOURCE = '#include "Orbitersdk.h"\n'


def readobj(tool, flag, path):
    return subprocess.run([tool, flag, path], check=True, capture_output=True, text=True).stdout


def exports_of(tool, dll):
    return {m.group(1) for m in re.finditer(r"^\s*Name: (\S+)$", readobj(tool, "--coff-exports", dll), re.M)}


def imports_of(tool, dll):
    out, current = {}, None
    for line in readobj(tool, "--coff-imports", dll).splitlines():
        line = line.strip()
        if line.startswith("Name: "):
            current = out.setdefault(line[6:].lower(), [])
        elif line.startswith("Symbol: ") and current is not None:
            current.append(line[8:].rsplit(" (", 1)[0])
    return out


def undecorated(name):
    """(class or None, function) of a Microsoft-decorated name."""
    if name.startswith("??0") or name.startswith("??1"):
        cls = name[3:].split("@", 1)[0]
        return cls, ("" if name[2] == "0" else "~") + cls
    body = name[1:] if name.startswith("?") else name
    parts = body.split("@@", 1)[0].split("@")
    return (parts[1] if len(parts) > 1 else None), parts[0]


def check_file(tool, dll):
    problems = []
    headers = readobj(tool, "--file-headers", dll)
    if "IMAGE_FILE_MACHINE_I386" not in headers or "Magic: 0x10B" not in headers:
        problems.append("not a PE32 file for Intel 80386")
    if "IMAGE_FILE_DLL" not in headers:
        problems.append("not a DLL")
    exports = exports_of(tool, dll)
    if exports != EXPORTS:
        problems.append(f"exports {sorted(exports)}, not {sorted(EXPORTS)}")
    return problems


def classify_imports(imports, declared):
    """(the start-up part's names, the names nothing declares) among imports."""
    start_up = [i for i in imports if i not in declared and undecorated(i)[0] is None
                and undecorated(i)[1] in START_UP]
    unknown = [i for i in imports if i not in declared and i not in start_up]
    return start_up, unknown


def check_imports(tool, dll, clang, flags):
    imports = imports_of(tool, dll).get("orbiter.exe", [])
    filters = apidecls.filters_for(
        (f"{c}::{n}" if c else n) for c, n in (undecorated(i) for i in imports))
    api = apidecls.load(clang, flags, SDK_SOURCE, filters)
    start_up, unknown = classify_imports(imports, set(api.by_mangled))
    return imports, start_up, unknown


def vtable_dump(clang, flags, source):
    out = subprocess.run([clang, *flags, "-c", "-o", os.devnull, "-Xclang", "-fdump-vtable-layouts", source],
                         capture_output=True, text=True)
    if out.returncode != 0:
        raise RuntimeError(out.stderr[-3000:])
    return parse_layouts(out.stdout)


def parse_layouts(text):
    """{(class, derived or None): [slots]} of clang's vtable dump."""
    tables, current = {}, None
    for line in text.splitlines():
        m = re.match(r"VFTable for '([^']+)'(?: in '([^']+)')? \((\d+) entries\)", line)
        if m:
            current = tables.setdefault((m.group(1), m.group(2)), [])
            continue
        m = re.match(r"\s+(\d+) \| (.*)$", line)
        if m and current is not None and int(m.group(1)) == len(current):
            current.append(slot_of(m.group(2)))
        elif not line.strip():
            current = None
    return tables


def slot_of(entry):
    """(class, function name, parameters) of a vtable dump's entry."""
    paren = entry.index("(")
    qualified = entry[:paren].rsplit(" ", 1)[-1]
    cls, name = qualified.rsplit("::", 1)
    return cls, name, entry[paren:].split(" [", 1)[0].strip()


def image_words(dll, va, count):
    data = open(dll, "rb").read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    sections = struct.unpack_from("<H", data, pe + 6)[0]
    optional = struct.unpack_from("<H", data, pe + 20)[0]
    base = struct.unpack_from("<I", data, pe + 24 + 28)[0]
    rva = va - base
    table = pe + 24 + optional
    for i in range(sections):
        vsize, vaddr, rsize, raw = struct.unpack_from("<IIII", data, table + 40 * i + 8)
        if vaddr <= rva < vaddr + max(vsize, rsize):
            return list(struct.unpack_from(f"<{count}I", data, raw + rva - vaddr))
    raise ValueError(f"address {va:#x} is in no section")


def map_symbols(path):
    by_address = {}
    for line in open(path):
        parts = line.split()
        if len(parts) >= 3 and re.match(r"^[0-9a-f]{4}:[0-9a-f]{8}$", parts[0]):
            try:
                address = int(parts[2], 16)
            except ValueError:
                continue
            by_address.setdefault(address, []).append(parts[1])
    return by_address


def compare_layouts(tables):
    """(problems, VEXA550's slots) of clang's vtable layouts: the class must have
    one vtable, the SDK's VESSEL2's, slot by slot the same functions."""
    sdk = tables.get(("VESSEL2", None))
    own = [(k, v) for k, v in tables.items() if k[1] == "VEXA550"]
    if not sdk:
        return ["clang gave no vtable of the SDK's VESSEL2"], []
    if len(own) != 1 or own[0][0][0] != "VESSEL2":
        return [f"VEXA550's vtables: {[k for k, _ in own]}, one VESSEL2 table expected"], []
    slots, problems = own[0][1], []
    if len(slots) != len(sdk):
        problems.append(f"VEXA550's vtable has {len(slots)} slots, the SDK's VESSEL2 {len(sdk)}")
    for i, (mine, theirs) in enumerate(zip(slots, sdk)):
        if mine[1:] != theirs[1:] or mine[0] not in ("VESSEL2", "VEXA550"):
            problems.append(f"slot {i}: {mine[0]}::{mine[1]}{mine[2]}, the SDK's {theirs[1]}{theirs[2]}")
    return problems, slots


def check_vtable(clang, flags, source, dll, map_path):
    notes = []
    problems, slots = compare_layouts(vtable_dump(clang, flags, source))
    if not slots:
        return problems, notes
    overrides = [s[1] for s in slots if s[0] == "VEXA550"]
    notes.append(f"{len(slots)} slots as the SDK's VESSEL2; VEXA550 overrides {len(overrides)}: "
                 + ", ".join(overrides))

    symbols = map_symbols(map_path)
    vftable = [a for a, names in symbols.items() if "??_7VEXA550@@6B@" in names]
    if not vftable:
        problems.append("no vtable of VEXA550 in the linker's map")
        return problems, notes
    for i, word in enumerate(image_words(dll, vftable[0], len(slots))):
        names = symbols.get(word, [])
        want_class, want_name = slots[i][0], slots[i][1]
        if not any(undecorated(n) == (want_class, want_name) for n in names):
            problems.append(f"the DLL's slot {i} holds {names or hex(word)}, not {want_class}::{want_name}")
    if not problems:
        notes.append(f"the DLL's vtable of VEXA550: each of its {len(slots)} slots the function of the layout")
    return problems, notes


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--dll", required=True)
    parser.add_argument("--map", required=True)
    parser.add_argument("--flags-file", required=True)
    parser.add_argument("--vessel-source", required=True)
    parser.add_argument("--clang", default="clang++")
    parser.add_argument("--readobj", default="llvm-readobj")
    args = parser.parse_args()
    with open(args.flags_file) as f:
        flags = f.read().split()

    problems = check_file(args.readobj, args.dll)
    imports, start_up, unknown = check_imports(args.readobj, args.dll, args.clang, flags)
    for name in unknown:
        problems.append(f"imports {name} from orbiter.exe, which the SDK's headers do not declare")
    vt_problems, vt_notes = check_vtable(args.clang, flags, args.vessel_source, args.dll, args.map)
    problems += vt_problems
    for p in problems:
        print("check_module: " + p)
    if problems:
        return 1
    print(f"check_module: {os.path.basename(args.dll)}: PE32 for Intel 80386, exports "
          + " ".join(sorted(EXPORTS)))
    print(f"check_module: {len(imports)} imports from orbiter.exe, {len(imports) - len(start_up)} of them "
          f"declared by the SDK's headers as decorated here, and the start-up part's "
          + " ".join(undecorated(n)[1] for n in start_up))
    for n in vt_notes:
        print("check_module: " + n)
    return 0


if __name__ == "__main__":
    sys.exit(main())

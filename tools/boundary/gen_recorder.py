#!/usr/bin/env python3
"""Generates the recorder of a module's boundary with libhost (Linux).

  gen_recorder.py --clang CLANG --imports FILE --out-dir DIR -- CLANG_FLAGS...

--imports lists the decorated names the module imports from libhost, one a
line. For each, the declaration in the project's headers (clang's syntax tree)
gives a wrapper __wrap_NAME that records the call and calls __real_NAME (the
linker's --wrap=NAME joins them); every virtual function of VESSEL2 gets a
vtable hook that records the host's call into the module. Writes
RecorderWrappers.cpp, RecorderHooks.cpp and wrap.rsp (the linker options) into
DIR. Destructors are not recorded: they are no part of the simulator's own
interface, which declares none for the callback class.
"""
import argparse
import os
import sys

import apidecls

SOURCE = '#include "Orbitersdk.h"\n'


def param_list(types, self_decl=None):
    parts = [self_decl] if self_decl else []
    parts += [f"boundary::Id<{t}> a{i}" for i, (t, _) in enumerate(types)]
    return ", ".join(parts)


def arg_names(n, with_self):
    names = (["self"] if with_self else []) + [f"a{i}" for i in range(n)]
    return ", ".join(names)


def kinds_expr(f):
    if not f.params:
        return '""'
    return "boundary::Kinds<" + ", ".join(f"boundary::Id<{t}>" for t, _ in f.params) + ">::text"


def self_type(f):
    if not f.is_member:
        return None
    return f"{'const ' if f.const else ''}{f.cls}*"


def self_record(f):
    if not f.is_member:
        return []
    if f.cls in ("VESSEL", "VESSEL2"):
        return ["c.Self(static_cast<const VESSEL*>(self));"]
    return ["c.Self(self);"]


def returned(type_name):
    """A result type as a wrapper returns it: a const on the value itself (the
    headers' const MESHHANDLE) means nothing there, and compilers warn of it."""
    if type_name.startswith("const ") and not any(c in type_name for c in "*&"):
        return type_name[len("const "):]
    return type_name


def wrapper(index, name, f):
    ret = "void" if f.is_ctor else returned(f.ret)
    st = self_type(f)
    params = param_list(f.params, f"{st} self" if st else None)
    real = f"vexarec_real_{index}"
    wrap = f"vexarec_wrap_{index}"
    call = f"{real}({arg_names(len(f.params), st is not None)})"
    body = [f'boundary::Call c(\':\', "{f.qualified}", {kinds_expr(f)});']
    body += self_record(f)
    body += apidecls.arg_statements(f, True)
    body.append("c.Begin();")
    if ret == "void":
        body.append(call + ";")
    else:
        body.append(f"boundary::Id<{ret}> r = {call};")
    body += apidecls.arg_statements(f, False)
    if ret != "void":
        body.append("c.Result(r);")
    body.append("c.End();")
    if ret != "void":
        body.append("return r;")
    out = [f"// {f.qualified}",
           f'extern "C" boundary::Id<{ret}> {real}({params}) __asm__("__real_{name}");',
           f'extern "C" boundary::Id<{ret}> {wrap}({params}) __asm__("__wrap_{name}");',
           f"boundary::Id<{ret}> {wrap}({params}) {{"]
    out += ["    " + b for b in body]
    out.append("}")
    return "\n".join(out)


def hook(index, f):
    ret = returned(f.ret)
    params = param_list(f.params, "VESSEL2* self")
    member = f"boundary::Id<{ret} (VESSEL2::*)({', '.join(t for t, _ in f.params)}){' const' if f.const else ''}>"
    fn = f"boundary::Id<{ret} (*)({', '.join(['VESSEL2*'] + [t for t, _ in f.params])})>"
    body = [f'boundary::Call c(\'>\', "VESSEL2::{f.name}", {kinds_expr(f)});',
            "c.Self(static_cast<const VESSEL*>(self));"]
    body += apidecls.arg_statements(f, True)
    body.append("c.Begin();")
    body.append(f"static const std::ptrdiff_t slot = boundary::VirtualSlot({member}(&VESSEL2::{f.name}));")
    call = f"reinterpret_cast<{fn}>(boundary::OriginalSlot(self, slot))({arg_names(len(f.params), True)})"
    if ret == "void":
        body.append(call + ";")
    else:
        body.append(f"boundary::Id<{ret}> r = {call};")
    body += apidecls.arg_statements(f, False)
    if ret != "void":
        body.append("c.Result(r);")
    body.append("c.End();")
    if ret != "void":
        body.append("return r;")
    out = [f"// VESSEL2::{f.name}", f"boundary::Id<{ret}> Hook{index}({params}) {{"]
    out += ["    " + b for b in body]
    out.append("}")
    return "\n".join(out), f"{{boundary::VirtualSlot({member}(&VESSEL2::{f.name})), reinterpret_cast<void*>(&Hook{index})}}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--clang", required=True)
    parser.add_argument("--imports", required=True)
    parser.add_argument("--out-dir", required=True)
    parser.add_argument("flags", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    flags = [f for f in args.flags if f != "--"]

    with open(args.imports) as f:
        imports = sorted({line.strip() for line in f if line.strip()})
    api = apidecls.load(args.clang, flags, SOURCE, ["VESSEL", "oapi", "InitLib", "Date2Int", "TextOutA"])
    wrapped, skipped, missing = [], [], []
    for name in imports:
        f = apidecls.find(api, name)
        if f is None:
            missing.append(name)
        elif f.is_dtor:
            skipped.append(name)
        else:
            wrapped.append((name, f))
    if missing:
        print("gen_recorder: no declaration in the headers for: " + " ".join(missing), file=sys.stderr)
        return 1

    head = ["// Generated by tools/boundary/gen_recorder.py from the project's headers; do not edit.",
            '#include "Recorder.h"', ""]
    with open(os.path.join(args.out_dir, "RecorderWrappers.cpp"), "w") as out:
        out.write("\n".join(head + [wrapper(i, n, f) + "\n" for i, (n, f) in enumerate(wrapped)]))

    hooks, entries = [], []
    for i, f in enumerate(api.virtuals.get("VESSEL2", [])):
        if f.is_dtor:
            continue
        text, entry = hook(i, f)
        hooks.append(text)
        entries.append(entry)
    with open(os.path.join(args.out_dir, "RecorderHooks.cpp"), "w") as out:
        out.write("\n".join(head + ["namespace {", ""] + [h + "\n" for h in hooks] + ["}  // namespace", ""]))
        out.write("namespace boundary {\n\nconst VtableHook* VesselHooks(int& count) {\n")
        out.write("    static const VtableHook hooks[] = {\n")
        out.write("".join(f"        {e},\n" for e in entries))
        out.write("    };\n    count = static_cast<int>(sizeof hooks / sizeof hooks[0]);\n    return hooks;\n}\n\n")
        out.write("}  // namespace boundary\n")

    with open(os.path.join(args.out_dir, "wrap.rsp"), "w") as out:
        out.write("\n".join(f"-Wl,--wrap={n}" for n, _ in wrapped) + "\n")
    print(f"gen_recorder: {len(wrapped)} calls wrapped, {len(entries)} callbacks hooked, "
          f"{len(skipped)} destructors left alone")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Generates the test host's exports and callbacks from the simulator's SDK.

  gen_testhost.py --clang CLANG --flags-file FILE --imports orbiter.def --out-dir DIR

For every name of the .def (what the module imports from orbiter.exe), the
declaration in the SDK's headers, compiled by clang for the Microsoft ABI,
gives a definition that replays the record (sdkabi/testhost/Replay.h); every
virtual function of the SDK's VESSEL2 is defined the same way (the class's
vtable needs them all) and gets a dispatcher that makes the record's calls of
it through that vtable. A name the headers do not declare is left out here
and named by the import check. Writes TestHostExports.cpp and
TestHostCallbacks.cpp into DIR.
"""
import argparse
import os
import sys

import apidecls

SOURCE = '#include "Orbitersdk.h"\n#include "HostStartUp.h"\n'


def params(f):
    return ", ".join(f"boundary::Id<{t}> a{i}" for i, (t, _) in enumerate(f.params))


def kinds_expr(f):
    if not f.params:
        return '""'
    return "boundary::Kinds<" + ", ".join(f"boundary::Id<{t}>" for t, _ in f.params) + ">::text"


def definition(f, api, replayed=True):
    const = " const" if f.const else ""
    args = ", ".join(f"a{i}" for i in range(len(f.params)))
    if f.is_ctor:
        bases = api.bases.get(f.cls, [])
        init = f" : {bases[0]}({args})" if bases else ""
        head = f"{f.cls}::{f.cls}({params(f)}){init}"
        ret = "void"
    else:
        ret = f.ret
        scope = f"{f.cls}::" if f.cls else ""
        head = f"boundary::Id<{ret}> {scope}{f.name}({params(f)}){const}"
    if not replayed:
        return f"// {f.qualified}: made by the test host itself\n{head} {{}}\n"
    body = [f'replay::CallOut c("{f.qualified}", {kinds_expr(f)});']
    if f.is_member or f.is_ctor:
        if f.cls in ("VESSEL", "VESSEL2"):
            body.append("c.Self(static_cast<const VESSEL*>(this));")
        else:
            body.append("c.Self(this);")
    body += apidecls.arg_statements(f, True)
    body.append("c.Begin();")
    body += apidecls.arg_statements(f, False)
    body.append("c.End();" if ret == "void" else f"return c.Result<boundary::Id<{ret}>>();")
    return f"// {f.mangled}\n{head} {{\n" + "".join(f"    {b}\n" for b in body) + "}\n"


def made(f, i):
    t = f.params[i][0]
    rule = apidecls.param_rule(f, i)
    if rule and rule.startswith("bytes:"):
        return f"replay::MadeBytes a{i}(c.In(), {rule[6:]});"
    if rule == "in":
        return f"replay::MadeIn<boundary::Id<{t}>> a{i}(c.In());"
    return f"replay::Made<boundary::Id<{t}>> a{i}(c.In());"


def callback(i, f):
    lines = [f"// VESSEL2::{f.name}, through the SDK's vtable",
             f"void Callback{i}(replay::CallIn& c) {{",
             "    VESSEL2* self = static_cast<VESSEL2*>(static_cast<VESSEL*>(c.Vessel()));"]
    lines += [f"    {made(f, k)}" for k in range(len(f.params))]
    lines.append("    c.Begin();")
    call = f"self->{f.name}({', '.join(f'a{k}.get()' for k in range(len(f.params)))})"
    lines.append(f"    {call};" if f.ret == "void" else f"    const auto r = {call};")
    lines.append("    c.Returned();")
    lines += [f"    a{k}.Check(c.Out());" for k in range(len(f.params))]
    if f.ret != "void":
        lines.append("    c.CheckResult(r);")
    lines.append("    c.End();")
    lines.append("}")
    return "\n".join(lines)


def read_def(path):
    names, exports = [], False
    with open(path) as f:
        for line in f:
            word = line.strip()
            if word == "EXPORTS":
                exports = True
            elif exports and word:
                names.append(word.split()[0])
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--clang", required=True)
    parser.add_argument("--flags-file", required=True)
    parser.add_argument("--imports", required=True)
    parser.add_argument("--out-dir", required=True)
    args = parser.parse_args()
    with open(args.flags_file) as f:
        flags = f.read().split()

    api = apidecls.load(args.clang, flags, SOURCE, ["VESSEL", "oapi", "InitLib", "Date2Int"])
    virtuals = [v for v in api.virtuals.get("VESSEL2", []) if not v.is_dtor]
    defined, missing, done = [], [], set()
    for name in read_def(args.imports):
        f = api.by_mangled.get(name)
        if f is None:
            missing.append(name)
        elif f.mangled not in done:
            defined.append(f)
            done.add(f.mangled)
    for v in virtuals:
        if v.mangled not in done:
            defined.append(v)
            done.add(v.mangled)
    # The constructors the defined ones call: made here, not replayed.
    internal = []
    for f in list(defined):
        if f.is_ctor:
            for base in api.bases.get(f.cls, []):
                for g in api.by_mangled.values():
                    if g.is_ctor and g.cls == base and len(g.params) == len(f.params) and g.mangled not in done:
                        internal.append(g)
                        done.add(g.mangled)

    head = ["// Generated by tools/boundary/gen_testhost.py from the simulator's SDK; do not edit.",
            '#include "HostStartUp.h"', '#include "Replay.h"', ""]
    with open(os.path.join(args.out_dir, "TestHostExports.cpp"), "w") as out:
        out.write("\n".join(head))
        for f in internal:
            out.write(definition(f, api, replayed=False) + "\n")
        for f in defined:
            out.write(definition(f, api) + "\n")
    with open(os.path.join(args.out_dir, "TestHostCallbacks.cpp"), "w") as out:
        out.write("\n".join(head + ["namespace {", ""]))
        out.write("\n\n".join(callback(i, v) for i, v in enumerate(virtuals)))
        out.write("\n\n}  // namespace\n\nnamespace replay {\n\nconst Callback* Callbacks(int& count) {\n")
        out.write("    static const Callback callbacks[] = {\n")
        for i, v in enumerate(virtuals):
            out.write(f'        {{"VESSEL2::{v.name}", {kinds_expr(v)}, &Callback{i}}},\n')
        out.write("    };\n    count = static_cast<int>(sizeof callbacks / sizeof callbacks[0]);\n")
        out.write("    return callbacks;\n}\n\n}  // namespace replay\n")
    if missing:
        print("gen_testhost: not declared by the SDK, left out: " + " ".join(missing), file=sys.stderr)
    print(f"gen_testhost: {len(defined)} exports, {len(virtuals)} callbacks")
    return 0


if __name__ == "__main__":
    sys.exit(main())

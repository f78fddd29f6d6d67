#!/usr/bin/python3
"""Checks that the host library defines every function the project's API
headers declare for modules to call: a module that calls any of them links
with --no-undefined and loads.

    api_surface.py HEADERS_DIR LIBRARY

Parses the headers with libclang (Debian's python3-clang), lists the
functions and members declared there without a body (the inline ones need no
definition), and finds each by its mangled name among the library's
dynamic symbols. Prints the missing ones and exits 1 when there are any.
"""
import glob
import os
import subprocess
import sys
import tempfile


def load_clang():
    import clang.cindex as ci
    for lib in sorted(glob.glob("/usr/lib/llvm-*/lib/libclang*.so*"), reverse=True):
        try:
            ci.Config.set_library_file(lib)
            ci.Index.create()
            return ci
        except Exception:
            ci.Config.loaded = False
    raise RuntimeError("no libclang found")


def declared(ci, headers):
    """(mangled name, readable name, header) of every out-of-line function."""
    includes = ["Orbitersdk.h", "CamAPI.h", "DlgCtrl.h", "ScnEditorAPI.h", "imgui_extras.h"]
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as tu:
        tu.write("".join(f'#include "{h}"\n' for h in includes))
    try:
        index = ci.Index.create()
        unit = index.parse(tu.name, args=["-std=c++17", "-I" + headers])
    finally:
        os.unlink(tu.name)
    errors = [d for d in unit.diagnostics if d.severity >= ci.Diagnostic.Error]
    if errors:
        raise RuntimeError("the headers do not parse: " + str(errors[0]))
    K = ci.CursorKind
    functions = {K.FUNCTION_DECL, K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR}
    scopes = {K.NAMESPACE, K.CLASS_DECL, K.STRUCT_DECL, K.UNION_DECL, K.LINKAGE_SPEC,
              K.UNEXPOSED_DECL}
    out = set()

    def walk(cursor):
        for c in cursor.get_children():
            where = c.location.file.name if c.location.file else ""
            ours = where.startswith(headers)
            if c.kind in functions and ours:
                if c.is_definition() or c.is_pure_virtual_method() or c.is_default_method():
                    continue
                if c.kind == K.FUNCTION_DECL and c.storage_class == ci.StorageClass.STATIC:
                    continue
                out.add((c.mangled_name, c.displayname, os.path.relpath(where, headers)))
            elif c.kind in scopes and (ours or c.kind in (K.NAMESPACE, K.LINKAGE_SPEC, K.UNEXPOSED_DECL)):
                walk(c)

    walk(unit.cursor)
    return out


def defined(library):
    nm = subprocess.run(["nm", "-D", "--defined-only", library], capture_output=True, text=True,
                        check=True)
    return {line.split()[-1] for line in nm.stdout.splitlines() if line.strip()}


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-8].strip(), file=sys.stderr)
        return 2
    headers = os.path.abspath(argv[1]) + os.sep
    try:
        ci = load_clang()
        wanted = declared(ci, headers)
    except (ImportError, RuntimeError) as e:
        print(f"api_surface: {e}", file=sys.stderr)
        return 2
    have = defined(argv[2])
    missing = sorted(w for w in wanted if w[0] not in have)
    for mangled, name, header in missing:
        print(f"{header}: {name} is declared but not defined ({mangled})")
    print(f"api_surface: {len(wanted)} functions declared, {len(missing)} not defined")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

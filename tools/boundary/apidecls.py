"""The declarations of a host API, as clang sees them.

clang compiles a small file that includes the API's headers and dumps its
syntax tree as JSON, once for each name filter (a whole tree of the Windows
headers would be hundreds of megabytes). From the dump come the functions and
member functions with their decorated names (as the target's C++ ABI
decorates them), return and parameter types, and the virtual functions of a
class in the order they were declared.
"""
import json
import re
import subprocess

TYPE_ATTRIBUTE = re.compile(r"__attribute__\(\([^()]*(\([^()]*\))?[^()]*\)\)")


class Function:
    """A function or member function of the API."""

    def __init__(self, node, cls, extern_c):
        self.name = node.get("name", "")
        self.cls = cls  # the class's name, or None for a free function
        self.mangled = node.get("mangledName", self.name)
        self.kind = node["kind"]
        self.virtual = bool(node.get("virtual"))
        self.static = node.get("storageClass") == "static"
        self.extern_c = extern_c
        self.implicit = bool(node.get("isImplicit"))
        self.params = [(p["type"]["qualType"], p["type"].get("desugaredQualType", p["type"]["qualType"]))
                       for p in node.get("inner", []) if p.get("kind") == "ParmVarDecl"]
        self.ret, self.const = split_function_type(node["type"]["qualType"])

    @property
    def qualified(self):
        return f"{self.cls}::{self.name}" if self.cls else self.name

    @property
    def is_ctor(self):
        return self.kind == "CXXConstructorDecl"

    @property
    def is_dtor(self):
        return self.kind == "CXXDestructorDecl"

    @property
    def is_member(self):
        return self.cls is not None and not self.static


def split_function_type(text):
    """(return type, const) of a function type's spelling "R (P...) const"."""
    text = TYPE_ATTRIBUTE.sub("", text).strip()
    const = False
    for suffix in (" noexcept", " const"):
        if text.endswith(suffix):
            const = const or suffix == " const"
            text = text[: -len(suffix)].rstrip()
    if text.endswith(" const"):
        const = True
        text = text[: -len(" const")].rstrip()
    # The parameter list is the last balanced group.
    depth = 0
    for i in range(len(text) - 1, -1, -1):
        if text[i] == ")":
            depth += 1
        elif text[i] == "(":
            depth -= 1
            if depth == 0:
                return text[:i].strip(), const
    raise ValueError(f"not a function type: {text}")


def dump(clang, flags, source_text, name_filter):
    """The top-level declarations whose names contain name_filter."""
    cmd = [clang, *flags, "-fsyntax-only", "-x", "c++", "-", "-Xclang", "-ast-dump=json",
           "-Xclang", f"-ast-dump-filter={name_filter}"]
    out = subprocess.run(cmd, input=source_text, capture_output=True, text=True)
    if out.returncode != 0:
        raise RuntimeError(f"clang failed ({' '.join(cmd)}):\n{out.stderr[-4000:]}")
    decoder = json.JSONDecoder()
    text, i, nodes = out.stdout, 0, []
    while True:
        j = text.find("{", i)
        if j < 0:
            break
        node, i = decoder.raw_decode(text, j)
        nodes.append(node)
    return nodes


class Api:
    """Functions by decorated name, and classes' virtual functions in order."""

    def __init__(self):
        self.by_mangled = {}
        self.virtuals = {}  # class -> [Function], in declaration order
        self.bases = {}     # class -> [base class names]

    def add(self, nodes):
        for node in nodes:
            self._visit(node, None, False)

    def _visit(self, node, cls, extern_c):
        kind = node.get("kind")
        if kind in ("FunctionDecl", "CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl"):
            if "type" in node:
                f = Function(node, cls, extern_c)
                self.by_mangled.setdefault(f.mangled, f)
                if f.virtual and cls and not f.implicit:
                    lst = self.virtuals.setdefault(cls, [])
                    if all(g.mangled != f.mangled for g in lst):
                        lst.append(f)
            return
        if kind == "CXXRecordDecl" and node.get("completeDefinition"):
            name = node.get("name")
            self.bases.setdefault(name, [b["type"]["qualType"] for b in node.get("bases", [])])
            for child in node.get("inner", []):
                self._visit(child, name, False)
            return
        if kind == "LinkageSpecDecl":
            for child in node.get("inner", []):
                self._visit(child, cls, node.get("language") == "C")
            return
        if kind in ("NamespaceDecl", "TranslationUnitDecl"):
            for child in node.get("inner", []):
                self._visit(child, cls, extern_c)


def load(clang, flags, source_text, filters):
    api = Api()
    for f in filters:
        api.add(dump(clang, flags, source_text, f))
    return api


def itanium_variants(name):
    """The other decorations of an Itanium constructor or destructor."""
    out = []
    for a, b in (("C2E", "C1E"), ("C1E", "C2E"), ("D2E", "D1E"), ("D1E", "D2E"), ("D0E", "D1E")):
        if a in name:
            out.append(name.replace(a, b, 1))
    return out


def find(api, mangled):
    f = api.by_mangled.get(mangled)
    if f:
        return f
    for alt in itanium_variants(mangled):
        if alt in api.by_mangled:
            return api.by_mangled[alt]
    return None


def filters_for(names):
    """Name filters that cover the given undecorated function names: a member's
    class, a free function's lower-case prefix ("oapi"), else its name."""
    out = set()
    for n in names:
        if "::" in n:
            out.add(n.split("::")[0])
        else:
            m = re.match(r"^[a-z]+(?=[A-Z_])", n)
            out.add(m.group(0) if m else n)
    return sorted(out)


# How parameters that their types alone do not describe are recorded, by the
# function's qualified name and the parameter's position:
#   in       a value read through a pointer not marked constant
#   array:K  as many values as parameter K says
#   as:T     an untyped pointer to a value of type T, read
#   inout:T  the same, read and then written
#   bytes:N  N bytes (a key-state table)
#   buffer:K a text the receiver writes into a buffer of as many bytes as parameter K says
OVERRIDES = {
    ("VESSEL::AddBeacon", 0): "in",
    ("VESSEL::DelBeacon", 0): "in",
    ("VESSEL::AddAnimationComponent", 3): "in",
    ("VESSEL::CreateThrusterGroup", 0): "array:1",
    ("VESSEL::GetStatusEx", 0): "inout:VESSELSTATUS2*",
    ("VESSEL::DefSetStateEx", 0): "as:const VESSELSTATUS2*",
    ("oapiCreateVesselEx", 2): "as:const VESSELSTATUS2*",
    ("VESSEL2::clbkConsumeBufferedKey", 2): "bytes:256",
    ("VESSEL2::clbkConsumeDirectKey", 0): "bytes:256",
    ("VESSEL2::clbkVCMouseEvent", 2): "in",
    ("oapiGetObjectName", 1): "buffer:2",
}

def param_rule(f, index):
    """The override of parameter index of f, or None for its type's own role."""
    return OVERRIDES.get((f.qualified, index))


def arg_statements(f, before):
    """The statements that pass each parameter of f to a Call (the recorder's or
    the replay's, which share their methods' names), before or after the call."""
    lines = []
    for i, (t, _) in enumerate(f.params):
        rule = param_rule(f, i)
        p = f"boundary::Id<{t}>"
        if rule is None:
            lines.append(f"c.{'Arg' if before else 'Post'}<{p}>(a{i});")
        elif rule == "in":
            if before:
                lines.append(f"c.ArgIn<{p}>(a{i});")
        elif rule.startswith("array:"):
            if before:
                lines.append(f"c.ArgArray<{p}>(a{i}, a{rule[6:]});")
        elif rule.startswith("as:"):
            if before:
                lines.append(f"c.ArgAs<{rule[3:]}>(a{i});")
        elif rule.startswith("inout:"):
            target = rule[6:]
            lines.append(f"c.{'ArgAs' if before else 'PostAs'}<{target}>(a{i});")
        elif rule.startswith("bytes:"):
            if before:
                lines.append(f"c.ArgBytes(a{i}, {rule[6:]});")
        elif rule.startswith("buffer:"):
            if not before:
                lines.append(f"c.PostBuffer(a{i}, a{rule[7:]});")
        else:
            raise ValueError(f"unknown rule {rule} for {f.qualified}")
    return lines

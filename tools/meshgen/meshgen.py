#!/usr/bin/env python3
"""Writes every mesh of the simulator directory into simroot/Meshes.

    python3 tools/meshgen/meshgen.py [--out DIR]

The helicopter's four meshes carry the group indices that its animations and
its virtual cockpit name (gear, doors, levers, pedals, rotors, HUD and MFD
surfaces); the rotor groups lie around their rotation axes, so that turning a
rotor moves every one of its vertices. Crew figures stand 1.8 m tall with the
origin at their middle; cargo items are centred on their origin.
Standard library only; the output is the same on every run.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from meshkit import Group, Material, write_mesh  # noqa: E402

# Rotation axes of the rotors [m], vessel frame.
MAIN_HUB = (0.0, 2.468162, 2.513511)      # main rotor, turns about y
MAIN_DISC_HUB = (0.0, 2.430378, 2.500495)
TAIL_HUB_EXT = (-0.45, 0.3433884, -6.536881)  # tail rotor, turns about x
TAIL_HUB = (-0.430165, 0.343481, -6.536069)
MAIN_RADIUS = 6.0   # [m] blade tip
TAIL_RADIUS = 1.1   # [m]

MATERIALS_EXTERIOR = [
    Material("body", (0.93, 0.72, 0.12, 1)),
    Material("glass", (0.35, 0.55, 0.75, 0.4), specular=(0.9, 0.9, 0.9, 1, 40)),
    Material("mechanics", (0.25, 0.25, 0.27, 1)),
    Material("tyre", (0.05, 0.05, 0.05, 1)),
    Material("light_red", (1, 0, 0, 1), emissive=(1, 0, 0, 1)),
    Material("light_green", (0, 1, 0, 1), emissive=(0, 1, 0, 1)),
    Material("light_white", (1, 1, 1, 1), emissive=(1, 1, 1, 1)),
    Material("interior", (0.45, 0.45, 0.48, 1)),
]
BODY, GLASS, MECH, TYRE, RED, GREEN, WHITE, INTERIOR = range(1, 9)


def door(x, z_hinge, length, outward, y0=-1.7, y1=0.4):
    """A door panel hinged at its front edge, reaching back by `length`."""
    g = Group("")
    return g.box((x + outward * 0.03, (y0 + y1) / 2, z_hinge - length / 2), (0.06, y1 - y0, length))


def box(label, material, centre, size):
    return Group(label, material).box(centre, size)


def cockpit_controls():
    """Levers, sticks and pedals, shared by the exterior and the cockpit mesh."""
    return {
        19: box("collective lever", MECH, (0.286, -1.62, 5.02), (0.05, 0.40, 0.05)),
        20: box("cyclic stick pilot", MECH, (0.56, -1.50, 5.523), (0.04, 0.58, 0.04)),
        21: box("cyclic stick copilot", MECH, (-0.579, -1.50, 5.722), (0.04, 0.58, 0.04)),
        30: box("collective grip", INTERIOR, (0.286, -1.40, 4.96), (0.07, 0.10, 0.07)),
        31: box("collective throttle ring", MECH, (0.286, -1.47, 4.98), (0.08, 0.03, 0.08)),
        32: box("collective button 1", RED, (0.30, -1.36, 4.95), (0.02, 0.02, 0.02)),
        33: box("collective button 2", GREEN, (0.27, -1.36, 4.95), (0.02, 0.02, 0.02)),
    }


def exterior():
    g = cockpit_controls()
    g.update({
        0: Group("tail rotor", MECH)
        .blade(TAIL_HUB_EXT, (1, 0, 0), (0, 1, 0), 0.12, TAIL_RADIUS, 0.18)
        .blade(TAIL_HUB_EXT, (1, 0, 0), (0, -1, 0), 0.12, TAIL_RADIUS, 0.18)
        .prism(TAIL_HUB_EXT, "x", 0.12, 0.12, inner=0.04),
        1: Group("main rotor hub", MECH).prism(MAIN_HUB, "y", 0.35, 0.25, inner=0.08),
        2: box("cabin", BODY, (0.0, -0.6, 4.6), (2.2, 2.4, 4.0)),
        3: box("tail boom", BODY, (0.0, 0.3, -2.2), (0.6, 0.6, 9.0)),
        4: box("fin", BODY, (0.0, 1.3, -7.1), (0.15, 2.4, 1.0)),
        5: door(-1.06, 5.879, 1.2, -1, y0=-0.6, y1=0.3),
        # Its top is level with the windshield's lower edge: the pilot looks over it.
        6: box("nose", BODY, (0.0, -1.15, 7.0), (1.8, 1.3, 0.8)),
        7: box("windshield", GLASS, (0.0, 0.0, 6.7), (2.0, 1.0, 0.1)),
        8: door(1.06, 5.879, 1.2, 1, y0=-0.6, y1=0.3),
        9: door(-1.1, 4.282504, 1.35, -1),
        10: door(1.1, 4.282504, 1.35, 1),
        11: box("engine deck", BODY, (0.0, 1.0, 2.6), (1.4, 0.8, 3.0)),
        12: Group("rotor mast", MECH).prism((0.0, 1.85, MAIN_HUB[2]), "y", 0.12, 0.9),
        13: Group("exhaust left", MECH).prism((-0.45, 1.0, 0.9), "z", 0.15, 0.5),
        14: Group("exhaust right", MECH).prism((0.45, 1.0, 0.9), "z", 0.15, 0.5),
        15: box("horizontal stabiliser", BODY, (0.0, 0.3, -5.6), (2.4, 0.08, 0.7)),
        16: box("tail skid", MECH, (0.0, -0.3, -6.6), (0.08, 0.6, 0.08)),
        17: box("main gear leg left", MECH, (-0.9, -2.0, 2.110673), (0.15, 0.7, 0.15)),
        18: Group("main wheel left", TYRE).prism((-0.9, -2.15, 2.110673), "x", 0.3, 0.2),
        22: box("sponson left", BODY, (-2.0, -1.37, 2.138), (0.7, 0.3, 1.2)),
        23: box("sponson right", BODY, (2.0, -1.37, 2.138), (0.7, 0.3, 1.2)),
        24: box("belly", BODY, (0.0, -1.74, 3.0), (1.6, 0.06, 2.0)),
        25: box("main gear leg right", MECH, (0.9, -2.0, 2.110673), (0.15, 0.7, 0.15)),
        26: Group("main wheel right", TYRE).prism((0.9, -2.15, 2.110673), "x", 0.3, 0.2),
        27: box("position light left", RED, (-2.327, -1.37, 2.138), (0.08, 0.08, 0.08)),
        28: box("position light right", GREEN, (2.327, -1.37, 2.138), (0.08, 0.08, 0.08)),
        29: box("fin beacon", RED, (0.193, 2.42, -7.35), (0.08, 0.08, 0.08)),
        34: box("cabin floor", INTERIOR, (0.0, -1.75, 4.6), (2.0, 0.04, 3.8)),
        35: box("seats", INTERIOR, (0.0, -1.3, 3.6), (1.8, 0.9, 0.6)),
        36: box("instrument panel", INTERIOR, (0.0, -0.9, 6.2), (1.8, 0.5, 0.1)),
        37: door(-1.0, 5.879, 1.28, -1),
        38: box("roof window", GLASS, (0.0, 0.62, 5.6), (1.2, 0.04, 1.0)),
        39: door(1.0, 5.879, 1.28, 1),
        40: box("left rear door handle", MECH, (-1.2, -0.7, 3.1), (0.04, 0.04, 0.2)),
        41: box("right rear door handle", MECH, (1.2, -0.7, 3.1), (0.04, 0.04, 0.2)),
        42: door(1.14, 4.282504, 1.0, 1, y0=-0.5, y1=0.3),
        43: door(-1.14, 4.282504, 1.0, -1, y0=-0.5, y1=0.3),
        # The nose gear doors hang open from their hinges while the gear is down
        # and swing in under the nose as it retracts.
        44: box("nose gear door left", BODY, (-0.3, -1.915179, 7.081), (0.04, 0.3, 0.7)),
        45: box("nose gear door right", BODY, (0.3, -1.895179, 7.081), (0.04, 0.3, 0.7)),
        46: Group("nose wheel", TYRE).prism((0.0, -2.15, 7.08), "x", 0.25, 0.15),
        47: box("nose gear leg", MECH, (0.0, -1.95, 7.08), (0.1, 0.4, 0.1)),
        48: box("antenna", MECH, (0.0, 1.6, -1.5), (0.03, 0.6, 0.1)),
        49: box("step left", MECH, (-1.3, -1.9, 4.0), (0.3, 0.04, 0.8)),
        50: box("step right", MECH, (1.3, -1.9, 4.0), (0.3, 0.04, 0.8)),
        51: box("tail gearbox", MECH, (-0.2, 0.343, -6.537), (0.3, 0.3, 0.3)),
        52: box("pedal right", MECH, (0.38, -1.70, 5.9), (0.08, 0.18, 0.04)),
        53: box("pedal left", MECH, (0.10, -1.70, 5.9), (0.08, 0.18, 0.04)),
        54: box("left rear door step", MECH, (-1.25, -1.75, 3.6), (0.15, 0.04, 0.6)),
        55: box("right rear door step", MECH, (1.25, -1.75, 3.6), (0.15, 0.04, 0.6)),
        56: box("intake left", MECH, (-0.72, 1.1, 3.6), (0.06, 0.4, 0.6)),
        57: box("intake right", MECH, (0.72, 1.1, 3.6), (0.06, 0.4, 0.6)),
        58: box("belly beacon", RED, (0.0, -1.774, 2.1), (0.1, 0.05, 0.1)),
        59: box("tail light", WHITE, (0.193, 0.222, -7.14), (0.06, 0.06, 0.06)),
    })
    labels = {5: "left front door window", 8: "right front door window",
              9: "left rear door", 10: "right rear door", 37: "left front door",
              39: "right front door", 42: "right rear door window", 43: "left rear door window"}
    for i, text in labels.items():
        g[i].label, g[i].material = text, GLASS if "window" in text else BODY
    return g


def virtual_cockpit():
    g = cockpit_controls()
    g.update({
        0: box("cockpit floor", INTERIOR, (0.0, -1.75, 5.0), (2.0, 0.04, 3.0)),
        1: box("cockpit roof", INTERIOR, (0.0, 0.58, 5.0), (2.0, 0.04, 3.0)),
        2: box("pilot seat", INTERIOR, (0.48, -1.3, 4.7), (0.5, 0.9, 0.5)),
        3: box("copilot seat", INTERIOR, (-0.48, -1.3, 4.7), (0.5, 0.9, 0.5)),
        4: box("windshield frame", MECH, (0.0, 0.05, 6.65), (2.0, 0.06, 0.06)),
        5: door(-0.98, 5.879, 1.2, 1, y0=-0.6, y1=0.3),
        6: box("instrument panel", INTERIOR, (0.0, -0.9, 6.1), (1.8, 0.5, 0.1)),
        7: box("glare shield", MECH, (0.0, -0.62, 6.0), (1.8, 0.04, 0.3)),
        8: door(0.98, 5.879, 1.2, -1, y0=-0.6, y1=0.3),
        9: door(-1.08, 4.282504, 1.35, 1),
        10: door(1.08, 4.282504, 1.35, -1),
        11: box("centre console", INTERIOR, (0.0, -1.4, 5.6), (0.3, 0.6, 0.8)),
        12: box("overhead panel", INTERIOR, (0.0, 0.45, 5.3), (0.6, 0.1, 0.6)),
        13: box("compass", MECH, (0.0, -0.3, 6.45), (0.1, 0.1, 0.1)),
        14: box("windshield", GLASS, (0.0, 0.0, 6.7), (2.0, 1.0, 0.02)),
        15: box("cabin rear wall", INTERIOR, (0.0, -0.6, 2.7), (2.0, 2.3, 0.04)),
        16: box("rear seats", INTERIOR, (0.0, -1.3, 3.2), (1.8, 0.9, 0.5)),
        17: box("pillar left", MECH, (-1.0, -0.3, 6.4), (0.06, 1.5, 0.06)),
        18: box("pillar right", MECH, (1.0, -0.3, 6.4), (0.06, 1.5, 0.06)),
        22: box("breaker panel", INTERIOR, (-0.9, -1.1, 5.8), (0.05, 0.4, 0.4)),
        23: box("radio stack", INTERIOR, (0.0, -1.1, 5.9), (0.3, 0.3, 0.1)),
        24: box("engine gauges", INTERIOR, (0.48, -0.8, 6.05), (0.3, 0.15, 0.02)),
        25: box("flight gauges", INTERIOR, (-0.48, -0.8, 6.05), (0.3, 0.15, 0.02)),
        26: box("warning lights", RED, (0.0, -0.68, 6.05), (0.4, 0.04, 0.02)),
        27: box("pilot harness", INTERIOR, (0.48, -0.9, 4.5), (0.4, 0.5, 0.04)),
        28: box("copilot harness", INTERIOR, (-0.48, -0.9, 4.5), (0.4, 0.5, 0.04)),
        29: box("fire extinguisher", RED, (-0.8, -1.6, 4.5), (0.1, 0.3, 0.1)),
        34: box("pilot headset", MECH, (0.48, -0.2, 4.6), (0.2, 0.1, 0.1)),
        35: box("copilot headset", MECH, (-0.48, -0.2, 4.6), (0.2, 0.1, 0.1)),
        36: box("map pocket", INTERIOR, (0.9, -1.3, 4.0), (0.04, 0.3, 0.4)),
        37: box("left MFD screen", GLASS, (0.2, -0.9, 6.04), (0.25, 0.25, 0.01)),
        38: box("HUD combiner", GLASS, (0.48, -0.35, 5.6), (0.25, 0.25, 0.01)),
        39: box("right MFD screen", GLASS, (0.75, -0.9, 6.04), (0.25, 0.25, 0.01)),
        40: door(-0.98, 5.879, 1.28, 1),
        41: box("sun visor", MECH, (0.48, 0.45, 6.3), (0.5, 0.02, 0.2)),
        42: door(0.98, 5.879, 1.28, -1),
        43: door(-1.06, 4.282504, 1.0, 1, y0=-0.5, y1=0.3),
        44: box("cabin light", WHITE, (0.0, 0.55, 4.2), (0.2, 0.02, 0.2)),
        45: box("door sill left", MECH, (-1.0, -1.72, 5.2), (0.06, 0.04, 1.3)),
        46: door(1.06, 4.282504, 1.0, -1, y0=-0.5, y1=0.3),
        47: box("door sill right", MECH, (1.0, -1.72, 5.2), (0.06, 0.04, 1.3)),
        48: box("pedal bay", INTERIOR, (0.24, -1.74, 6.0), (0.6, 0.02, 0.4)),
        49: box("pedal right", MECH, (0.38, -1.70, 5.9), (0.08, 0.18, 0.04)),
        50: box("pedal left", MECH, (0.10, -1.70, 5.9), (0.08, 0.18, 0.04)),
        51: box("chin window", GLASS, (0.0, -1.6, 6.5), (1.4, 0.02, 0.5)),
        52: box("clock", INTERIOR, (-0.2, -0.7, 6.05), (0.08, 0.08, 0.02)),
        53: box("cabin heater", INTERIOR, (0.0, -1.7, 4.0), (0.3, 0.06, 0.3)),
        54: box("left rear door handle", MECH, (-1.03, -0.7, 3.1), (0.04, 0.04, 0.2)),
        55: box("left front door handle", MECH, (-0.94, -0.7, 5.2), (0.04, 0.04, 0.2)),
        56: box("right front door handle", MECH, (0.94, -0.7, 5.2), (0.04, 0.04, 0.2)),
        57: box("cockpit placard", WHITE, (0.6, -0.68, 6.05), (0.1, 0.03, 0.01)),
        58: box("right rear door handle", MECH, (1.03, -0.7, 3.1), (0.04, 0.04, 0.2)),
    })
    labels = {5: "left front door window", 8: "right front door window",
              9: "left rear door", 10: "right rear door", 40: "left front door",
              42: "right front door", 43: "left rear door window", 46: "right rear door window"}
    for i, text in labels.items():
        g[i].label, g[i].material = text, GLASS if "window" in text else INTERIOR
    return g


def blades():
    """Blades at rest: the main rotor's two blade pairs and the tail rotor's."""
    up, side = (0, 1, 0), (1, 0, 0)
    return {
        0: Group("tail blade vertical", MECH)
        .blade(TAIL_HUB, side, (0, 1, 0), 0.12, TAIL_RADIUS, 0.18)
        .blade(TAIL_HUB, side, (0, -1, 0), 0.12, TAIL_RADIUS, 0.18),
        1: Group("main blades lateral", MECH)
        .blade(MAIN_HUB, up, (1, 0, 0), 0.4, MAIN_RADIUS, 0.35)
        .blade(MAIN_HUB, up, (-1, 0, 0), 0.4, MAIN_RADIUS, 0.35),
        2: Group("main blades longitudinal", MECH)
        .blade(MAIN_HUB, up, (0, 0, 1), 0.4, MAIN_RADIUS, 0.35)
        .blade(MAIN_HUB, up, (0, 0, -1), 0.4, MAIN_RADIUS, 0.35),
        3: Group("tail blade horizontal", MECH)
        .blade(TAIL_HUB, side, (0, 0, 1), 0.12, TAIL_RADIUS, 0.18)
        .blade(TAIL_HUB, side, (0, 0, -1), 0.12, TAIL_RADIUS, 0.18),
    }


def disc():
    """The rotors at speed: thin translucent rings swept by the blades."""
    return {
        0: Group("main rotor disc", GLASS).prism(MAIN_DISC_HUB, "y", MAIN_RADIUS, 0.02,
                                                  sides=24, inner=0.4),
        1: Group("tail rotor disc", GLASS).prism(TAIL_HUB, "x", TAIL_RADIUS, 0.02, sides=12,
                                                  inner=0.12),
    }


def figure(role_colour):
    """A crew member standing 1.8 m tall, origin at the middle, facing +z."""
    mats = [Material("suit", role_colour), Material("skin", (0.85, 0.68, 0.55, 1)),
            Material("visor", (0.2, 0.3, 0.4, 0.6), specular=(0.9, 0.9, 0.9, 1, 40)),
            Material("boots", (0.1, 0.1, 0.1, 1))]
    SUIT, SKIN, VISOR, BOOTS = 1, 2, 3, 4
    g = {
        0: box("torso", SUIT, (0.0, 0.25, 0.0), (0.45, 0.65, 0.25)),
        1: box("head", SKIN, (0.0, 0.76, 0.0), (0.22, 0.28, 0.24)),
        2: box("visor", VISOR, (0.0, 0.78, 0.125), (0.18, 0.1, 0.02)),
        3: box("arm left", SUIT, (-0.3, 0.2, 0.0), (0.12, 0.6, 0.12)),
        4: box("arm right", SUIT, (0.3, 0.2, 0.0), (0.12, 0.6, 0.12)),
        5: box("leg left", SUIT, (-0.12, -0.45, 0.0), (0.16, 0.8, 0.18)),
        6: box("leg right", SUIT, (0.12, -0.45, 0.0), (0.16, 0.8, 0.18)),
        7: box("boots", BOOTS, (0.0, -0.87, 0.04), (0.44, 0.06, 0.28)),
    }
    return g, mats


def mmu():
    g, mats = figure((0.9, 0.9, 0.9, 1))
    g[8] = box("manoeuvring pack", 1, (0.0, 0.3, -0.28), (0.6, 0.8, 0.3))
    return g, mats


def cargo(kind):
    mats = [Material("paint", {"Barrel": (0.1, 0.35, 0.7, 1), "Crate": (0.55, 0.4, 0.2, 1),
                               "FuelTank": (0.8, 0.8, 0.82, 1),
                               "Container": (0.7, 0.15, 0.1, 1)}[kind]),
            Material("metal", (0.3, 0.3, 0.3, 1))]
    if kind == "Barrel":  # a 200 l drum
        g = {0: Group("drum", 1).prism((0, 0, 0), "y", 0.3, 0.9, sides=12),
             1: Group("rims", 2).prism((0, 0.3, 0), "y", 0.31, 0.03, sides=12)}
    elif kind == "Crate":
        g = {0: box("crate", 1, (0, 0, 0), (1.2, 1.0, 1.2)),
             1: box("skid", 2, (0, -0.55, 0), (1.2, 0.1, 0.2))}
    elif kind == "FuelTank":
        g = {0: Group("tank", 1).prism((0, 0, 0), "z", 0.6, 2.0, sides=12),
             1: box("cradle", 2, (0, -0.6, 0), (1.0, 0.1, 1.6))}
    else:  # a 20 ft container
        g = {0: box("container", 1, (0, 0, 0), (2.44, 2.59, 6.06)),
             1: box("doors", 2, (0, 0, -3.04), (2.3, 2.4, 0.04))}
    return g, mats


ROLES = {  # crew mesh name: suit colour
    "Kvor": (0.9, 0.45, 0.1, 1), "kvorp": (0.3, 0.3, 0.8, 1), "kvorSEC": (0.1, 0.1, 0.1, 1),
    "kvorVIP": (0.5, 0.1, 0.5, 1), "kvorSCI": (0.9, 0.9, 0.95, 1), "kvorMED": (0.2, 0.7, 0.3, 1),
    "kvorTECH": (0.8, 0.7, 0.1, 1),
}


def ordered(groups, name):
    top = max(groups)
    missing = [i for i in range(top + 1) if i not in groups]
    if missing:
        raise SystemExit("meshgen: %s lacks groups %s" % (name, missing))
    return [groups[i] for i in range(top + 1)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "simroot", "Meshes"))
    out = parser.parse_args().out

    meshes = {
        "VEXA550C": (exterior(), MATERIALS_EXTERIOR),
        "VEXA550VC": (virtual_cockpit(), MATERIALS_EXTERIOR),
        "VEXA550BLADE": (blades(), MATERIALS_EXTERIOR),
        "VEXA550DISC": (disc(), MATERIALS_EXTERIOR),
        "mmu": mmu(),
    }
    for name, colour in ROLES.items():
        meshes[os.path.join("Kvor", name)] = figure(colour)
    for kind in ("Barrel", "Crate", "FuelTank", "Container"):
        meshes[os.path.join("HOLK", kind)] = cargo(kind)

    for name, (groups, mats) in sorted(meshes.items()):
        path = os.path.join(out, name + ".msh")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_mesh(path, ordered(groups, name), mats)
        print("meshgen: wrote %s (%d groups)" % (os.path.relpath(path), len(groups)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Checks the boundary recorder on Linux: two recordings of BoundaryRun give
the same bytes, and the record holds the run's crossings of the boundary.

  record_test.py --build BUILD --scenario SCN --script SCRIPT
"""
import argparse
import collections
import os
import sys
import tempfile

import record_run

# Calls into the module the run must hold, and how often.
CALLS_IN = {
    "ovcInit(pi)": 1,
    "VESSEL2::clbkSetClassCaps(p)": 1,
    "VESSEL2::clbkLoadStateEx(pp)": 1,
    "VESSEL2::clbkPostCreation()": 1,
    "VESSEL2::clbkPreStep(ddd)": 100,
    "VESSEL2::clbkPostStep(ddd)": 100,
    "VESSEL2::clbkSaveState(p)": 1,
    "VESSEL2::clbkDrawHUD(ipp)": 100,
    "VESSEL2::clbkLoadVC(i)": 1,
    "VESSEL2::clbkVisualCreated(pi)": 2,    # the first visual and the script's new one
    "VESSEL2::clbkVisualDestroyed(pi)": 2,  # the first at the new one's coming, the last at the end
    "fn(psp)": 3,  # the add-crew dialog's three answers
    "ovcExit(p)": 1,
}


def check(lines):
    """Texts of what the record lacks; empty when it holds the whole run."""
    problems = []
    calls_in = collections.Counter(line.split(" ")[1] for line in lines if line.startswith("> "))
    for name, count in CALLS_IN.items():
        if calls_in[name] != count:
            problems.append(f"{name}: {calls_in[name]} calls, {count} expected")
    if calls_in["VESSEL2::clbkConsumeBufferedKey(iis)"] < 12:
        problems.append("fewer key presses and releases than the script's")
    if calls_in["fn(pdddpppp)"] == 0:
        problems.append("no airfoil coefficients asked in flight")
    # The class set-up's first own call: the size, 8.2 m.
    if not any(line.startswith(": VESSEL::SetSize(d) ") and line.endswith(" d:4020666666666666")
               for line in lines):
        problems.append("no SetSize(8.2) in the class set-up")
    if not any(line.startswith(": oapiWriteScenario_string(pss) ") and " s:GEAR " in line
               for line in lines):
        problems.append("no GEAR line saved")
    if not any(line.startswith(": TextOutA(piisi) ") for line in lines):
        problems.append("no HUD text drawn")
    depth = 0
    for number, line in enumerate(lines, 1):
        depth += {">": 1, ":": 1, "<": -1, ".": -1}.get(line[:1], 0)
        if depth < 0:
            problems.append(f"line {number}: a return without its call")
            break
    if depth != 0:
        problems.append(f"{depth} calls never returned")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True)
    parser.add_argument("--scenario", required=True)
    parser.add_argument("--script", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="vexa-record-test-") as tmp:
        records = []
        for i in range(2):
            path = os.path.join(tmp, f"record{i}.txt")
            record_run.record(args.build, args.scenario, args.script, path)
            with open(path, "rb") as f:
                records.append(f.read())
    if records[0] != records[1]:
        print("record_test: two recordings of the same run differ")
        return 1
    lines = records[0].decode().splitlines()
    problems = check(lines)
    for p in problems:
        print("record_test: " + p)
    if problems:
        return 1
    print(f"record_test: {len(lines)} lines, the same in both recordings")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The module in its form for the simulator against simhost's record of the
same run: records BoundaryRun on Linux at the module's boundary, then has the
test host orbiter.exe replay the record to VEXA550.dll under Wine.

  wine_replay.py --build BUILD --sdkabi BUILD_SDKABI --scenario SCN --script SCRIPT
                 [--keep DIR]

BUILD is the plain Linux build (simhost, its simroot, the recording module of
boundary/); BUILD_SDKABI the build of scripts/windows.sh --sdk-abi (VEXA550.dll,
testhost/orbiter.exe, testhost/Modules/Kvor.dll). The test host runs in a
simulator directory of its own with the same files as the recording's and the
crew service's table in Modules. Wine's prefix is the caller's (WINEPREFIX).
Prints the replay's summary; exits 1 when the module's calls differ from the
record's. The comparison is then shown to see a difference: a copy of the
record whose class set-up has the size one bit off must fail, at that line.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "boundary"))
import record_run  # noqa: E402


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def replay(sdkabi, root, record, log=None):
    cmd = ["wine", os.path.abspath(os.path.join(sdkabi, "testhost", "orbiter.exe")),
           windows_path(os.path.join(sdkabi, "VEXA550.dll")), windows_path(record)]
    if log:
        cmd.append(windows_path(log))
    return subprocess.run(cmd, cwd=root, capture_output=True, text=True)


def one_bit_off(record, out):
    """A copy of record with the last bit of the size in SetSize flipped; its line number."""
    lines = open(record).read().split("\n")
    for i, line in enumerate(lines):
        if line.startswith(": VESSEL::SetSize(d) "):
            head, bits = line.rsplit(" d:", 1)
            lines[i] = f"{head} d:{int(bits, 16) ^ 1:x}"
            with open(out, "w") as f:
                f.write("\n".join(lines))
            return i + 1
    raise RuntimeError("no SetSize in the record")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True)
    parser.add_argument("--sdkabi", required=True)
    parser.add_argument("--scenario", required=True)
    parser.add_argument("--script", required=True)
    parser.add_argument("--keep", help="work in this folder and keep it")
    args = parser.parse_args()
    work = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="vexa-replay-")
    keep = bool(args.keep)
    try:
        if args.keep:
            shutil.rmtree(work, ignore_errors=True)
            os.makedirs(work)
        record = os.path.join(work, "record.txt")
        record_run.record(args.build, args.scenario, args.script, record)
        root = os.path.join(work, "root")
        os.makedirs(os.path.join(root, "Modules"))
        record_run.copy_data(os.path.join(os.path.abspath(args.build), "simroot"), root)
        shutil.copy(os.path.join(args.sdkabi, "testhost", "Modules", "Kvor.dll"),
                    os.path.join(root, "Modules", "Kvor.dll"))
        run = replay(args.sdkabi, root, record, os.path.join(work, "replay.txt"))
        sys.stdout.write(run.stdout)
        if run.returncode != 0:
            sys.stdout.write(run.stderr)
            keep = True
            print(f"wine_replay: the module's calls differ from the record (the record and the "
                  f"replay's log are kept in {work})")
            return 1
        altered = os.path.join(work, "altered.txt")
        line = one_bit_off(record, altered)
        run = replay(args.sdkabi, root, altered)
        if run.returncode != 1 or f"line {line} of the record: number" not in run.stderr:
            print(f"wine_replay: a record with the size one bit off was not refused at line {line}:\n"
                  + run.stdout + run.stderr)
            return 1
        print(f"wine_replay: a record with the size one bit off is refused at its line {line}")
        return 0
    except RuntimeError as e:
        print(f"wine_replay: {e}")
        return 1
    finally:
        if not keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Records a run of simhost at the VEXA550 module's boundary.

  record_run.py --build BUILD --scenario SCN --script SCRIPT --record OUT
                [--steps N] [--dt S] [--keep DIR]

Makes a simulator directory of its own (the build's simroot, its Modules with
the recording VEXA550 of BUILD/boundary/Modules in place of the plain one),
runs the scenario there for N steps of S seconds without the sound service,
and writes the record (RecordFormat.h) to OUT. The same scenario, script, step
and seed give the same record, byte for byte.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

DEFAULT_STEPS = 100
DEFAULT_DT = "0.05"


def copy_data(simroot, root):
    """The folders of a simulator directory but its modules, copied: a run
    writes into its own (the crew service's hand-over files, the sound log)."""
    for entry in os.listdir(simroot):
        path = os.path.join(simroot, entry)
        if entry != "Modules" and os.path.isdir(path):
            shutil.copytree(path, os.path.join(root, entry), symlinks=True)


def make_root(build, work):
    """A simulator directory in work: the build's folders, the recording module."""
    simroot = os.path.join(build, "simroot")
    root = os.path.join(work, "root")
    os.makedirs(os.path.join(root, "Modules"))
    copy_data(simroot, root)
    # Hard links (copies across file systems), not symbolic ones: the host
    # refuses a module's file whose link leads out of the simulator directory.
    for module in os.listdir(os.path.join(simroot, "Modules")):
        source = os.path.join(simroot, "Modules", module)
        target = os.path.join(root, "Modules", module)
        try:
            os.link(source, target)
        except OSError:
            shutil.copy2(source, target)
    os.remove(os.path.join(root, "Modules", "VEXA550.so"))
    shutil.copy(os.path.join(build, "boundary", "Modules", "VEXA550.so"),
                os.path.join(root, "Modules", "VEXA550.so"))
    return root


def record(build, scenario, script, out, steps=DEFAULT_STEPS, dt=DEFAULT_DT, keep=None):
    build = os.path.abspath(build)
    work = os.path.abspath(keep) if keep else tempfile.mkdtemp(prefix="vexa-boundary-")
    try:
        if keep:
            shutil.rmtree(work, ignore_errors=True)
            os.makedirs(work)
        root = make_root(build, work)
        scn = os.path.join(work, "BoundaryRun.scn")
        shutil.copy(scenario, scn)
        shutil.copy(script, os.path.join(work, "BoundaryRun.script"))
        env = dict(os.environ, VEXA_BOUNDARY_RECORD=os.path.abspath(out))
        cmd = [os.path.join(build, "bin", "simhost"), "run", scn,
               "--script", os.path.join(work, "BoundaryRun.script"),
               "--dt", dt, "--maxframes", str(steps), "--no-sound", "--quiet",
               "--root", root, "--out", work]
        run = subprocess.run(cmd, cwd=root, env=env, capture_output=True, text=True)
        if run.returncode != 0:
            raise RuntimeError(f"simhost failed ({run.returncode}):\n{run.stderr}")
        return run
    finally:
        if not keep:
            shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True)
    parser.add_argument("--scenario", required=True)
    parser.add_argument("--script", required=True)
    parser.add_argument("--record", required=True)
    parser.add_argument("--steps", type=int, default=DEFAULT_STEPS)
    parser.add_argument("--dt", default=DEFAULT_DT)
    parser.add_argument("--keep", help="work in this folder and keep it")
    args = parser.parse_args()
    try:
        record(args.build, args.scenario, args.script, args.record, args.steps, args.dt, args.keep)
    except RuntimeError as e:
        print(f"record_run: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

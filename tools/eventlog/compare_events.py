#!/usr/bin/env python3
"""Compares two event logs of simhost (JSON Lines) event by event.

  compare_events.py EXPECTED ACTUAL [--digits N]

Both logs must hold the same events in the same order, each with the same keys
in the same order, the same texts and truth values; numbers must agree to N
significant digits (default 9), so that the last bits in which two C libraries
round may differ. Line endings do not matter. Prints every difference (at most
20) with its line number and exits 1 when there is one, 2 when a log cannot be
read, 0 when they agree.
"""
import argparse
import json
import math
import sys

MAX_REPORTS = 20


def read_events(path):
    events = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line:
                continue
            try:
                value = json.loads(line, object_pairs_hook=list)
            except json.JSONDecodeError as e:
                raise ValueError(f"{path}:{number}: not JSON: {e.msg}") from None
            events.append((number, value))
    return events


def numbers_agree(a, b, digits):
    if a == b:
        return True
    if not (math.isfinite(a) and math.isfinite(b)):
        return False
    return abs(a - b) <= 0.5 * 10.0 ** (1 - digits) * max(abs(a), abs(b))


def differences(a, b, digits, where):
    """Yields a text for every place where values a and b differ."""
    number = (int, float)
    if isinstance(a, bool) or isinstance(b, bool):
        if a is not b:
            yield f"{where}: {json.dumps(a)} != {json.dumps(b)}"
    elif isinstance(a, number) and isinstance(b, number):
        if not numbers_agree(float(a), float(b), digits):
            yield f"{where}: {a!r} != {b!r}"
    elif isinstance(a, list) and isinstance(b, list):
        pairs_a = all(isinstance(x, tuple) for x in a)
        pairs_b = all(isinstance(x, tuple) for x in b)
        if pairs_a != pairs_b or len(a) != len(b):
            yield f"{where}: {render(a)} != {render(b)}"
            return
        for i, (x, y) in enumerate(zip(a, b)):
            if pairs_a:
                if x[0] != y[0]:
                    yield f"{where}: key {x[0]!r} != {y[0]!r}"
                    return
                yield from differences(x[1], y[1], digits, f"{where}.{x[0]}")
            else:
                yield from differences(x, y, digits, f"{where}[{i}]")
    elif type(a) is not type(b) or a != b:
        yield f"{where}: {render(a)} != {render(b)}"


def render(value):
    if isinstance(value, list) and all(isinstance(x, tuple) for x in value) and value:
        return json.dumps(dict(value))
    return json.dumps(value)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("expected")
    parser.add_argument("actual")
    parser.add_argument("--digits", type=int, default=9)
    args = parser.parse_args()
    try:
        expected = read_events(args.expected)
        actual = read_events(args.actual)
    except (OSError, ValueError) as e:
        print(f"compare_events: {e}", file=sys.stderr)
        return 2
    reports = []
    for (line_a, a), (line_b, b) in zip(expected, actual):
        for text in differences(a, b, args.digits, f"line {line_a}/{line_b}"):
            reports.append(text)
    if len(expected) != len(actual):
        reports.append(f"{len(expected)} events in {args.expected}, {len(actual)} in {args.actual}")
    for text in reports[:MAX_REPORTS]:
        print(f"compare_events: {text}")
    if len(reports) > MAX_REPORTS:
        print(f"compare_events: ... {len(reports) - MAX_REPORTS} more")
    if reports:
        return 1
    print(f"compare_events: {len(expected)} events agree ({args.digits} significant digits)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The event-log comparison: what it lets through and what it reports."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "compare_events.py")

BASE = ('{"t":0.016666666666666666,"type":"hud","vessel":"VEXA-1","text":"Cargo grappled",'
        '"shown":true}\n'
        '{"t":80.66666666666337,"type":"touchdown","vessel":"VEXA-1","vspeed":-0.48492064197821294}\n')


class CompareEvents(unittest.TestCase):
    def run_tool(self, expected, actual):
        with tempfile.TemporaryDirectory() as d:
            a, b = os.path.join(d, "a.jsonl"), os.path.join(d, "b.jsonl")
            with open(a, "w", newline="") as f:
                f.write(expected)
            with open(b, "w", newline="") as f:
                f.write(actual)
            r = subprocess.run([sys.executable, TOOL, a, b], capture_output=True, text=True)
            return r.returncode, r.stdout + r.stderr

    def test_agreeing_logs(self):
        cases = [
            ("the same bytes", BASE),
            ("Windows line endings", BASE.replace("\n", "\r\n")),
            ("a last-bit difference", BASE.replace("97821294", "97821316")),
            ("the tenth digit", BASE.replace("-0.48492064197821294", "-0.4849206424")),
        ]
        for name, actual in cases:
            with self.subTest(name):
                status, text = self.run_tool(BASE, actual)
                self.assertEqual(status, 0, text)

    def test_differing_logs(self):
        cases = [
            ("the ninth digit", BASE.replace("-0.48492064197821294", "-0.484920652"), "vspeed"),
            ("a text", BASE.replace("Cargo grappled", "Cargo released"), ".text"),
            ("a truth value", BASE.replace('"shown":true', '"shown":false'), ".shown"),
            ("a vessel", BASE.replace('"vessel":"VEXA-1","vspeed"', '"vessel":"VEXA-2","vspeed"'),
             ".vessel"),
            ("a key", BASE.replace('"vspeed"', '"hspeed"'), "key"),
            ("a number for a text", BASE.replace('"VEXA-1","text"', '1,"text"'), ".vessel"),
            ("a missing event", BASE.split("\n")[0] + "\n", "2 events"),
            ("the order of events", "\n".join(reversed(BASE.strip().split("\n"))) + "\n", "line 1/1"),
        ]
        for name, actual, mention in cases:
            with self.subTest(name):
                status, text = self.run_tool(BASE, actual)
                self.assertEqual(status, 1, text)
                self.assertIn(mention, text)

    def test_unreadable_log(self):
        status, text = self.run_tool(BASE, BASE + "{not json\n")
        self.assertEqual(status, 2)
        self.assertIn(":3: not JSON", text)


if __name__ == "__main__":
    unittest.main()

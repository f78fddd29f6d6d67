#!/usr/bin/env python3
"""The check of the module's form for the simulator: how it reads decorated
names and vtable layouts, and what it reports."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_module  # noqa: E402

SDK_TABLE = """VFTable for 'VESSEL2' (3 entries).
   0 | void VESSEL2::clbkSetClassCaps(FILEHANDLE)
   1 | void VESSEL2::clbkPreStep(double, double, double)
   2 | bool VESSEL2::clbkLoadVC(int)
"""


def own_table(entries):
    return (f"VFTable for 'VESSEL2' in 'VEXA550' ({len(entries)} entries).\n"
            + "".join(f"   {i} | {e}\n" for i, e in enumerate(entries)))


class Names(unittest.TestCase):
    def test_undecorated(self):
        cases = [
            ("?SetSize@VESSEL@@QBEXN@Z", ("VESSEL", "SetSize")),
            ("??0VESSEL2@@QAE@PAXH@Z", ("VESSEL2", "VESSEL2")),
            ("??0MGROUP_ROTATE@@QAE@XZ", ("MGROUP_ROTATE", "MGROUP_ROTATE")),
            ("?oapiGetSimStep@@YANXZ", (None, "oapiGetSimStep")),
            ("?InitLib@@YAXPAUHINSTANCE__@@@Z", (None, "InitLib")),
        ]
        for name, expected in cases:
            self.assertEqual(check_module.undecorated(name), expected, name)

    def test_imports_outside_the_sdk(self):
        declared = {"?SetSize@VESSEL@@QBEXN@Z", "?oapiGetSimStep@@YANXZ"}
        imports = ["?SetSize@VESSEL@@QBEXN@Z", "?oapiGetSimStep@@YANXZ",
                   "?SetSize@VESSEL@@QAEXN@Z",         # the project's non-const SetSize
                   "??0MGROUP_ROTATE@@QAE@XZ",        # a default constructor the SDK lacks
                   "?InitLib@@YAXPAUHINSTANCE__@@@Z", "?Date2Int@@YAHPAD@Z"]
        start_up, unknown = check_module.classify_imports(imports, declared)
        self.assertEqual(start_up, ["?InitLib@@YAXPAUHINSTANCE__@@@Z", "?Date2Int@@YAHPAD@Z"])
        self.assertEqual(unknown, ["?SetSize@VESSEL@@QAEXN@Z", "??0MGROUP_ROTATE@@QAE@XZ"])


class Layouts(unittest.TestCase):
    def compare(self, entries):
        return check_module.compare_layouts(check_module.parse_layouts(SDK_TABLE + "\n" + own_table(entries)))

    def test_the_sdks_slots_with_overrides(self):
        problems, slots = self.compare(["void VEXA550::clbkSetClassCaps(FILEHANDLE)",
                                        "void VESSEL2::clbkPreStep(double, double, double)",
                                        "bool VEXA550::clbkLoadVC(int)"])
        self.assertEqual(problems, [])
        self.assertEqual([s[0] for s in slots], ["VEXA550", "VESSEL2", "VEXA550"])

    def test_a_virtual_destructor_moves_every_slot(self):
        problems, _ = self.compare(["VEXA550::~VEXA550()",
                                    "void VEXA550::clbkSetClassCaps(FILEHANDLE)",
                                    "void VESSEL2::clbkPreStep(double, double, double)",
                                    "bool VEXA550::clbkLoadVC(int)"])
        self.assertIn("4 slots, the SDK's VESSEL2 3", problems[0])
        self.assertTrue(any(p.startswith("slot 0:") for p in problems))

    def test_another_signature_is_another_function(self):
        problems, _ = self.compare(["void VEXA550::clbkSetClassCaps(FILEHANDLE)",
                                    "void VESSEL2::clbkPreStep(double, double, double)",
                                    "bool VEXA550::clbkLoadVC(unsigned int)"])
        self.assertEqual(len(problems), 1)
        self.assertTrue(problems[0].startswith("slot 2:"))

    def test_no_table_of_the_class(self):
        problems, _ = check_module.compare_layouts(check_module.parse_layouts(SDK_TABLE))
        self.assertTrue(problems)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""The benchmark smoke run on a fixture program whose benchmarks end each way
(cleanly, with SkipWithError, by a crash, on a sanitizer report): what the run
lets pass and what it fails, naming the benchmark and its message.

    test_bench_smoke.py PATH/TO/bench_smoke.py PATH/TO/bench_smoke_fixture SANITIZED(0|1)
"""

import subprocess
import sys
import unittest

SMOKE = FIXTURE = None
SANITIZED = False


def smoke(*args):
    run = subprocess.run([sys.executable, SMOKE, FIXTURE] + list(args),
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
    return run.returncode, run.stdout.decode("utf-8", "replace")


class SmokeRun(unittest.TestCase):
    def test_each_ending(self):
        # filter → exit status, a line the run must print
        cases = [
            ("BM_Spokojny", 0, "bench_smoke_fixture: every benchmark ran once"),
            ("BM_ZBledem", 1, "bench_smoke_fixture: BM_ZBledem stopped with an error: the year did not finish"),
            ("BM_Spokojny|BM_ZBledem", 1, "BM_ZBledem stopped with an error"),
            ("BM_Upadek", 1, "bench_smoke_fixture: stopped by signal"),
            ("BM_Nikt", 1, "bench_smoke_fixture: no benchmark ran"),
        ]
        if SANITIZED:
            cases.append(("BM_PozaBlokiem", 1, "AddressSanitizer: heap-buffer-overflow"))
        for filt, status, line in cases:
            with self.subTest(filter=filt):
                code, out = smoke("--benchmark_filter=" + filt)
                self.assertEqual(code, status, out)
                self.assertIn(line, out)
                if status:
                    self.assertIn("bench_smoke_fixture: FAILED", out)

    def test_every_size_runs_once(self):
        code, out = smoke("--benchmark_filter=BM_Spokojny")
        self.assertEqual(code, 0, out)
        for name in ("BM_Spokojny/1 ", "BM_Spokojny/1000 "):
            row = next((l for l in out.splitlines() if l.startswith(name)), None)
            self.assertIsNotNone(row, out)
            self.assertEqual(row.split()[-1], "1", row)  # the iterations column

    def test_usage(self):
        run = subprocess.run([sys.executable, SMOKE], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
        self.assertEqual(run.returncode, 2)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    SMOKE, FIXTURE, SANITIZED = sys.argv[1], sys.argv[2], sys.argv[3] == "1"
    unittest.main(argv=sys.argv[:1])

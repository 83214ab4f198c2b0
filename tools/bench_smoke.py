#!/usr/bin/env python3
"""Runs one Google Benchmark program briefly, as the test command's smoke step:
every benchmark it registers (or the ones the given filter keeps) once, no
timing checked.

Google Benchmark exits 0 when a benchmark stops with state.SkipWithError, so
the run writes its results as JSON and this script reads them back. The run
fails when

  - the program exits with a nonzero status or on a signal (a crash, or a
    sanitizer that stops it),
  - its output carries a sanitizer report (AddressSanitizer, LeakSanitizer,
    UndefinedBehaviorSanitizer "runtime error:"),
  - a benchmark reports "error_occurred" (its message is printed), or
  - no benchmark ran at all (a filter that matches nothing).

    bench_smoke.py PROGRAM [ARGUMENTS FOR THE PROGRAM ...]

Exit status 0 when the run is clean, 1 when it failed, 2 on a usage error.
"""

import json
import os
import re
import subprocess
import sys
import tempfile

# One iteration of each benchmark: min_time 0 ends a run after its first
# iteration; benchmarks that fix their own count take 1 when VY_BENCH_SMOKE is
# set (bench/common/smoke.h).
ONCE = ["--benchmark_min_time=0"]

SANITIZER_REPORT = re.compile(
    r"ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer)|: runtime error: ")


def faults(program, args):
    """Runs the program once; returns (what went wrong as a list, its output)."""
    with tempfile.TemporaryDirectory(prefix="bench_smoke_") as tmp:
        results = os.path.join(tmp, "results.json")
        cmd = [program] + ONCE + args + ["--benchmark_out=" + results, "--benchmark_out_format=json"]
        try:
            run = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False,
                                 env=dict(os.environ, VY_BENCH_SMOKE="1"))
        except OSError as e:
            return ["cannot start %s: %s" % (program, e)], ""
        output = run.stdout.decode("utf-8", "replace")
        found = []
        if run.returncode < 0:
            found.append("stopped by signal %d" % -run.returncode)
        elif run.returncode != 0:
            found.append("exit status %d" % run.returncode)
        report = SANITIZER_REPORT.search(output)
        if report:
            line = output[output.rfind("\n", 0, report.start()) + 1:].split("\n", 1)[0]
            found.append("sanitizer report: " + line.strip())
        try:
            with open(results, encoding="utf-8") as f:
                text = f.read()
            # A filter that matches nothing leaves the results file empty.
            benchmarks = json.loads(text).get("benchmarks", []) if text.strip() else []
        except (OSError, ValueError) as e:
            found.append("no readable results (%s)" % e.__class__.__name__)
            return found, output
        for b in benchmarks:
            if b.get("error_occurred"):
                found.append("%s stopped with an error: %s" % (b.get("name", "?"), b.get("error_message", "")))
        if not benchmarks:
            found.append("no benchmark ran")
        return found, output


def main(argv):
    if len(argv) < 2 or argv[1].startswith("-"):
        print("usage: bench_smoke.py PROGRAM [ARGUMENTS FOR THE PROGRAM ...]", file=sys.stderr)
        return 2
    program, args = argv[1], argv[2:]
    found, output = faults(program, args)
    sys.stdout.write(output)
    if not output.endswith("\n"):
        sys.stdout.write("\n")
    name = os.path.basename(program)
    for f in found:
        print("%s: %s" % (name, f))
    print("%s: %s" % (name, "FAILED" if found else "every benchmark ran once"))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

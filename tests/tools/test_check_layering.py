#!/usr/bin/env python3
"""The layering checker on small source trees written for each case: what it
reports (file and line) and what it lets pass.

    test_check_layering.py PATH/TO/check_layering.py
"""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECKER = None

# A tree that keeps every rule: engines over core/platform, windows over engines.
CLEAN = {
    "src/physics/CMakeLists.txt": "vy_library(physics SOURCES humid_air.cpp)\n",
    "src/physics/humid_air.h": "#pragma once\n#include <cmath>\n",
    "src/physics/humid_air.cpp": '#include "physics/humid_air.h"\n#include "humid_air.h"\n',
    "src/platform/CMakeLists.txt": "vy_library(platform SOURCES numtext.cpp QT Core)\nvy_add_subfolders()\n",
    "src/platform/numtext.h": "#pragma once\n#include <QString>\n",
    "src/platform/numtext.cpp": '#include "platform/numtext.h"\n',
    "src/platform/gui/CMakeLists.txt": "# drawing only: QtGui, never widgets\n"
                                       "vy_library(platform_gui SOURCES bitmap.cpp QT Gui)\n",
    "src/platform/gui/bitmap.cpp": '#include "platform/numtext.h"\n#include <QImage>\n',
    "src/core/CMakeLists.txt": "vy_library(core SOURCES state.cpp DEPS vy_platform QT Core)\n",
    "src/core/state.h": '#pragma once\n#include "platform/numtext.h"\n',
    "src/core/state.cpp": '#include "core/state.h"\n',
    "src/chart/CMakeLists.txt": textwrap.dedent("""\
        # The chart engine. QT Widgets never: a comment is no link.
        vy_library(chart
          SOURCES chart.h chart.cpp
          DEPS vy_core vy_platform vy_platform_gui vy_physics
          QT Core Gui)
        vy_add_subfolders()
        """),
    "src/chart/chart.h": '#pragma once\n#include "core/state.h"\n#include "physics/humid_air.h"\n',
    "src/chart/chart.cpp": '#include "chart/chart.h"\n// #include "shell/x.h" is only mentioned here\n',
    "src/chart/ui/CMakeLists.txt": "vy_library(chart_ui SOURCES view.cpp DEPS vy_chart vy_shell QT Widgets)\n",
    "src/chart/ui/view.cpp": '#include "shell/settings.h"\n#include "chart/chart.h"\n',
    "src/shell/CMakeLists.txt": "set(S settings.h settings.cpp)\nvy_library(shell SOURCES ${S} DEPS vy_core QT Core)\n",
    "src/shell/settings.h": '#pragma once\n#include "mainwindow/ui/frame.h"\n',
    "src/shell/settings.cpp": '#include "shell/settings.h"\n#include "shell/news/feed.h"\n',
    # A folder's sub-folders are the folder itself: they may include each other.
    "src/shell/news/feed.h": '#pragma once\n#include "shell/settings.h"\n',
    "src/mainwindow/ui/CMakeLists.txt": "vy_library(mainwindow_ui SOURCES frame.cpp DEPS vy_chart_ui QT Widgets)\n",
    "src/mainwindow/ui/frame.h": "#pragma once\n",
    "src/mainwindow/ui/frame.cpp": '#include "mainwindow/ui/frame.h"\n#include "dialogs/ui/box.h"\n',
    "src/dialogs/CMakeLists.txt": "vy_library(dialogs SOURCES calc.cpp DEPS vy_chart QT Core)\nvy_add_subfolders()\n",
    "src/dialogs/calc.cpp": '#include "chart/chart.h"\n',
    "src/dialogs/ui/CMakeLists.txt": "vy_library(dialogs_ui SOURCES box.cpp DEPS vy_dialogs)\n"
                                     "target_link_libraries(vy_dialogs_ui PUBLIC Qt6::Widgets)\n",
    "src/dialogs/ui/box.h": "#pragma once\n",
    "src/dialogs/ui/box.cpp": '#include "dialogs/ui/box.h"\n',
    "src/app/main.cpp": '#include "mainwindow/ui/frame.h"\n',
}


def run_checker(files):
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECKER, "--root", root],
                              capture_output=True, text=True, timeout=60)
    findings = [l for l in done.stdout.splitlines() if not l.startswith("layering:")]
    return done.returncode, findings, done.stdout + done.stderr


class LayeringCheck(unittest.TestCase):
    def assertFindings(self, files, expected):
        """`expected`: (file:line prefix, word in the message) of every finding, in order."""
        code, findings, out = run_checker(files)
        self.assertEqual(code, 1 if expected else 0, out)
        self.assertEqual(len(findings), len(expected), out)
        for line, (where, word) in zip(findings, expected):
            self.assertTrue(line.startswith(where + ": "), f"{line!r} does not start with {where!r}")
            self.assertIn(word, line)

    def test_clean_tree_passes(self):
        self.assertFindings(CLEAN, [])

    def test_engine_source_including_shell_names_file_and_line(self):
        files = dict(CLEAN)
        files["src/chart/chart.cpp"] = '#include "chart/chart.h"\n\n#include "shell/settings.h"\n'
        self.assertFindings(files, [("src/chart/chart.cpp:3", "shell/settings.h")])

    def test_window_headers_in_every_spelling(self):
        files = dict(CLEAN)
        files["src/dialogs/calc.cpp"] = "\n".join([
            '#include "chart/chart.h"',
            '#include <mainwindow/ui/frame.h>',      # angled
            '#include "ui/box.h"',                   # beside the source: dialogs/ui/
            '#  include "../chart/ui/view.h"',       # relative path up and into a ui/
            '#include "mainwindow/ui/not_yet.h"',    # a window header that does not exist (yet)
            '#include <QWidget>',                    # outside the project: not this check
        ]) + "\n"
        files["src/chart/ui/view.h"] = "#pragma once\n"
        self.assertFindings(files, [
            ("src/dialogs/calc.cpp:2", "mainwindow/ui/frame.h"),
            ("src/dialogs/calc.cpp:3", "dialogs/ui/box.h"),
            ("src/dialogs/calc.cpp:4", "chart/ui/view.h"),
            ("src/dialogs/calc.cpp:5", "mainwindow/ui/not_yet.h"),
        ])

    def test_other_engines_never_include_the_dialogs_engine(self):
        files = dict(CLEAN)
        files["src/dialogs/calc.h"] = "#pragma once\n"
        files["src/chart/chart.cpp"] = '#include "chart/chart.h"\n#include "dialogs/calc.h"\n'
        files["src/dialogs/calc.cpp"] = '#include "dialogs/calc.h"\n#include "chart/chart.h"\n'
        # The dialogs' engine includes the chart, so the two folders now include each other too.
        self.assertFindings(files, [
            ("src/chart/chart.cpp:2", "dialogs/calc.h"),
            ("src/chart/chart.cpp:2", "folders chart/ and dialogs/ include each other"),
        ])

    def test_bottom_folders_include_only_below_themselves(self):
        files = dict(CLEAN)
        files["src/physics/humid_air.cpp"] = '#include "physics/humid_air.h"\n#include "platform/numtext.h"\n'
        files["src/platform/numtext.cpp"] = '#include "platform/numtext.h"\n#include "core/state.h"\n'
        files["src/core/state.cpp"] = '#include "core/state.h"\n#include "physics/humid_air.h"\n#include "chart/chart.h"\n'
        self.assertFindings(files, [
            ("src/core/state.cpp:2", "physics"),
            ("src/core/state.cpp:3", "chart"),
            ("src/physics/humid_air.cpp:2", "platform"),
            ("src/platform/numtext.cpp:2", "core"),
            # Upward includes against the usual downward ones are folder cycles as well.
            ("src/chart/chart.h:2", "src/core/state.cpp:3"),
            ("src/core/state.h:2", "src/platform/numtext.cpp:2"),
        ])

    def test_engine_library_linking_widgets_directly(self):
        files = dict(CLEAN)
        files["src/climate/CMakeLists.txt"] = "vy_library(climate SOURCES hours.cpp\n  DEPS vy_core\n  QT Core Widgets)\n"
        files["src/dialogs/CMakeLists.txt"] = ("vy_library(dialogs SOURCES calc.cpp DEPS vy_chart QT Core)\n"
                                               "target_link_libraries(vy_dialogs PRIVATE Qt6::Widgets)\n"
                                               "vy_add_subfolders()\n")
        self.assertFindings(files, [
            ("src/climate/CMakeLists.txt:3", "vy_climate links Qt Widgets"),
            ("src/dialogs/CMakeLists.txt:2", "vy_dialogs links Qt Widgets"),
        ])

    def test_engine_library_linking_widgets_through_a_dependency(self):
        files = dict(CLEAN)
        # An engine library of the platform that wrongly brings widgets ...
        files["src/platform/gui/CMakeLists.txt"] = ("vy_library(platform_gui SOURCES bitmap.cpp QT Gui)\n"
                                                    "target_link_libraries(vy_platform_gui PUBLIC Qt6::Widgets)\n")
        # ... and a window library that an engine depends on.
        files["src/chart/CMakeLists.txt"] = ("vy_library(chart SOURCES chart.cpp\n"
                                             "  DEPS vy_core vy_platform_gui\n"
                                             "       vy_chart_ui)\nvy_add_subfolders()\n")
        self.assertFindings(files, [
            ("src/chart/CMakeLists.txt:2", "through vy_platform_gui"),
            ("src/chart/CMakeLists.txt:3", "window library vy_chart_ui"),
            ("src/dialogs/CMakeLists.txt:1", "through vy_chart -> vy_platform_gui"),
            ("src/platform/gui/CMakeLists.txt:2", "vy_platform_gui links Qt Widgets"),
            # The chart and its windows then depend on each other.
            ("src/chart/CMakeLists.txt:1", "vy_chart (chart/) depends on vy_chart_ui (chart/ui/)"),
            ("src/chart/ui/CMakeLists.txt:1", "vy_chart_ui (chart/ui/) depends on vy_chart (chart/)"),
        ])

    def test_window_folders_including_each_other(self):
        files = dict(CLEAN)
        files["src/energy/ui/window.h"] = "#pragma once\n"
        files["src/energy/ui/window.cpp"] = ('#include "energy/ui/window.h"\n'
                                             '#include "mainwindow/ui/frame.h"\n')
        files["src/mainwindow/ui/frame.cpp"] = ('#include "mainwindow/ui/frame.h"\n'
                                                '#include "dialogs/ui/box.h"\n'
                                                '#include "energy/ui/window.h"\n')
        self.assertFindings(files, [
            ("src/energy/ui/window.cpp:2", "src/mainwindow/ui/frame.cpp:3"),
        ])

    def test_command_side_is_an_engine_above_the_analysis(self):
        files = dict(CLEAN)
        files["src/analysis/solve.h"] = "#pragma once\n"
        files["src/analysis/solve.cpp"] = '#include "assistant_commands/interpreter.h"\n'
        files["src/assistant_commands/interpreter.h"] = "#pragma once\n"
        files["src/assistant_commands/interpreter.cpp"] = ('#include "analysis/solve.h"\n'
                                                           '#include "mainwindow/ui/frame.h"\n')
        self.assertFindings(files, [
            ("src/assistant_commands/interpreter.cpp:2", "window header"),
            ("src/analysis/solve.cpp:1", "folders analysis/ and assistant_commands/ include each other"),
        ])

    def test_library_folders_depending_on_each_other_through_dependencies(self):
        files = dict(CLEAN)
        # chart -> climate, and climate's map -> dialogs -> chart: no library
        # cycle, but the folders climate/, chart/ and dialogs/ depend on each other.
        files["src/chart/CMakeLists.txt"] = ("vy_library(chart SOURCES chart.cpp\n"
                                             "  DEPS vy_core vy_climate QT Core Gui)\nvy_add_subfolders()\n")
        files["src/climate/CMakeLists.txt"] = "vy_library(climate SOURCES hours.cpp DEPS vy_core)\nvy_add_subfolders()\n"
        files["src/climate/map/CMakeLists.txt"] = "\nvy_library(climate_map SOURCES map.cpp DEPS vy_dialogs)\n"
        self.assertFindings(files, [
            ("src/chart/CMakeLists.txt:1", "vy_chart (chart/) depends on vy_climate (climate/)"),
            ("src/climate/map/CMakeLists.txt:2", "climate_map -> vy_dialogs, while dialogs/ depends on climate/ "
                                                 "through vy_dialogs -> vy_chart -> vy_climate"),
            ("src/climate/map/CMakeLists.txt:2", "through vy_climate_map -> vy_dialogs -> vy_chart, while chart/"),
            ("src/dialogs/CMakeLists.txt:1", "vy_dialogs (dialogs/) depends on vy_climate (climate/)"),
        ])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: test_check_layering.py PATH/TO/check_layering.py")
    CHECKER = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)

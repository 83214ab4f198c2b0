#!/usr/bin/env python3
"""Checks that the program's libraries depend only downwards.

Reads the #include lines of every source under src/ and the vy_library /
target_link_libraries calls of every CMakeLists.txt under src/, then reports,
as "file:line: message", each

  - include of an engine source that reaches a window folder (shell/,
    mainwindow/, dialogs/ui/ or any ui/ folder), or, from outside dialogs/,
    the dialogs' own engine (it serves the dialogs' windows, not other engines);
  - include of a bottom folder (physics, platform, core) that reaches above it;
  - engine library that links Qt Widgets, itself or through a library it
    depends on, or that depends on a window library;
  - bottom library that depends on a library above it;
  - two folders that include each other, and a library of a folder that
    depends, itself or through its dependencies, on a library of a folder that
    depends on the first (the folder rule: a folder is one layer).

For the folder rule a folder is a top folder of src/ with its sub-folders, its
ui/ part apart: `energy` and `energy/ui` are two folders; `shell` and
`mainwindow` are window folders. The folders, from the bottom up:

  physics, platform, core              the bottom: physics, numbers as text,
                                       the platform stand-ins, program-wide state
  chart, climate, selftest, assistant, the engines (the assistant's services:
  analysis, energy, simulation,        session, task card, language, model I/O,
  network, calculators, ahu, reports,  keys, below the analysis engine)
  dialogs
  assistant_commands                   the assistant's command side (interpreter,
                                       dispatcher, reply handling, prompt), above
                                       the analysis engine, below the windows
  <folder>/ui, shell, mainwindow       the windows; shell/ui holds the helpers
                                       several windows share
  app                                  the program's start

Engine code is every folder named in ENGINE_TOPS except its ui/ sub-folders.
Exit status 0 when nothing is found, 1 on any violation, 2 on a usage error.

    check_layering.py [--root REPO]       (REPO defaults to this file's parent's parent)
"""

import argparse
import os
import re
import sys

# Top folders of src/ that hold engine code (their ui/ sub-folders hold windows).
ENGINE_TOPS = {
    "physics", "platform", "core", "chart", "climate", "analysis", "energy", "simulation",
    "network", "assistant", "assistant_commands", "calculators", "ahu", "reports", "dialogs", "selftest",
}
# Folders whose headers no engine may include, besides any ui/ folder.
WINDOW_TOPS = {"shell", "mainwindow"}
# Engine folders that serve only their own windows: no other engine includes them.
WINDOW_SIDE_ENGINES = {"dialogs"}
# The bottom of the stack: what each of these may include of the project.
BOTTOM_ALLOWED = {
    "physics": {"physics"},
    "platform": {"platform"},
    "core": {"platform", "core"},
}
SOURCE_EXTENSIONS = (".h", ".hh", ".hpp", ".c", ".cc", ".cpp", ".cxx")
WIDGET_TARGETS = {"qt6::widgets", "qt::widgets", "qt6widgets", "${qt_widgets}"}

INCLUDE_RE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


class Finding:
    def __init__(self, path, line, message):
        self.path, self.line, self.message = path, line, message

    def __str__(self):
        return f"{self.path}:{self.line}: {self.message}"


def parts_of(rel):
    return [p for p in rel.replace("\\", "/").split("/") if p]


def is_engine_folder(rel_dir):
    parts = parts_of(rel_dir)
    return bool(parts) and parts[0] in ENGINE_TOPS and "ui" not in parts


def node_of(rel_dir):
    """The folder of the folder rule that holds `rel_dir` (a path under src/):
    its top folder, or the top folder's ui/ part."""
    parts = parts_of(rel_dir)
    if not parts:
        return ""
    return parts[0] + "/ui" if "ui" in parts[1:] else parts[0]


def is_window_path(rel):
    parts = parts_of(rel)
    return bool(parts) and (parts[0] in WINDOW_TOPS or "ui" in parts[:-1])


# --- includes -----------------------------------------------------------------

def resolve_include(src_root, file_rel, kind, name, tops):
    """The included file relative to src/, or None for a header outside the project."""
    name = name.replace("\\", "/")
    if kind == '"':
        here = os.path.dirname(file_rel)
        candidate = os.path.normpath(os.path.join(here, name))
        if not candidate.startswith("..") and os.path.isfile(os.path.join(src_root, candidate)):
            return candidate.replace(os.sep, "/")
    candidate = os.path.normpath(name)
    if candidate.startswith(".."):
        return None
    if os.path.isfile(os.path.join(src_root, candidate)):
        return candidate.replace(os.sep, "/")
    # A project path that does not exist (yet) still names its folder.
    first = parts_of(candidate)[0] if parts_of(candidate) else ""
    if "/" in candidate and first in tops:
        return candidate.replace(os.sep, "/")
    return None


def check_includes(src_root, shown_root, edges):
    """The engine-include findings and the number of engine sources; fills
    `edges` with the first include of each folder by another:
    (from, to) -> (shown file, line, include text)."""
    findings = []
    tops = {d for d in os.listdir(src_root) if os.path.isdir(os.path.join(src_root, d))}
    files = 0
    for dirpath, dirnames, filenames in os.walk(src_root):
        dirnames.sort()
        for fn in sorted(filenames):
            if not fn.endswith(SOURCE_EXTENSIONS):
                continue
            full = os.path.join(dirpath, fn)
            rel = os.path.relpath(full, src_root).replace(os.sep, "/")
            top = parts_of(rel)[0]
            here = node_of(os.path.dirname(rel))
            engine = is_engine_folder(os.path.dirname(rel))
            files += engine
            shown = os.path.relpath(full, shown_root).replace(os.sep, "/")
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, text in enumerate(f, 1):
                    m = INCLUDE_RE.match(text)
                    if not m:
                        continue
                    target = resolve_include(src_root, rel, m.group(1), m.group(2), tops)
                    if target is None:
                        continue
                    there = node_of(os.path.dirname(target))
                    if there != here:
                        edges.setdefault((here, there), (shown, number, m.group(2)))
                    if not engine:
                        continue
                    target_top = parts_of(target)[0]
                    if is_window_path(target):
                        findings.append(Finding(
                            shown, number,
                            f"engine source includes window header '{m.group(2)}' ({target})"))
                    elif target_top in WINDOW_SIDE_ENGINES and top != target_top:
                        findings.append(Finding(
                            shown, number,
                            f"engine source includes '{m.group(2)}' of the {target_top}/ windows' engine"))
                    elif top in BOTTOM_ALLOWED and target_top not in BOTTOM_ALLOWED[top]:
                        allowed = ", ".join(sorted(BOTTOM_ALLOWED[top]))
                        findings.append(Finding(
                            shown, number,
                            f"{top} source includes '{m.group(2)}' from {target_top}/ "
                            f"(only {allowed} allowed)"))
    return findings, files


# --- CMake ----------------------------------------------------------------------

def cmake_tokens(text):
    """Tokens of a CMake file as (token, line), comments dropped, quotes kept whole."""
    tokens = []
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif c.isspace():
            i += 1
        elif c == "#":
            if text.startswith("#[[", i) or text.startswith("#[=", i):
                end = text.find("]]", i)
                end = n if end < 0 else end + 2
                line += text.count("\n", i, end)
                i = end
            else:
                while i < n and text[i] != "\n":
                    i += 1
        elif c in "()":
            tokens.append((c, line))
            i += 1
        elif c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            tokens.append((text[i + 1:j], line))
            line += text.count("\n", i, j)
            i = j + 1
        else:
            j = i
            while j < n and not text[j].isspace() and text[j] not in '()#"':
                j += 1
            tokens.append((text[i:j], line))
            i = j
    return tokens


def cmake_commands(text):
    """Yields (command, line, [(arg, line)...]) for each command call."""
    tokens = cmake_tokens(text)
    i = 0
    while i < len(tokens):
        word, line = tokens[i]
        if i + 1 < len(tokens) and tokens[i + 1][0] == "(" and word not in "()":
            depth, j, args = 1, i + 2, []
            while j < len(tokens) and depth:
                t = tokens[j][0]
                if t == "(":
                    depth += 1
                elif t == ")":
                    depth -= 1
                    if depth == 0:
                        break
                else:
                    args.append(tokens[j])
                j += 1
            yield word.lower(), line, args
            i = j + 1
        else:
            i += 1


class Library:
    def __init__(self, name, cmake_file, line, folder):
        self.name, self.cmake_file, self.line, self.folder = name, cmake_file, line, folder
        self.deps = []      # (name, line)
        self.widgets = None  # line of a direct Widgets link


def expand(args, variables):
    out = []
    for value, line in args:
        m = re.fullmatch(r"\$\{(\w+)\}", value)
        if m and m.group(1) in variables:
            out.extend((v, line) for v in variables[m.group(1)])
        else:
            out.extend((v, line) for v in value.split(";") if v)
    return out


def read_libraries(src_root, shown_root):
    libraries = {}
    for dirpath, dirnames, filenames in os.walk(src_root):
        dirnames.sort()
        if "CMakeLists.txt" not in filenames:
            continue
        path = os.path.join(dirpath, "CMakeLists.txt")
        shown = os.path.relpath(path, shown_root).replace(os.sep, "/")
        folder = os.path.relpath(dirpath, src_root).replace(os.sep, "/")
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        variables = {}
        for command, line, args in cmake_commands(text):
            if command == "set" and args:
                variables[args[0][0]] = [v for v, _ in expand(args[1:], variables)]
            elif command == "vy_library" and args:
                lib = Library("vy_" + args[0][0], shown, line, folder)
                section = None
                for value, vline in expand(args[1:], variables):
                    if value in ("SOURCES", "DEPS", "QT"):
                        section = value
                    elif section == "DEPS":
                        lib.deps.append((value, vline))
                    elif section == "QT" and value.lower() == "widgets":
                        lib.widgets = lib.widgets or vline
                libraries[lib.name] = lib
            elif command == "target_link_libraries" and args:
                lib = libraries.get(args[0][0])
                if lib is None:
                    continue
                for value, vline in expand(args[1:], variables):
                    if value in ("PUBLIC", "PRIVATE", "INTERFACE"):
                        continue
                    if value.lower() in WIDGET_TARGETS:
                        lib.widgets = lib.widgets or vline
                    else:
                        lib.deps.append((value, vline))
    return libraries


def widgets_path(libraries, name, seen):
    """The chain of libraries from `name` to one that links Widgets, or None."""
    lib = libraries.get(name)
    if lib is None or name in seen:
        return None
    seen.add(name)
    if lib.widgets:
        return [name]
    for dep, _ in lib.deps:
        chain = widgets_path(libraries, dep, seen)
        if chain:
            return [name] + chain
    return None


def check_links(libraries):
    findings = []
    for lib in sorted(libraries.values(), key=lambda l: l.name):
        if not is_engine_folder(lib.folder):
            continue
        top = parts_of(lib.folder)[0]
        if lib.widgets:
            findings.append(Finding(lib.cmake_file, lib.widgets,
                                    f"engine library {lib.name} links Qt Widgets"))
        for dep, line in lib.deps:
            target = libraries.get(dep)
            if target is None:
                if dep.lower() in WIDGET_TARGETS:
                    findings.append(Finding(lib.cmake_file, line,
                                            f"engine library {lib.name} links Qt Widgets"))
                continue
            if not is_engine_folder(target.folder):
                findings.append(Finding(lib.cmake_file, line,
                                        f"engine library {lib.name} depends on window library {dep} "
                                        f"({target.folder}/)"))
                continue
            dep_top = parts_of(target.folder)[0]
            if top in BOTTOM_ALLOWED and dep_top not in BOTTOM_ALLOWED[top]:
                findings.append(Finding(lib.cmake_file, line,
                                        f"{top} library {lib.name} depends on {dep} from {dep_top}/"))
                continue
            chain = widgets_path(libraries, dep, set())
            if chain:
                findings.append(Finding(lib.cmake_file, line,
                                        f"engine library {lib.name} links Qt Widgets through "
                                        + " -> ".join(chain)))
    return findings


# --- folders ---------------------------------------------------------------------

def check_include_pairs(edges):
    """Two folders that include each other, reported once, where the first of
    the pair (by name) includes the second."""
    findings = []
    for (a, b), (shown, line, name) in sorted(edges.items()):
        if a < b and (b, a) in edges:
            back_shown, back_line, back_name = edges[(b, a)]
            findings.append(Finding(
                shown, line,
                f"folders {a}/ and {b}/ include each other: '{name}' here, "
                f"and '{back_name}' in {back_shown}:{back_line}"))
    return findings


def reached(libraries, start):
    """Every library `start` depends on, itself or through its dependencies,
    each with the chain of libraries that leads there."""
    chains = {start: [start]}
    queue = [start]
    while queue:
        name = queue.pop(0)
        for dep, _ in libraries[name].deps:
            if dep in libraries and dep not in chains:
                chains[dep] = chains[name] + [dep]
                queue.append(dep)
    del chains[start]
    return chains


def check_library_folders(libraries):
    """A library of one folder that reaches a library of a second folder, while
    some library of the second reaches one of the first."""
    chains = {name: reached(libraries, name) for name in libraries}
    node = {name: node_of(lib.folder) for name, lib in libraries.items()}
    # For each ordered pair of folders, one chain from the first to the second.
    between = {}
    for name in sorted(libraries):
        for dep, chain in sorted(chains[name].items()):
            if node[dep] != node[name]:
                between.setdefault((node[name], node[dep]), chain)
    findings = []
    for lib in sorted(libraries.values(), key=lambda l: l.name):
        here = node[lib.name]
        seen = set()
        for dep, chain in sorted(chains[lib.name].items(), key=lambda kv: (len(kv[1]), kv[0])):
            there = node[dep]
            if there == here or there in seen or (there, here) not in between:
                continue
            seen.add(there)
            findings.append(Finding(
                lib.cmake_file, lib.line,
                f"library {lib.name} ({here}/) depends on {dep} ({there}/) through "
                + " -> ".join(chain) + f", while {there}/ depends on {here}/ through "
                + " -> ".join(between[(there, here)])))
    return findings


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(here), help="repository root (holds src/)")
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    src_root = os.path.join(root, "src")
    if not os.path.isdir(src_root):
        print(f"check_layering: no src/ folder in {root}", file=sys.stderr)
        return 2
    edges = {}
    include_findings, files = check_includes(src_root, root, edges)
    libraries = read_libraries(src_root, root)
    findings = (include_findings + check_include_pairs(edges) + check_links(libraries)
                + check_library_folders(libraries))
    for f in findings:
        print(f)
    engines = sum(1 for l in libraries.values() if is_engine_folder(l.folder))
    folders = len({a for a, _ in edges} | {b for _, b in edges})
    print(f"layering: {files} engine sources, {engines} of {len(libraries)} libraries and "
          f"{folders} folders checked, {len(findings)} violation(s)")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

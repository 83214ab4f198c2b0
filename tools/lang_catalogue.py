#!/usr/bin/env python3
"""Catalogue of the interface language lines: where each line is read, how, and
its Polish and English texts.

The program reads language lines in a few fixed forms, each naming its line as
a number written in the code (or a named constant holding one):

  * a look-up with a default:        TekstJezyka(123, QStringLiteral("..."))
  * a direct read of the table:      TekstyJezyka[123]
  * a file's own accessor for one of those (registered below per file),
    called with a literal line:      Linia(968), Tr(122, "..."), L(2325)
  * a range with literal bounds:     LinieJezyka(2136, 2187), TekstJezykaZakresu(2426, 2432, k, ...)
  * a row of the relabelling table:  {"Form7", W::Podpis, 337, 349, "Form7 GroupBox1 ..."}
  * the energy engine's message records (Linie << 2607, porady << 2615,
    int linia = 2625, KomunikatLinii(t, 2601, ...)) and the room run's
    records ({2230, 2231}, check-table rows {v, 2316, RefusalCheck::...}).

Anything else that reads the table (a computed line number) is an error: the
catalogue could not say which lines the program needs.

Lines that windows not built yet will read are listed in data/lang/planned.tsv
(line or first-last, where, default; '#' starts a comment). They enter the
catalogue as planned reads, which must hold text in both files, until the code
reads the same line: then the code's read replaces the planned one.

The other languages' files (data/<code>.lng for each code of kKody in
src/core/language_table.cpp) are translated from en.lng. Each file that exists
must match en.lng line for line: the same number of lines, text on exactly the
lines en.lng fills, and per line the same placeholders (%1, %s, %.1f ...), the
same count of the escape backslash-n and of the field separator '|'. Beside
each, data/lang/translated/<code>.tsv records the English text each line was
translated from; a line whose English text has changed since fails until it is
translated again and recorded with --translated. A language without its file
yet is listed as not yet translated and does not fail. pl.lng is held to the
same line-for-line match with en.lng, without a record.

  lang_catalogue.py --root SRC_ROOT [--write | --check] [--pl FILE] [--en FILE] [--planned FILE]
  lang_catalogue.py --root SRC_ROOT --translated CODE [--lines 12,40-45]
  lang_catalogue.py --root SRC_ROOT --todo CODE
  lang_catalogue.py --root SRC_ROOT --fill CODE --rows FILE

--translated records the current English text of the given lines (default:
every line both en.lng and CODE.lng fill) as the source of CODE.lng's lines.

--todo prints the lines CODE.lng has still to (re)translate as rows of line,
tab, English text (the catalogue's escaping); --fill takes such rows with the
translation in place of the English and writes each into its line of CODE.lng
(created or lengthened to en.lng's count), with en.lng's leading and trailing
blanks, and records the lines as translated. A row for a line en.lng leaves
empty, or whose placeholders, escapes or separators differ from en.lng's,
stops it before anything is written.

--write regenerates data/lang/catalogue.tsv; --check regenerates it in memory
and fails when it differs from the committed one, when a catalogued line is
blank in a file while its reader has no default, when a line read directly
holds the escape backslash-n, when a format line's specifiers differ from its
default's, when a line nobody reads holds text, or when a file breaks the
layout (byte-order mark, LF line ends, 2948..5000 lines, line 1 empty).
"""
import argparse
import os
import re
import sys

FIRST_LINE_COUNT = 2948
MAX_LINES = 5000

# Accessors a file defines over the table: name -> reader kind.
#   direct  : the line as it stands (no default, no escape processing)
#   lookup  : TekstJezyka with an empty default (escape processed, no default)
#   default : TekstJezyka with the default written as the second argument
ACCESSORS = {
    'src/dialogs/ui/dialog_support.cpp': {'Linia': 'lookup'},
    'src/dialogs/ui/point_definition_dialog.cpp': {'Linia': 'lookup'},
    'src/dialogs/ui/point_data_dialog.cpp': {'Linia': 'lookup'},
    'src/dialogs/ui/process_definition_dialog.cpp': {'Linia': 'lookup'},
    'src/dialogs/ui/point_picker_dialog.cpp': {'Linia': 'lookup'},
    'src/dialogs/ui/process_list_dialog.cpp': {'Linia': 'lookup'},
    'src/climate/ui/climate_download_dialog.cpp': {'L': 'lookup'},
    'src/simulation/ui/wall_definition_window.cpp': {'L': 'lookup'},
    'src/ahu/ui/ahu_selection_window.cpp': {'Tr': 'default', 'podpis': 'default', 'podpowiedz': 'lookup'},
    'src/ahu/ui/ahu_design_conditions.cpp': {'Tr': 'default'},
    'src/shell/ui/theme_window.cpp': {'linia': 'direct'},
    'src/shell/ui/language_apply.cpp': {'Linia': 'direct'},
    'src/energy/balance.cpp': {'tx_': 'default', 'tekst': 'default'},
    'src/energy/field_input.cpp': {'tekst': 'default'},
    'src/energy/later_steps.cpp': {'tekst': 'default'},
    'src/energy/window_model.cpp': {'tekst': 'default'},
    'src/simulation/engine/room_run.cpp': {'L': 'lookup'},
    'src/chart/ui/standard_zone_windows.cpp': {'T': 'default'},
    'src/dialogs/coil_processes.cpp': {'blad': 'lookup'},
    'src/dialogs/mixing.cpp': {'linia': 'lookup'},
    'src/dialogs/slope_lines.cpp': {'linia': 'lookup'},
    'src/energy/ui/energy_calculator_window.cpp': {'Okno': ('default', 1)},
    'src/mainwindow/ui/main_window_keys.cpp': {'Dymek': 'default'},
    'src/mainwindow/ui/main_window_tour.cpp': {'Linia': 'direct'},
    'src/simulation/engine/climate_cascade.cpp': {'T': 'default'},
    'src/simulation/ui/exceedance_report.cpp': {'linia': 'lookup'},
    'src/simulation/ui/room_window_climate.cpp': {'L': 'lookup'},
    'src/simulation/ui/room_window_run.cpp': {'L': 'lookup'},
    'src/simulation/ui/room_window_layout.cpp': {'L': 'lookup'},
    'src/shell/ui/update_window.cpp': {'L': 'direct'},
    'src/shell/ui/feedback_form.cpp': {'L': 'direct'},
    'src/shell/ui/guided_tour.cpp': {'Linia': 'lookup'},
}

# The definitions of the accessors and the few helpers that pass a line
# number on: each is allowed its computed read, exactly as written here.
HELPER_BODIES = {
    # The self-test that looks for language reads in the sources: its patterns are no reads.
    'src/selftest/constants_scan.cpp': ['*'],
    'src/dialogs/ui/dialog_support.cpp': ['core::TekstJezyka(n, QString())'],
    'src/dialogs/ui/point_definition_dialog.cpp': ['core::TekstJezyka(n, QString())'],
    'src/climate/ui/climate_download_dialog.cpp': ['core::TekstJezyka(n, QString())'],
    'src/simulation/ui/wall_definition_window.cpp': ['core::TekstJezyka(nr, QString())'],
    'src/ahu/ui/ahu_selection_window.cpp': [
        'core::TekstJezyka(linia, QString::fromUtf8(domyslny))',
        'Tr(linia, domyslny)', 'core::TekstJezyka(linia, QString())', 'Tr(linia2, dom)'],
    'src/ahu/ui/ahu_design_conditions.cpp': ['core::TekstJezyka(linia, QString::fromUtf8(domyslny))'],
    'src/shell/ui/theme_window.cpp': ['core::TekstyJezyka[n]'],
    'src/shell/ui/update_window.cpp': ['core::TekstyJezyka[n]'],
    'src/shell/ui/feedback_form.cpp': ['core::TekstyJezyka[n]'],
    'src/shell/ui/language_apply.cpp': ['core::TekstyJezyka[n]', 'Linia(p.linia)', 'Linia(n)',
                                         'LinieOd(od, doLinii)'],
    'src/energy/messages.h': ['tekst(linia, QString())'],
    'src/energy/field_input.cpp': ['tekst(linia, QString())', 'tekst(porady[i], QString())'],
    'src/energy/balance.cpp': ['TTekstJezyka(TekstDomyslny)'],
    'src/simulation/engine/room_run.cpp': ['L(k.linia)'],
    'src/calculators/ui/pressure_loss_window.cpp': ['core::TekstyJezyka[l.linia]'],
    'src/mainwindow/ui/climate_panel.cpp': ['core::TekstJezyka(linia, DomyslnaLinia(linia))',
                                            'core::TekstJezyka(linia, tekst)'],
    'src/core/language_table.cpp': ['*'],
    'src/chart/ui/standard_zone_windows.cpp': ['core::TekstJezyka(id, QString::fromUtf8(domyslny))'],
    'src/dialogs/coil_processes.cpp': ['core::TekstJezyka(linia, QString())', 'blad(k.linia)'],
    'src/dialogs/mixing.cpp': ['core::TekstJezyka(n, QString())'],
    'src/dialogs/slope_lines.cpp': ['core::TekstJezyka(n, QString())'],
    'src/energy/ui/energy_calculator_window.cpp': ['core::TekstJezyka(linia, domyslny)'],
    'src/mainwindow/ui/main_window_keys.cpp': ['core::TekstJezyka(linia, QString::fromUtf8(core::CzyPolski() ? pl : en))'],
    'src/mainwindow/ui/main_window_mouse.cpp': ['core::TekstJezyka(linia, core::CzyPolski() ? pl : en)'],
    'src/mainwindow/ui/main_window_tour.cpp': ['core::TekstyJezyka[n]', 'core::TekstJezyka(kLiniaAkapitu[i], domyslny)',
                                               'Linia(czesc)', 'Linia(k.tytul)'],
    'src/simulation/engine/climate_cascade.cpp': ['core::TekstJezyka(nr, QString::fromUtf8(domyslny))'],
    'src/simulation/ui/exceedance_report.cpp': ['core::TekstJezyka(n, QString())'],
    'src/simulation/ui/room_window_climate.cpp': ['core::TekstJezyka(nr, QString())'],
    'src/simulation/ui/room_window_run.cpp': ['core::TekstJezyka(nr, QString())', 'L(n)'],
    'src/simulation/ui/room_window_layout.cpp': ['core::TekstJezyka(nr, QString())'],
    'src/shell/ui/guided_tour.cpp': ['core::TekstJezyka(n, QString())', 'Linia(n)', 'Linia(biezacy_.Tytul)',
                                     'Linia(l)', 'Linia(uklad_.LiniaNiePokazuj)', 'Linia(biezacy_.LiniaDalej)'],
}

# Files that keep a line beside its default and hand both to a look-up.
PAIRS = {'src/mainwindow/ui/climate_panel.cpp', 'src/climate/frequency_map.cpp'}

# The relabelling table's property names as the catalogue spells them.
PROPERTY = {'Podpis': 'caption', 'Tekst': 'text', 'Podpowiedz': 'hint', 'Elementy': 'items',
            'Linie': 'lines', 'Tytul': 'title'}

SPEC_RE = re.compile(r"%(?:\d+|[-+ 0#]*\d*(?:\.\d+)?[sdfgeEnmuxX])")


def strip_comments(text):
    """Blanks out comments, keeping strings, positions and line breaks."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            out.append(' ' * (j - i))
            i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def call_args(text, start):
    """The arguments of the call whose '(' is at start, split at top-level commas."""
    depth, i, args, cur = 0, start, [], []
    while i < len(text):
        c = text[i]
        if c == '"':
            j = i + 1
            while j < len(text) and text[j] != '"':
                j += 2 if text[j] == '\\' else 1
            cur.append(text[i:j + 1])
            i = j + 1
            continue
        if c in '([{':
            depth += 1
            if depth == 1:
                i += 1
                continue
        elif c in ')]}':
            depth -= 1
            if depth == 0:
                args.append(''.join(cur).strip())
                return args
        elif c == ',' and depth == 1:
            args.append(''.join(cur).strip())
            cur = []
            i += 1
            continue
        cur.append(c)
        i += 1
    return args


def literal_text(arg):
    """The text of a default written as string literals; None when computed."""
    a = arg.strip()
    if a in ('QString()', '{}', '""', 'QStringLiteral("")'):
        return ''
    m = re.fullmatch(r'(?:QStringLiteral|QString::fromUtf8|QString::fromLatin1|QString|QLatin1String|u)\s*\((.*)\)', a, re.S)
    if m:
        a = m.group(1).strip()
    if a.startswith('u"'):
        a = a[1:]
    parts = re.findall(r'"((?:[^"\\]|\\.)*)"', a)
    rest = re.sub(r'"((?:[^"\\]|\\.)*)"', '', a).strip()
    if not parts or rest:
        return None
    return ''.join(parts)


class Catalogue:
    def __init__(self):
        self.reads = {}   # line -> list of (where, reader, default)
        self.errors = []

    def add(self, line, where, reader, default=''):
        if not 1 <= line <= MAX_LINES:
            self.errors.append(f'{where}: line {line} outside 1..{MAX_LINES}')
            return
        self.reads.setdefault(line, []).append((where, reader, default))


def constants(files):
    """Named line constants: constexpr int kName = 1234 anywhere in the sources."""
    names = {}
    for text in files.values():
        for m in re.finditer(r'constexpr\s+int\s+(\w+)\s*=\s*(\d+)\s*;', text):
            names[m.group(1)] = int(m.group(2))
    return names


def number(arg, consts):
    a = arg.strip()
    if re.fullmatch(r'\d+', a):
        return int(a)
    a = re.sub(r'^(?:\w+::)+', '', a)
    return consts.get(a)


def lineno(text, pos):
    return text.count('\n', 0, pos) + 1


def scan_table(cat, rel, text):
    """Rows of the relabelling table: {"FormN", W::Kind, from, to, "names"}."""
    row = re.compile(r'\{\s*"(\w+)"\s*,\s*W::(\w+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*((?:"[^"]*"\s*)+)\}')
    for m in row.finditer(text):
        okno, kind, od, do = m.group(1), m.group(2), int(m.group(3)), int(m.group(4))
        names = ''.join(re.findall(r'"([^"]*)"', m.group(5))).split()
        if kind in ('Zlozony', 'Wybor'):
            continue  # composites read their lines in the code below the table; a choice reads none
        prop = PROPERTY[kind]
        if kind in ('Elementy', 'Linie'):
            for nm in names:
                for ln in range(od, do + 1):
                    cat.add(ln, f'{okno}.{nm}.{prop}', 'direct')
            continue
        for i, nm in enumerate(names):
            ln = od if od == do else od + i
            if ln > do:
                cat.errors.append(f'{rel}:{lineno(text, m.start())}: {okno} row {od}-{do} has more names than lines')
                continue
            where = okno if nm == okno else f'{okno}.{nm}'
            cat.add(ln, f'{where}.{prop}', 'direct')
        if od != do and len(names) != do - od + 1:
            cat.errors.append(f'{rel}:{lineno(text, m.start())}: {okno} row {od}-{do} gives {len(names)} names')


def scan_file(cat, rel, text, consts):
    allowed = HELPER_BODIES.get(rel, [])
    if '*' in allowed:
        return

    def computed(pos, snippet):
        if any(snippet.startswith(a) or a in snippet for a in allowed):
            return
        cat.errors.append(f'{rel}:{lineno(text, pos)}: reads a language line through a computed number: {snippet}')

    # Look-ups with a default.
    for m in re.finditer(r'\bTekstJezyka\s*\(', text):
        args = call_args(text, m.end() - 1)
        snippet = text[m.start():m.end()] + ', '.join(args) + ')'
        if len(args) < 2 or re.match(r'(?:int|const)\b', args[0]):
            continue  # a declaration
        n = number(args[0], consts)
        if n is None:
            computed(m.start(), 'core::' + snippet if text[m.start() - 6:m.start()] == 'core::' else snippet)
            continue
        d = literal_text(args[1])
        cat.add(n, rel, 'default' if d != '' else 'lookup', '(computed)' if d is None else d)
    # A range looked up with defaults: TekstJezykaZakresu(from, to, index, default).
    for m in re.finditer(r'\bTekstJezykaZakresu\s*\(', text):
        args = call_args(text, m.end() - 1)
        if len(args) < 4 or number(args[0], consts) is None or number(args[1], consts) is None:
            if not re.match(r'\s*int\b', args[0] if args else ''):
                computed(m.start(), text[m.start():m.end()] + ', '.join(args) + ')')
            continue
        for ln in range(number(args[0], consts), number(args[1], consts) + 1):
            cat.add(ln, rel, 'default', '(list)')
    # Direct reads.
    for m in re.finditer(r'\bTekstyJezyka\s*\[', text):
        args = call_args(text, m.end() - 1)
        if not args or re.search(r'IleTekstowJezyka|^\s*$', args[0]):
            continue  # the table's own declaration
        n = number(args[0], consts)
        if n is None:
            prefix = 'core::' if text[m.start() - 6:m.start()] == 'core::' else ''
            computed(m.start(), prefix + 'TekstyJezyka[' + args[0] + ']')
            continue
        cat.add(n, rel, 'direct')
    # A range read directly: LinieJezyka(from, to).
    for m in re.finditer(r'\b(?:LinieJezyka|LinieOd|ZlaczOd)\s*\(', text):
        args = call_args(text, m.end() - 1)
        if len(args) == 2 and number(args[0], consts) is not None and number(args[1], consts) is not None:
            for ln in range(number(args[0], consts), number(args[1], consts) + 1):
                cat.add(ln, rel, 'direct')
        elif not re.match(r'\s*int\b', args[0] if args else ''):
            computed(m.start(), text[m.start():m.end()] + ', '.join(args) + ')')
    # Accessors of this file.
    for name, kind in ACCESSORS.get(rel, {}).items():
        # An accessor may take its line as a later argument: (kind, index).
        kind, at = kind if isinstance(kind, tuple) else (kind, 0)
        for m in re.finditer(r'(?<![\w:])' + re.escape(name) + r'\s*\(', text):
            args = call_args(text, m.end() - 1)
            if len(args) <= at or re.match(r'(?:int|const|auto|TIkona)\s+\w', args[0]) or re.match(r'(?:int|const)\b', args[at]):
                continue  # the accessor's definition
            snippet = name + '(' + ', '.join(args) + ')'
            args = args[at:]
            n = number(args[0], consts)
            if n is None:
                computed(m.start(), snippet)
                continue
            if kind == 'default' and len(args) >= 2:
                d = literal_text(args[1])
                cat.add(n, rel, 'default' if d != '' else 'lookup', '(computed)' if d is None else d)
            else:
                cat.add(n, rel, 'lookup' if kind == 'default' else kind)
    # Lines joined in a list: Zlacz({1808, 1809, ...}).
    for m in re.finditer(r'\bZlacz\s*\(\s*\{([\d,\s]+)\}\s*\)', text):
        for ln in re.findall(r'\d+', m.group(1)):
            cat.add(int(ln), rel, 'direct')
    # A window's own table of lines: {545, "Label4", TWlasnosc::Podpis}.
    for m in re.finditer(r'\{\s*(\d+)\s*,\s*"(\w*)"\s*,\s*TWlasnosc::(\w+)\s*\}', text):
        cat.add(int(m.group(1)), rel, 'direct')
    # A line and its default side by side: case 2420: return QStringLiteral("...")
    # or return {2516, QStringLiteral("...")}, handed to a look-up.
    if rel in PAIRS:
        for m in re.finditer(r'(?:case\s+(\d+)\s*:\s*return|return\s*\{\s*(\d+)\s*,)\s*(QStringLiteral\s*\((?:\s*"(?:[^"\\]|\\.)*")+\s*\))', text):
            d = literal_text(m.group(3))
            cat.add(int(m.group(1) or m.group(2)), rel, 'default', '(computed)' if d is None else d)
    # The energy engine's and the room run's message records.
    if rel.startswith('src/energy/'):
        for m in re.finditer(r'\b(?:Linie|porady)((?:\s*<<\s*\d+)+)', text):
            for ln in re.findall(r'\d+', m.group(1)):
                cat.add(int(ln), rel, 'lookup')
        for m in re.finditer(r'\bStop\s*\(\s*QStringLiteral\("[^"]*"\)\s*,\s*(\d+)\s*[,)]', text):
            cat.add(int(m.group(1)), rel, 'lookup')
        for m in re.finditer(r'\blinia\s*=\s*(\d+)\s*;', text):
            cat.add(int(m.group(1)), rel, 'lookup')
        for m in re.finditer(r'\bKomunikatLinii\s*\(', text):
            args = call_args(text, m.end() - 1)
            if len(args) >= 2 and not re.match(r'const\b', args[0]):
                n = number(args[1], consts)
                if n is None and args[1] != 'linia':
                    computed(m.start(), 'KomunikatLinii(' + ', '.join(args) + ')')
                elif n is not None:
                    cat.add(n, rel, 'lookup')
    if rel == 'src/simulation/engine/room_run.cpp':
        for m in re.finditer(r'\{\s*[\w.\[\]]+\s*,\s*(\d{3,4})\s*,\s*RefusalCheck::\w+\s*\}', text):
            cat.add(int(m.group(1)), rel, 'lookup')


def read_sources(root):
    files = {}
    for base, dirs, names in os.walk(os.path.join(root, 'src')):
        dirs.sort()
        for nm in sorted(names):
            if nm.endswith(('.cpp', '.h')):
                path = os.path.join(base, nm)
                rel = os.path.relpath(path, root).replace(os.sep, '/')
                with open(path, encoding='utf-8', errors='replace') as f:
                    files[rel] = strip_comments(f.read())
    return files


def read_planned(path, cat):
    """Planned reads: line (or first-last), where, default."""
    try:
        with open(path, encoding='utf-8') as f:
            rows = f.read().split('\n')
    except FileNotFoundError:
        return {}
    planned = {}
    name = os.path.basename(path)
    for i, row in enumerate(rows, 1):
        if not row.strip() or row.startswith('#'):
            continue
        cols = row.split('\t')
        m = re.fullmatch(r'(\d+)(?:-(\d+))?', cols[0].strip())
        if not m or len(cols) < 2 or not cols[1].strip():
            cat.errors.append(f'{name}:{i}: expected line or first-last, where, default')
            continue
        od = int(m.group(1))
        do = int(m.group(2) or od)
        default = cols[2] if len(cols) > 2 else ''
        for ln in range(od, do + 1):
            if not 1 <= ln <= MAX_LINES:
                cat.errors.append(f'{name}:{i}: line {ln} outside 1..{MAX_LINES}')
                continue
            if ln in planned:
                cat.errors.append(f'{name}:{i}: line {ln} planned twice')
            planned[ln] = (cols[1].strip(), default)
    return planned


def read_language_file(path, errors):
    name = os.path.basename(path)
    try:
        with open(path, 'rb') as f:
            data = f.read()
    except OSError as e:
        errors.append(f'{name}: cannot be read ({e.strerror})')
        return None
    if not data.startswith(b'\xef\xbb\xbf'):
        errors.append(f'{name}: does not start with the UTF-8 byte-order mark')
    else:
        data = data[3:]
    if b'\r' in data:
        errors.append(f'{name}: holds CR; lines end with LF alone')
    try:
        text = data.decode('utf-8')
    except UnicodeDecodeError as e:
        line = data[:e.start].count(b'\n') + 1
        errors.append(f'{name} line {line}: not UTF-8 (byte {e.start})')
        return None
    lines = text.split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    if len(lines) < FIRST_LINE_COUNT:
        errors.append(f'{name}: {len(lines)} lines, at least {FIRST_LINE_COUNT} needed')
    if len(lines) > MAX_LINES:
        errors.append(f'{name}: {len(lines)} lines, none may follow line {MAX_LINES}')
    if lines and lines[0] != '':
        errors.append(f'{name}: line 1 holds text')
    return [''] + lines  # index = line number


def tsv(s):
    return s.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n').replace('\r', '\\r')


def untsv(s):
    return re.sub(r'\\(.)', lambda m: {'t': '\t', 'n': '\n', 'r': '\r'}.get(m.group(1), m.group(1)), s)


# Placeholders: Qt's numbered %1..%99 (a translation may reorder them) and the
# printf forms %s, %d, %.1f (kept in order). A lone % before a blank or a
# bracket is a percent sign.
PLACEHOLDER_RE = re.compile(r'%(?:\d{1,2}|-?\d*(?:\.\d+)?[sdfgeEuxX])')


def marks(text):
    """What a translation must keep of a line: placeholders, escapes, field separators."""
    found = PLACEHOLDER_RE.findall(text.replace('%%', ''))
    numbered = sorted(p for p in found if p[1:].isdigit())
    printf = [p for p in found if not p[1:].isdigit()]
    return numbered + printf, text.count('\\n'), text.count('|')


def language_codes(root):
    """The codes of the interface languages, in the order of their numbers."""
    try:
        with open(os.path.join(root, 'src', 'core', 'language_table.cpp'), encoding='utf-8') as f:
            text = strip_comments(f.read())
    except OSError:
        return []
    m = re.search(r'kKody\s*\[\s*\d*\s*\]\s*=\s*\{([^}]*)\}', text)
    return re.findall(r'"(\w+)"', m.group(1)) if m else []


def record_path(data, code):
    return os.path.join(data, 'lang', 'translated', code + '.tsv')


def read_record(path, errors):
    """The English text each line was translated from: line -> text."""
    try:
        with open(path, encoding='utf-8', newline='') as f:
            rows = f.read().split('\n')
    except FileNotFoundError:
        return {}
    record = {}
    name = 'data/lang/translated/' + os.path.basename(path)
    for i, row in enumerate(rows, 1):
        if not row or row.startswith('#'):
            continue
        ln, sep, text = row.partition('\t')
        if not sep or not ln.isdigit():
            errors.append(f'{name}:{i}: expected line, tab, English text')
            continue
        record[int(ln)] = untsv(text)
    return record


def write_record(path, code, record):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    rows = [f'# The English text each line of {code}.lng was translated from; '
            f'written by lang_catalogue.py --translated {code}']
    rows += [f'{ln}\t{tsv(record[ln])}' for ln in sorted(record)]
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(rows) + '\n')
    os.replace(tmp, path)


def line_fault(n, have, want, record):
    """Why line n of a translation does not match en.lng, or None."""
    if want.strip() and not have.strip():
        return 'empty, en.lng fills it'
    if have.strip() and not want.strip():
        return 'holds text, en.lng leaves it empty'
    if not want.strip():
        return 'recorded as translated, but en.lng leaves it empty' if record and n in record else None
    (p_have, e_have, s_have), (p_want, e_want, s_want) = marks(have), marks(want)
    if p_have != p_want:
        return f'placeholders {p_have} differ from en.lng\'s {p_want}'
    if e_have != e_want:
        return f'{e_have} escapes \\n, en.lng has {e_want}'
    if s_have != s_want:
        return f'{s_have} field separators |, en.lng has {s_want}'
    if record is None:
        return None
    if n not in record:
        return 'no English source recorded; translate it and record it with --translated'
    if record[n] != want:
        return (f'en.lng changed since the translation (was "{record[n]}"); '
                'translate it again and record it with --translated')
    return None


def completeness(data, codes, en_path, pl_path):
    """Each language file against en.lng; returns (errors, notes)."""
    errors, notes = [], []
    if not codes:
        return ['the language codes (kKody in src/core/language_table.cpp) cannot be found'], notes
    en = read_language_file(en_path, [])
    if en is None:
        return errors, notes  # the catalogue names what is wrong with en.lng
    for code in codes:
        if code == 'en':
            continue
        name = code + '.lng'
        path = pl_path if code == 'pl' else os.path.join(data, name)
        rec_path = record_path(data, code)
        if code != 'pl' and not os.path.exists(path):
            notes.append(f'{name}: not yet translated')
            if os.path.exists(rec_path):
                errors.append(f'data/lang/translated/{code}.tsv: records a translation, but {name} does not exist')
            continue
        layout = []
        lines = read_language_file(path, layout)
        errors.extend(layout)
        if lines is None:
            continue
        if len(lines) != len(en):
            errors.append(f'{name}: {len(lines) - 1} lines, en.lng has {len(en) - 1}')
        record = None if code == 'pl' else read_record(rec_path, errors)
        faults = []
        for n in range(1, max(len(lines), len(en))):
            fault = line_fault(n, lines[n] if n < len(lines) else '', en[n] if n < len(en) else '', record)
            if fault:
                faults.append((n, fault))
        if faults:
            rest = len(faults) - 1
            more = f' ({rest} more line{"s" if rest > 1 else ""} to redo)' if rest else ''
            errors.append(f'{name} line {faults[0][0]}: {faults[0][1]}{more}')
    return errors, notes


def parse_lines(spec):
    out = set()
    for part in spec.split(','):
        m = re.fullmatch(r'\s*(\d+)(?:-(\d+))?\s*', part)
        if not m:
            raise ValueError(part)
        out.update(range(int(m.group(1)), int(m.group(2) or m.group(1)) + 1))
    return out


def mark_translated(data, code, en_path, lines_spec):
    """Records the current English text as the source of the translated lines."""
    errors = []
    path = os.path.join(data, code + '.lng')
    en = read_language_file(en_path, errors)
    tr = read_language_file(path, errors) if os.path.exists(path) else None
    if tr is None or en is None:
        return errors or [f'{code}.lng does not exist']
    rec_path = record_path(data, code)
    record = read_record(rec_path, errors)
    filled = {n for n in range(1, min(len(en), len(tr))) if en[n].strip() and tr[n].strip()}
    wanted = parse_lines(lines_spec) if lines_spec else set(range(1, max(len(en), len(tr))))
    for n in wanted:
        if n in filled:
            record[n] = en[n]
        else:
            record.pop(n, None)
    if not errors:
        write_record(rec_path, code, record)
    return errors


def todo(data, code, en_path):
    """The lines of CODE.lng to (re)translate: (line, English text)."""
    en = read_language_file(en_path, [])
    if en is None:
        return []
    path = os.path.join(data, code + '.lng')
    tr = read_language_file(path, []) if os.path.exists(path) else None
    record = read_record(record_path(data, code), [])
    rows = []
    for n in range(1, len(en)):
        if not en[n].strip():
            continue
        have = tr[n] if tr is not None and n < len(tr) else ''
        if line_fault(n, have, en[n], record):
            rows.append((n, en[n]))
    return rows


def fill(data, code, en_path, rows_path):
    """Writes translated rows into CODE.lng and records them; returns errors."""
    errors = []
    en = read_language_file(en_path, errors)
    if en is None:
        return errors
    try:
        with open(rows_path, encoding='utf-8-sig', newline='') as f:
            rows = f.read().split('\n')
    except OSError as e:
        return [f'{rows_path}: cannot be read ({e.strerror})']
    path = os.path.join(data, code + '.lng')
    tr = read_language_file(path, errors) if os.path.exists(path) else [''] * len(en)
    if tr is None or errors:
        return errors
    tr = tr + [''] * (len(en) - len(tr))
    done = []
    for i, row in enumerate(rows, 1):
        if not row.strip() or row.startswith('#'):
            continue
        ln, sep, text = row.rstrip('\r').partition('\t')
        if not sep or not ln.strip().isdigit():
            errors.append(f'{rows_path}:{i}: expected line, tab, translated text')
            continue
        n, text = int(ln), untsv(text).strip(' ')
        want = en[n] if n < len(en) else ''
        if not want.strip():
            errors.append(f'{rows_path}:{i}: en.lng leaves line {n} empty')
            continue
        text = want[:len(want) - len(want.lstrip(' '))] + text + want[len(want.rstrip(' ')):]
        fault = line_fault(n, text, want, None)
        if fault:
            errors.append(f'{rows_path}:{i}: line {n}: {fault}')
            continue
        tr[n] = text
        done.append(n)
    if errors:
        return errors
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(b'\xef\xbb\xbf' + '\n'.join(tr[1:]).encode('utf-8') + b'\n')
    os.replace(tmp, path)
    return mark_translated(data, code, en_path, ','.join(map(str, done))) if done else []


def build(root, pl_path, en_path, planned_path):
    files = read_sources(root)
    consts = constants(files)
    cat = Catalogue()
    for rel, text in files.items():
        if rel == 'src/shell/ui/language_apply.cpp':
            scan_table(cat, rel, text)
        scan_file(cat, rel, text, consts)
    for ln, (where, default) in read_planned(planned_path, cat).items():
        if ln not in cat.reads:  # a read in the code supersedes the plan
            cat.add(ln, where, 'planned', default)
    texts = {}
    for lang, path in (('pl', pl_path), ('en', en_path)):
        texts[lang] = read_language_file(path, cat.errors)
    rows = ['line\twhere\treader\tdefault\tpl\ten']
    for ln in sorted(cat.reads):
        reads = cat.reads[ln]
        wheres = sorted(set(w for w, _, _ in reads))
        kinds = set(k for _, k, _ in reads)
        reader = ('direct' if 'direct' in kinds else 'lookup' if 'lookup' in kinds
                  else 'planned' if 'planned' in kinds else 'default')
        defaults = sorted(set(d for _, k, d in reads if k in ('default', 'planned') and d))
        pl = texts['pl'][ln] if texts['pl'] and ln < len(texts['pl']) else ''
        en = texts['en'][ln] if texts['en'] and ln < len(texts['en']) else ''
        for lang, t in (('pl', pl), ('en', en)):
            if reader == 'planned' and not t.strip():
                cat.errors.append(f'{lang}.lng line {ln}: blank, planned for {wheres[0]}')
            elif reader != 'default' and not t.strip():
                cat.errors.append(f'{lang}.lng line {ln}: blank, read by {wheres[0]} with no default')
            if 'direct' in kinds and '\\n' in t:
                cat.errors.append(f'{lang}.lng line {ln}: holds the escape \\n but {wheres[0]} reads it directly')
            for d in defaults:
                if d == '(computed)' or d == '(list)' or not t.strip():
                    continue
                want = SPEC_RE.findall(d.replace('%%', ''))
                have = SPEC_RE.findall(t.replace('%%', ''))
                if want != have:
                    cat.errors.append(f'{lang}.lng line {ln}: format specifiers {have} differ from the default\'s {want}')
        rows.append('\t'.join([str(ln), '; '.join(wheres), reader, tsv(' | '.join(defaults)), tsv(pl), tsv(en)]))
    for lang in ('pl', 'en'):
        lines = texts[lang] or []
        for ln in range(1, len(lines)):
            if lines[ln] != '' and ln not in cat.reads:
                cat.errors.append(f'{lang}.lng line {ln}: holds text but nothing reads it')
    return '\n'.join(rows) + '\n', cat.errors


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--root', required=True)
    ap.add_argument('--pl')
    ap.add_argument('--en')
    ap.add_argument('--catalogue')
    ap.add_argument('--planned')
    mode = ap.add_mutually_exclusive_group(required=True)
    mode.add_argument('--write', action='store_true')
    mode.add_argument('--check', action='store_true')
    mode.add_argument('--translated', metavar='CODE')
    mode.add_argument('--todo', metavar='CODE')
    mode.add_argument('--fill', metavar='CODE')
    ap.add_argument('--lines', help='with --translated: the lines translated again, e.g. 12,40-45')
    ap.add_argument('--rows', help='with --fill: the file of translated rows (line, tab, text)')
    a = ap.parse_args()
    data = os.path.join(a.root, 'data')
    pl = a.pl or os.path.join(data, 'pl.lng')
    en = a.en or os.path.join(data, 'en.lng')
    code = a.translated or a.todo or a.fill
    # The code names a file to write: only the program's own codes are taken.
    if code and (code in ('pl', 'en') or code not in language_codes(a.root)):
        ap.error('the code of a translated language is wanted, e.g. de')
    if a.todo:
        for n, text in todo(data, code, en):
            print(f'{n}\t{tsv(text)}')
        return 0
    if a.fill or a.translated:
        if a.fill and not a.rows:
            ap.error('--fill needs --rows FILE')
        try:
            errors = fill(data, code, en, a.rows) if a.fill else mark_translated(data, code, en, a.lines)
        except ValueError as e:
            ap.error(f'--lines: cannot read "{e}"')
        for e in errors:
            print(e, file=sys.stderr)
        return 1 if errors else 0
    cat_path = a.catalogue or os.path.join(data, 'lang', 'catalogue.tsv')
    planned = a.planned or os.path.join(data, 'lang', 'planned.tsv')
    table, errors = build(a.root, pl, en, planned)
    more, notes = completeness(data, language_codes(a.root), en, pl)
    errors += more
    for n in notes:
        print(n)
    if a.write:
        os.makedirs(os.path.dirname(cat_path), exist_ok=True)
        with open(cat_path, 'w', encoding='utf-8', newline='\n') as f:
            f.write(table)
    else:
        try:
            with open(cat_path, encoding='utf-8', newline='') as f:
                committed = f.read()
        except OSError:
            committed = None
        if committed != table:
            errors.append(f'{os.path.relpath(cat_path, a.root)}: differs from the sources and files; '
                          'regenerate it with --write')
    for e in errors:
        print(e, file=sys.stderr)
    return 1 if errors else 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""The language catalogue on small trees written for each case: the forms it
reads, and what makes it fail (a blank line without a default, a computed line
number, changed format specifiers, a stale catalogue, a broken file layout);
and the completeness of a translated language's file against en.lng, one small
file per kind of fault.

    test_lang_catalogue.py PATH/TO/lang_catalogue.py SOURCE_ROOT
"""

import os
import subprocess
import sys
import tempfile
import unittest
import warnings

warnings.simplefilter('ignore', ResourceWarning)

TOOL = None
ROOT = None  # the real tree, for the checks on the shipped files

SOURCES = {
    'src/shell/ui/language_apply.cpp': (
        'const TGrupa kInneOkna[] = {\n'
        '    {"Form7", W::Podpis, 337, 338, "Form7 GroupBox1"},\n'
        '    {"Form7", W::Podpis, 349, 349, "Button1 Button3"},\n'
        '    {"Form13", W::Elementy, 532, 533, "ComboBox1"},\n'
        '    {"Form48", W::Zlozony, 12, 12, "Chart1"},\n'
        '};\n'
        'QString Linia(int n) { return core::TekstyJezyka[n]; }\n'
        'void f() { l->setText(Linia(72) + " [kg/m3]"); }\n'),
    'src/dialogs/ui/dialog_support.cpp': (
        'QString Linia(int n)\n{\n    return core::TekstJezyka(n, QString());\n}\n'
        'void g() { Komunikat(Linia(968)); }\n'),
    'src/mainwindow/ui/main_window.cpp': (
        '// TekstJezyka(linia, x) in a comment is no read\n'
        'void h() { t = core::TekstJezyka(1117, QStringLiteral("Strefy...")); '
        'u = core::TekstJezyka(2257, QStringLiteral("%1 z %2 [%]")); }\n'),
    'src/climate/climate_map.cpp': (
        'void r(int i) { n << core::TekstJezykaZakresu(2426, 2427, i, QString::fromUtf8(p ? a[i] : b[i])); }\n'),
    'src/core/language_table.cpp': 'constexpr const char* kKody[4] = {"pl", "en", "de", "cz"};\n',
}

READ = {72, 337, 338, 349, 532, 533, 968, 1117, 2257, 2426, 2427}


def lng(texts, count=2948):
    lines = [''] * count
    for n, t in texts.items():
        lines[n - 1] = t
    return b'\xef\xbb\xbf' + '\n'.join(lines).encode('utf-8') + b'\n'


def full(lang):
    t = {n: f'{lang} {n}' for n in READ}
    t[2257] = '%1 z %2 [%]' if lang == 'pl' else '%1 of %2 [%]'
    t[2426] = f'{lang} 2426\\nnext'   # an escape a translation keeps
    t[532] = f'{lang} files|*.kcw'    # a field separator a translation keeps
    return t


class Tree:
    def __init__(self, sources=SOURCES, pl=None, en=None, pl_bytes=None):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        for rel, text in sources.items():
            self.write(rel, text.encode('utf-8'))
        self.write('data/pl.lng', pl_bytes if pl_bytes is not None else lng(pl if pl is not None else full('pl')))
        self.write('data/en.lng', lng(en if en is not None else full('en')))

    def write(self, rel, data):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(data)

    def run(self, *args):
        p = subprocess.run([sys.executable, TOOL, '--root', self.root, *args], capture_output=True, text=True)
        return p.returncode, p.stderr

    def notes(self):
        return subprocess.run([sys.executable, TOOL, '--root', self.root, '--check'],
                              capture_output=True, text=True).stdout.splitlines()

    def catalogue(self):
        with open(os.path.join(self.root, 'data/lang/catalogue.tsv'), encoding='utf-8') as f:
            return [row.split('\t') for row in f.read().splitlines()[1:]]


class Forms(unittest.TestCase):
    def test_every_form_is_catalogued_once_per_line_with_its_reader(self):
        t = Tree()
        self.assertEqual(t.run('--write')[0], 0)
        rows = {int(r[0]): r for r in t.catalogue()}
        self.assertEqual(set(rows), READ)
        cases = [  # line, where, reader, default
            (337, 'Form7.caption', 'direct', ''),
            (338, 'Form7.GroupBox1.caption', 'direct', ''),
            (349, 'Form7.Button1.caption; Form7.Button3.caption', 'direct', ''),
            (533, 'Form13.ComboBox1.items', 'direct', ''),
            (72, 'src/shell/ui/language_apply.cpp', 'direct', ''),
            (968, 'src/dialogs/ui/dialog_support.cpp', 'lookup', ''),
            (1117, 'src/mainwindow/ui/main_window.cpp', 'default', 'Strefy...'),
            (2427, 'src/climate/climate_map.cpp', 'default', '(list)'),
        ]
        for line, where, reader, default in cases:
            with self.subTest(line=line):
                self.assertEqual(rows[line][1:4], [where, reader, default])
                self.assertEqual(rows[line][4:], [f'pl {line}', f'en {line}'])
        self.assertEqual(t.run('--check'), (0, ''))


class Failures(unittest.TestCase):
    def test_a_blank_line_read_without_default_is_named(self):
        pl = full('pl')
        pl[968] = '  '
        del pl[533]
        pl[1117] = ''  # a default covers it
        code, err = Tree(pl=pl).run('--check')
        self.assertEqual(code, 1)
        self.assertIn('pl.lng line 968: blank', err)
        self.assertIn('pl.lng line 533: blank', err)
        self.assertNotIn('line 1117', err)

    def test_a_computed_line_number_is_named_with_its_file(self):
        src = dict(SOURCES)
        src['src/reports/report.cpp'] = 'void x(int k) {\n t = core::TekstyJezyka[1200 + k];\n}\n'
        src['src/dialogs/ui/dialog_support.cpp'] += 'void y(int n) { Komunikat(Linia(n + 1)); }\n'
        code, err = Tree(sources=src).run('--write')
        self.assertEqual(code, 1)
        self.assertIn('src/reports/report.cpp:2: reads a language line through a computed number', err)
        self.assertIn('dialog_support.cpp:6: reads a language line through a computed number: Linia(n + 1)', err)

    def test_format_specifiers_escape_and_unread_text(self):
        en = full('en')
        en[2257] = '%1 of [%]'        # one specifier lost
        en[337] = 'AIR\\nBALANCE'     # read directly: the escape would show
        en[500] = 'nobody reads this'
        code, err = Tree(en=en).run('--check')
        self.assertEqual(code, 1)
        self.assertIn("en.lng line 2257: format specifiers ['%1'] differ from the default's ['%1', '%2']", err)
        self.assertIn('en.lng line 337: holds the escape \\n', err)
        self.assertIn('en.lng line 500: holds text but nothing reads it', err)

    def test_planned_reads_must_hold_text_until_the_code_reads_them(self):
        t = Tree()
        t.write('data/lang/planned.tsv', b'# line\twhere\tdefault\n2738-2739\tmain window tour\t\n'
                                         b'968\tpoint dialog\t\n2400\treport\t%1 m\n')
        pl = full('pl')
        pl[2738] = 'Krok'
        pl[2400] = '%1 m'
        t.write('data/pl.lng', lng(pl))
        code, err = t.run('--write')
        self.assertEqual(code, 1)
        self.assertIn('pl.lng line 2739: blank, planned for main window tour', err)
        self.assertIn('en.lng line 2738: blank, planned for main window tour', err)
        self.assertIn('en.lng line 2400: blank, planned for report', err)
        self.assertNotIn('pl.lng line 2738: blank', err)
        rows = {int(r[0]): r for r in t.catalogue()}
        self.assertEqual(rows[2739][1:4], ['main window tour', 'planned', ''])
        self.assertEqual(rows[2400][1:4], ['report', 'planned', '%1 m'])
        # the code's own read replaces the plan for line 968
        self.assertEqual(rows[968][1:3], ['src/dialogs/ui/dialog_support.cpp', 'lookup'])
        en = full('en')
        en.update({2738: 'Step', 2739: 'Text', 2400: 'm'})
        pl[2739] = 'Tekst'
        t.write('data/pl.lng', lng(pl))
        t.write('data/en.lng', lng(en))
        code, err = t.run('--write')
        self.assertEqual(code, 1)
        self.assertIn("en.lng line 2400: format specifiers [] differ from the default's ['%1']", err)

    def test_file_layout(self):
        cases = [
            ('no mark', lng(full('pl'))[3:], 'pl.lng: does not start with the UTF-8 byte-order mark'),
            ('CR LF', lng(full('pl')).replace(b'\n', b'\r\n'), 'pl.lng: holds CR'),
            ('short', lng(full('pl'), count=2500), 'pl.lng: 2500 lines, at least 2948 needed'),
            ('long', lng(full('pl'), count=5001), 'pl.lng: 5001 lines, none may follow line 5000'),
            ('line 1', lng({**full('pl'), 1: 'x'}), 'pl.lng: line 1 holds text'),
        ]
        for name, data, message in cases:
            with self.subTest(name):
                code, err = Tree(pl_bytes=data).run('--check')
                self.assertEqual(code, 1)
                self.assertIn(message, err)

    def test_a_stale_catalogue_fails_until_regenerated(self):
        t = Tree()
        t.run('--write')
        pl = full('pl')
        pl[349] = 'ZMIENIONE'
        t.write('data/pl.lng', lng(pl))
        code, err = t.run('--check')
        self.assertEqual(code, 1)
        self.assertIn('catalogue.tsv: differs', err)
        t.run('--write')
        self.assertEqual(t.run('--check'), (0, ''))


class Translations(unittest.TestCase):
    """de.lng translated from en.lng and recorded; cz.lng not written yet."""

    def translated(self, pl=None, en=None, de=None):
        t = Tree(pl=pl, en=en)
        t.run('--write')
        t.write('data/de.lng', lng(de if de is not None else full('de')))
        self.assertEqual(t.run('--translated', 'de'), (0, ''))
        return t

    def test_a_language_without_its_file_is_listed_and_an_existing_one_passes_in_full(self):
        t = Tree()
        t.run('--write')
        self.assertEqual(t.run('--check'), (0, ''))
        self.assertEqual(t.notes(), ['de.lng: not yet translated', 'cz.lng: not yet translated'])
        t = self.translated()
        self.assertEqual(t.run('--check'), (0, ''))
        self.assertEqual(t.notes(), ['cz.lng: not yet translated'])
        os.remove(os.path.join(t.root, 'data/de.lng'))
        code, err = t.run('--check')
        self.assertEqual(code, 1)
        self.assertIn('data/lang/translated/de.tsv: records a translation, but de.lng does not exist', err)

    def test_each_fault_of_a_translation_fails_naming_file_and_first_line(self):
        good = lng(full('de'))
        lines = good.split(b'\n')
        cases = [  # name, de.lng, the error
            ('line removed', b'\n'.join(lines[:99] + lines[100:]),
             'de.lng line 336: holds text, en.lng leaves it empty ('),
            ('line removed, count', b'\n'.join(lines[:99] + lines[100:]), 'de.lng: 2947 lines, en.lng has 2948'),
            ('placeholder dropped', lng({**full('de'), 2257: '%1 von [%]'}),
             "de.lng line 2257: placeholders ['%1'] differ from en.lng's ['%1', '%2']"),
            ('line emptied', lng({**full('de'), 968: ' '}), 'de.lng line 968: empty, en.lng fills it'),
            ('text where en.lng has none', lng({**full('de'), 500: 'Text'}),
             'de.lng line 500: holds text, en.lng leaves it empty'),
            ('escape dropped', lng({**full('de'), 2426: 'de 2426 next'}),
             'de.lng line 2426: 0 escapes \\n, en.lng has 1'),
            ('separator dropped', lng({**full('de'), 532: 'Dateien *.kcw'}),
             'de.lng line 532: 0 field separators |, en.lng has 1'),
            ('not UTF-8', good.replace(b'de 968', b'de \xe9'), 'de.lng line 968: not UTF-8'),
            ('no mark', good[3:], 'de.lng: does not start with the UTF-8 byte-order mark'),
        ]
        t = self.translated()
        for name, data, message in cases:
            with self.subTest(name):
                t.write('data/de.lng', data)
                code, err = t.run('--check')
                self.assertEqual(code, 1)
                self.assertIn(message, err)

    def test_an_english_line_changed_or_added_after_the_translation_fails_until_translated_again(self):
        pl, en, de = full('pl'), full('en'), full('de')
        del pl[1117], en[1117], de[1117]  # read with a default: may stay empty
        t = self.translated(pl=pl, en=en, de=de)
        en[349] = 'en 349 reworded'
        t.write('data/en.lng', lng(en))
        t.run('--write')
        code, err = t.run('--check')
        self.assertEqual(code, 1)
        self.assertIn('de.lng line 349: en.lng changed since the translation (was "en 349")', err)
        self.assertEqual(t.run('--translated', 'de', '--lines', '349'), (0, ''))
        self.assertEqual(t.run('--check'), (0, ''))
        # A line en.lng fills later is to translate in every file that exists.
        pl[1117], en[1117] = 'pl 1117', 'en 1117'
        t.write('data/en.lng', lng(en))
        t.write('data/pl.lng', lng(pl))
        t.run('--write')
        code, err = t.run('--check')
        self.assertEqual(code, 1)
        self.assertIn('de.lng line 1117: empty, en.lng fills it', err)
        de[1117] = 'de 1117'
        t.write('data/de.lng', lng(de))
        code, err = t.run('--check')
        self.assertIn('de.lng line 1117: no English source recorded', err)
        self.assertEqual(t.run('--translated', 'de', '--lines', '1117'), (0, ''))
        self.assertEqual(t.run('--check'), (0, ''))


class Filling(unittest.TestCase):
    """--todo lists what a language has still to translate; --fill writes the
    translated rows into their lines and records them, or writes nothing."""

    def rows(self, t, rows):
        t.write('rows.tsv', ''.join(f'{n}\t{text}\n' for n, text in rows).encode('utf-8'))
        return t.run('--fill', 'de', '--rows', os.path.join(t.root, 'rows.tsv'))

    def todo(self, t):
        p = subprocess.run([sys.executable, TOOL, '--root', t.root, '--todo', 'de'], capture_output=True, text=True)
        return [row.split('\t') for row in p.stdout.splitlines()]

    def test_the_rows_todo_lists_filled_in_make_a_complete_translation(self):
        en = full('en')
        en[349] = '  padded '       # blanks that join a value
        t = Tree(en=en)
        t.run('--write')
        listed = self.todo(t)
        self.assertEqual([int(n) for n, _ in listed], sorted(READ))
        self.assertIn(['2426', 'en 2426\\\\nnext'], listed)  # escaped as in the catalogue
        translated = [(n, text.replace('en', 'de')) for n, text in listed]
        self.assertEqual(self.rows(t, translated), (0, ''))
        self.assertEqual(t.run('--check'), (0, ''))
        with open(os.path.join(t.root, 'data/de.lng'), encoding='utf-8-sig') as f:
            lines = f.read().split('\n')
        self.assertEqual(lines[348], '  padded ')
        self.assertEqual(lines[2425], 'de 2426\\nnext')
        self.assertEqual(self.todo(t), [])
        # A line reworded and one added later: only those are listed, and their
        # rows make the file whole again, lengthened to en.lng's count.
        en[968], en[3001] = 'en 968 reworded', 'en 3001'
        t.write('data/en.lng', lng(en, count=3001))
        self.assertEqual(self.todo(t), [['968', 'en 968 reworded'], ['3001', 'en 3001']])
        self.assertEqual(self.rows(t, [(968, 'de 968 neu'), (3001, 'de 3001')]), (0, ''))
        self.assertEqual(self.todo(t), [])

    def test_a_faulty_row_stops_the_fill_before_anything_is_written(self):
        t = Tree()
        t.run('--write')
        cases = [  # name, rows, the error
            ('placeholder dropped', [(349, 'de 349'), (2257, '%1 von [%]')],
             "rows.tsv:2: line 2257: placeholders ['%1'] differ from en.lng's ['%1', '%2']"),
            ('separator dropped', [(532, 'Dateien *.kcw')], 'rows.tsv:1: line 532: 0 field separators |'),
            ('line en.lng leaves empty', [(500, 'Text')], 'rows.tsv:1: en.lng leaves line 500 empty'),
            ('empty translation', [(349, '  ')], 'rows.tsv:1: line 349: empty, en.lng fills it'),
            ('no line number', [('x', 'Text')], 'rows.tsv:1: expected line, tab, translated text'),
        ]
        for name, rows, message in cases:
            with self.subTest(name):
                code, err = self.rows(t, rows)
                self.assertEqual(code, 1)
                self.assertIn(message, err)
                self.assertFalse(os.path.exists(os.path.join(t.root, 'data/de.lng')))
                self.assertFalse(os.path.exists(os.path.join(t.root, 'data/lang/translated/de.tsv')))


class ShippedFiles(unittest.TestCase):
    def test_the_shipped_polish_file_with_line_1117_blanked_fails_naming_it(self):
        with open(os.path.join(ROOT, 'data/pl.lng'), 'rb') as f:
            lines = f.read().split(b'\n')
        self.assertTrue(lines[1116].strip(), 'line 1117 of pl.lng is written')
        lines[1116] = b''
        with tempfile.TemporaryDirectory() as d:
            copy = os.path.join(d, 'pl.lng')
            with open(copy, 'wb') as f:
                f.write(b'\n'.join(lines))
            p = subprocess.run([sys.executable, TOOL, '--root', ROOT, '--check', '--pl', copy],
                               capture_output=True, text=True)
        self.assertEqual(p.returncode, 1)
        self.assertIn('pl.lng line 1117: blank', p.stderr)


if __name__ == '__main__':
    TOOL = os.path.abspath(sys.argv.pop(1))
    ROOT = os.path.abspath(sys.argv.pop(1))
    unittest.main()

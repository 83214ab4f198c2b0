#pragma once
// The message translation's texts as they are stored and exchanged: templates
// with numbered number markers, the cache file's lines, and the reply of a
// translation batch.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace assistant {

// The text with every number replaced by "{0}", "{1}", ... in order; the
// numbers go to `liczby`. A number starts at a digit and runs over digits, ","
// and "."; a trailing "," or "." is not part of it.
// "Point 12 has t=21.5." → "Point {0} has t={1}." with 12 and 21.5.
QString ZamienLiczbyNaZnaczniki(const QString& tekst, QStringList& liczby);
// The template with each "{i}" replaced by number i.
QString WstawLiczby(QString wzor, const QStringList& liczby);

// The translation of a template among cache lines (template TAB translation):
// the first line that begins with the template and a TAB; empty when none.
QString ZnajdzWPamieci(const QStringList& linie, const QString& wzor);

// The cache file's lines (UTF-8, a leading byte-order mark skipped): every line
// holding a TAB, each backslash-n pair read as a line break.
QStringList CzytajPlikTlumaczen(const QByteArray& bajty);
// The cache file's bytes: a UTF-8 byte-order mark, then one cache line per
// line, CR characters removed and each line break written as backslash-n.
QByteArray ZapiszPlikTlumaczen(const QStringList& linie);

// The translations in a translation batch's reply body (status 200): the
// trimmed "choices[0].message.content" from its first "[" to its last "]" read
// as a JSON array, one string per element (a non-string element gives an empty
// one). Empty when any of that is missing or malformed.
QStringList OdczytajOdpowiedzTlumaczenia(const QByteArray& cialo);

}  // namespace assistant

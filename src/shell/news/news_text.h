#pragma once
// What the news window, the update window and the feedback form read from the
// maker's servers or the user, as plain text routines: version numbers, the
// news page built from downloaded bytes, the installer's file name from a
// response header or an address, and the feedback mail's body lines.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace shell {

// "a.b.c" with three decimal integers 0..999 (blanks around the whole text
// ignored) → a × 1,000,000 + b × 1,000 + c; any other text gives -1.
qint64 NumerWersji(const QString& tekst);
// True only when both texts give a number and the remote one is strictly greater.
bool CzyNowszaWersja(const QString& zdalna, const QString& zainstalowana);

// The lines of a version file (UTF-8, a byte-order mark skipped, CR LF / LF / CR),
// at most the first 5.
QStringList LinieWersji(const QByteArray& dane);

// A news file's text: UTF-8 (a byte-order mark skipped) when the bytes are
// well-formed UTF-8, else Windows-1250.
QString TekstPlikuNowosci(const QByteArray& dane);
// "&", then "<", then ">" replaced by their entities.
QString UcieczkaHtml(const QString& tekst);
// The fixed page that shows a plain text.
QString StronaZTekstu(const QString& tekst);
// The page: the text of the first candidate that is not blank after trimming,
// else the plain text as a page.
QString StronaNowosci(const QList<QByteArray>& kandydaci, const QString& tekstZwykly);

// The installer's file name from a Content-Disposition value ("" when it has no
// "filename="), from an address (the part after the last '/' or '\'), and made
// safe: trimmed, the nine characters < > " : / \ | ? * replaced by '_', an
// empty name, "." or ".." becoming "download.bin".
QString NazwaZNaglowka(const QString& naglowek);
QString NazwaZAdresu(const QString& adres);
QString BezpiecznaNazwaPliku(const QString& nazwa);
// The name of a download: from the header, else from the address up to its
// first '?', URL-decoded; "download.bin" when both give nothing.
QString NazwaPobranegoPliku(const QString& naglowek, const QString& adres);

// The three contact lines of a feedback mail, in Polish or English.
QStringList LinieKontaktowe(bool polski, const QString& imie, const QString& email, const QString& telefon);
// The mail's body: the message, an empty line, the contact lines (CR LF ends).
QString TrescZgloszenia(const QString& wiadomosc, const QStringList& linieKontaktowe);
// A text for a mail header: control characters removed.
QString BezZnakowSterujacych(const QString& tekst);

}  // namespace shell

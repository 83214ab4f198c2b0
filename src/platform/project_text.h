#pragma once
// The text of the calculators' line-based project files (.kcw, .kze): written
// in Windows-1250 as the original files are, or as UTF-8 with a byte-order mark
// when a text does not fit that code page; read by the byte-order mark (UTF-8,
// UTF-16) or else as Windows-1250; lines split at CR LF, CR or LF; Booleans
// "True"/"False" in any case or a number (0 false).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace platform {

QByteArray KodujTekstProjektu(const QString& tekst);
QString DekodujTekstProjektu(QByteArrayView bajty);
QStringList LinieTekstu(const QString& tekst);
bool CzytajLogiczna(const QString& tekst, bool& wartosc);

}  // namespace platform

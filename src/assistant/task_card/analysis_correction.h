#pragma once
// Small corrections of a drawn analysis command ("analiza zmien wymiany=25"):
// single numeric fields replaced, added or removed, while a change of the
// unit's layout (a new section) is refused; and the supply airflow put back
// into a command a balance correction must not change.
#include <QString>
#include <QStringList>

namespace assistant {

// The key names its field unambiguously: it holds "." (it names its section),
// or it is "odzysk", "mieszanie" or a plain key ("kubatura", "wymiany", ...).
bool CzyKluczJednoznaczny(const QString& klucz);

// The command with the field key=value added: a plain key at the end, a
// sectioned key ("nawilz.rh", "chlodnica#2.t") right after its section word.
// Empty when the value is NaN, the plain key is not on the list, or the
// section is not in the command.
QString DopiszPoleKomendy(const QString& komenda, const QString& klucz, double wartosc);

// The command without the field and the blanks before it; empty when the
// field is not there.
QString UsunPoleKomendy(const QString& komenda, const QString& klucz);

// Applies a diff (tokens "key=value" and "-key", separated by blanks) to the
// drawn command. Exactly one of nowaKomenda and blad is non-empty afterwards;
// uwagi (may be null) gets one line per applied change, kept also when a
// later token fails. Messages in Polish when polski is set, else in English.
void KorektaAnalizy(const QString& komenda, const QString& roznica, bool polski, QString& nowaKomenda, QString& blad,
                    QStringList* uwagi);

// The command with the supply's airflow (the first "v=" after "nawiew")
// set to V [m3/h] as a whole number; empty when the command has no supply
// section, no "v=" after it, or that "v=" belongs to the exhaust or the room.
QString UstawVNawiewuWKomendzie(const QString& komenda, double V);

}  // namespace assistant

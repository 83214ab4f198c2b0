#pragma once
// The word rules of analysis commands shared by the field readers and the
// correction of a drawn command: the section words, where a word starts, the
// extent of a value, and the clause of a section named by a field key. Every
// routine reads the folded command (lower case, Polish letters folded, each
// position kept).
#include <QString>
#include <QStringView>

namespace assistant::karta {

inline constexpr int kIleSekcjiKomendy = 14;
extern const char* const kSekcjeKomendy[kIleSekcjiKomendy];

// A digit, "_" or a letter a to z.
bool ZnakSlowa(QChar c);
// w starts at p: the text holds w there and p is first or follows no word character.
bool ZaczynaSie(const QString& s, qsizetype p, QStringView w);
// The section word starting at p, first in table order; nullptr when none.
const char* SekcjaOd(const QString& s, qsizetype p);
// A key that names its field without a section: "odzysk", "mieszanie" and the plain keys.
bool KluczProsty(const QString& nazwa);
// The end of a value starting at p: an optional sign, then digits, "," and ".".
qsizetype KoniecWartosci(const QString& s, qsizetype p);

// A field key split at its first ".": the section word and its occurrence
// ("chlodnica#2" gives 2; 1 when absent or not a number) and the name; a key
// without "." has no section and the whole key as its name.
struct TKluczPola {
    QString Sekcja;
    int N = 1;
    QString Nazwa;
};
TKluczPola RozbierzKluczPola(const QString& klucz);
// The clause of the key's section: the n-th place where the section word
// starts; wstaw is the end of the whole word found there (a longer word such as
// "nawilzacz" is passed completely), koniec the next start of any section word
// or the end of the text. False when the key has no section or it is not there.
bool ZdanieSekcji(const QString& s, const TKluczPola& k, qsizetype& wstaw, qsizetype& koniec);

}  // namespace assistant::karta

#pragma once
// The command protocol: one line "cmd=<name> key=value ...", values with blanks
// in double quotes. For now the executor knows clear_chart; every other name
// is refused as unknown.
#include <QString>

namespace assistant {

// Statuses of one protocol line.
enum StatusProtokolu {
    spWykonano = 1,     // handled: the reply says what was done
    spPrzepisano = 2,   // rewritten: the text command is for the local interpreter
    spOdrzucono = 3,    // refused: the reply is a usage or unknown-command text
};

// The value of `klucz` in the line: the first blank-separated token (blanks in
// double quotes belong to it) that starts with klucz + "=" without regard to
// ASCII case, after the "=", with every double quote removed; empty when absent.
QString WartoscParametru(const QString& linia, const QString& klucz);

// Runs one protocol line (leading blanks already removed); both out texts are
// cleared first.
int AsystentProtokolWykonaj(const QString& linia, QString& odpowiedz, QString& komenda);

}  // namespace assistant

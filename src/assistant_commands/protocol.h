#pragma once
// The command protocol: one line "cmd=<name> key=value ...", values with blanks
// in double quotes. The executor performs a command on the chart, the chart
// settings or the assistant's memory and replies, rewrites it into a line of
// the local interpreter's own catalogue, or refuses it with a usage text.
// Units of the protocol's numbers: t [°C], rh [%], x [g/kg], h [kJ/kg],
// airflow [m³/h], SHR a fraction, eps [kJ/kg], label size [pt]; only "calc"
// reads IP units when they are active.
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

// The executor's readers of its own line: the value of a key, and a number
// read from a non-empty value by OdczytajLiczbe ("." decimal point, "21,5" →
// 21); false (the number untouched) when the key is absent or does not read.
QString ParametrTekst(const QString& linia, const char* klucz);
bool ParametrLiczba(const QString& linia, const char* klucz, double& liczba);
// A number rounded to the nearest integer (ties to even); false when it does
// not read or the rounded value lies outside the 32-bit range.
bool ParametrCalkowity(const QString& linia, const char* klucz, int& liczba);

// The process the line names: "nr" rounded, else the first process (table
// order) joining the points "p1" and "p2" in either direction (names without
// case), else 0. A number from "nr" is not checked against the table.
int NumerPrzemianyZParametrow(const QString& linia);

// Runs one protocol line (leading blanks already removed); both out texts are
// cleared first. Commands that delete chart content or run a file command ask
// the destructive-command guard first; a refusal is answered there (status 1,
// empty reply, chart unchanged).
int AsystentProtokolWykonaj(const QString& linia, QString& odpowiedz, QString& komenda);

}  // namespace assistant

#pragma once
// The room simulation project file (.fem): every control of the simulation,
// profile and settings windows by window and name, the six envelope elements
// with their layers, the climate file path and the climate year. Text, one
// "key=value" line a record, CR LF. The windows hand over a registry of their
// controls; the file code never sees a widget, so tests and the fuzz target
// drive it over a registry of their own.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace simulation {

// One control as the project file sees it. Only the accessors of its kind are set.
struct KontrolkaFEM {
    enum class Rodzaj { Edit, CheckBox, ComboBox, RadioButton, CheckListBox, StringGrid };
    Rodzaj rodzaj = Rodzaj::Edit;
    QString nazwa;
    // Edit and ComboBox: the text shown. Setting an edit runs its change
    // handler; setting a combo box selects the text without its handler.
    std::function<QString()> tekst;
    std::function<void(const QString&)> ustawTekst;
    // CheckBox and RadioButton; setting runs the click handler.
    std::function<bool()> zaznaczony;
    std::function<void(bool)> zaznacz;
    // CheckListBox: one tick per item.
    std::function<QVector<bool>()> pozycje;
    std::function<void(int, bool)> zaznaczPozycje;
    // StringGrid: its size and cells (row, column), never resized here.
    std::function<int()> wiersze, kolumny;
    std::function<QString(int, int)> komorka;
    std::function<void(int, int, const QString&)> ustawKomorke;
};

// A window's controls in the order they were created.
struct OknoFEM {
    QString nazwa;  // "Form48", "Form52", "Form56"
    QVector<KontrolkaFEM> kontrolki;
};

// The windows of a project, in the order the file lists them.
struct RejestrFEM {
    QVector<OknoFEM> okna;
    // The control of that name in that window (names compared without regard
    // to case), nullptr when there is none.
    const KontrolkaFEM* znajdz(const QString& okno, const QString& nazwa) const;
};

// The location lists' texts an opened project held (ComboBox4, ComboBox3 and
// ComboBox2 of the simulation window), for restoring its climate choice.
struct WyborKlimatuFEM {
    QString region, kraj, miasto;
};

// The file's lines: the controls of every window, then for each element its
// Meta line and five Layer lines, then the climate path and the climate year
// when the globals hold them.
QStringList LinieProjektuFEM(const RejestrFEM& rejestr);
// The lines as the file's bytes: UTF-8 without a byte-order mark, each ended by CR LF.
QByteArray BajtyProjektuFEM(const QStringList& linie);
// Writes the project to `plik` through a temporary file; false with `blad` set
// when it could not be written (the old file stays whole).
bool ZapiszProjektFEM(const QString& plik, const RejestrFEM& rejestr, QString* blad = nullptr);

// The file's text: a byte-order mark is honoured, else UTF-8 when the bytes
// are valid UTF-8, else Windows-1250 (files written elsewhere).
QString TekstProjektuFEM(const QByteArray& dane);

// Reads a project from its bytes into the registry's controls and the element
// and climate globals: the remembered climate path and flags are forgotten and
// the six elements cleared first; lines that cannot be understood are skipped.
// The surface values and equivalents of every defined element are recomputed.
// A climate hour count outside 0..8760 is taken as the nearest bound.
WyborKlimatuFEM WczytajProjektFEM(const QByteArray& dane, const RejestrFEM& rejestr);

// Shortest text that reads back to the same double, with `separator`.
QString LiczbaFEM(double v, QChar separator);

}  // namespace simulation

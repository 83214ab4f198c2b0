#pragma once
// What the energy calculator tells the user and how its failures travel: message
// boxes as data (title, icon, language lines, text) handed to a reporter, the
// lookup of language lines, and the failure kinds of a run, each carrying the
// class name that the error report prints.
#include <QList>
#include <QString>
#include <exception>
#include <functional>

namespace energy {

// Line `id` of the interface language table, or `domyslny` when the line is blank.
using TTekstJezyka = std::function<QString(int id, const QString& domyslny)>;
// The lookup used when the caller gives none: every line falls back to its default.
QString TekstDomyslny(int id, const QString& domyslny);

enum class TIkona { Brak, Informacja, Ostrzezenie };

// One message box with an OK button.
struct TKomunikat {
    QString Tytul;
    TIkona Ikona = TIkona::Brak;
    QList<int> Linie;          // language lines the text is made of, in order
    QString Tekst;
    bool PrzewinNaDol = false; // the window scrolls its box to the bottom first
    QString Pole;              // field to focus and select after the box ("Edit22")
};

// The box of one language line, with `dopisek` appended to its text.
inline TKomunikat KomunikatLinii(const QString& tytul, int linia, const TTekstJezyka& tekst,
                                 const QString& dopisek = QString())
{
    TKomunikat k;
    k.Tytul = tytul;
    k.Linie << linia;
    k.Tekst = tekst(linia, QString()) + dopisek;
    return k;
}

// Shows messages (the window as message boxes; tests record them).
class IRaportBilansu {
public:
    virtual ~IRaportBilansu() = default;
    virtual void Pokaz(const TKomunikat& komunikat) = 0;
};

// A failure of the calculation: the class name the report prints ("EZeroDivide",
// "EInvalidOp", "EConvertError", "EBladPola", "Exception" ...) and its message.
class EBladObliczen : public std::exception {
public:
    EBladObliczen(QString klasa, QString tresc) : klasa_(std::move(klasa)), tresc_(std::move(tresc)) {}
    const QString& Klasa() const { return klasa_; }
    const QString& Tresc() const { return tresc_; }
    const char* what() const noexcept override { return "energy calculation failure"; }

private:
    QString klasa_;
    QString tresc_;
};

// A wrong or empty input field; `Pole` names the control ("Edit22"), empty when none.
class EBladPola : public EBladObliczen {
public:
    EBladPola(QString pole, QString tresc)
        : EBladObliczen(QStringLiteral("EBladPola"), std::move(tresc)), Pole(std::move(pole)) {}
    QString Pole;
};

}  // namespace energy

// The least forms of the dispatcher's neighbours: records and plain flags.
#include "assistant_commands/dispatcher_neighbours.h"

namespace assistant {

// Holds in globals what is pending around a model request and a proposal, and logs questions and
// console lines in two file-local lists. Callers read those lists through const references, so
// later appends show there too.
bool OdrzucOdpowiedz = false;
QString KolejkaWypowiedzi;
QString OczekujacaPropozycja;
QString ZdaniePropozycji;
QString OstatniTekstZalozen;

namespace {
QStringList zapytania;
QStringList konsola;
}  // namespace

void ZapytaniaDoModeluZapisz(const QString& pytanie) { zapytania.append(pytanie); }
const QStringList& ZapytaniaDoModelu() { return zapytania; }

void ZanotujKomendeKonsoli(const QString& linia) { konsola.append(linia); }
const QStringList& KomendyKonsoli() { return konsola; }

// The logs are emptied in place, so references handed out earlier stay valid.
void WyczyscSasiadowDyspozytora()
{
    ZapytanieWToku = OdrzucOdpowiedz = false;
    KolejkaWypowiedzi.clear();
    ZerujPobieranieKluczy();
    OczekujacaPropozycja.clear();
    ZdaniePropozycji.clear();
    OstatniTekstZalozen.clear();
    zapytania.clear();
    konsola.clear();
    ZgloszeniaPokazane().clear();
}

}  // namespace assistant

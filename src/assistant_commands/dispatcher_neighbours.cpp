// The least forms of the dispatcher's neighbours: records and plain flags.
#include "assistant_commands/dispatcher_neighbours.h"

namespace assistant {

bool OdrzucOdpowiedz = false;
QString KolejkaWypowiedzi;
QString OczekujacaPropozycja;
QString ZdaniePropozycji;
QString OstatniTekstZalozen;

namespace {
QStringList zapytania;
QStringList konsola;
QList<QPair<QString, QString>> nauka;
}  // namespace

void ZapytaniaDoModeluZapisz(const QString& pytanie) { zapytania.append(pytanie); }
const QStringList& ZapytaniaDoModelu() { return zapytania; }


void NaukaDopasujWzorzec(const QString&, QString& komenda, QString& wzorzec)
{
    komenda.clear();
    wzorzec.clear();
}

void NaukaZapamietaj(const QString& zapytanie, const QString& komenda) { nauka.append({zapytanie, komenda}); }
const QList<QPair<QString, QString>>& NaukaZapamietane() { return nauka; }

bool OcenOdpowiedzNaPropozycje(const QString&, bool) { return false; }
bool ObsluzZgloszenie(const QString&) { return false; }

void KomendaKonsoli(const QString& linia, bool) { konsola.append(linia); }
const QStringList& KomendyKonsoli() { return konsola; }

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
    nauka.clear();
}

}  // namespace assistant

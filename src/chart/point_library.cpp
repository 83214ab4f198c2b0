// The point library file: whole 256-byte records written and read through the
// chart file's point-record routines, the file rewritten through a safe save.
#include "chart/point_library.h"

#include "chart/chart_file.h"
#include "platform/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

// Keeps a user's stored chart points in one file and mirrors them in BibliotekaPunktow. Adding and
// deleting work on a copy of that list and write the whole file anew, so the shared list is
// replaced only after the save or by reading the file back. Row numbers for deletion refer to the
// list as last read. Inserting into the chart touches only Wykres and never the file.
QString PlikBibliotekiPunktow;
std::vector<TPunktWykresu> BibliotekaPunktow;

QString SciezkaBibliotekiPunktow()
{
    if (!PlikBibliotekiPunktow.isEmpty()) return PlikBibliotekiPunktow;
    // Not the current folder: the program may start anywhere, and the library
    // belongs to the user.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/biblioteka.dbx");
}

std::vector<TPunktWykresu> PunktyZObrazuBiblioteki(QByteArrayView bajty)
{
    std::vector<TPunktWykresu> punkty;
    // The test is on the end of the record, so 600 bytes give the records at 0 and 256, and the 88
    // bytes left over are not decoded.
    for (qsizetype o = 0; o + RozmiarRekorduPunktu <= bajty.size(); o += RozmiarRekorduPunktu) {
        TPunktWykresu p;
        CzytajRekordPunktu(bajty.sliced(o, RozmiarRekorduPunktu), 0, p);
        if (!std::isfinite(p.X) || !std::isfinite(p.T)) continue;
        punkty.push_back(p);
    }
    return punkty;
}

TOdczytBiblioteki WczytajBibliotekePunktow()
{
    BibliotekaPunktow.clear();
    QFile plik(SciezkaBibliotekiPunktow());
    if (!plik.exists()) return TOdczytBiblioteki::BrakPliku;
    if (!plik.open(QIODevice::ReadOnly)) return TOdczytBiblioteki::Blad;
    // Record by record, so that an input error keeps the records before it.
    QByteArray rekord;
    for (;;) {
        rekord = plik.read(RozmiarRekorduPunktu);
        // A short read means either the end of the file or an input error, and only the file's
        // error state tells them apart.
        if (rekord.size() < RozmiarRekorduPunktu)
            return plik.error() == QFileDevice::NoError ? TOdczytBiblioteki::Wczytana : TOdczytBiblioteki::Blad;
        for (const TPunktWykresu& p : PunktyZObrazuBiblioteki(rekord)) BibliotekaPunktow.push_back(p);
    }
}

bool ZapiszBibliotekePunktow(const std::vector<TPunktWykresu>& punkty, QString* blad)
{
    // The buffer has its full size before the loop, because each record is written at its own
    // offset; an empty list gives an empty file.
    QByteArray bajty(qsizetype(punkty.size()) * RozmiarRekorduPunktu, '\0');
    for (size_t i = 0; i < punkty.size(); ++i) PiszRekordPunktu(bajty, int(i) * RozmiarRekorduPunktu, punkty[i]);
    const QString sciezka = SciezkaBibliotekiPunktow();
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    return platform::SaveFile(sciezka, bajty, blad);
}

bool DopiszDoBibliotekiPunktow(const TPunktWykresu& punkt, QString* blad)
{
    WczytajBibliotekePunktow();
    std::vector<TPunktWykresu> punkty = BibliotekaPunktow;
    punkty.push_back(punkt);
    if (!ZapiszBibliotekePunktow(punkty, blad)) return false;
    BibliotekaPunktow = std::move(punkty);
    return true;
}

bool UsunZBibliotekiPunktow(int wiersz, QString* blad)
{
    if (wiersz < 0 || size_t(wiersz) >= BibliotekaPunktow.size()) return true;
    std::vector<TPunktWykresu> punkty = BibliotekaPunktow;
    punkty.erase(punkty.begin() + wiersz);
    const bool ok = ZapiszBibliotekePunktow(punkty, blad);
    // Read back even after a failed save, so that the list shows what the file really holds.
    WczytajBibliotekePunktow();
    return ok;
}

bool WyczyscBibliotekePunktow(QString* blad)
{
    if (!ZapiszBibliotekePunktow({}, blad)) return false;
    BibliotekaPunktow.clear();
    return true;
}

TWstawienieZBiblioteki WstawPunktZBiblioteki(const TPunktWykresu& punkt)
{
    // The name is tested before the space, so a duplicate on a full chart reports NazwaNaWykresie.
    for (int i = 1; i <= IlePunktow; ++i)
        if (Wykres.Punkty[i].Nazwa == punkt.Nazwa) return TWstawienieZBiblioteki::NazwaNaWykresie;
    if (IlePunktow >= MaksPunktow) return TWstawienieZBiblioteki::BrakMiejsca;
    Wykres.Punkty[++IlePunktow] = punkt;
    WykresZmieniony = true;
    return TWstawienieZBiblioteki::Wstawiony;
}

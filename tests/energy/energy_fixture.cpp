/*
 * Prepares and runs an energy balance on a constant climate. Building a Kalkulator resets the
 * shared climate and result tables, fills the window model and installs the text lookup; Oblicz
 * then runs Button1Click and collects its messages. The constructor empties the climate, so
 * UstawKlimat has to be called after it and before Oblicz.
 */
#include "energy_fixture.h"

#include "platform/numtext.h"
#include "core/interface_state.h"

namespace energytest {

using namespace energy;

QList<int> Zapis::pierwszeLinie() const
{
    // A message without lines yields 0, so the result keeps one entry per message.
    QList<int> l;
    for (const TKomunikat& k : komunikaty) l << (k.Linie.isEmpty() ? 0 : k.Linie.first());
    return l;
}

QString TekstZNumerem(int id, const QString& domyslny)
{
    return domyslny.isEmpty() ? QStringLiteral("[") + numtext::FloatToStr(id) + QStringLiteral("]") : domyslny;
}

void UstawPelneDane(TForm21Model& o)
{
    const std::pair<int, const char*> pola[] = {
        {374, "101325"}, {27, "0"},    {9, "20"},    {13, "24"},  {14, "50"},  {31, "20"},  {29, "50"},
        {18, "100"},     {21, "100"},  {17, "0"},    {20, "0"},   {22, "15"},  {23, "8"},   {24, "26"},
        {380, "18"},     {388, "8"},   {25, "80"},   {10, "1"},   {11, "1"},   {16, "1"},   {19, "1"},
        {387, "1"},      {386, "1"},   {26, "1"},    {370, "100"}, {371, "100"}, {372, "100"}, {373, "100"},
        {381, "100"},    {383, "100"}, {376, "500"}, {377, "500"}, {378, "500"}, {379, "500"}, {382, "500"},
        {384, "500"},    {1, "1000"},  {28, "1000"}, {30, "1000"}, {2, "20"},   {8, "16"},   {7, "70"},
        {12, "70"},      {15, "0"},    {385, "50"},  {3, "01"},   {4, "01"},   {5, "01"},   {6, "01"}};
    for (const auto& [n, t] : pola) o.SetEditText(n, QString::fromLatin1(t));
    // Days count from 1, so slot 0 of the lists is left alone.
    for (int d = 1; d <= 7; ++d) {
        o.SetCheckBox(d, true);
        o.CheckListBox[d].fill(true);
    }
}

void UstawKlimat(double t, double rh, double p)
{
    static const int dni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int nr = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= dni[m - 1]; ++d)
            for (int h = 1; h <= 24; ++h) {
                // Raised before use, so the hours fill slots 1 to 8760 (365 * 24) and nr ends as
                // their count.
                ++nr;
                GodzinyKlimatu21[nr] = TGodzinaKlimatu21{nr, m, d, h, t, rh, 0, 0, 0, p};
            }
    IleGodzinKlimatu21 = nr;
    IleGodzinWykresu = nr;
    KlimatWczytany = true;  // as a project's year, so that no station is loaded
}

void ResetujWspolne()
{
    GodzinyKlimatu21 = TTabelaKlimatu{};
    IleGodzinKlimatu21 = 0;
    KlimatWczytany = false;
    CisnienieZKlimatu21 = false;
    IleGodzinWykresu = kGodzinRoku;
    CisnienieObliczen = 0;
    WynikiGotowe = false;
    TabeleGodzinowe21.Wyczysc();
    SumyRoczne21 = TSumyRoczne{};
    core::InterfaceState::instance().setUnitSystem(0);
}

Kalkulator::Kalkulator()
{
    ResetujWspolne();
    UstawPelneDane(okno);
    uslugi.Tekst = TekstZNumerem;
}

TWynikPrzebiegu Kalkulator::Oblicz()
{
    // Emptied first, so a repeated run reports only its own messages.
    zapis.komunikaty.clear();
    return Button1Click(okno, okno41, okno42, uslugi, &zapis);
}

}  // namespace energytest

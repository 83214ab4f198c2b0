// The family table of the local interpreter: the conditions in trying order on
// the verb flags, given parameters, named points and bare numbers.
#include "assistant_commands/command_families.h"

#include "assistant_commands/point_commands.h"

namespace assistant {

namespace {

using R = const RozbiorPolecenia&;

bool NieObsluzone(RozbiorPolecenia&, bool) { return false; }
bool WarunekWlasny(R) { return false; }  // the family's own condition, not yet built

std::array<TRodzinaPolecen, IleRodzinPolecen + 1> Domyslne()
{
    const auto flaga = [](FlagaPolecenia f) { return [f](R r) { return r.ma(f); }; };
    const auto zastepcza = &NieObsluzone;
    std::array<TRodzinaPolecen, IleRodzinPolecen + 1> t{};
    auto ustaw = [&](int nr, const char* nazwa, std::function<bool(R)> warunek) {
        t[static_cast<size_t>(nr)] = {nazwa, std::move(warunek), zastepcza};
    };
    ustaw(1, "PolecenieJezykProgramu", flaga(fJezyk));
    ustaw(2, "PolecenieSamouczek", flaga(fSamouczek));
    ustaw(3, "PolecenieOknoKalkulatoraCentrali", flaga(fKalkulatorCentrali));
    ustaw(4, "PolecenieOknoKalkulatoraEnergii", flaga(fKalkulatorEnergii));
    ustaw(5, "PolecenieOknoSymulacji", flaga(fSymulacja));
    ustaw(6, "PolecenieKalkulatorStrat", flaga(fKalkulatorStrat));
    ustaw(7, "PolecenieZglosZlaInterpretacje", [](R r) {
        const qsizetype n = r.Slowa.size();
        if (n < 1 || n > 2) return false;
        const QString& s = r.Slowa.first();
        return s == u"zle" || s == u"blad" || s == u"bad" || s == u"wrong";
    });
    ustaw(8, "PolecenieCofnij", flaga(fCofnij));
    ustaw(9, "PoleceniePomoc", flaga(fPomoc));
    ustaw(10, "PolecenieUkladWykresu", [](R r) { return r.ma(fCarrier) || r.ma(fMollier); });
    ustaw(11, "PolecenieJednostki", [](R r) { return r.ma(fJednostki) || r.ma(fSI) || r.ma(fIP); });
    ustaw(12, "PolecenieSiatkaMapy", flaga(fSiatka));
    ustaw(13, "PolecenieMapaKlimatu", flaga(fMapa));
    ustaw(14, "PolecenieWyczyscWykres", [](R r) { return r.ma(fWyczysc) && !r.ma(fWstaw); });
    ustaw(15, "PolecenieZapiszObraz", [](R r) { return r.ma(fZapisz) && r.ma(fObraz); });
    ustaw(16, "PolecenieZapiszProjekt", [](R r) { return r.ma(fZapisz) && (r.ma(fProjekt) || r.ma(fPlik)); });
    ustaw(17, "PolecenieOtworzProjekt", [](R r) {
        return (r.ma(fOtworz) || r.ma(fWczytaj)) && (r.ma(fProjekt) || (r.ma(fPlik) && !r.ma(fStrefa)));
    });
    ustaw(18, "PolecenieEksportPunktow", [](R r) {
        return r.ma(fEksport) && (r.ma(fLista) || r.ma(fPunkt) || r.Norm.contains(u"txt"));
    });
    ustaw(19, "PolecenieCisnienie", [](R r) { return r.ma(fCisnienie) && !r.ma(fKalkulatorStrat); });
    ustaw(20, "PolecenieNumerCzyNazwa", &WarunekWlasny);
    ustaw(21, "PolecenieEdycjaPrzemianyNr", &WarunekWlasny);
    ustaw(22, "PolecenieKtoraPrzemiana", &WarunekWlasny);
    ustaw(23, "PolecenieZaczepKoncaPrzemiany", &WarunekWlasny);
    ustaw(24, "PolecenieWidocznoscLiniiKierunkowych", &WarunekWlasny);
    ustaw(25, "PolecenieIzolinieIEtykiety", [](R r) {
        return (r.ma(fUkryj) || r.ma(fPokaz)) && (r.ma(fIzolinie) || r.ma(fEtykiety));
    });
    ustaw(26, "PolecenieWidocznoscPunktowIPrzemian", &WarunekWlasny);
    ustaw(27, "PoleceniePrzeplywPrzemiany", &WarunekWlasny);
    ustaw(28, "PolecenieUsunLinieKierunkowe", [](R r) { return (r.ma(fEpsilon) || r.ma(fShr)) && r.ma(fUsun); });
    ustaw(29, "PolecenieZmienLinieKierunkowa", [](R r) {
        return (r.ma(fEpsilon) || r.ma(fShr)) && (r.ma(fZmien) || r.ma(fPrzesun));
    });
    ustaw(30, "PolecenieUsunPrzemiane", &WarunekWlasny);
    ustaw(31, "PolecenieUsunElementyRysunku", &WarunekWlasny);
    ustaw(32, "PolecenieChmurkaPunktu", [](R r) { return r.ma(fChmurka) && !r.NazwanePunkty.isEmpty(); });
    ustaw(33, "PolecenieStrefyKomfortu", flaga(fStrefa));
    ustaw(34, "PolecenieKolorEtykietPunktow", &WarunekWlasny);
    ustaw(35, "PolecenieKolorLiniiKierunkowej", &WarunekWlasny);
    ustaw(36, "PolecenieRozmiaryEtykiet", [](R r) { return r.ma(fRozmiar) && !r.Liczby.isEmpty(); });
    ustaw(37, "PolecenieDodajLinieKierunkowa", [](R r) {
        return (r.ma(fEpsilon) || r.ma(fShr)) && !r.NazwanePunkty.isEmpty();
    });
    ustaw(38, "PolecenieKatomierz", flaga(fKatomierz));
    ustaw(39, "PolecenieOrtoSnapSkok", [](R r) { return r.ma(fOrto) || r.ma(fSnap) || r.ma(fSkok); });
    ustaw(40, "PolecenieAnimacja", flaga(fAnimacja));
    ustaw(41, "PolecenieRaportWykresu", flaga(fRaport));
    ustaw(42, "PolecenieZdjeciaSekcji", flaga(fZdjecie));
    ustaw(43, "PolecenieElementyRysunku", [](R r) {
        return r.RodzajElementu != 0 && !r.ma(fGrubosc) && !r.ma(fKolor) && !r.ma(fPrzesun);
    });
    ustaw(44, "PolecenieOdczepPunkt", [](R r) { return r.ma(fOdczep) && !r.NazwanePunkty.isEmpty(); });
    ustaw(45, "PolecenieZaczepPunkt", [](R r) {
        return r.ma(fZaczep) && !r.NazwanePunkty.isEmpty() && !r.T.podany && !r.X.podany && !r.RH.podany;
    });
    ustaw(46, "PoleceniePunktNaPrzemianie", [](R r) {
        return r.NazwanePunkty.size() >= 2 && (r.ma(fPrzemiana) || r.ma(fPrzemiany)) && !r.ma(fUsun)
               && (r.T.podany + r.X.podany + r.RH.podany) == 1 && !r.SHR.podany && !r.Eps.podany;
    });
    ustaw(47, "PoleceniePunktNaLiniiKierunkowej", [](R r) {
        return (r.SHR.podany || r.Eps.podany) && r.T.podany && !r.NazwanePunkty.isEmpty();
    });
    ustaw(48, "PoleceniePrzesun", flaga(fPrzesun));
    ustaw(49, "PolecenieKolorPrzemiany", [](R r) {
        return r.ma(fKolor) && r.ma(fKolorNazwany) && (r.ma(fPrzemiana) || r.ma(fPrzemiany));
    });
    ustaw(50, "PolecenieGruboscIKolorElementu", [](R r) {
        return (r.ma(fGrubosc) && !r.Liczby.isEmpty()) || (r.ma(fKolor) && r.ma(fKolorNazwany));
    });
    ustaw(51, "PolecenieKtoryPunktZmienic", [](R r) {
        return r.ma(fZmien) && r.ma(fPunkt) && r.NazwanePunkty.isEmpty() && r.Nazwa.isEmpty()
               && !r.T.podany && !r.RH.podany && !r.X.podany && !r.H.podany && !r.Wbt.podany && !r.Dpt.podany;
    });
    ustaw(52, "PolecenieZmienPunktLubPrzemiane", [](R r) { return r.ma(fZmien) && !r.NazwanePunkty.isEmpty(); });
    ustaw(53, "PolecenieGrzanieChlodzenie", [](R r) { return r.ma(fGrzej) || r.ma(fChlodz); });
    ustaw(54, "PolecenieNawilzanieOsuszanie", [](R r) { return r.ma(fNawilz) || r.ma(fOsusz); });
    ustaw(55, "PolecenieMieszanie", flaga(fMieszaj));
    ustaw(56, "PoleceniePolaczPunkty", [](R r) { return r.ma(fPrzemiana) && r.NazwanePunkty.size() >= 2; });
    ustaw(57, "PolecenieListaPrzemian", [](R r) {
        return r.ma(fPrzemiany) && !r.ma(fWstaw) && !r.ma(fUsun) && r.IleParametrowStanu() == 0;
    });
    ustaw(58, "PolecenieListaPunktow", [](R r) { return r.ma(fLista) && !r.ma(fUsun); });
    ustaw(59, "PolecenieUsunPunkty", [](R r) {
        return r.ma(fUsun)
               && (r.ma(fPunkt) || r.ma(fLista) || r.ma(fPrzemiany) || r.ma(fWszystko) || !r.NazwanePunkty.isEmpty());
    });
    ustaw(60, "PolecenieWstawPunkt", [](R r) {
        return (r.ma(fWstaw) && r.ma(fPunkt)) || r.IleParametrowStanu() >= 2;
    });
    ustaw(61, "NicNiePasuje", [](R) { return true; });

    // The families built so far.
    t[46].Wykonaj = &PoleceniePunktNaPrzemianie;
    t[47].Wykonaj = &PoleceniePunktNaLiniiKierunkowej;
    t[60].Wykonaj = &PolecenieWstawPunkt;
    t[61].Wykonaj = &NicNiePasuje;
    return t;
}

}  // namespace

std::array<TRodzinaPolecen, IleRodzinPolecen + 1>& RodzinyPolecen()
{
    static std::array<TRodzinaPolecen, IleRodzinPolecen + 1> t = Domyslne();
    return t;
}

void PrzywrocRodzinyPolecen() { RodzinyPolecen() = Domyslne(); }

int WybierzRodzine(const RozbiorPolecenia& r)
{
    const auto& t = RodzinyPolecen();
    for (int nr = 1; nr <= IleRodzinPolecen; ++nr)
        if (t[static_cast<size_t>(nr)].Warunek && t[static_cast<size_t>(nr)].Warunek(r)) return nr;
    return IleRodzinPolecen;
}

}  // namespace assistant

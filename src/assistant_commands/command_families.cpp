// The family table of the local interpreter: the conditions in trying order on
// the verb flags, given parameters, named points and bare numbers.
#include "assistant_commands/command_families.h"

#include "assistant_commands/air_process_commands.h"
#include "assistant_commands/chart_list_commands.h"
#include "assistant_commands/chart_setup_commands.h"
#include "assistant_commands/chart_style_commands.h"
#include "assistant_commands/drawing_commands.h"
#include "assistant_commands/point_commands.h"
#include "assistant_commands/point_edit_commands.h"
#include "assistant_commands/process_table_commands.h"
#include "assistant_commands/program_commands.h"
#include "assistant_commands/section_photo_commands.h"
#include "assistant_commands/slope_line_commands.h"

namespace assistant {

namespace {

using R = const RozbiorPolecenia&;

// Builds a fresh table in two passes: the first sets each slot's name and condition, the second
// attaches the routine under the same number. The array has 62 elements so that family numbers
// 1..61 index it directly; slot 0 stays value-initialised, with an empty condition. The number is
// also the priority, so moving a family changes which requests ever reach the ones behind it. A
// new family needs a line in both passes, a larger IleRodzinPolecen and the catch-all still in the
// last slot.
std::array<TRodzinaPolecen, IleRodzinPolecen + 1> Domyslne()
{
    // The flag is captured by value because the returned condition outlives this call and is
    // stored in the table.
    const auto flaga = [](FlagaPolecenia f) { return [f](R r) { return r.ma(f); }; };
    std::array<TRodzinaPolecen, IleRodzinPolecen + 1> t{};
    // Assigns the whole slot and leaves its routine empty, so it must run before the second pass:
    // calling it later for the same number would wipe the routine. The number is not
    // range-checked.
    auto ustaw = [&](int nr, const char* nazwa, std::function<bool(R)> warunek) {
        t[static_cast<size_t>(nr)] = {nazwa, std::move(warunek), nullptr};
    };
    ustaw(1, "PolecenieJezykProgramu", flaga(fJezyk));
    ustaw(2, "PolecenieSamouczek", flaga(fSamouczek));
    ustaw(3, "PolecenieOknoKalkulatoraCentrali", flaga(fKalkulatorCentrali));
    ustaw(4, "PolecenieOknoKalkulatoraEnergii", flaga(fKalkulatorEnergii));
    ustaw(5, "PolecenieOknoSymulacji", flaga(fSymulacja));
    ustaw(6, "PolecenieKalkulatorStrat", flaga(fKalkulatorStrat));
    // Takes only a complaint of one or two words that starts with one of the four listed; a longer
    // sentence beginning with "wrong" goes on to the later families. The lower bound also keeps
    // first() away from an empty list.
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
    // A request that carries the insert flag beside the clear flag is not treated as clearing; it
    // goes on to the later conditions.
    ustaw(14, "PolecenieWyczyscWykres", [](R r) { return r.ma(fWyczysc) && !r.ma(fWstaw); });
    // Tried before the project slot, so a save request with both the image and the project flag
    // saves the image.
    ustaw(15, "PolecenieZapiszObraz", [](R r) { return r.ma(fZapisz) && r.ma(fObraz); });
    ustaw(16, "PolecenieZapiszProjekt", [](R r) { return r.ma(fZapisz) && (r.ma(fProjekt) || r.ma(fPlik)); });
    // The project flag is enough by itself, but the file flag counts only without fStrefa; opening
    // a file with that flag can still reach slot 33.
    ustaw(17, "PolecenieOtworzProjekt", [](R r) {
        return (r.ma(fOtworz) || r.ma(fWczytaj)) && (r.ma(fProjekt) || (r.ma(fPlik) && !r.ma(fStrefa)));
    });
    ustaw(18, "PolecenieEksportPunktow", [](R r) {
        return r.ma(fEksport) && (r.ma(fLista) || r.ma(fPunkt) || r.Norm.contains(u"txt"));
    });
    ustaw(19, "PolecenieCisnienie", [](R r) { return r.ma(fCisnienie) && !r.ma(fKalkulatorStrat); });
    ustaw(20, "PolecenieNumerCzyNazwa", &WarunekNumerCzyNazwa);
    ustaw(21, "PolecenieEdycjaPrzemianyNr", &WarunekEdycjaPrzemianyNr);
    ustaw(22, "PolecenieKtoraPrzemiana", &WarunekKtoraPrzemiana);
    ustaw(23, "PolecenieZaczepKoncaPrzemiany", &WarunekZaczepKoncaPrzemiany);
    ustaw(24, "PolecenieWidocznoscLiniiKierunkowych", &WarunekWidocznosciLinii);
    ustaw(25, "PolecenieIzolinieIEtykiety", [](R r) {
        return (r.ma(fUkryj) || r.ma(fPokaz)) && (r.ma(fIzolinie) || r.ma(fEtykiety));
    });
    ustaw(26, "PolecenieWidocznoscPunktowIPrzemian", &WarunekWidocznosciPunktow);
    ustaw(27, "PoleceniePrzeplywPrzemiany", &WarunekPrzeplywPrzemiany);
    // The direction-line families run from narrow to wide: delete, change, colour, then add in
    // slot 37. Slot 37 asks only for fEpsilon or fShr and a named point, so a delete request
    // naming P1 satisfies it too and must be caught here first.
    ustaw(28, "PolecenieUsunLinieKierunkowe", [](R r) { return (r.ma(fEpsilon) || r.ma(fShr)) && r.ma(fUsun); });
    ustaw(29, "PolecenieZmienLinieKierunkowa", [](R r) {
        return (r.ma(fEpsilon) || r.ma(fShr)) && (r.ma(fZmien) || r.ma(fPrzesun));
    });
    ustaw(30, "PolecenieUsunPrzemiane", &WarunekUsunPrzemiane);
    ustaw(31, "PolecenieUsunElementyRysunku", &WarunekUsunElementy);
    ustaw(32, "PolecenieChmurkaPunktu", [](R r) { return r.ma(fChmurka) && !r.NazwanePunkty.isEmpty(); });
    ustaw(33, "PolecenieStrefyKomfortu", flaga(fStrefa));
    ustaw(34, "PolecenieKolorEtykietPunktow", &WarunekKoloruEtykiet);
    ustaw(35, "PolecenieKolorLiniiKierunkowej", &WarunekKoloruLinii);
    // A size word without a bare number is not taken here, since there would be no size to apply.
    ustaw(36, "PolecenieRozmiaryEtykiet", [](R r) { return r.ma(fRozmiar) && !r.Liczby.isEmpty(); });
    ustaw(37, "PolecenieDodajLinieKierunkowa", [](R r) {
        return (r.ma(fEpsilon) || r.ma(fShr)) && !r.NazwanePunkty.isEmpty();
    });
    ustaw(38, "PolecenieKatomierz", flaga(fKatomierz));
    ustaw(39, "PolecenieOrtoSnapSkok", [](R r) { return r.ma(fOrto) || r.ma(fSnap) || r.ma(fSkok); });
    ustaw(40, "PolecenieAnimacja", flaga(fAnimacja));
    ustaw(41, "PolecenieRaportWykresu", flaga(fRaport));
    ustaw(42, "PolecenieZdjeciaSekcji", flaga(fZdjecie));
    // RodzajElementu is 0 when no drawing element was recognised. Requests with a thickness,
    // colour or move flag are left for slots 48 and 50, which come later and would otherwise never
    // see them.
    ustaw(43, "PolecenieElementyRysunku", [](R r) {
        return r.RodzajElementu != 0 && !r.ma(fGrubosc) && !r.ma(fKolor) && !r.ma(fPrzesun);
    });
    ustaw(44, "PolecenieOdczepPunkt", [](R r) { return r.ma(fOdczep) && !r.NazwanePunkty.isEmpty(); });
    // A given T, X or RH means the point is to be placed by a value, so the request is left for
    // the families below.
    ustaw(45, "PolecenieZaczepPunkt", [](R r) {
        return r.ma(fZaczep) && !r.NazwanePunkty.isEmpty() && !r.T.podany && !r.X.podany && !r.RH.podany;
    });
    // Adds the three "given" flags to demand exactly one value: T alone gives 1 and passes, T with
    // RH gives 2 and fails. One value fixes a place between two named points, while SHR or Eps
    // would describe a direction instead.
    ustaw(46, "PoleceniePunktNaPrzemianie", [](R r) {
        return r.NazwanePunkty.size() >= 2 && (r.ma(fPrzemiana) || r.ma(fPrzemiany)) && !r.ma(fUsun)
               && (r.T.podany + r.X.podany + r.RH.podany) == 1 && !r.SHR.podany && !r.Eps.podany;
    });
    // With a named point, slot 37 has already taken any request with fEpsilon or fShr, so this
    // slot sees only those where the value was parsed without either flag.
    ustaw(47, "PoleceniePunktNaLiniiKierunkowej", [](R r) {
        return (r.SHR.podany || r.Eps.podany) && r.T.podany && !r.NazwanePunkty.isEmpty();
    });
    ustaw(48, "PoleceniePrzesun", flaga(fPrzesun));
    // Must stay ahead of slot 50, whose colour half asks for the same two flags without a process
    // word and would take these requests as well.
    ustaw(49, "PolecenieKolorPrzemiany", [](R r) {
        return r.ma(fKolor) && r.ma(fKolorNazwany) && (r.ma(fPrzemiana) || r.ma(fPrzemiany));
    });
    ustaw(50, "PolecenieGruboscIKolorElementu", [](R r) {
        return (r.ma(fGrubosc) && !r.Liczby.isEmpty()) || (r.ma(fKolor) && r.ma(fKolorNazwany));
    });
    // Holds only when the change request gives no point, no name and no state value, so there is
    // nothing to act on yet. Slot 52 takes the opposite case, where a point is named.
    ustaw(51, "PolecenieKtoryPunktZmienic", [](R r) {
        return r.ma(fZmien) && r.ma(fPunkt) && r.NazwanePunkty.isEmpty() && r.Nazwa.isEmpty()
               && !r.T.podany && !r.RH.podany && !r.X.podany && !r.H.podany && !r.Wbt.podany && !r.Dpt.podany;
    });
    ustaw(52, "PolecenieZmienPunktLubPrzemiane", [](R r) { return r.ma(fZmien) && !r.NazwanePunkty.isEmpty(); });
    ustaw(53, "PolecenieGrzanieChlodzenie", [](R r) { return r.ma(fGrzej) || r.ma(fChlodz); });
    ustaw(54, "PolecenieNawilzanieOsuszanie", [](R r) { return r.ma(fNawilz) || r.ma(fOsusz); });
    ustaw(55, "PolecenieMieszanie", flaga(fMieszaj));
    // Two named points with the process word but no single state value end here; with T alone
    // added, slot 46 has already matched.
    ustaw(56, "PoleceniePolaczPunkty", [](R r) { return r.ma(fPrzemiana) && r.NazwanePunkty.size() >= 2; });
    // Listing is the reading left for the plural process word once insertion, deletion and state
    // values are ruled out.
    ustaw(57, "PolecenieListaPrzemian", [](R r) {
        return r.ma(fPrzemiany) && !r.ma(fWstaw) && !r.ma(fUsun) && r.IleParametrowStanu() == 0;
    });
    // The delete flag is excluded so that deleting a list passes on to slot 59, which accepts the
    // list word as its object.
    ustaw(58, "PolecenieListaPunktow", [](R r) { return r.ma(fLista) && !r.ma(fUsun); });
    ustaw(59, "PolecenieUsunPunkty", [](R r) {
        return r.ma(fUsun)
               && (r.ma(fPunkt) || r.ma(fLista) || r.ma(fPrzemiany) || r.ma(fWszystko) || !r.NazwanePunkty.isEmpty());
    });
    // Two or more state parameters are enough without any verb. With fewer, both the insert and
    // the point flag are needed, otherwise the request falls to slot 61.
    ustaw(60, "PolecenieWstawPunkt", [](R r) {
        return (r.ma(fWstaw) && r.ma(fPunkt)) || r.IleParametrowStanu() >= 2;
    });
    // Holds for every request, so it must stay last: in any earlier slot it would hide all the
    // families behind it.
    ustaw(61, "NicNiePasuje", [](R) { return true; });

    // The families' routines.
    t[1].Wykonaj = &PolecenieJezykProgramu;
    t[2].Wykonaj = &PolecenieSamouczek;
    t[3].Wykonaj = &PolecenieOknoKalkulatoraCentrali;
    t[4].Wykonaj = &PolecenieOknoKalkulatoraEnergii;
    t[5].Wykonaj = &PolecenieOknoSymulacji;
    t[6].Wykonaj = &PolecenieKalkulatorStrat;
    t[7].Wykonaj = &PolecenieZglosZlaInterpretacje;
    t[8].Wykonaj = &PolecenieCofnij;
    t[9].Wykonaj = &PoleceniePomoc;
    t[10].Wykonaj = &PolecenieUkladWykresu;
    t[11].Wykonaj = &PolecenieJednostki;
    t[12].Wykonaj = &PolecenieSiatkaMapy;
    t[13].Wykonaj = &PolecenieMapaKlimatu;
    t[14].Wykonaj = &PolecenieWyczyscWykres;
    t[15].Wykonaj = &PolecenieZapiszObraz;
    t[16].Wykonaj = &PolecenieZapiszProjekt;
    t[17].Wykonaj = &PolecenieOtworzProjekt;
    t[18].Wykonaj = &PolecenieEksportPunktow;
    t[19].Wykonaj = &PolecenieCisnienie;
    t[20].Wykonaj = &PolecenieNumerCzyNazwa;
    t[21].Wykonaj = &PolecenieEdycjaPrzemianyNr;
    t[22].Wykonaj = &PolecenieKtoraPrzemiana;
    t[23].Wykonaj = &PolecenieZaczepKoncaPrzemiany;
    t[24].Wykonaj = &PolecenieWidocznoscLiniiKierunkowych;
    t[25].Wykonaj = &PolecenieIzolinieIEtykiety;
    t[26].Wykonaj = &PolecenieWidocznoscPunktowIPrzemian;
    t[27].Wykonaj = &PoleceniePrzeplywPrzemiany;
    t[28].Wykonaj = &PolecenieUsunLinieKierunkowe;
    t[29].Wykonaj = &PolecenieZmienLinieKierunkowa;
    t[30].Wykonaj = &PolecenieUsunPrzemiane;
    t[31].Wykonaj = &PolecenieUsunElementyRysunku;
    t[32].Wykonaj = &PolecenieChmurkaPunktu;
    t[33].Wykonaj = &PolecenieStrefyKomfortu;
    t[34].Wykonaj = &PolecenieKolorEtykietPunktow;
    t[35].Wykonaj = &PolecenieKolorLiniiKierunkowej;
    t[36].Wykonaj = &PolecenieRozmiaryEtykiet;
    t[37].Wykonaj = &PolecenieDodajLinieKierunkowa;
    t[38].Wykonaj = &PolecenieKatomierz;
    t[39].Wykonaj = &PolecenieOrtoSnapSkok;
    t[40].Wykonaj = &PolecenieAnimacja;
    t[41].Wykonaj = &PolecenieRaportWykresu;
    t[42].Wykonaj = &PolecenieZdjeciaSekcji;
    t[43].Wykonaj = &PolecenieElementyRysunku;
    t[44].Wykonaj = &PolecenieOdczepPunkt;
    t[45].Wykonaj = &PolecenieZaczepPunkt;
    t[46].Wykonaj = &PoleceniePunktNaPrzemianie;
    t[47].Wykonaj = &PoleceniePunktNaLiniiKierunkowej;
    t[48].Wykonaj = &PoleceniePrzesun;
    t[49].Wykonaj = &PolecenieKolorPrzemiany;
    t[50].Wykonaj = &PolecenieGruboscIKolorElementu;
    t[51].Wykonaj = &PolecenieKtoryPunktZmienic;
    t[52].Wykonaj = &PolecenieZmienPunktLubPrzemiane;
    t[53].Wykonaj = &PolecenieGrzanieChlodzenie;
    t[54].Wykonaj = &PolecenieNawilzanieOsuszanie;
    t[55].Wykonaj = &PolecenieMieszanie;
    t[56].Wykonaj = &PoleceniePolaczPunkty;
    t[57].Wykonaj = &PolecenieListaPrzemian;
    t[58].Wykonaj = &PolecenieListaPunktow;
    t[59].Wykonaj = &PolecenieUsunPunkty;
    t[60].Wykonaj = &PolecenieWstawPunkt;
    // Nothing checks that a slot's name, condition and routine belong together. The name is a
    // separate string, so renaming a routine does not update it.
    t[61].Wykonaj = &NicNiePasuje;
    return t;
}

}  // namespace

// Hands out the one shared table by reference, so a routine or condition put in a slot stays in
// force for later lookups until PrzywrocRodzinyPolecen is called.
std::array<TRodzinaPolecen, IleRodzinPolecen + 1>& RodzinyPolecen()
{
    // Built on the first call and kept for the life of the program.
    static std::array<TRodzinaPolecen, IleRodzinPolecen + 1> t = Domyslne();
    return t;
}

// Assigns new contents into the same array, so references taken earlier from RodzinyPolecen stay
// valid and see the restored slots.
void PrzywrocRodzinyPolecen() { RodzinyPolecen() = Domyslne(); }

// Scans upwards from 1 and stops at the first condition that holds, so later conditions are not
// even evaluated.
int WybierzRodzine(const RozbiorPolecenia& r)
{
    const auto& t = RodzinyPolecen();
    // An empty condition is skipped, because calling an empty std::function throws.
    for (int nr = 1; nr <= IleRodzinPolecen; ++nr)
        if (t[static_cast<size_t>(nr)].Warunek && t[static_cast<size_t>(nr)].Warunek(r)) return nr;
    // Reached only if slot 61's condition was replaced or emptied; the caller still gets a valid
    // slot number.
    return IleRodzinPolecen;
}

}  // namespace assistant

// The visibility service in its least form: each request is kept and answered
// with an empty reply; no flag changes yet.
#include "assistant_commands/visibility.h"

namespace assistant {

namespace {
QList<TZadanieWidocznosci> zadania;
}  // namespace

void UstawWidocznoscPunktowIPrzemian(bool ukryj, bool lato, bool zima, QString& odpowiedz, int nrPrzemiany,
                                     const QString& nazwaNieznaleziona, int ostatniIndeksNazwy,
                                     const QStringList& nazwy, int ileNazw, bool przemiany, bool punkty,
                                     bool wszystko)
{
    zadania.append({ukryj, lato, zima, nrPrzemiany, nazwaNieznaleziona, ostatniIndeksNazwy, nazwy, ileNazw, przemiany,
                    punkty, wszystko});
    odpowiedz.clear();
}

const QList<TZadanieWidocznosci>& ZadaniaWidocznosci() { return zadania; }

void WyczyscZadaniaWidocznosci() { zadania.clear(); }

}  // namespace assistant

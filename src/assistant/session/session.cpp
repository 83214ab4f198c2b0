// In-memory assistant session: replies and log entries are recorded in order;
// the mascot's questioning pose has nothing to show without the panel.
#include "assistant/session/session.h"

namespace assistant {

QString OstatniaLiniaUzytkownika;
bool SilnikDopytal = false;
QString OtwartePytanie;
int WynikPartiiKomend = 0;

namespace {

QStringList& Odpowiedzi()
{
    static QStringList lista;
    return lista;
}

QList<QPair<QString, QString>>& Log()
{
    static QList<QPair<QString, QString>> lista;
    return lista;
}

QList<QPair<QString, bool>>& Czat()
{
    static QList<QPair<QString, bool>> lista;
    return lista;
}

}  // namespace

void DopiszDoCzatu(const QString& tekst, bool odUzytkownika)
{
    Czat().append({tekst, odUzytkownika});
}

const QList<QPair<QString, bool>>& LinieCzatu()
{
    return Czat();
}

void AsystentOdpowiedz(const QString& tekst)
{
    Odpowiedzi().append(tekst);
}

void ZapiszLogAsystenta(const QString& znacznik, const QString& tekst)
{
    Log().append({znacznik, tekst});
}

void PokazMaskotePytajaca() {}

const QStringList& OdpowiedziAsystenta()
{
    return Odpowiedzi();
}

const QList<QPair<QString, QString>>& LogAsystenta()
{
    return Log();
}

void WyczyscSesje()
{
    Odpowiedzi().clear();
    Log().clear();
    Czat().clear();
    OstatniaLiniaUzytkownika.clear();
    SilnikDopytal = false;
    OtwartePytanie.clear();
    WynikPartiiKomend = 0;
}

}  // namespace assistant

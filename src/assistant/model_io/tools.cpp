// The tool table and the reader of tool calls. Arguments are a JSON text the
// model wrote; their members are read in the order written (QJsonObject would
// sort them), each value checked before it joins a command line.
#include "assistant/model_io/tools.h"

#include "assistant/model_io/json_writer.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <utility>
#include <vector>

namespace assistant {

namespace {

struct TWlasciwosc {
    const char* nazwa;
    bool liczba;  // "number", else "string"
    const char* opis;
};

struct TNarzedzie {
    const char* nazwa;
    const char* opis;
    std::vector<TWlasciwosc> wlasciwosci;
};

const std::vector<TNarzedzie>& Narzedzia()
{
    static const std::vector<TNarzedzie> t = {
        {"add_point",
         "Insert a new air point on the chart. Give EXACTLY TWO of t/rh/x/h/wbt/dpt.",
         {{"t", true, "dry-bulb temperature (C, or F in IP mode)"},
          {"rh", true, "relative humidity [%]"},
          {"x", true, "moisture content [g/kg] (gr/lb in IP)"},
          {"h", true, "enthalpy [kJ/kg] (BTU/lb in IP)"},
          {"wbt", true, "wet-bulb temperature"},
          {"dpt", true, "dew point temperature"},
          {"name", false, "point name shown on the chart"}}},
        {"change_point",
         "Change parameters or name of an existing point.",
         {{"name", false, "existing point name (exactly as on the chart)"},
          {"t", true, "new dry-bulb temperature"},
          {"rh", true, "new relative humidity [%]"},
          {"x", true, "new moisture content"},
          {"h", true, "new enthalpy"},
          {"wbt", true, "new wet-bulb temperature"},
          {"dpt", true, "new dew point"},
          {"new_name", false, "rename the point to this"}}},
        {"delete_point", "Delete a point from the chart.", {{"name", false, "point to delete"}}},
        {"add_process",
         "Draw an air process between points (heating, cooling, humidifying, drying, mixing, plain connection).",
         {{"type", false, "connect | heat | cool | humidify_steam | humidify_water | dehumidify | mix"},
          {"p1", false, "start point name (or first stream for mix)"},
          {"p2", false, "end point name (or second stream for mix)"},
          {"to_t", true, "target temperature of the process"},
          {"to_rh", true, "target relative humidity [%]"},
          {"to_x", true, "target moisture content"},
          {"ratio1", true, "mixing share of p1"},
          {"ratio2", true, "mixing share of p2"},
          {"v", true, "airflow [m3/h] (cfm in IP)"}}},
        {"calc",
         "Compute the FULL air state from EXACTLY TWO given quantities, using the verified program physics. ALWAYS "
         "use this instead of doing psychrometric arithmetic yourself.",
         {{"t", true, "dry-bulb temperature"},
          {"rh", true, "relative humidity [%]"},
          {"x", true, "moisture content"},
          {"h", true, "enthalpy"},
          {"wbt", true, "wet-bulb temperature"},
          {"dpt", true, "dew point"}}},
        {"calc_process",
         "Compute the OUTLET state of an air process (and its kW / kg/h load) with the verified program physics. "
         "ALWAYS use this instead of computing mixing, ADP cooling, heat recovery or humidification yourself.",
         {{"type", false, "heat | cool_dry | cool_adp | mix | recovery | gwc | humid_steam | humid_adiab"},
          {"p1", false, "inlet point name (for mix: first stream)"},
          {"p2", false, "second point: mix = second stream, recovery = exhaust point"},
          {"to_t", true, "target temperature (heat / cool_dry / cool_adp outlet)"},
          {"to_rh", true, "target relative humidity [%] for humidification"},
          {"tsc", true, "coil surface / ADP temperature for cool_adp"},
          {"eta_t", true, "recovery temperature efficiency [%]"},
          {"eta_x", true, "recovery humidity efficiency [%]"},
          {"tgrunt", true, "ground temperature for gwc"},
          {"eta", true, "gwc efficiency [%]"},
          {"v1", true, "airflow of stream 1 for mix"},
          {"v2", true, "airflow of stream 2 for mix"},
          {"v", true, "airflow for power calculation [m3/h]"}}},
        {"check",
         "Audit the current design for physical problems (condensation risk, very dry/humid points, out-of-range "
         "temperatures).",
         {}},
        {"remember",
         "Store a long-term user preference locally.",
         {{"key", false, "short key, e.g. klimat"}, {"value", false, "value to remember"}}},
        {"forget", "Delete a remembered preference.", {{"key", false, "key to forget"}}},
    };
    return t;
}

const TNarzedzie* ZnajdzNarzedzie(const QString& nazwa)
{
    for (const TNarzedzie& n : Narzedzia())
        if (nazwa == QLatin1String(n.nazwa)) return &n;
    return nullptr;
}

bool MaWlasciwosc(const TNarzedzie& n, const QString& klucz)
{
    for (const TWlasciwosc& w : n.wlasciwosci)
        if (klucz == QLatin1String(w.nazwa)) return true;
    return false;
}

// A walk over JSON text that QJsonDocument has accepted already: it only has to
// find where each top-level member of the object begins and ends.
class TCzytnikCzlonow {
public:
    explicit TCzytnikCzlonow(const QByteArray& t) : t_(t) {}

    // The members in written order: key (decoded) and the raw value text; empty
    // optional when the text is not read through to the closing brace.
    std::optional<std::vector<std::pair<QString, QByteArray>>> Czlony()
    {
        std::vector<std::pair<QString, QByteArray>> w;
        Odstep();
        if (!Znak('{')) return std::nullopt;
        Odstep();
        if (Znak('}')) return w;
        for (;;) {
            Odstep();
            const qsizetype p = i_;
            if (!PominTekst()) return std::nullopt;
            const QString klucz = TekstJson(t_.mid(p, i_ - p));
            Odstep();
            if (!Znak(':')) return std::nullopt;
            Odstep();
            const qsizetype v = i_;
            if (!PominWartosc(0)) return std::nullopt;
            w.emplace_back(klucz, t_.mid(v, i_ - v));
            Odstep();
            if (Znak(',')) continue;
            if (Znak('}')) return w;
            return std::nullopt;
        }
    }

    static QString TekstJson(const QByteArray& surowy)
    {
        return QJsonDocument::fromJson("[" + surowy + "]").array().at(0).toString();
    }

private:
    bool Znak(char c)
    {
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    void Odstep()
    {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
    }
    bool PominTekst()
    {
        if (!Znak('"')) return false;
        while (i_ < t_.size()) {
            const char c = t_[i_++];
            if (c == '\\') ++i_;
            else if (c == '"') return i_ <= t_.size();
        }
        return false;
    }
    bool PominWartosc(int glebokosc)
    {
        if (glebokosc > 512 || i_ >= t_.size()) return false;
        const char c = t_[i_];
        if (c == '"') return PominTekst();
        if (c == '{' || c == '[') {
            const char koniec = c == '{' ? '}' : ']';
            ++i_;
            Odstep();
            if (Znak(koniec)) return true;
            for (;;) {
                Odstep();
                if (c == '{') {
                    if (!PominTekst()) return false;
                    Odstep();
                    if (!Znak(':')) return false;
                    Odstep();
                }
                if (!PominWartosc(glebokosc + 1)) return false;
                Odstep();
                if (Znak(',')) continue;
                return Znak(koniec);
            }
        }
        const qsizetype p = i_;
        while (i_ < t_.size() && !QByteArray(",}] \t\r\n").contains(t_[i_])) ++i_;
        return i_ > p;
    }

    const QByteArray& t_;
    qsizetype i_ = 0;
};

QString LiniaWywolania(const QJsonObject& wywolanie, TKomendyNarzedzi& w)
{
    const QJsonObject funkcja = wywolanie.value(QLatin1String("function")).toObject();
    const QString nazwa = funkcja.value(QLatin1String("name")).toString().trimmed();
    const QString argumenty = funkcja.value(QLatin1String("arguments")).toString().trimmed();
    if (nazwa.isEmpty()) return {};
    const TNarzedzie* n = ZnajdzNarzedzie(nazwa);
    if (!n) {
        w.odrzucone << QStringLiteral("nieznane narzedzie pominiete: ") + nazwa.left(60);
        return {};
    }
    QString linia = QStringLiteral("cmd=") + nazwa;
    if (argumenty.isEmpty()) return linia;
    const QByteArray tekst = argumenty.toUtf8();
    if (!QJsonDocument::fromJson(tekst).isObject()) return linia;
    const auto czlony = TCzytnikCzlonow(tekst).Czlony();
    if (!czlony) return linia;
    for (const auto& [klucz, surowa] : *czlony) {
        const QString wartosc = surowa.startsWith('"') ? TCzytnikCzlonow::TekstJson(surowa) : QString::fromUtf8(surowa);
        if (klucz.trimmed().isEmpty() || wartosc.trimmed().isEmpty()) continue;
        if (!MaWlasciwosc(*n, klucz)) {
            w.odrzucone << nazwa + QStringLiteral(": nieznany klucz pominiety: ") + klucz.left(40);
            continue;
        }
        if (wartosc.contains(u'"') || wartosc.contains(u'\r') || wartosc.contains(u'\n')) {
            w.odrzucone << nazwa + QStringLiteral(": wartosc klucza ") + klucz +
                               QStringLiteral(" odrzucona (cudzyslow lub koniec linii)");
            continue;
        }
        linia += u' ' + klucz + u'=' + (wartosc.contains(u' ') ? u'"' + wartosc + u'"' : wartosc);
    }
    return linia;
}

}  // namespace

QByteArray AsystentNarzedzia()
{
    std::vector<QByteArray> tablica;
    for (const TNarzedzie& n : Narzedzia()) {
        TObiektJson wlasciwosci;
        for (const TWlasciwosc& p : n.wlasciwosci)
            wlasciwosci.Dodaj(QLatin1String(p.nazwa),
                              TObiektJson()
                                  .DodajTekst(QStringLiteral("type"), p.liczba ? QStringLiteral("number") : QStringLiteral("string"))
                                  .DodajTekst(QStringLiteral("description"), QLatin1String(p.opis))
                                  .Json());
        const QByteArray parametry = TObiektJson()
                                         .DodajTekst(QStringLiteral("type"), QStringLiteral("object"))
                                         .Dodaj(QStringLiteral("properties"), wlasciwosci.Json())
                                         .Dodaj(QStringLiteral("required"), "[]")
                                         .Json();
        const QByteArray funkcja = TObiektJson()
                                       .DodajTekst(QStringLiteral("name"), QLatin1String(n.nazwa))
                                       .DodajTekst(QStringLiteral("description"), QLatin1String(n.opis))
                                       .Dodaj(QStringLiteral("parameters"), parametry)
                                       .Json();
        tablica.push_back(TObiektJson()
                              .DodajTekst(QStringLiteral("type"), QStringLiteral("function"))
                              .Dodaj(QStringLiteral("function"), funkcja)
                              .Json());
    }
    return JsonTablica(tablica);
}

TKomendyNarzedzi WywolaniaNaKomendy(const QJsonArray& wywolania)
{
    TKomendyNarzedzi w;
    for (const QJsonValue& e : wywolania) {
        if (!e.isObject()) continue;
        const QString linia = LiniaWywolania(e.toObject(), w);
        if (linia.isEmpty()) continue;
        w.linie += linia + QStringLiteral("\r\n");
        ++w.ile;
    }
    return w;
}

TKomendyNarzedzi NarzedziaNaKomendy(const QJsonValue& odpowiedz)
{
    const QJsonValue wywolania = odpowiedz.toObject()
                                     .value(QLatin1String("choices"))
                                     .toArray()
                                     .at(0)
                                     .toObject()
                                     .value(QLatin1String("message"))
                                     .toObject()
                                     .value(QLatin1String("tool_calls"));
    if (!wywolania.isArray()) return {};
    return WywolaniaNaKomendy(wywolania.toArray());
}

}  // namespace assistant

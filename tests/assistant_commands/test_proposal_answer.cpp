// The answer to a pending proposal: the judgement of a reply by its words and
// corrections, and what acceptance, rejection and a new task do to the
// proposal, the task card and the chart; a model's own acceptance meets the guard.
#include "assistant_commands/proposal_answer.h"
#include "assistant/request_classifiers.h"
#include "self_check_fixture.h"

using namespace assistant;

namespace {

const char* const kNoweZadanie =
    "oblicz centrale wentylacyjna dla pomieszczenia biurowego o kubaturze 600 m3, utrzymanie 22 C i 50 %, zyski "
    "ciepla 5 kW, odzysk ciepla 70 %, nawiew 2000 m3/h";

TEST(ProposalAnswer, RepliesAreJudgedByTheirWords)
{
    ASSERT_TRUE(CzyNoweZlecenieDoboru(QString::fromLatin1(kNoweZadanie)));
    const struct {
        const char* odpowiedz;
        int wynik;
        const char* poprawki;
    } przypadki[] = {
        {"przyjmij", 1, ""},
        {"AKCEPTUJĘ", 1, ""},
        {"JEST OK NARYSUJ", 1, ""},
        {"dobra, licz", 1, ""},
        {"zgoda, dawaj", 1, ""},
        {"niech bedzie", 1, ""},
        {"przyjmuje te zalozenia, ale wolalbym, zebys nastepnym razem pytal o kubature pomieszczenia wczesniej", 1, ""},
        {"odrzuc", -1, ""},
        {"rezygnuje z tego", -1, ""},
        {"nie rysuj tego jeszcze", 0, ""},
        {"CZEMU NIE NARYSOWALES?", 0, ""},
        {"przyjmij wymiany=25", 1, "wymiany=25"},
        {"wymiany=25", 1, "wymiany=25"},
        {"przyjmij, ale nie zmieniaj odzysku", 1, ""},
        {"tak", 1, ""},
        {"okno ma 2 metry", 0, ""},                              // "ok" only as a whole word
        {"przyjmij pomieszczenie t=-2,5 odzysk.eta=0.7 =5 x=", 1, "t=-2,5 odzysk.eta=0.7"},
        {kNoweZadanie, 0, ""},
    };
    for (const auto& p : przypadki) {
        QString poprawki = QStringLiteral("stare");
        EXPECT_EQ(OcenOdpowiedzNaPropozycje(QString::fromUtf8(p.odpowiedz), poprawki), p.wynik) << p.odpowiedz;
        EXPECT_EQ(poprawki, QString::fromLatin1(p.poprawki)) << p.odpowiedz;
    }
    EXPECT_TRUE(CzySlowoZListy(QStringLiteral("|licz|niech bedzie|"), QStringLiteral(" niech bedzie ")));
    EXPECT_FALSE(CzySlowoZListy(QStringLiteral("|licz|"), QStringLiteral(" policz ")));
    EXPECT_FALSE(CzySlowoZListy(QStringLiteral("||"), QStringLiteral("  ")));
}

class ProposalAcceptance : public SelfCheckTest {
protected:
    static constexpr const char* kKomenda =
        "analiza system zima nagrzewnica t=22 pomieszczenie t=20 rh=40 kubatura=300 wymiany=12";
    void SetUp() override
    {
        SelfCheckTest::SetUp();
        KartaZadania = std::make_unique<TKartaZadania>();
        AsystentZatwierdzajZalozenia = true;
        ZdanieZadania = QStringLiteral("wentylacja sali konferencyjnej, zima, w pomieszczeniu 20 C i 40 %");
        AsystentWejscie(QString::fromLatin1(kKomenda), true);
        WyczyscSesje();
    }
    static bool Czeka() { return OczekujacaPropozycja == QLatin1String(kKomenda); }
};

TEST_F(ProposalAcceptance, AcceptedWithASectionedCorrection)
{
    ASSERT_TRUE(Czeka());
    ASSERT_EQ(IlePrzemian, 0);
    WykresZmieniony = true;  // unsaved work: the accepted command still asks nothing
    AsystentWejscie(QStringLiteral("przyjmij pomieszczenie t=24"), false);
    EXPECT_EQ(pytania, 0);
    EXPECT_TRUE(OczekujacaPropozycja.isEmpty());
    EXPECT_TRUE(OstatniTekstZalozen.isEmpty());
    EXPECT_TRUE(Odpowiedziano(
        QStringLiteral("Accepted - the assumptions are now your requirements (locked). Computing.")));
    EXPECT_GT(IlePrzemian, 0);
    EXPECT_EQ(OstatniaKomendaAnalizy,
              QStringLiteral("analiza system zima nagrzewnica t=22 pomieszczenie t=24 rh=40 kubatura=300 wymiany=12"));
    // Every field of the accepted command is the user's and locked; the quote is the acceptance, except
    // for the humidity the task sentence states (the drawn run quotes the sentence for it).
    for (const char* klucz : {"nagrzewnica.t", "pomieszczenie.t", "pomieszczenie.rh", "kubatura", "wymiany"}) {
        const int n = [&] {
            for (int i = 0; i < KartaZadania->Ile(); ++i)
                if (KartaZadania->Pole(i).Klucz == QLatin1String(klucz)) return i;
            return -1;
        }();
        ASSERT_GE(n, 0) << klucz;
        const TPoleKarty pole = KartaZadania->Pole(n);
        EXPECT_EQ(pole.Zrodlo, zrUzytkownik) << klucz;
        EXPECT_TRUE(pole.Zamek) << klucz;
        if (QLatin1String(klucz) != QLatin1String("pomieszczenie.rh")) {
            EXPECT_EQ(pole.Cytat, QStringLiteral("assumptions accepted by you")) << klucz;
        }
    }
    double t = 0;
    EXPECT_TRUE(KartaZadania->Wartosc(QStringLiteral("pomieszczenie.t"), t));
    EXPECT_EQ(t, 24);
    EXPECT_EQ(KartaZadania->Zdanie, ZdaniePropozycji);
}

TEST_F(ProposalAcceptance, AnAmbiguousCorrectionIsReportedAndNotApplied)
{
    AsystentWejscie(QStringLiteral("przyjmij t=24"), false);
    EXPECT_TRUE(Odpowiedziano(QStringLiteral(
        "I cannot tell which section this refers to: t - so I did NOT change it. State the section, e.g. \"przyjmij "
        "pomieszczenie t=24\", and I will.")));
    EXPECT_EQ(OstatniaKomendaAnalizy, QString::fromLatin1(kKomenda));
}

TEST_F(ProposalAcceptance, RejectedOrOvertakenByANewTask)
{
    AsystentWejscie(QStringLiteral("odrzuc"), false);
    EXPECT_EQ(OdpowiedziAsystenta().value(0),
              QStringLiteral("Proposal dropped. State the missing assumptions explicitly (e.g. \"volume 5000 m3, 20 "
                             "air changes per hour\") and I will compute strictly on your data."));
    EXPECT_TRUE(OczekujacaPropozycja.isEmpty() && ZdaniePropozycji.isEmpty() && OstatniTekstZalozen.isEmpty());
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_TRUE(ZapytaniaOdtwarzane.isEmpty());  // the line was consumed

    // A reply of another kind goes on to the model and keeps the proposal.
    OczekujacaPropozycja = QString::fromLatin1(kKomenda);
    AsystentWejscie(QStringLiteral("czemu nie narysowales?"), false);
    EXPECT_TRUE(Czeka());
    EXPECT_EQ(ZapytaniaOdtwarzane, QStringList{"czemu nie narysowales?"});

    // A whole new task drops it without a word and goes on as a request.
    WyczyscSesje();
    AsystentWejscie(QString::fromLatin1(kNoweZadanie), false);
    EXPECT_TRUE(OczekujacaPropozycja.isEmpty() && ZdaniePropozycji.isEmpty() && OstatniTekstZalozen.isEmpty());
    EXPECT_FALSE(Odpowiedziano(QStringLiteral("Proposal dropped. State the missing assumptions explicitly (e.g. "
                                              "\"volume 5000 m3, 20 air changes per hour\") and I will compute "
                                              "strictly on your data.")));
    EXPECT_EQ(ZapytaniaOdtwarzane.size(), 2);
}

// The model may not lock its own values as the user's without the user's consent.
TEST_F(ProposalAcceptance, TheModelsOwnAcceptanceMeetsTheGuard)
{
    odpowiedzOK = false;
    AsystentWejscie(QStringLiteral("przyjmij"), true);
    EXPECT_EQ(pytania, 1);
    EXPECT_TRUE(Czeka());
    EXPECT_TRUE(Odpowiedziano(QStringLiteral("Cancelled - the model's command was not run.")));
    EXPECT_EQ(KartaZadania->Ile(), 0);
    EXPECT_EQ(IlePrzemian, 0);

    odpowiedzOK = true;
    AsystentWejscie(QStringLiteral("przyjmij"), true);
    EXPECT_EQ(pytania, 2);
    EXPECT_TRUE(OczekujacaPropozycja.isEmpty());
    EXPECT_GT(IlePrzemian, 0);

    // A model's rejection takes nothing from the user and needs no consent.
    OczekujacaPropozycja = QString::fromLatin1(kKomenda);
    AsystentWejscie(QStringLiteral("odrzuc"), true);
    EXPECT_EQ(pytania, 2);
    EXPECT_TRUE(OczekujacaPropozycja.isEmpty());
}

}  // namespace

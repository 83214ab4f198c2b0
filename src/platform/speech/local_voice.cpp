// The flite engine of Qt TextToSpeech behind IGlosLokalny: its voices are read
// language by language (the engine lists the voices of its current language
// only), and its state changes become the end and error notices.
#include "platform/speech/local_voice.h"

#include <QTextToSpeech>
#include <QVoice>

namespace platform::speech {

namespace {

// Wraps one QTextToSpeech: calls go straight to the engine, and its state changes come back
// through the handler set in the constructor, which calls poBledzie and poKoncu.
class TGlosFlite final : public IGlosLokalny {
public:
    explicit TGlosFlite(std::unique_ptr<QTextToSpeech> silnik) : silnik_(std::move(silnik))
    {
        QObject::connect(silnik_.get(), &QTextToSpeech::stateChanged, silnik_.get(), [this](QTextToSpeech::State s) {
            // The previous state decides whether speech has ended: Speaking to Ready calls
            // poKoncu, Ready to Error only poBledzie, and Speaking to Error both, the error first.
            const bool mowil = mowi_;
            mowi_ = s == QTextToSpeech::Speaking;
            if (s == QTextToSpeech::Error && poBledzie) poBledzie();
            if (mowil && !mowi_ && poKoncu) poKoncu();
        });
    }

    QList<TOpisGlosu> Glosy() const override
    {
        QList<TOpisGlosu> wynik;
        const QLocale biezacy = silnik_->locale();
        const QVoice glos = silnik_->voice();
        for (const QLocale& l : silnik_->availableLocales()) {
            silnik_->setLocale(l);
            for (const QVoice& v : silnik_->availableVoices())
                wynik.append({v.name(), v.locale(), v.gender() == QVoice::Male});
        }
        // Listing moved the engine through its languages. The locale is restored before the voice,
        // because changing the locale can change the voice too.
        silnik_->setLocale(biezacy);
        silnik_->setVoice(glos);
        return wynik;
    }

    bool UstawGlos(const TOpisGlosu& g) override
    {
        // The search below covers only the current locale's voices, so the language is switched
        // first; it stays switched even when the name isn't found.
        if (silnik_->locale() != g.jezyk) silnik_->setLocale(g.jezyk);
        for (const QVoice& v : silnik_->availableVoices()) {
            if (v.name() != g.nazwa) continue;
            silnik_->setVoice(v);
            // setVoice returns nothing, so the voice is read back to learn whether the engine took
            // it.
            return silnik_->voice().name() == g.nazwa;
        }
        return false;
    }

    // Out-of-range rates are clamped: 1.7 becomes 1.0.
    void UstawTempo(double tempo) override { silnik_->setRate(qBound(-1.0, tempo, 1.0)); }

    bool Mow(const QString& tekst) override
    {
        // Cutting off an earlier text can trigger poKoncu for that text.
        silnik_->stop();
        if (silnik_->state() == QTextToSpeech::Error) return false;
        silnik_->say(tekst);
        // Catches only an error already visible here; later ones arrive through poBledzie.
        return silnik_->state() != QTextToSpeech::Error;
    }

    void Zatrzymaj() override { silnik_->stop(); }
    bool Mowi() const override { return silnik_->state() == QTextToSpeech::Speaking; }

private:
    std::unique_ptr<QTextToSpeech> silnik_;
    bool mowi_ = false;
};

}  // namespace

std::unique_ptr<IGlosLokalny> UtworzGlosFlite(QString* blad)
{
    const QString nazwa = QStringLiteral("flite");
    if (!QTextToSpeech::availableEngines().contains(nazwa)) {
        if (blad) *blad = QStringLiteral("the flite speech engine is not installed (qt6-speech-flite-plugin)");
        return nullptr;
    }
    auto silnik = std::make_unique<QTextToSpeech>(nazwa);
    // The name is compared as well, so an engine other than flite is refused.
    if (silnik->engine() != nazwa || silnik->state() == QTextToSpeech::Error) {
        if (blad) *blad = QStringLiteral("the flite speech engine did not start: ") + silnik->errorString();
        return nullptr;
    }
    return std::make_unique<TGlosFlite>(std::move(silnik));
}

}  // namespace platform::speech

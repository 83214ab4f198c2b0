// PocketSphinx's keyword search ("kws") over the en-us model: the missing
// pronunciations go into the dictionary first, the phrases with their
// thresholds into a keyword file, then one long utterance is fed sample block
// by sample block. A detection, and the end of a stretch of speech, close the
// utterance and open the next, so that nothing grows without bound.
#include "platform/speech/wake_spotter.h"

#include "platform/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pocketsphinx.h>

#include <cstdlib>

#ifndef VY_POCKETSPHINX_MODELDIR
#define VY_POCKETSPHINX_MODELDIR "/usr/share/pocketsphinx/model"
#endif

namespace platform::speech {

struct TWykrywaczFraz::Stan {
    cmd_ln_t* konfiguracja = nullptr;
    ps_decoder_t* dekoder = nullptr;
    bool wMowie = false;
    bool gotowy = false;

    ~Stan()
    {
        if (dekoder) {
            if (gotowy) ps_end_utt(dekoder);
            ps_free(dekoder);
        }
        if (konfiguracja) cmd_ln_free_r(konfiguracja);
    }
};

QString FolderModeluMowy() { return QStringLiteral(VY_POCKETSPHINX_MODELDIR); }

TWykrywaczFraz::TWykrywaczFraz() = default;
TWykrywaczFraz::~TWykrywaczFraz() = default;

bool TWykrywaczFraz::Gotowy() const { return s_ && s_->gotowy; }

bool TWykrywaczFraz::Przygotuj(const QList<TFrazaKlucza>& frazy, const QList<TWymowa>& wymowy,
                               const QString& folderRoboczy, QString* blad, const QString& folderModelu)
{
    const auto zle = [this, blad](const QString& tekst) {
        if (blad) *blad = tekst;
        s_.reset();
        return false;
    };
    s_ = std::make_unique<Stan>();
    const QDir model(QDir(folderModelu.isEmpty() ? FolderModeluMowy() : folderModelu).filePath(QStringLiteral("en-us")));
    const QString hmm = model.filePath(QStringLiteral("en-us"));
    const QString slownik = model.filePath(QStringLiteral("cmudict-en-us.dict"));
    if (!QFileInfo(hmm).isDir() || !QFileInfo(slownik).isFile())
        return zle(QStringLiteral("the US English speech model is not installed (pocketsphinx-en-us): ") + model.path());
    if (frazy.isEmpty()) return zle(QStringLiteral("no wake phrase to listen for"));

    const QByteArray hmmB = QFile::encodeName(hmm), slownikB = QFile::encodeName(slownik);
    // PocketSphinx writes its progress to stderr unless given a log file.
    s_->konfiguracja = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmmB.constData(), "-dict", slownikB.constData(),
                                   "-logfn", "/dev/null", "-samprate", "16000", nullptr);
    if (!s_->konfiguracja) return zle(QStringLiteral("the speech recogniser refused its settings"));
    s_->dekoder = ps_init(s_->konfiguracja);
    if (!s_->dekoder) return zle(QStringLiteral("the speech recogniser could not load its model: ") + model.path());

    for (const TWymowa& w : wymowy) {
        // The first free slot: "vy", then "vy(2)", "vy(3)" ... unless one of
        // them already has these phones.
        bool jest = false;
        QByteArray wolne;
        for (int n = 1; n <= 9 && !jest && wolne.isEmpty(); ++n) {
            const QByteArray nazwa = n == 1 ? w.slowo : w.slowo + '(' + QByteArray::number(n) + ')';
            char* fonemy = ps_lookup_word(s_->dekoder, nazwa.constData());
            if (!fonemy) wolne = nazwa;
            else jest = QByteArray(fonemy).simplified() == w.fonemy.simplified();
            std::free(fonemy);
        }
        if (!jest && !wolne.isEmpty() && ps_add_word(s_->dekoder, wolne.constData(), w.fonemy.constData(), FALSE) < 0)
            return zle(QStringLiteral("the speech recogniser did not take the word ") + QString::fromLatin1(w.slowo));
    }

    // The keyword search skips a phrase with a word outside the dictionary
    // without a word: every word is checked here instead.
    QByteArray lista;
    for (const TFrazaKlucza& f : frazy) {
        for (const QByteArray& slowo : f.fraza.simplified().split(' ')) {
            char* fonemy = ps_lookup_word(s_->dekoder, slowo.constData());
            const bool jest = fonemy != nullptr;
            std::free(fonemy);
            if (!jest) return zle(QStringLiteral("the word \"%1\" is not in the speech recogniser's dictionary")
                                      .arg(QString::fromLatin1(slowo)));
        }
        lista += f.fraza.simplified() + " /" + QByteArray::number(f.prog, 'e', 3) + "/\n";
    }
    const QString plik = QDir(folderRoboczy).filePath(QStringLiteral("vy_frazy.kws"));
    QString bladZapisu;
    if (folderRoboczy.isEmpty() || !SaveFile(plik, lista, &bladZapisu))
        return zle(QStringLiteral("the wake phrase list could not be written: ") + bladZapisu);
    const QByteArray plikB = QFile::encodeName(plik);
    if (ps_set_kws(s_->dekoder, "wake", plikB.constData()) < 0 || ps_set_search(s_->dekoder, "wake") < 0)
        return zle(QStringLiteral("the speech recogniser refused the wake phrases (a word not in its dictionary?)"));
    if (ps_start_utt(s_->dekoder) < 0) return zle(QStringLiteral("the speech recogniser did not start"));
    s_->gotowy = true;
    return true;
}

QString TWykrywaczFraz::Przetworz(const qint16* probki, qsizetype ile)
{
    if (!Gotowy() || ile <= 0) return {};
    ps_decoder_t* d = s_->dekoder;
    if (ps_process_raw(d, probki, size_t(ile), FALSE, FALSE) < 0) return {};
    const char* hip = ps_get_hyp(d, nullptr);
    const bool wMowie = ps_get_in_speech(d) != 0;
    QString wynik;
    if (hip && *hip) wynik = QString::fromUtf8(hip).simplified();
    // A new utterance after a detection, and after each stretch of speech.
    if (!wynik.isEmpty() || (s_->wMowie && !wMowie)) {
        ps_end_utt(d);
        ps_start_utt(d);
    }
    s_->wMowie = wMowie;
    return wynik;
}

}  // namespace platform::speech

#pragma once
// Keyword spotting of the wake phrases: PocketSphinx (Debian's 5prealpha with
// sphinxbase) over its US English acoustic model and dictionary, fed 16 kHz
// mono 16-bit samples. Used on one thread (the listener's).
#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace platform::speech {

// A phrase to spot and its detection threshold (PocketSphinx's keyword
// threshold: smaller hears more, with more false detections).
struct TFrazaKlucza {
    QByteArray fraza;
    double prog = 1e-10;
};
// A word with its phones (ARPAbet of the en-us model), added when the
// dictionary lacks that pronunciation.
struct TWymowa {
    QByteArray slowo;
    QByteArray fonemy;
};

// The model folder PocketSphinx was installed with (…/model), holding
// en-us/en-us (acoustic model) and en-us/cmudict-en-us.dict.
QString FolderModeluMowy();

class TWykrywaczFraz {
public:
    TWykrywaczFraz();
    ~TWykrywaczFraz();
    TWykrywaczFraz(const TWykrywaczFraz&) = delete;
    TWykrywaczFraz& operator=(const TWykrywaczFraz&) = delete;

    // Loads the model from `folderModelu` (FolderModeluMowy() when empty), adds
    // the words and spots the phrases; the keyword list is written as a file
    // into `folderRoboczy`. False with `blad` set on any failure.
    bool Przygotuj(const QList<TFrazaKlucza>& frazy, const QList<TWymowa>& wymowy, const QString& folderRoboczy,
                   QString* blad, const QString& folderModelu = {});
    bool Gotowy() const;
    // Feeds samples; the phrases heard (as PocketSphinx writes them) when a
    // detection completes with these samples, else empty.
    QString Przetworz(const qint16* probki, qsizetype ile);

private:
    struct Stan;
    std::unique_ptr<Stan> s_;
};

}  // namespace platform::speech

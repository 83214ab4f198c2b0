#pragma once
// The language of the assistant's messages. Every message is built as a Polish
// and an English text; the Polish interface shows the Polish one, English
// shows the English one, and the other interface languages show a machine
// translation of the English text kept per language in a cache file. A text
// not cached yet is shown in English and queued; small batches of queued texts
// are translated in the background by the chat model. Numbers are taken out
// before the lookup, so one cached template serves every message of its shape.
#include <QString>
#include <QStringList>

namespace assistant {

// The Polish text while the Polish interface is on, else PrzetlumaczKomunikat(English).
QString WybierzTekstJezyka(const QString& polski, const QString& angielski);
// The English text in the interface language: the cached translation of its
// template with its numbers put back, else the English text (queued for
// translation). Off the UI thread, and for Polish and English, the English text.
QString PrzetlumaczKomunikat(const QString& angielski);
// A language file is loaded and it is neither "pl.lng" nor "en.lng".
bool CzyJezykObcy();

// Starts the next translation batch when none runs, translation is not
// stopped, texts are queued and a chat key exists.
void AsystentTlumaczWTle();

// The cache of the current language: reloaded (and the queue emptied, the stop
// lifted) whenever the interface language changed since the last message.
void WczytajTlumaczenia();
void ZapiszTlumaczenia();
// "asystent_tlum_" + language code + ".txt" in the user's data folder.
QString PodajPlikTlumaczen();
// The English name of the interface language, for the model.
QString PodajNazweJezykaUI();

// The state of the translation: the cache lines (template TAB translation),
// the queued templates, and the two flags.
extern QStringList TlumaczeniaKomunikatow;
extern QStringList KolejkaTlumaczen;
extern bool TlumaczenieWToku;
extern bool TlumaczenieWstrzymane;
extern QString JezykTlumaczen;  // the language file the cache belongs to

// The body of a translation request for these templates into that language,
// with its members in the services' order (also used by the tests).
QByteArray CialoPartiiTlumaczen(const QStringList& partia, const QString& jezyk, const QString& model,
                                bool bezTemperatury);

}  // namespace assistant

#pragma once
// What the assistant's picture and voice input need of the layers above them:
// the reply handler and the input dispatcher of the command side, the cancel
// word's discard flag, and the chat window's parts (the assistant shown, the
// recording panel, the microphone's caption, the edit box's focus). Unset
// hooks do nothing.
#include <QString>

#include <functional>

namespace assistant {

struct THakiMediow {
    // AsystentObsluzOdpowiedz: a vision reply read as a model reply.
    std::function<void(const QString&)> obsluzOdpowiedz;
    // AsystentWejscie(text, user line): a recognised sentence.
    std::function<void(const QString&)> wejscie;
    // The user cancelled the running request ("anuluj"): true once, and the
    // flag is cleared.
    std::function<bool()> odrzucOdpowiedz;
    // UstawWidocznoscAsystenta(true).
    std::function<void()> pokazAsystenta;
    // The recording panel shown (theme colours, texts, place) or hidden.
    std::function<void()> pokazPanelNagrywania;
    std::function<void()> ukryjPanelNagrywania;
    // The microphone button's caption.
    std::function<void(const QString&)> podpisMikrofonu;
    // The chat edit box focused, when it exists and can take the focus.
    std::function<void()> fokusPolaCzatu;
};
extern THakiMediow HakiMediow;

// The start of a picture or speech completion: the running flag off, the
// counters equal; false (with the discard note shown) when the user cancelled
// the request meanwhile and its result is dropped.
bool ZakonczZapytanieMediow();

}  // namespace assistant

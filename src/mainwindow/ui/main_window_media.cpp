// The main window's part of the assistant's picture and voice input: the
// picture dialog, the microphone and the recording panel's buttons, and the
// chat window's parts handed to the input (panel, caption, focus).
#include "mainwindow/ui/main_window.h"

#include "assistant/media/media_hooks.h"
#include "assistant/media/vision.h"
#include "assistant/media/voice_input.h"
#include "assistant/ui/chat_panel.h"
#include "assistant/ui/recording_panel.h"
#include "assistant_commands/media_replies.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QToolButton>

// Connects the main window to the assistant's picture and voice input. It fills the shared hook
// table with lambdas that show the assistant, open and close the recording panel, set the
// microphone's caption and focus the chat field, and the click handlers then forward to the
// assistant's functions. Hooks that touch the chat panel look it up on each call and do nothing
// while there is none. The recording hook and the file picker capture this window, so it must be
// alive when they run.
void TForm25::PodepnijMediaAsystenta()
{
    assistant::PodepnijMediaDoPolecen();
    auto& h = assistant::HakiMediow;
    h.pokazAsystenta = [] { assistant::UstawWidocznoscAsystenta(true); };
    h.pokazPanelNagrywania = [this] {
        assistant::PanelNagrywania(centralWidget(), [this] { AsystentGlosStopClick(); },
                                   [this] { AsystentGlosAnulujClick(); });
        assistant::PokazPanelNagrywania();
    };
    h.ukryjPanelNagrywania = [] { assistant::UkryjPanelNagrywania(); };
    h.podpisMikrofonu = [](const QString& tekst) {
        if (auto* p = assistant::PanelAsystenta()) p->AsystentMik->setText(tekst);
    };
    h.fokusPolaCzatu = [] {
        auto* p = assistant::PanelAsystenta();
        if (p && p->AsystentEdit->isVisible() && p->AsystentEdit->isEnabled()) p->AsystentEdit->setFocus();
    };
    // A picker assigned before this call is kept, so the dialog can be replaced by any function
    // that returns a path, or an empty string for no choice.
    if (!WybierzPlikObrazu)
        WybierzPlikObrazu = [this] {
            // A Qt dialog, never the desktop's own, so the batch mode can close it.
            QFileDialog d(this);
            d.setObjectName(QStringLiteral("DialogObrazuAsystenta"));
            d.setOption(QFileDialog::DontUseNativeDialog);
            d.setFileMode(QFileDialog::ExistingFile);
            d.setAcceptMode(QFileDialog::AcceptOpen);
            d.setNameFilters({QStringLiteral("Obrazy (*.jpg *.jpeg *.png)"), QStringLiteral("Wszystkie pliki (*)")});
            if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
            return d.selectedFiles().first();
        };
}

void TForm25::AsystentObrazClick()
{
    if (!WybierzPlikObrazu) return;
    const QString plik = WybierzPlikObrazu();
    if (plik.isEmpty()) return;
    auto* p = assistant::PanelAsystenta();
    const QString tekst = p ? p->AsystentEdit->toPlainText() : QString();
    // The chat field is emptied only when the send reports success; a refused picture leaves the
    // typed text in place.
    if (assistant::AsystentWyslijPlikObrazu(plik, tekst) && p) p->AsystentEdit->clear();
}

void TForm25::AsystentMikClick() { assistant::AsystentMikrofon(); }

void TForm25::AsystentGlosStopClick() { assistant::ZakonczNagrywanie(); }

void TForm25::AsystentGlosAnulujClick()
{
    assistant::PrzerwijNagrywanie(assistant::KomunikatAnulowaniaNagrywania());
}

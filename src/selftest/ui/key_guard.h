#pragma once
// The model keys out of the assistant's sight while a suite runs, and the
// switches of a suite that measures the assistant without a model: both back
// as they were when the suite ends, also through an exception.
#include "assistant/task_card/card.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace selftest {

// Saves and empties the user's key, the downloaded pool and the two stored
// keys under the assistant lock, so that the assistant has no key of its own;
// `zastepczy` (when not empty) is then its only key. No key list is fetched
// while the guard stands: one arriving mid-run would hand the suite a key.
// Nothing is written to the keyring.
class TStrazKluczy {
public:
    explicit TStrazKluczy(const QString& zastepczy = QString());
    ~TStrazKluczy();
    // A key list that arrived since (the download the program started before
    // the suite) is put aside with the saved keys and the pool emptied again.
    void UkryjPonownie();
    TStrazKluczy(const TStrazKluczy&) = delete;
    TStrazKluczy& operator=(const TStrazKluczy&) = delete;

private:
    QString zastepczy_, klucz_, zapisany1_, zapisany2_;
    QStringList pula_;
    bool pobierane_;
};

// A suite that types into the assistant without a model: quiet answers, no
// assumptions shown for approval, no learned command reused, no model key,
// and with `polski` the Polish item ticked (without its handler: no window
// relabels). The five values come back at the end the same way. The user's
// task (the task sentence, the last request and the task card) is out of the
// way for the run and back after it: its locked numbers would otherwise
// rewrite the suite's commands, and the suite's sentences would become the
// next suite's task.
class TStrazBezModelu {
public:
    explicit TStrazBezModelu(bool polski);
    ~TStrazBezModelu();
    TStrazKluczy& Klucze() { return klucze_; }
    TStrazBezModelu(const TStrazBezModelu&) = delete;
    TStrazBezModelu& operator=(const TStrazBezModelu&) = delete;

private:
    bool cicha_, zatwierdzaj_, pamiec_;
    int jezyk_;
    bool polski_;
    QString zadanie_, pytanie_;
    std::optional<assistant::TKartaZadania> karta_;
    TStrazKluczy klucze_;
};

// Ticks language item `numer` without anyone hearing of it.
void UstawJezykPoCichu(int numer);

}  // namespace selftest

#pragma once
// The foreign-market run ("/testswiatowe"): sentences of foreign markets go
// the road a typed sentence takes, the commands of the answers are collected
// and never executed; with "sym" stored answers are replayed and nothing is
// sent. The run itself is PrzejazdPromptowSwiatowych (suites.h).
#include <QString>

namespace selftest {

// The language of a market code: en, de, se, fr, pt, or the assistant's own.
void JezykRynku(const QString& kod, QString& jezyk);
// Looks through the key pool for the first key of the DeepSeek or Anthropic
// kind and makes it the current one; false when there is none.
bool WybierzKluczRozumujacy();
// The model that answered last is a reasoning one.
bool CzyModelRozumujacy();

// The run's waits in 50 ms polls: for a model key (600, 30 s), the grace after
// an idle look (40, 2 s) and a sentence's limit (7200, 360 s). Tests shorten them.
struct TLimityPrzejazdu {
    int Klucz = 600;
    int Laska = 40;
    int Zdanie = 7200;
};
extern TLimityPrzejazdu LimityPrzejazdu;

}  // namespace selftest

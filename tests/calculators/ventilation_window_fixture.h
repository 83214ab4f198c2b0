#pragma once
// A calculator window of the ventilation tools under test: its message boxes
// and general errors collected instead of shown, and a main window stand-in
// with the chart picture the window hides while it is open.
#include "calculators/ui/calculator_windows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <memory>
#include <vector>

template <class Okno>
class OknoWentylacji : public ::testing::Test {
protected:
    std::unique_ptr<Okno> okno;
    std::vector<QString> bledy, komunikaty;
    std::vector<bool> zAnulowaniem;  // whether each message offered Cancel
    decltype(calculators::TForm15::Komunikat) komunikat0 = calculators::TForm15::Komunikat;
    decltype(calculators::KomunikatInfo) info0 = calculators::KomunikatInfo;

    void SetUp() override
    {
        calculators::TForm15::Komunikat = [this](calculators::TForm15::Okno, const QString& t) { bledy.push_back(t); };
        calculators::KomunikatInfo = [this](const QString& t, bool anuluj) {
            komunikaty.push_back(t);
            zAnulowaniem.push_back(anuluj);
        };
        okno = std::make_unique<Okno>();
    }
    void TearDown() override
    {
        okno.reset();
        calculators::TForm15::Komunikat = komunikat0;
        calculators::KomunikatInfo = info0;
    }
    // The caption of a label, button or group found by name; "?" when there is none.
    QString Podpis(const char* nazwa) const
    {
        QObject* k = okno->template findChild<QObject*>(QString::fromLatin1(nazwa));
        if (auto* l = qobject_cast<QLabel*>(k)) return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(k)) return b->text();
        if (auto* g = qobject_cast<QGroupBox*>(k)) return g->title();
        return QStringLiteral("?");
    }
    // Every caption of the table, as the window shows it before a language is applied.
    void SprawdzPodpisy(std::initializer_list<std::pair<const char*, const char*>> podpisy) const
    {
        for (const auto& [nazwa, tekst] : podpisy) EXPECT_EQ(Podpis(nazwa), QString::fromUtf8(tekst)) << nazwa;
    }
    // The main window stand-in, shown, with its chart picture Image4.
    static QWidget* ObrazGlownego(QWidget& glowne)
    {
        glowne.setObjectName(QStringLiteral("Form25"));
        auto* obraz = new QWidget(&glowne);
        obraz->setObjectName(QStringLiteral("Image4"));
        glowne.show();
        return obraz;
    }
};

#pragma once
// A calculator window of the ventilation tools under test: its message boxes
// and general errors collected instead of shown, and a main window stand-in
// with the chart picture the window hides while it is open.
#include "calculators/ui/calculator_windows.h"

#include <gtest/gtest.h>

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

#pragma once
// Stand-in controls of windows whose work is not built yet: each name the
// relabelling gives such a window becomes a hidden control of the kind its name
// implies, so the window's texts have a place until the window is laid out.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace shell {

// Adds the controls named (separated by blanks) that the window lacks.
inline void DodajKontrolkiZastepcze(QWidget* okno, const char* nazwy)
{
    for (const QString& n : QString::fromLatin1(nazwy).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (okno->findChild<QObject*>(n)) continue;
        const auto jest = [&n](const char* p) { return n.startsWith(QLatin1String(p)); };
        QObject* o = nullptr;
        if (jest("Edit")) o = new QLineEdit(okno);
        else if (jest("Label") || jest("Image")) o = new QLabel(okno);
        else if (jest("ComboBox")) o = new QComboBox(okno);
        else if (jest("CheckBox")) o = new QCheckBox(okno);
        else if (jest("RadioButton")) o = new QRadioButton(okno);
        else if (jest("GroupBox")) o = new QGroupBox(okno);
        else if (jest("Button") || jest("BitBtn") || jest("SpeedButton") || jest("btn")) o = new QPushButton(okno);
        else if (jest("ListBox") || jest("CheckListBox")) o = new QListWidget(okno);
        else if (jest("Memo")) o = new QPlainTextEdit(okno);
        else if (jest("TrackBar")) o = new QSlider(okno);
        else if (jest("Chart") || jest("DBChart") || jest("Panel")) o = new QFrame(okno);
        else o = new QAction(okno);  // a menu item
        o->setObjectName(n);
        if (auto* w = qobject_cast<QWidget*>(o)) w->hide();
    }
}

}  // namespace shell

#pragma once
// The controls the network editor's code-built dialogs are made of: a fixed-size
// modal dialog centred on the screen, a text colour, and fields, lists, boxes and
// the OK/Cancel pair at fixed bounds, each with the objectName it is given.
#include <QColor>
#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QDialog;
class QLineEdit;
class QWidget;

namespace network {

std::unique_ptr<QDialog> NowyDialog(QWidget* rodzic, const char* nazwa, const QString& tytul, int szer, int wys);
void Kolor(QWidget* w, const QColor& c);
QLineEdit* Pole(QWidget* d, const char* nazwa, int x, int y, int szer, const QString& tekst);
// `wybrana` outside the list leaves the first item chosen.
QComboBox* Lista(QWidget* d, const char* nazwa, int x, int y, int szer, const QStringList& pozycje, int wybrana);
QCheckBox* Pudelko(QWidget* d, const char* nazwa, int x, int y, int szer, const QString& tekst, bool zaznaczone);
// "btnOK" (default, accepts) at x and "btnAnuluj" (rejects) `odstep` px to its right, each `szer` × `wys`.
void Przyciski(QDialog* d, const QString& ok, const QString& anuluj, int x, int y, int szer, int odstep, int wys = 28);

}  // namespace network

#pragma once
// The installation editor window as far as the pipe calculator needs it: a
// modal window the calculator's editor button can open and close. The editor
// itself is built with the network editor.
#include <QDialog>

namespace network {

class TForm60 : public QDialog {
    Q_OBJECT
public:
    explicit TForm60(QWidget* parent = nullptr);
};

// The editor's global form variable: set while the editor is open.
extern TForm60* Form60;

}  // namespace network

#pragma once
// The welcome window of the RUROVIA network editor, created hidden at start-up;
// empty until the network editor is built.
#include <QDialog>

namespace network {

class TForm58 : public QDialog {
    Q_OBJECT
public:
    explicit TForm58(QWidget* parent = nullptr);
    ~TForm58() override;
};
extern TForm58* Form58;

}  // namespace network

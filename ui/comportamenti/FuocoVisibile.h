#pragma once

#include <QObject>

class QWidget;

namespace vantrelo {

// Keeps a window's focus mark as desktops do. Qt shows it, through the window's
// Qt::WA_KeyboardFocusChange, once Tab has moved the focus, and keeps it when the focus comes
// back from a message box or another window. Here a window opened from a window in that state
// (by keys) starts in it too, and a mouse press in the window hides the mark again.
class FuocoVisibile final : public QObject {
    Q_OBJECT
public:
    explicit FuocoVisibile(QWidget& finestra);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void mostraSegno(bool mostra);

    QWidget& finestra_;
};

} // namespace vantrelo

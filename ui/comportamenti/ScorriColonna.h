#pragma once

#include <QObject>

class QScrollArea;
class QWidget;

namespace vantrelo {

// Page Down and Page Up scroll a window's scroll column by a page, Ctrl+End and Ctrl+Home to
// its end and start, whenever the focused control leaves the key to the window: from the
// button band too, so that the keyboard reaches what lies below the view, the result among
// it. The controls that use these keys (the drop-downs, the memo, the entries) keep them.
class ScorriColonna final : public QObject {
    Q_OBJECT
public:
    ScorriColonna(QScrollArea& area, QWidget& finestra);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QScrollArea& area_;
    QWidget& finestra_;
};

} // namespace vantrelo

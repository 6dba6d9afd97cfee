#pragma once

#include <QObject>

class QScrollArea;
class QWidget;

namespace vantrelo {

// Where a view `altezzaVista` tall, now starting at `inizioVista`, must start to show the span
// from `inizio`, `altezza` long, moving the least: not at all when the span is in view, and to
// the span's start when the span is longer than the view.
int InizioCheMostra(int inizioVista, int altezzaVista, int inizio, int altezza);

// Keeps the focused control of a scroll area's column in view, however it got the focus:
// Qt's scroll area follows only the Tab moves that it makes itself, and then shows no more
// than an entry's text cursor.
class SeguiFuoco final : public QObject {
    Q_OBJECT
public:
    explicit SeguiFuoco(QScrollArea& area);

private:
    void mostra(QWidget* controllo);
};

} // namespace vantrelo

#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <optional>

class QWidget;

namespace vantrelo {

// Where a window whose client area is `richiesta`, in the frame `cornice`, opens in a screen's
// free area `disponibile`: nowhere of its own where it fits, so that the system places it;
// otherwise at the largest client size that fits, never below `minimo`, wholly in that area
// and centred in it, or from the area's top left where even the minimum does not fit, so that
// the title bar is always within reach.
std::optional<QRect> GeometriaCheEntra(QSize richiesta, QSize minimo, QMargins cornice,
                                       QRect disponibile);

// Where the client area of a window whose frame stands at `cornice`, `margini` wide, goes so
// that the whole frame lies in `disponibile`: nowhere when it does already; moved in by the
// least where its size fits; otherwise fitted as GeometriaCheEntra does.
std::optional<QRect> GeometriaCorretta(QRect cornice, QMargins margini, QSize minimo,
                                       QRect disponibile);

// Fits a window's whole frame to the free area of its screen when it is first shown; later
// shows find it as the user left it. Where the frame is known only once the window is on
// screen (X11), the fit counts the frame of a window already shown, and is corrected as soon
// as the window manager's frame is known, which may come a while after the first exposure.
class AdattaAlloSchermo final : public QObject {
    Q_OBJECT
public:
    explicit AdattaAlloSchermo(QWidget& finestra);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void adatta();
    void correggi();
    QSize minimo() const;

    QWidget& finestra_;
    QTimer sguardo_;
    int sguardiRestanti_ = 0;
};

} // namespace vantrelo

#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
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

// Fits a window to the free area of its screen when it is first shown; later shows find it
// as the user left it.
class AdattaAlloSchermo final : public QObject {
    Q_OBJECT
public:
    explicit AdattaAlloSchermo(QWidget& finestra);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget& finestra_;
};

} // namespace vantrelo

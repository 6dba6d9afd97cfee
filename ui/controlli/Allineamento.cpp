/*
 * Docks the widgets of a parent inside the rectangle that Qt hands to setGeometry, which keeps
 * four edges of free space and moves one inwards for each docked entry. The entries stay in the
 * order they were added, and that order decides both who sits nearest an edge and who gives up
 * height first. misureVerticali settles the heights before anything is placed, so a shortage is
 * already shared out when the edges start to move. Changes to entries or limits call invalidate(),
 * so that Qt asks for a new layout.
 */
#include "controlli/Allineamento.h"

#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

namespace vantrelo {
namespace {

bool verticale(Allineamento a) {
    return a == Allineamento::alto || a == Allineamento::basso;
}
bool orizzontale(Allineamento a) {
    return a == Allineamento::sinistra || a == Allineamento::destra;
}

// A size below zero becomes zero: a free width of 150 with margins of 100 and 100 leaves -50, and
// the control gets width 0 instead of an invalid rectangle.
QRect rettangolo(int x, int y, int larghezza, int altezza) {
    return {x, y, std::max(0, larghezza), std::max(0, altezza)};
}

} // namespace

LayoutAllineato::LayoutAllineato(QWidget* genitore) : QLayout(genitore) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

LayoutAllineato::~LayoutAllineato() = default;

void LayoutAllineato::aggiungi(QWidget* controllo, Allineamento allineamento, int misura,
                               Margini margini) {
    // A QWidgetItem does not own its widget; addChildWidget makes the widget a child of the
    // layout's parent, which then deletes it.
    addChildWidget(controllo);
    // The last value is the minimum height. It starts equal to the design size, so an entry yields
    // nothing until impostaMisuraMinima lowers it.
    voci_.push_back(
        {std::make_unique<QWidgetItem>(controllo), allineamento, misura, margini, misura});
    invalidate();
}

void LayoutAllineato::addItem(QLayoutItem* elemento) {
    voci_.push_back({std::unique_ptr<QLayoutItem>(elemento), Allineamento::cliente, 0, {}, 0});
}

QLayoutItem* LayoutAllineato::itemAt(int indice) const {
    if (indice < 0 || indice >= count()) {
        return nullptr;
    }
    return voci_[static_cast<std::size_t>(indice)].elemento.get();
}

// Ownership passes to the caller: the item is released before its entry is erased, otherwise
// erasing would delete it. Null for an index out of range is how Qt's loops over a layout know
// that they are done.
QLayoutItem* LayoutAllineato::takeAt(int indice) {
    if (indice < 0 || indice >= count()) {
        return nullptr;
    }
    const auto posizione = voci_.begin() + indice;
    QLayoutItem* elemento = posizione->elemento.release();
    voci_.erase(posizione);
    return elemento;
}

int LayoutAllineato::count() const {
    return static_cast<int>(voci_.size());
}

QSize LayoutAllineato::sizeHint() const {
    int larghezza = 0;
    int altezza = 0;
    for (const auto& voce : voci_) {
        const Margini& m = voce.margini;
        if (verticale(voce.allineamento)) {
            altezza += m.alto + voce.misura + m.basso;
        } else if (orizzontale(voce.allineamento)) {
            larghezza += m.sinistro + voce.misura + m.destro;
        }
    }
    return {larghezza, altezza};
}

void LayoutAllineato::impostaMisuraMinima(QWidget* controllo, int minima) {
    for (auto& voce : voci_) {
        if (voce.elemento->widget() == controllo) {
            // Never above the design size, since std::clamp in misureVerticali needs an upper
            // bound that is not below zero.
            voce.minima = std::min(minima, voce.misura);
        }
    }
    invalidate();
}

// `mancante` is how much the design exceeds `altezza`. For a design of 538 in a height of 346 it
// is 192, and an entry of 256 with minimum 64 gives up all of it. When there is room to spare it
// is negative and each entry keeps its size. The result has one value per entry of voci_, side and
// client ones included, so that both share an index.
std::vector<int> LayoutAllineato::misureVerticali(int altezza) const {
    int mancante = -altezza;
    for (const auto& voce : voci_) {
        if (verticale(voce.allineamento)) {
            mancante += voce.margini.alto + voce.misura + voce.margini.basso;
        }
    }
    std::vector<int> misure;
    misure.reserve(voci_.size());
    for (const auto& voce : voci_) {
        const int ceduta = std::clamp(mancante, 0, voce.misura - voce.minima);
        misure.push_back(voce.misura - ceduta);
        mancante -= ceduta;
    }
    return misure;
}

void LayoutAllineato::impostaMinimo(QSize minimo) {
    minimo_ = minimo;
    invalidate();
}

// Stated by the window rather than derived from the controls: they keep their design sizes
// at any size, and only the window knows which of them must stay whole and usable.
QSize LayoutAllineato::minimumSize() const {
    return minimo_;
}

void LayoutAllineato::setGeometry(const QRect& area) {
    QLayout::setGeometry(area);
    int sinistra = area.left();
    int alto = area.top();
    // Left plus width, not QRect::right(), which is one pixel less; the edges here are exclusive.
    int destra = area.left() + area.width();
    int basso = area.top() + area.height();

    // Straight to the widget: a QWidgetItem would bound the size by the widget's size hint.
    const auto posa = [](const Voce& voce, const QRect& r) {
        if (QWidget* controllo = voce.elemento->widget()) {
            controllo->setGeometry(r);
        } else {
            voce.elemento->setGeometry(r);
        }
    };

    const std::vector<int> misure = misureVerticali(area.height());
    for (std::size_t i = 0; i < voci_.size(); ++i) {
        const Voce& voce = voci_[i];
        const Margini& m = voce.margini;
        const int larghezza = destra - sinistra - m.sinistro - m.destro;
        const int misura = misure[i];
        if (voce.allineamento == Allineamento::alto) {
            posa(voce, rettangolo(sinistra + m.sinistro, alto + m.alto, larghezza, misura));
            alto += m.alto + misura + m.basso;
        } else if (voce.allineamento == Allineamento::basso) {
            posa(voce,
                 rettangolo(sinistra + m.sinistro, basso - m.basso - misura, larghezza, misura));
            basso -= m.alto + misura + m.basso;
        }
    }
    // Starts only once the top and bottom entries have settled `alto` and `basso`, so side entries
    // span just the height between them, wherever they were added.
    for (const auto& voce : voci_) {
        const Margini& m = voce.margini;
        const int altezza = basso - alto - m.alto - m.basso;
        if (voce.allineamento == Allineamento::sinistra) {
            posa(voce, rettangolo(sinistra + m.sinistro, alto + m.alto, voce.misura, altezza));
            sinistra += m.sinistro + voce.misura + m.destro;
        } else if (voce.allineamento == Allineamento::destra) {
            posa(voce,
                 rettangolo(destra - m.destro - voce.misura, alto + m.alto, voce.misura, altezza));
            destra -= m.sinistro + voce.misura + m.destro;
        }
    }
    // Nothing is subtracted here, so several client entries would all get the same rectangle.
    for (const auto& voce : voci_) {
        const Margini& m = voce.margini;
        if (voce.allineamento == Allineamento::cliente) {
            posa(voce, rettangolo(sinistra + m.sinistro, alto + m.alto,
                                  destra - sinistra - m.sinistro - m.destro,
                                  basso - alto - m.alto - m.basso));
        }
    }
}

} // namespace vantrelo

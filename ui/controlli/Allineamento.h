#pragma once

#include <QLayout>
#include <memory>
#include <vector>

namespace vantrelo {

// Where a control is docked inside what its parent has left free.
enum class Allineamento { alto, basso, sinistra, destra, cliente };

struct Margini {
    int sinistro = 0;
    int alto = 0;
    int destro = 0;
    int basso = 0;
};

// Docks each control to one side of the space still free, with its margins, keeping its
// design height (top, bottom) or width (left, right); the client control takes the rest.
// Top and bottom controls are placed first, in the order added, then left and right ones,
// then the client. This is how the windows were designed, so sizes follow the design
// exactly rather than the controls' size hints.
class LayoutAllineato final : public QLayout {
public:
    explicit LayoutAllineato(QWidget* genitore = nullptr);
    ~LayoutAllineato() override;
    LayoutAllineato(const LayoutAllineato&) = delete;
    LayoutAllineato& operator=(const LayoutAllineato&) = delete;

    // `misura` is the height of a top or bottom control, the width of a left or right one,
    // and unused for the client.
    void aggiungi(QWidget* controllo, Allineamento allineamento, int misura = 0,
                  Margini margini = {});

    // Lets a top or bottom control give up height, down to `minima`, when the parent is lower
    // than the design; the controls so marked give it up in the order added, before any
    // other control loses anything.
    void impostaMisuraMinima(QWidget* controllo, int minima);

    // The smallest size the parent may be given; for a window, the least it can be resized
    // to. Above it the layout is unchanged.
    void impostaMinimo(QSize minimo);

    void addItem(QLayoutItem* elemento) override;
    QLayoutItem* itemAt(int indice) const override;
    QLayoutItem* takeAt(int indice) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& area) override;

private:
    struct Voce {
        std::unique_ptr<QLayoutItem> elemento;
        Allineamento allineamento = Allineamento::cliente;
        int misura = 0;
        Margini margini;
        int minima = 0;
    };
    // The heights of the top and bottom controls in `altezza`, the yielding ones reduced.
    std::vector<int> misureVerticali(int altezza) const;
    std::vector<Voce> voci_;
    QSize minimo_{0, 0};
};

} // namespace vantrelo

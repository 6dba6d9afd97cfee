#pragma once

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

namespace vantrelo {

// A band of solid colour without outline.
class Rettangolo final : public QWidget {
    Q_OBJECT
public:
    Rettangolo(const QString& nome, QRgb colore, QWidget* genitore = nullptr);
    QColor colore() const { return colore_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QColor colore_;
};

// A label as the windows use them: centred both ways, wrapped at word boundaries, cut with
// an ellipsis when taller than itself, and transparent to the pointer. Screen readers read
// its text, since it sets no name of its own.
class Etichetta final : public QLabel {
    Q_OBJECT
public:
    struct Aspetto {
        int dimensionePixel = 12;
        QRgb colore = 0xFFFFFFFF;
        bool grassetto = false;
    };
    Etichetta(const QString& nome, const QString& testo, Aspetto aspetto,
              QWidget* genitore = nullptr);

    // The lines drawn in the current size: wrapped, and the last one elided when not all fit.
    QStringList righeVisibili() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
};

// An icon-only tool button: transparent at rest, tinted under the pointer and while
// pressed, framed while it has the focus in a window used from the keyboard. Its text is kept
// for the program and never drawn.
class PulsanteIcona final : public QToolButton {
    Q_OBJECT
public:
    PulsanteIcona(const QString& nome, const QString& testo, const QString& icona,
                  const QString& descrizione, QWidget* genitore = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;
};

// A drop-down whose closed face draws the current entry in that entry's own text colour.
// Screen readers hear its name once, and its current entry as its value.
class ElencoATendina final : public QComboBox {
    Q_OBJECT
public:
    ElencoATendina(const QString& nome, const QString& descrizione, QWidget* genitore = nullptr);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    // Without the keyboard focus the wheel goes on to the scroll column, so that turning it
    // to read on never changes a choice unseen.
    void wheelEvent(QWheelEvent* evento) override;
};

// One entry of a drop-down, with its own name and text colour.
class VoceElenco final : public QObject {
    Q_OBJECT
public:
    VoceElenco(const QString& nome, const QString& testo, QRgb colore, ElencoATendina* elenco);

    int indice() const { return indice_; }
    QString testo() const;
    QColor coloreTesto() const;
    void impostaColoreTesto(QColor colore);

private:
    ElencoATendina* elenco_;
    int indice_;
};

// A picture of the resources (Disegno) drawn at the largest square that fits, centred, at the
// screen's pixel density. It is read on the first paint, so creating the hidden window costs
// nothing.
class ImmagineQuadrata final : public QWidget {
    Q_OBJECT
public:
    ImmagineQuadrata(const QString& nome, QString disegno, QWidget* genitore = nullptr);

    QRect areaDisegno() const;
    bool caricata() const { return !immagine_.isNull(); }
    const QIcon& immagine() const { return immagine_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString disegno_;
    QIcon immagine_;
};

} // namespace vantrelo

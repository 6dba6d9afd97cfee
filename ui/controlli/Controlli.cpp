/*
 * Sets up and paints the small widgets from which the windows are built. Most of them replace the
 * style's painting with their own, reading size, font and colours at each paint, so that a change
 * shows at the next repaint. An entry's colour lives in the drop-down's item data: VoceElenco
 * writes it there, and the closed face of ElencoATendina reads it back when it paints.
 */
#include "controlli/Controlli.h"

#include "accessibilita/AccessibileElenco.h"
#include "piattaforma/Disegni.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QIcon>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace vantrelo {

Rettangolo::Rettangolo(const QString& nome, QRgb colore, QWidget* genitore)
    : QWidget(genitore), colore_(QColor::fromRgba(colore)) {
    setObjectName(nome);
    // Qt skips erasing the background, which holds because paintEvent fills the whole rectangle; a
    // translucent colour would be laid over old pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Rettangolo::paintEvent(QPaintEvent* /*evento*/) {
    QPainter pittore(this);
    pittore.fillRect(rect(), colore_);
}

Etichetta::Etichetta(const QString& nome, const QString& testo, Aspetto aspetto, QWidget* genitore)
    : QLabel(testo, genitore) {
    setObjectName(nome);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont carattere = font();
    carattere.setPixelSize(aspetto.dimensionePixel);
    carattere.setBold(aspetto.grassetto);
    setFont(carattere);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::WindowText, QColor::fromRgba(aspetto.colore));
    setPalette(tavolozza);
}

// Lays the text out at the current width and keeps as many lines as the height holds: 180 pixels
// at a line spacing of 40 give 4. If there are more, the last kept line is rebuilt from its own
// start to the end of the text and elided, so the ellipsis shows that text follows. At least one
// line is kept, even in a label lower than a line.
QStringList Etichetta::righeVisibili() const {
    const QString testo = text();
    QStringList righe;
    QList<int> inizi;
    QTextLayout impaginazione(testo, font());
    QTextOption opzione;
    opzione.setWrapMode(QTextOption::WordWrap);
    impaginazione.setTextOption(opzione);
    impaginazione.beginLayout();
    for (QTextLine riga = impaginazione.createLine(); riga.isValid();
         riga = impaginazione.createLine()) {
        // The width must be set before the line's start and length are read, since it decides
        // where the line breaks.
        riga.setLineWidth(width());
        inizi.append(riga.textStart());
        righe.append(testo.mid(riga.textStart(), riga.textLength()).trimmed());
    }
    impaginazione.endLayout();

    const QFontMetrics metriche(font());
    const auto massimo = static_cast<qsizetype>(std::max(1, height() / metriche.lineSpacing()));
    if (righe.size() > massimo) {
        righe.resize(massimo);
        righe.last() = metriche.elidedText(testo.mid(inizi.at(massimo - 1)).trimmed(),
                                           Qt::ElideRight, width());
    }
    return righe;
}

void Etichetta::paintEvent(QPaintEvent* /*evento*/) {
    QPainter pittore(this);
    pittore.setFont(font());
    pittore.setPen(palette().color(QPalette::WindowText));
    const QStringList righe = righeVisibili();
    const int interlinea = QFontMetrics(font()).lineSpacing();
    // Centres the block of lines: three lines of 40 in a height of 180 start at 30. When one line
    // is taller than the label, y is negative and the line is cut equally above and below.
    int y = (height() - static_cast<int>(righe.size()) * interlinea) / 2;
    for (const QString& riga : righe) {
        pittore.drawText(QRect(0, y, width(), interlinea), Qt::AlignCenter, riga);
        y += interlinea;
    }
}

PulsanteIcona::PulsanteIcona(const QString& nome, const QString& testo, const QString& icona,
                             const QString& descrizione, QWidget* genitore)
    : QToolButton(genitore) {
    setObjectName(nome);
    setText(testo);
    // Straight from the resources: the desktop's icon theme stays the desktop's.
    setIcon(Disegno(QStringLiteral("icons/vantrelo/scalable/actions/") + icona));
    setIconSize({36, 36});
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAutoRaise(true);
    // Repaints the button when the pointer enters or leaves; paintEvent needs that, as it reads
    // underMouse() for the tint.
    setAttribute(Qt::WA_Hover);
    // Tab reaches the button but a click does not focus it, so clicking leaves the focus in the
    // entry being edited.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(descrizione);
    setToolTip(descrizione);
}

void PulsanteIcona::paintEvent(QPaintEvent* /*evento*/) {
    QPainter pittore(this);
    if (isDown()) {
        pittore.fillRect(rect(), QColor(0, 0, 0, 60));
    } else if (underMouse()) {
        pittore.fillRect(rect(), QColor(255, 255, 255, 45));
    }
    // The window's mark, as the style gives the other controls theirs.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        pittore.setPen(QPen(QColor(255, 255, 255, 190), 1, Qt::DotLine));
        // The outline reaches one pixel past the rectangle's width and height, hence 5 against 4:
        // on a 100 by 64 button it runs from 4 to 95 and from 4 to 59, four pixels clear of every
        // side.
        pittore.drawRect(rect().adjusted(4, 4, -5, -5));
    }
    QRect area(QPoint(), iconSize());
    area.moveCenter(rect().center());
    icon().paint(&pittore, area, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

ElencoATendina::ElencoATendina(const QString& nome, const QString& descrizione, QWidget* genitore)
    : QComboBox(genitore) {
    setObjectName(nome);
    AccessibileElenco::installa();
    setAccessibleName(descrizione);
    // Taken by click and Tab, never by the wheel passing over it.
    setFocusPolicy(Qt::StrongFocus);
    // The popup list marks the current entry as its selection even while closed, for the
    // screen readers that read a drop-down's entry from its list.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int indice) {
        view()->selectionModel()->setCurrentIndex(model()->index(indice, modelColumn()),
                                                  QItemSelectionModel::ClearAndSelect);
    });
}

// The list is a window of its own and draws its entries as menu items, which take every
// colour the list does not claim from the desktop's menu palette: the list claims them all.
// A menu item lies on the window colour, which here is the drop-down's light face rather than
// the dark grey around it.
void ElencoATendina::showPopup() {
    // Built at each opening, before the list is shown, so it follows the drop-down's palette of
    // that moment.
    QPalette tavolozza = palette();
    tavolozza.setBrush(QPalette::Window, tavolozza.button());
    tavolozza.setBrush(QPalette::WindowText, tavolozza.buttonText());
    // Marks every role as set by this palette, including those merely inherited, so that none is
    // replaced when the view combines it with its own defaults.
    tavolozza.setResolveMask(~QPalette::ResolveMask{0});
    view()->setPalette(tavolozza);
    QComboBox::showPopup();
}

// The frame is drawn with the option unchanged, then the label over it in the entry's colour. With
// no current entry, or one without a brush, the palette's text colour serves.
void ElencoATendina::paintEvent(QPaintEvent* /*evento*/) {
    QStylePainter pittore(this);
    QStyleOptionComboBox opzione;
    initStyleOption(&opzione);
    pittore.drawComplexControl(QStyle::CC_ComboBox, opzione);
    QColor colore = palette().color(QPalette::Text);
    if (const QVariant proprio = currentData(Qt::ForegroundRole); proprio.canConvert<QBrush>()) {
        colore = proprio.value<QBrush>().color();
    }
    // Set in both roles and in the pen, so the colour holds whichever of them the style uses for
    // the label.
    opzione.palette.setColor(QPalette::Text, colore);
    opzione.palette.setColor(QPalette::ButtonText, colore);
    pittore.setPen(colore);
    pittore.drawControl(QStyle::CE_ComboBoxLabel, opzione);
}

void ElencoATendina::wheelEvent(QWheelEvent* evento) {
    if (hasFocus()) {
        QComboBox::wheelEvent(evento);
    } else {
        // An ignored wheel event is passed by Qt to the parent widget.
        evento->ignore();
    }
}

// The index is the count taken before addItem, so it is the row the new entry is about to get: 0
// for the first, 1 for the second. It is never updated, so entries must only be appended;
// inserting or removing an earlier one would make this object point at another row.
VoceElenco::VoceElenco(const QString& nome, const QString& testo, QRgb colore,
                       ElencoATendina* elenco)
    : QObject(elenco), elenco_(elenco), indice_(elenco->count()) {
    setObjectName(nome);
    elenco_->addItem(testo);
    impostaColoreTesto(QColor::fromRgba(colore));
}

QString VoceElenco::testo() const {
    return elenco_->itemText(indice_);
}

QColor VoceElenco::coloreTesto() const {
    return elenco_->itemData(indice_, Qt::ForegroundRole).value<QBrush>().color();
}

void VoceElenco::impostaColoreTesto(QColor colore) {
    elenco_->setItemData(indice_, QBrush(colore), Qt::ForegroundRole);
}

ImmagineQuadrata::ImmagineQuadrata(const QString& nome, QString disegno, QWidget* genitore)
    : QWidget(genitore), disegno_(std::move(disegno)) {
    setObjectName(nome);
}

// A 384 by 256 widget gives a side of 256 at x 64, y 0; the spare room is split evenly on the
// longer side.
QRect ImmagineQuadrata::areaDisegno() const {
    const int lato = std::min(width(), height());
    return {(width() - lato) / 2, (height() - lato) / 2, lato, lato};
}

void ImmagineQuadrata::paintEvent(QPaintEvent* /*evento*/) {
    // The null icon doubles as the "not read yet" mark, so a picture that comes back null is asked
    // for again at the next paint.
    if (immagine_.isNull()) {
        immagine_ = Disegno(disegno_);
    }
    QPainter pittore(this);
    immagine_.paint(&pittore, areaDisegno());
}

} // namespace vantrelo

#pragma once

#include <QWidget>

namespace vantrelo {

class Etichetta;
class ImmagineQuadrata;
class PulsanteIcona;
class Rettangolo;

// The information window: name, logo, version and copyright notice. Closing it only hides
// it, so showing it again brings back the same window where it was.
class TInformazioni final : public QWidget {
    Q_OBJECT
public:
    explicit TInformazioni(QWidget* genitore = nullptr);

    // Fixed names, as in TMenuGEN: tests and screen readers find the controls by them.
    Rettangolo* Pulsanti_REC = nullptr;
    PulsanteIcona* Annulla_BTN = nullptr;
    Rettangolo* Titolo_REC = nullptr;
    Etichetta* Titolo_LAB = nullptr;
    ImmagineQuadrata* logo_IMG = nullptr;
    Etichetta* Descrizione_LAB = nullptr;
    Etichetta* Label1 = nullptr;
    Etichetta* Label2 = nullptr;

    void Annulla_BTNClick(QObject* Sender);
};

extern TInformazioni* Informazioni;

} // namespace vantrelo

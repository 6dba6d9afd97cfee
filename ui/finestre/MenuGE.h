#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

namespace vantrelo {

class ElencoATendina;
class Etichetta;
class PulsanteIcona;
class Rettangolo;
class VoceElenco;

// The main window: the five inputs, the memo of the steps, the result, and the buttons
// that close the application, run a calculation and show the information window.
class TMenuGEN final : public QWidget {
    Q_OBJECT
public:
    explicit TMenuGEN(QWidget* genitore = nullptr);

    // The application's fixed names, kept as they are even where they mislead (the interval
    // in minutes is probabilita_TXT): tests, screen readers and scripts find the controls by
    // these names, and the project's case rule lets them through.
    Rettangolo* Pulsanti_REC = nullptr;
    PulsanteIcona* Chiudi_BTN = nullptr;
    PulsanteIcona* Informazioni_BTN = nullptr;
    Rettangolo* Titolo_REC = nullptr;
    Etichetta* Titolo_LAB = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* Bordo_Finale_LAY = nullptr;
    QLineEdit* arrivi_TXT = nullptr;
    Etichetta* numero_LAB = nullptr;
    QLineEdit* numero_TXT = nullptr;
    Etichetta* scelta_LAB = nullptr;
    Etichetta* probabilita_LAB = nullptr;
    QLineEdit* probabilita_TXT = nullptr;
    Etichetta* descrizione_LAB = nullptr;
    PulsanteIcona* Calcola_BTN = nullptr;
    QPlainTextEdit* Passaggi_TXT = nullptr;
    Etichetta* Passaggi_LAB = nullptr;
    Etichetta* Risultato_TXT = nullptr;
    Etichetta* Risultato_LAB = nullptr;
    ElencoATendina* scelta = nullptr;
    VoceElenco* minori = nullptr;
    VoceElenco* maggiori = nullptr;
    ElencoATendina* dato = nullptr;
    VoceElenco* arrivi_LAB = nullptr;
    VoceElenco* Lambda_LAB = nullptr;

    void Chiudi_BTNClick(QObject* Sender);
    void FormShow(QObject* Sender);
    void Informazioni_BTNClick(QObject* Sender);
    void Calcola_BTNClick(QObject* Sender);

    // The scroll column that holds the inputs, the memo and the result.
    QWidget* colonna() const { return colonna_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QWidget* colonna_ = nullptr;

    void creaBande();
    void creaColonna();
    void collegaGestori();
};

extern TMenuGEN* MenuGEN;

} // namespace vantrelo

#pragma once

#include <QString>

class QWidget;

namespace vantrelo {

enum class IconaRiquadro { nessuna, errore };

// The platform's modal message box with a single OK button; returns when it is dismissed.
// While it is open `proprietario` takes no input; without one, no window of the application
// does.
void MostraRiquadro(const QString& titolo, const QString& testo, IconaRiquadro icona,
                    QWidget* proprietario);

} // namespace vantrelo

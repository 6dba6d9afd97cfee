#include "piattaforma/RiquadroMessaggio.h"

#include <QMessageBox>

namespace vantrelo {

// Where the operating system has no message box of its own, Qt's stands for it.
void MostraRiquadro(const QString& titolo, const QString& testo, IconaRiquadro icona,
                    QWidget* proprietario) {
    QMessageBox riquadro(icona == IconaRiquadro::errore ? QMessageBox::Critical
                                                        : QMessageBox::NoIcon,
                         titolo, testo, QMessageBox::Ok, proprietario);
    if (proprietario == nullptr) {
        riquadro.setWindowModality(Qt::ApplicationModal);
    }
    riquadro.exec();
}

} // namespace vantrelo

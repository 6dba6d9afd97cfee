/*
 * Runs one calculation and turns each way it can end (a result, a missing value, a conversion
 * error or an arithmetic one) into output and an exit status. The plain form hands the calculation
 * a sink on the output stream, while the JSON form gathers the step lines in memory and writes one
 * object at the end. Both give the same status for the same ending.
 */
#include "forma/EsecuzioneCalcolo.h"

#include "calcolo/TestoErrore.h"
#include "comune/Errori.h"
#include "forma/RighePassaggiSuFlusso.h"
#include "uscita/StatoUscita.h"
#include "uscita/risposta/DocumentoJson.h"

namespace vantrelo {
namespace {

constexpr const char* testoMancanti = "Devi inserire tutti i valori.";

// As the main window shows the result under its heading.
constexpr const char* intestazioneRisultato = "Probabilita' [%]: ";

} // namespace

int EseguiInChiaro(const RichiestaCalcolo& richiesta, std::ostream& uscita, std::ostream& errori) {
    RighePassaggiSuFlusso passaggi(uscita);
    try {
        const EsitoCalcolo esito = Calcola(richiesta, passaggi);
        if (esito.mancanti) {
            errori << testoMancanti << '\n' << std::flush;
            return uscitaMancanti;
        }
        uscita << intestazioneRisultato << esito.risultato << '\n' << std::flush;
        return uscitaRiuscita;
    } catch (const ErroreConversione& errore) {
        errori << TestoErrore(errore) << '\n' << std::flush;
    } catch (const ErroreAritmetico& errore) {
        errori << TestoErrore(errore) << '\n' << std::flush;
    }
    // Both handlers arrive here; step lines already sent to `uscita` stay there.
    return uscitaErrore;
}

int EseguiInJson(const RichiestaCalcolo& richiesta, std::ostream& uscita,
                 const std::string& suggerimento) {
    // Declared outside the try so that the handlers can still put the lines gathered before the
    // error into the document.
    RighePassaggiInMemoria passaggi;
    DocumentoJson documento;
    // Stands unless the calculation returns, so the handlers only have to fill in the document.
    int stato = uscitaErrore;
    try {
        const EsitoCalcolo esito = Calcola(richiesta, passaggi);
        if (esito.mancanti) {
            documento = DocumentoMancanti();
            stato = uscitaMancanti;
        } else {
            documento = DocumentoRisultato(passaggi.righe(), esito.risultato);
            stato = uscitaRiuscita;
        }
    } catch (const ErroreConversione& errore) {
        documento = DocumentoErrore("conversione", errore.what(), passaggi.righe());
    } catch (const ErroreAritmetico& errore) {
        documento = DocumentoErrore("aritmetico", errore.what(), passaggi.righe());
    }
    if (!suggerimento.empty() && documento.contains("errore")) {
        documento["errore"]["suggerimento"] = suggerimento;
    }
    uscita << TestoJson(documento) << '\n' << std::flush;
    return stato;
}

} // namespace vantrelo

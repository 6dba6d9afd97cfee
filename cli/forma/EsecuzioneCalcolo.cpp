#include "forma/EsecuzioneCalcolo.h"

#include "uscita/DocumentoJson.h"
#include "comune/Errori.h"
#include "forma/RighePassaggiSuFlusso.h"
#include "uscita/StatoUscita.h"
#include "calcolo/TestoErrore.h"

namespace vantrelo {
namespace {

constexpr const char* testoMancanti = "Devi inserire tutti i valori.";

// As the main window shows the result under its heading.
constexpr const char* intestazioneRisultato = "Probabilita' [%]: ";

} // namespace

int eseguiInChiaro(const RichiestaCalcolo& richiesta, std::ostream& uscita, std::ostream& errori) {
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
    return uscitaErrore;
}

int eseguiInJson(const RichiestaCalcolo& richiesta, std::ostream& uscita) {
    RighePassaggiInMemoria passaggi;
    DocumentoJson documento;
    int stato = uscitaErrore;
    try {
        const EsitoCalcolo esito = Calcola(richiesta, passaggi);
        if (esito.mancanti) {
            documento = documentoMancanti();
            stato = uscitaMancanti;
        } else {
            documento = documentoRisultato(passaggi.righe(), esito.risultato);
            stato = uscitaRiuscita;
        }
    } catch (const ErroreConversione& errore) {
        documento = documentoErrore("conversione", errore.what(), passaggi.righe());
    } catch (const ErroreAritmetico& errore) {
        documento = documentoErrore("aritmetico", errore.what(), passaggi.righe());
    }
    uscita << testoJson(documento) << '\n' << std::flush;
    return stato;
}

} // namespace vantrelo

#include "sottocomandi/EsecuzioneSottocomandi.h"

#include "comune/Errori.h"
#include "sottocomandi/AiutoErlang.h"
#include "sottocomandi/ComandoCapacita.h"
#include "sottocomandi/ComandoCarico.h"
#include "sottocomandi/ComandoErlangB.h"
#include "sottocomandi/ComandoErlangC.h"
#include "sottocomandi/ComandoGrafico.h"
#include "sottocomandi/ComandoProbabilita.h"
#include "sottocomandi/ComandoTabella.h"
#include "sottocomandi/LetturaOpzioni.h"
#include "uscita/DocumentoJson.h"
#include "uscita/StatoUscita.h"

#include <array>
#include <functional>
#include <variant>

namespace vantrelo {
namespace {

using Esecuzione =
    std::function<RispostaSottocomando(const OpzioniSottocomando&, std::size_t colonne)>;

struct Sottocomando {
    std::string_view nome;
    std::string_view uso;
    std::string_view descrizione;
    OpzioniAmmesse ammesse;
    Esecuzione esegui;
};

constexpr std::string_view valoriComuni = R"(
  ARRIVI       lambda, arrivi all'ora (--dato lambda, predefinito), o il tempo medio
               fra due arrivi, in minuti (--dato minuti)
  INTERVALLO   lunghezza dell'intervallo, in minuti)";

constexpr std::string_view formeEvento = R"(
  FORMA        =   o uguali     N = K           <   o minori    N < K
               <=  o al-piu     N <= K          >   o maggiori  N > K
               >=  o almeno     N >= K          tra             K <= N <= K2
               (nella shell < e > vanno tra virgolette: '<', '>=')
  K, K2        numeri interi di arrivi, da 0 in su)";

constexpr std::string_view parteComune = R"(
Opzioni comuni:
  --dato minuti|lambda  come leggere ARRIVI (predefinito: lambda)
  --json                scrive un solo oggetto JSON invece delle righe
  -h, --help            mostra questo aiuto

Numeri: letti a piena precisione (double), con il punto come separatore decimale e
un esponente facoltativo (0.00019, 1.5e3, 1e-6), qualunque sia la lingua del sistema;
non con le quattro decimali della forma delle finestre (vantrelo-calc --help).
Un valore che comincia con "-" e una cifra e' un valore (e, negativo, non ammesso).
Le probabilita' sotto il minimo double normale (2.2250738585072014e-308) sono date
come "< 2.2250738585072014e-308": le loro cifre non sarebbero affidabili.
Il calcolo usa la distribuzione di Poisson e le funzioni gamma incomplete di
Boost.Math; le code superiori sono calcolate come tali, mai come 1 - P.

Stato di uscita:
  0  risposta data, o aiuto
  1  un valore non ammesso: non un numero, non finito, negativo, K non intero,
     RISCHIO fuori da (0, 1), m oltre 1e9, un file non scrivibile
  2  uso sbagliato: opzione sconosciuta o ripetuta, numero di valori, FORMA
Con --json anche un errore e' un solo oggetto su stdout:
  {"esito":"errore","sottocomando":"...","errore":{"tipo":"uso"|"valore","messaggio":"..."}}
)";

const std::array<Sottocomando, 7>& sottocomandi() {
    static const std::array<Sottocomando, 7> elenco{{
        {"probabilita",
         "vantrelo-calc probabilita [--dato minuti|lambda] [--json] [--] ARRIVI INTERVALLO "
         "FORMA K [K2]",
         R"(
La probabilita' che il numero N di arrivi in INTERVALLO minuti soddisfi l'evento,
con i passaggi: le grandezze come nelle finestre (arrivi, lambda, x, t) e m, i
termini P(N = i) dell'evento (i primi e gli ultimi, se sono molti), il risultato.
Esempio: vantrelo-calc probabilita 6 30 minori 2

Valori:)",
         {},
         [](const OpzioniSottocomando& o, std::size_t) { return ComandoProbabilita(o); }},
        {"tabella",
         "vantrelo-calc tabella [--dato minuti|lambda] [--da A] [--a B] [--csv] [--json] [--] "
         "ARRIVI INTERVALLO",
         R"(
Per ogni k da A a B: P(N = k), P(N <= k) e P(N > k). Senza --a la tabella arriva
fino al primo k con P(N > k) < 1e-12; senza --da parte da 0.
  --da A, --a B   primo e ultimo k (interi da 0 in su)
  --csv           righe CSV: intestazione k,p,cumulata,coda e valori col punto
  --json          {"righe":[{"k":0,"p":...,"cumulata":...,"coda":...},...]}
Esempio: vantrelo-calc tabella 6 30 --csv

Valori:)",
         {.intervalloTabella = true},
         [](const OpzioniSottocomando& o, std::size_t) { return ComandoTabella(o); }},
        {"capacita",
         "vantrelo-calc capacita [--dato minuti|lambda] [--json] [--] ARRIVI INTERVALLO "
         "RISCHIO",
         R"(
Il minimo k (linee, posti, serventi) con P(N > k) <= RISCHIO: piu' di k arrivi
nell'intervallo capitano al piu' con probabilita' RISCHIO. I passaggi mostrano la
ricerca: passi raddoppiati dalla media, poi bisezione sulla coda esatta.
  RISCHIO      una probabilita' fra 0 e 1 esclusi, per esempio 0.01
JSON: "k" e "coda" (P(N > k)).
Esempio: vantrelo-calc capacita 6 30 0.01

Valori:)",
         {},
         [](const OpzioniSottocomando& o, std::size_t) { return ComandoCapacita(o); }},
        {"carico",
         "vantrelo-calc carico [--dato minuti|lambda] [--json] [--] INTERVALLO K RISCHIO",
         R"(
Il massimo traffico con P(N > K) <= RISCHIO: quanti arrivi all'ora reggono K linee
con quel rischio, dato anche come minuti fra due arrivi. --dato minuti mette per
primo il tempo fra due arrivi. JSON: "lambda", "minuti_tra_arrivi", "m", "coda".
  INTERVALLO   lunghezza dell'intervallo, in minuti (maggiore di zero)
  K            numero intero di arrivi, da 0 a 100000000
  RISCHIO      una probabilita' fra 0 e 1 esclusi, per esempio 0.01
Esempio: vantrelo-calc carico 30 8 0.01
)",
         {},
         [](const OpzioniSottocomando& o, std::size_t) { return ComandoCarico(o); }},
        {"grafico",
         "vantrelo-calc grafico [--dato minuti|lambda] [--json] (-o FILE.svg | --terminale) "
         "[--] ARRIVI INTERVALLO [FORMA K [K2]]",
         R"(
Il grafico a barre di P(N = k): le barre dell'evento in rosso, le altre in grigio,
con titoli degli assi, tacche, l'evento e la sua probabilita' nel titolo.
  -o FILE.svg     scrive il grafico SVG (con il suo sfondo) in FILE.svg; "-": su stdout
  --terminale     lo disegna nel terminale con caratteri a blocchi Unicode, entro la
                  sua larghezza (COLUMNS, o quella della console)
Quando i valori visibili sono molti, ogni barra ne raccoglie alcuni.
Esempio: vantrelo-calc grafico 6 30 minori 2 -o grafico.svg

Valori:)",
         {.grafico = true},
         [](const OpzioniSottocomando& o, std::size_t colonne) {
             return ComandoGrafico(o, colonne);
         }},
        {"erlang-b",
         usoErlangB,
         aiutoErlangB,
         {.erlang = true, .erlangB = true},
         [](const OpzioniSottocomando& o, std::size_t) { return ComandoErlangB(o); }},
        {"erlang-c",
         usoErlangC,
         aiutoErlangC,
         {.erlang = true, .erlangC = true},
         [](const OpzioniSottocomando& o, std::size_t) { return ComandoErlangC(o); }},
    }};
    return elenco;
}

const Sottocomando* trova(std::string_view nome) {
    for (const auto& sottocomando : sottocomandi()) {
        if (sottocomando.nome == nome) {
            return &sottocomando;
        }
    }
    return nullptr;
}

std::string aiuto(const Sottocomando& s) {
    std::string testo = "Uso: " + std::string(s.uso) + "\n" + std::string(s.descrizione);
    if (s.nome.starts_with("erlang-")) {
        return testo + std::string(parteComuneErlang);
    }
    if (s.nome != "carico") {
        testo += valoriComuni;
        if (s.nome == "probabilita" || s.nome == "grafico") {
            testo += formeEvento;
        }
        testo += "\n";
    }
    return testo + std::string(parteComune);
}

int riferisci(const Sottocomando& s, bool json, const std::string& tipo,
              const std::string& messaggio, std::ostream& uscita, std::ostream& errori) {
    const int stato = tipo == "uso" ? uscitaUso : uscitaErrore;
    if (json) {
        uscita << TestoJson(DocumentoErroreSottocomando(s.nome, tipo, messaggio)) << '\n'
               << std::flush;
        return stato;
    }
    errori << "vantrelo-calc " << s.nome << ": " << messaggio << '\n';
    if (stato == uscitaUso) {
        errori << "Uso: " << s.uso << "\nPer l'aiuto: vantrelo-calc " << s.nome << " --help\n";
    }
    errori << std::flush;
    return stato;
}

} // namespace

bool EUnSottocomando(std::string_view parola) {
    return trova(parola) != nullptr;
}

int EseguiSottocomando(const std::vector<std::string>& parole, std::ostream& uscita,
                       std::ostream& errori, std::size_t colonneTerminale) {
    const Sottocomando& s = *trova(parole.front());
    const std::vector<std::string> resto(parole.begin() + 1, parole.end());
    const bool json = ChiedeJson(resto);
    const auto letto = LeggiOpzioniSottocomando(resto, s.ammesse);
    if (const auto* errore = std::get_if<ErroreUsoSottocomando>(&letto)) {
        return riferisci(s, json, "uso", errore->what(), uscita, errori);
    }
    const auto& opzioni = std::get<OpzioniSottocomando>(letto);
    if (opzioni.aiuto) {
        uscita << aiuto(s) << std::flush;
        return uscitaRiuscita;
    }
    try {
        if (opzioni.json && opzioni.file && *opzioni.file == "-") {
            throw ErroreUsoSottocomando("-o - e --json scriverebbero entrambi su stdout");
        }
        const RispostaSottocomando risposta = s.esegui(opzioni, colonneTerminale);
        if (opzioni.json) {
            uscita << TestoJson(risposta.documento) << '\n';
        } else {
            for (const auto& riga : risposta.righe) {
                uscita << riga << '\n';
            }
        }
        uscita << std::flush;
        return uscitaRiuscita;
    } catch (const ErroreUsoSottocomando& errore) {
        return riferisci(s, json, "uso", errore.what(), uscita, errori);
    } catch (const ErroreConversione& errore) {
        return riferisci(s, json, "valore", errore.what(), uscita, errori);
    }
}

} // namespace vantrelo

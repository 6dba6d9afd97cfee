#include "sottocomandi/EsecuzioneSottocomandi.h"

#include "comune/Errori.h"
#include "lettura/LetturaOpzioni.h"
#include "lettura/ParolaVicina.h"
#include "sottocomandi/erlang/AiutoErlang.h"
#include "sottocomandi/erlang/ComandoErlangB.h"
#include "sottocomandi/erlang/ComandoErlangC.h"
#include "sottocomandi/poisson/ComandoCapacita.h"
#include "sottocomandi/poisson/ComandoCarico.h"
#include "sottocomandi/poisson/ComandoGrafico.h"
#include "sottocomandi/poisson/ComandoProbabilita.h"
#include "sottocomandi/poisson/ComandoTabella.h"
#include "uscita/ScritturaFile.h"
#include "uscita/StatoUscita.h"
#include "uscita/risposta/DocumentoJson.h"

#include <algorithm>
#include <functional>
#include <variant>

namespace vantrelo {
namespace {

using Esecuzione =
    std::function<RispostaSottocomando(const OpzioniSottocomando&, std::size_t colonne)>;

// One entry of the table below is all a subcommand needs: the dispatch, the top-level help's
// section and the suggestion for a mistyped name all come from it.
struct Sottocomando {
    std::string_view nome;
    std::string_view riassunto; // one line for vantrelo-calc --help
    std::string_view uso;
    std::string descrizione; // its help from the line after the usage to its values
    OpzioniAmmesse ammesse;
    Esecuzione esegui;
    std::string_view dato = {}; // what --dato does here, if not to read ARRIVI
};

constexpr std::string_view valoriComuni = R"(
  ARRIVI       lambda, arrivi all'ora (--dato lambda, predefinito), o il tempo medio
               fra due arrivi, in minuti (--dato minuti)
  INTERVALLO   lunghezza dell'intervallo, in minuti
  --media M    al posto di ARRIVI INTERVALLO: m, gli arrivi attesi nell'intervallo
               (lambda * t); non va con --dato, e le altre grandezze restano ignote)";

constexpr std::string_view formeEvento = R"(
  FORMA        =   o uguali     N = K           <   o minori    N < K
               <=  o al-piu     N <= K          >   o maggiori  N > K
               >=  o almeno     N >= K          tra             K <= N <= K2
               (nella shell < e > vanno tra virgolette: '<', '>=')
  K, K2        numeri interi di arrivi, da 0 in su)";

constexpr std::string_view datoArrivi = "come leggere ARRIVI (predefinito: lambda)";

constexpr std::string_view parteComune = R"(
  --json                scrive un solo oggetto JSON invece delle righe
  -h, --help            mostra questo aiuto

Numeri: letti a piena precisione (double), con il punto come separatore decimale e
un esponente facoltativo (0.00019, 1.5e3, 1e-6), qualunque sia la lingua del sistema;
non con le quattro decimali della forma delle finestre (vantrelo-calc --help).
Un valore che comincia con "-" e una cifra e' un valore (e, negativo, non ammesso).
Un valore vuoto ("") e' un valore mancante; inf e nan non sono ammessi.
Le probabilita' sotto il minimo double normale (2.2250738585072014e-308) sono date
come "< 2.2250738585072014e-308": le loro cifre non sarebbero affidabili. In JSON il
numero c'e', con "sotto_minimo_normale": true accanto; in CSV c'e' il numero.
Il calcolo usa la distribuzione di Poisson e le funzioni gamma incomplete di
Boost.Math; le code superiori sono calcolate come tali, mai come 1 - P.

JSON: "esito", "sottocomando", "grandezze" (minuti_tra_arrivi, lambda, minuti, ore, m),
"passaggi" (le righe), poi la risposta. null vuol dire che la grandezza non c'e':
minuti_tra_arrivi senza arrivi (lambda 0), o le grandezze diverse da m con --media.

Stato di uscita:
  0  risposta data, o aiuto
  1  un valore non ammesso: vuoto, non un numero, non finito, negativo, K non intero,
     RISCHIO fuori da (0, 1), m oltre 1e9; un file non scrivibile, con il perche'
  2  uso sbagliato: opzione sconosciuta o ripetuta, valore mancante dopo un'opzione,
     numero di valori, una parola fuori dal suo elenco (FORMA, --dato), --media con
     --dato o con ARRIVI INTERVALLO, il nome del sottocomando non per primo
Con --json anche un errore e' un solo oggetto su stdout:
  {"esito":"errore","sottocomando":"...",
   "errore":{"tipo":"uso"|"valore"|"file","messaggio":"..."}}
)";

std::string conValori(std::string_view descrizione, bool evento) {
    return std::string(descrizione) + std::string(valoriComuni) +
           (evento ? std::string(formeEvento) : std::string()) + "\n";
}

const std::vector<Sottocomando>& sottocomandi() {
    static const std::vector<Sottocomando> elenco{
        {"probabilita",
         "la probabilita' di un evento (N = K, N < K, K <= N <= K2, ...)",
         "vantrelo-calc probabilita [--dato minuti|lambda] [--json] [--] "
         "(ARRIVI INTERVALLO | --media M) FORMA K [K2]",
         conValori(R"(
La probabilita' che il numero N di arrivi in INTERVALLO minuti soddisfi l'evento,
con i passaggi: le grandezze come nelle finestre (arrivi, lambda, x, t) e m, i
termini P(N = i) dell'evento (i primi e gli ultimi, se sono molti), il risultato.
JSON: "evento", "probabilita".
Esempio: vantrelo-calc probabilita 6 30 minori 2
         vantrelo-calc probabilita --media 3 minori 2

Valori:)",
                   true),
         {.media = true},
         [](const OpzioniSottocomando& o, std::size_t) { return ComandoProbabilita(o); }},
        {"tabella",
         "P(N = k), P(N <= k) e P(N > k) per ogni k, anche in CSV",
         "vantrelo-calc tabella [--dato minuti|lambda] [--da A] [--a B] [--csv [--virgola]] "
         "[--json] [--] (ARRIVI INTERVALLO | --media M)",
         conValori(R"(
Per ogni k da A a B: P(N = k), P(N <= k) e P(N > k), riga per riga, scritte mentre
sono calcolate. Senza --da la tabella parte dal primo k con P(N <= k) >= 1e-12 (0 per
m fino a 27.6 circa), anche con il solo --a; senza --a arriva al primo k con
P(N > k) < 1e-12. I passaggi dicono dove parte e dove arriva, e perche'.
  --da A, --a B   primo e ultimo k (interi da 0 in su), al massimo 10000000 righe
  --csv           righe CSV: intestazione k,p,cumulata,coda e valori col punto, ogni
                  valore il numero stesso, anche sotto il minimo double normale
  --virgola       con --csv, per i fogli di calcolo in italiano: campi separati da ";"
                  e la virgola decimale
  --json          {"grandezze":...,"passaggi":[...],"da":A,"a":B,"righe":[{"k":0,"p":...,
                  "cumulata":...,"coda":...,"sotto_minimo_normale":false},...]}
--csv e --json insieme non sono ammessi: un formato alla volta.
Esempio: vantrelo-calc tabella 6 30 --csv

Valori:)",
                   false),
         {.intervalloTabella = true, .media = true},
         [](const OpzioniSottocomando& o, std::size_t) { return ComandoTabella(o); }},
        {"capacita",
         "il minimo k (linee, posti) con P(N > k) <= RISCHIO",
         "vantrelo-calc capacita [--dato minuti|lambda] [--json] [--] "
         "(ARRIVI INTERVALLO | --media M) RISCHIO",
         conValori(R"(
Il minimo k (linee, posti, serventi) con P(N > k) <= RISCHIO: piu' di k arrivi
nell'intervallo capitano al piu' con probabilita' RISCHIO. I passaggi mostrano la
ricerca: dalla stima di Cornish-Fisher, passi raddoppiati, poi bisezione sulla
coda esatta.
  RISCHIO      una probabilita' fra 0 e 1 esclusi, per esempio 0.01 o 1%
JSON: "rischio", "k" e "coda" (P(N > k)).
Esempio: vantrelo-calc capacita 6 30 0.01
         vantrelo-calc capacita 120 5 1%

Valori:)",
                   false),
         {.media = true},
         [](const OpzioniSottocomando& o, std::size_t) { return ComandoCapacita(o); }},
        {"carico",
         "il massimo traffico che K linee reggono con un RISCHIO",
         "vantrelo-calc carico [--dato minuti|lambda] [--json] [--] INTERVALLO K RISCHIO",
         R"(
Il massimo traffico con P(N > K) <= RISCHIO: quanti arrivi all'ora reggono K linee
con quel rischio, dato anche come minuti fra due arrivi.
JSON: "m", "coda", "lambda", "minuti_tra_arrivi" (anche in "grandezze").
  INTERVALLO   lunghezza dell'intervallo, in minuti (maggiore di zero)
  K            numero intero di arrivi, da 0 a 100000000
  RISCHIO      una probabilita' fra 0 e 1 esclusi, per esempio 0.01 o 1%
Esempio: vantrelo-calc carico 30 8 0.01
)",
         {},
         [](const OpzioniSottocomando& o, std::size_t) { return ComandoCarico(o); },
         "come dire il carico trovato: per primo lambda (predefinito)\n"
         "                        o, con minuti, il tempo fra due arrivi"},
        {"grafico",
         "il grafico a barre di P(N = k), in SVG o nel terminale",
         "vantrelo-calc grafico [--dato minuti|lambda] [--json] [-o FILE.svg] [--terminale] "
         "[--] (ARRIVI INTERVALLO | --media M) [FORMA K [K2]]",
         conValori(R"(
Il grafico a barre di P(N = k): le barre dell'evento in rosso, le altre in grigio,
con titoli degli assi, tacche, l'evento e la sua probabilita' nel titolo.
Serve almeno uno fra -o e --terminale; con entrambi scrive tutti e due.
  -o FILE.svg     scrive il grafico SVG (con il suo sfondo) in FILE.svg; "-": su stdout.
                  Solo SVG: un nome con un'altra estensione (g.png) e' rifiutato
  --terminale     lo disegna nel terminale con caratteri a blocchi Unicode, entro la
                  sua larghezza (COLUMNS, o quella della console; da 30 a 160 colonne),
                  titolo e legenda a capo dove serve; con -o FILE.svg fa entrambi,
                  con -o - no (stato 2): stdout avrebbe due grafici
Quando i valori visibili sono molti, ogni barra ne raccoglie alcuni, e il grafico
lo dice. Con --json: i passaggi, le barre e, con --terminale, le sue righe.
Esempio: vantrelo-calc grafico 6 30 minori 2 -o grafico.svg

Valori:)",
                   true),
         {.grafico = true, .media = true},
         [](const OpzioniSottocomando& o, std::size_t colonne) {
             return ComandoGrafico(o, colonne);
         }},
        {"erlang-b",
         "le linee per un blocco, o il blocco e il traffico di N linee (Erlang B)",
         usoErlangB,
         std::string(aiutoErlangB),
         {.erlang = true, .erlangB = true},
         [](const OpzioniSottocomando& o, std::size_t) { return ComandoErlangB(o); }},
        {"erlang-c",
         "gli operatori per un livello di servizio, l'attesa, l'ASA (Erlang C)",
         usoErlangC,
         std::string(aiutoErlangC),
         {.erlang = true, .erlangC = true},
         [](const OpzioniSottocomando& o, std::size_t) { return ComandoErlangC(o); }},
    };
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
    // erlang-b and erlang-c read no ARRIVI INTERVALLO: their options, statuses and notes differ.
    if (s.ammesse.erlang) {
        return "Uso: " + std::string(s.uso) + "\n" + s.descrizione +
               std::string(parteComuneErlang) +
               std::string(s.ammesse.erlangB ? statiErlangB : statiErlangC) +
               std::string(erroreJsonErlang);
    }
    const std::string dato(s.dato.empty() ? datoArrivi : s.dato);
    return "Uso: " + std::string(s.uso) + "\n" + s.descrizione +
           "\nOpzioni comuni:\n  --dato minuti|lambda  " + dato + std::string(parteComune);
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

// A word as a shell reads it back: bare when it can be, else in single quotes.
std::string perLaShell(const std::string& parola) {
    const bool semplice = !parola.empty() && std::all_of(parola.begin(), parola.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("-_.,:/=+%@").find(c) != std::string_view::npos ||
               (static_cast<unsigned char>(c) & 0x80U) != 0;
    });
    if (semplice) {
        return parola;
    }
    std::string citata = "'";
    for (const char c : parola) {
        citata += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return citata + "'";
}

// "vantrelo-calc NOME" and the other words in their order, without the one at `posto`.
std::string rigaCorretta(std::string_view nome, const std::vector<std::string>& parole,
                         std::size_t posto) {
    std::string riga = "vantrelo-calc ";
    riga += nome;
    for (std::size_t i = 0; i < parole.size(); ++i) {
        if (i != posto) {
            riga += ' ';
            riga += perLaShell(parole[i]);
        }
    }
    return riga;
}

} // namespace

bool EUnSottocomando(std::string_view parola) {
    return trova(parola) != nullptr;
}

std::optional<std::string> SuggerimentoSottocomando(const std::vector<std::string>& parole,
                                                    std::size_t posto) {
    std::vector<std::string_view> nomi;
    for (const auto& sottocomando : sottocomandi()) {
        nomi.push_back(sottocomando.nome);
    }
    const auto vicino = ParolaVicina(parole[posto], nomi);
    if (!vicino) {
        return std::nullopt;
    }
    return "forse volevi: " + rigaCorretta(*vicino, parole, posto) + "?";
}

std::string SezioneSottocomandi() {
    std::size_t larghezza = 0;
    for (const auto& s : sottocomandi()) {
        larghezza = std::max(larghezza, s.nome.size());
    }
    std::string testo = "\nSottocomandi (il nome va per primo; l'aiuto di ciascuno: vantrelo-calc "
                        "NOME --help):\n";
    for (const auto& s : sottocomandi()) {
        testo += "  " + std::string(s.nome) + std::string(larghezza - s.nome.size() + 2, ' ') +
                 std::string(s.riassunto) + "\n";
    }
    return testo;
}

int RiferisciSottocomandoFuoriPosto(const std::vector<std::string>& parole, std::size_t posto,
                                    std::ostream& uscita, std::ostream& errori) {
    const Sottocomando& s = *trova(parole[posto]);
    return riferisci(s, ChiedeJson(parole), "uso",
                     "il nome del sottocomando va scritto per primo, prima delle opzioni: " +
                         rigaCorretta(s.nome, parole, posto),
                     uscita, errori);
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
            throw ErroreUsoSottocomando("-o - e --json scriverebbero entrambi su stdout: scrivi "
                                        "il grafico in un file, o togli --json");
        }
        const RispostaSottocomando risposta = s.esegui(opzioni, colonneTerminale);
        if (risposta.scrivi) {
            risposta.scrivi(uscita);
        } else if (opzioni.json) {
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
    } catch (const ErroreFileSottocomando& errore) {
        return riferisci(s, json, "file", errore.what(), uscita, errori);
    }
}

} // namespace vantrelo

/*
 * Puts together the help text that follows each Poisson subcommand's usage line. A text is the
 * subcommand's own description, then the block on the shared values, the table of FORMA words
 * where an event is accepted, and the common options with the exit statuses. AiutoCarico alone
 * skips the shared values, as its arguments are INTERVALLO K RISCHIO. The blocks carry their own
 * line breaks and fit together only in this order. Limits, JSON names and exit statuses are
 * written out by hand, so a change in a command's behaviour has to be repeated here.
 */
#include "sottocomandi/poisson/AiutoPoisson.h"

namespace vantrelo {
namespace {

// Opens with the line break that ends the "Valori:" line and closes without one, so that
// formeEvento can carry on the same list.
constexpr std::string_view valoriComuni = R"(
  ARRIVI       lambda, arrivi all'ora (--dato lambda, predefinito), o il tempo medio
               fra due arrivi, in minuti (--dato minuti)
  INTERVALLO   lunghezza dell'intervallo, in minuti
  --media M    al posto di ARRIVI INTERVALLO: m, gli arrivi attesi nell'intervallo
               (lambda * t); non va con --dato, e le altre grandezze restano ignote)";

// Joined only to the help of probabilita and grafico, the two subcommands that take FORMA K [K2].
// K2 goes with "tra" alone.
constexpr std::string_view formeEvento = R"(
  FORMA        =   o uguali     N = K           <   o minori    N < K
               <=  o al-piu     N <= K          >   o maggiori  N > K
               >=  o almeno     N >= K          tra             K <= N <= K2
               (nella shell < e > vanno tra virgolette: '<', '>=')
  K, K2        numeri interi di arrivi, da 0 in su)";

// Here --dato changes how an input is read; in carico, which has no ARRIVI, it changes how the
// result is told, hence the separate datoCarico.
constexpr std::string_view datoArrivi = "come leggere ARRIVI (predefinito: lambda)";

// Appended to all five helps, so an edit here shows in each of them. The first line break ends the
// description of --dato. In this raw literal quotes and backslashes need no escape, but a closing
// parenthesis directly followed by a double quote would end the text early.
constexpr std::string_view parteComune = R"(
  --json                scrive un solo oggetto JSON invece delle righe
  -h, --help            mostra questo aiuto

Numeri: letti a piena precisione (double), con il punto come separatore decimale e
un esponente facoltativo (0.00019, 1.5e3, 1e-6), qualunque sia la lingua del sistema;
non con le quattro decimali della forma delle finestre (vantrelo-calc --help).
Un valore che comincia con "-" e poi una cifra, un punto, inf o nan (-3, -.5, -inf)
e' un valore, non un'opzione: negativo o infinito, non e' ammesso.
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

// The second line is indented by 24 spaces, the width of "  --dato minuti|lambda  ", to keep the
// descriptions in one column; a change to that prefix in opzioniComuni moves the column.
constexpr std::string_view datoCarico =
    "come dire il carico trovato: per primo lambda (predefinito)\n"
    "                        o, con minuti, il tempo fra due arrivi";

// Expects `descrizione` to end with "Valori:" and no line break. `evento` adds the FORMA table.
// The final line break closes whichever block came last, and the one that opens opzioniComuni then
// leaves an empty line between the two sections.
std::string conValori(std::string_view descrizione, bool evento) {
    return std::string(descrizione) + std::string(valoriComuni) +
           (evento ? std::string(formeEvento) : std::string()) + "\n";
}

// What follows the values: the options every Poisson subcommand takes, with what --dato does.
std::string opzioniComuni(std::string_view dato) {
    // `dato` must come without a final line break, since parteComune begins with one.
    return "\nOpzioni comuni:\n  --dato minuti|lambda  " + std::string(dato) +
           std::string(parteComune);
}

} // namespace

std::string AiutoProbabilita() {
    // Both examples ask the same thing: 6 arrivals an hour for 30 minutes give m = 6 * 0.5 = 3,
    // and P(N < 2) = e^-3 * (1 + 3), about 0.199.
    return conValori(R"(
La probabilita' che il numero N di arrivi in INTERVALLO minuti soddisfi l'evento,
con i passaggi: le grandezze come nelle finestre (arrivi, lambda, x, t) e m, i
termini P(N = i) dell'evento (i primi e gli ultimi, se sono molti), il risultato.
JSON: "evento", "probabilita".
Esempio: vantrelo-calc probabilita 6 30 minori 2
         vantrelo-calc probabilita --media 3 minori 2

Valori:)",
                     true) +
           opzioniComuni(datoArrivi);
}

std::string AiutoTabella() {
    // The 27.6 follows from P(N <= 0) = e^-m, which stays at or above 1e-12 up to m = 12 * ln 10,
    // about 27.63; a different cut-off for the tails would change both numbers in the text.
    return conValori(R"(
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
                     false) +
           opzioniComuni(datoArrivi);
}

std::string AiutoCapacita() {
    // In the first example m = 3 and the answer is k = 8; in the second m = 120 * 5 / 60 = 10 and
    // it is k = 18. RISCHIO is described here because the shared values block does not have it.
    return conValori(R"(
Il minimo k (linee, posti, serventi) con P(N > k) <= RISCHIO: piu' di k arrivi
nell'intervallo capitano al piu' con probabilita' RISCHIO. I passaggi mostrano la
ricerca: dalla stima di Cornish-Fisher, passi raddoppiati, poi bisezione sulla
coda esatta.
  RISCHIO      una probabilita' fra 0 e 1 esclusi, per esempio 0.01 o 1%
JSON: "rischio", "k" e "coda" (P(N > k)).
Esempio: vantrelo-calc capacita 6 30 0.01
         vantrelo-calc capacita 120 5 1%

Valori:)",
                     false) +
           opzioniComuni(datoArrivi);
}

std::string AiutoCarico() {
    // Written without conValori, whose block would offer ARRIVI and --media. The literal ends with
    // its own line break, so the options still follow after one empty line. The upper limit of K
    // is plain text, while ComandoCarico checks against massimoKCarico: the two have to change
    // together.
    return std::string(R"(
Il massimo traffico con P(N > K) <= RISCHIO: quanti arrivi all'ora reggono K linee
con quel rischio, dato anche come minuti fra due arrivi.
JSON: "m", "coda", "lambda", "minuti_tra_arrivi" (anche in "grandezze").
  INTERVALLO   lunghezza dell'intervallo, in minuti (maggiore di zero)
  K            numero intero di arrivi, da 0 a 100000000
  RISCHIO      una probabilita' fra 0 e 1 esclusi, per esempio 0.01 o 1%
Esempio: vantrelo-calc carico 30 8 0.01
)") + opzioniComuni(datoCarico);
}

std::string AiutoGrafico() {
    // The event is optional here, unlike in probabilita, though the same FORMA table is shown. The
    // rules for -o restate what ComandoGrafico does in rifiutaUsiAmbigui and fileSvg, including
    // status 2 for "-o -" together with --terminale.
    return conValori(R"(
Il grafico a barre di P(N = k): le barre dell'evento in rosso, le altre in grigio,
con titoli degli assi, tacche, l'evento e la sua probabilita' nel titolo.
Serve almeno uno fra -o e --terminale; con entrambi scrive tutti e due.
  -o FILE.svg     scrive il grafico SVG (con il suo sfondo) in FILE.svg; "-": su stdout.
                  Solo SVG: un nome con un'altra estensione (g.png) e' rifiutato,
                  e cosi' un nome che e' solo un'estensione (.svg); a un nome senza
                  estensione si aggiunge .svg, e i passaggi lo dicono
  --terminale     lo disegna nel terminale con caratteri a blocchi Unicode, entro la
                  sua larghezza (COLUMNS, o quella della console; da 30 a 160 colonne),
                  titolo e legenda a capo dove serve; con -o FILE.svg fa entrambi,
                  con -o - no (stato 2): stdout avrebbe due grafici
Quando i valori visibili sono molti, ogni barra ne raccoglie alcuni, e il grafico
lo dice. Con --json: i passaggi, le barre e, con --terminale, le sue righe.
Esempio: vantrelo-calc grafico 6 30 minori 2 -o grafico.svg

Valori:)",
                     true) +
           opzioniComuni(datoArrivi);
}

} // namespace vantrelo

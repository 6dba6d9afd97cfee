/*
 * Holds the help texts of the three Erlang subcommands and joins them on request. Each help is
 * built from four blocks in a fixed order: the subcommand's own questions, values and examples,
 * then the common options, then its exit statuses, then the shape of a JSON error. The common and
 * JSON blocks are shared, so an edit there changes all three helps, while the first and third
 * blocks belong to one subcommand. The texts are constants with no link to the code that enforces
 * the limits they quote, so a changed limit or option must be changed here by hand too.
 */
#include "sottocomandi/erlang/AiutoErlang.h"

namespace vantrelo {
namespace {

// These blocks are raw strings: quotes and line breaks print as typed, and the sequence of a
// closing parenthesis followed by a double quote would end the literal early. The example with 120
// arrivals an hour of 150 s offers 120 * 150 / 3600 = 5 Erlang, the same question as the first
// example. The occupancy A(1 - B)/N has no value for 0 lines, hence the exception in the JSON
// list. In the table, one line at 0.001 carries 0.001 / 0.999, written 0.001001 under the cap of
// six decimals.
constexpr std::string_view aiutoErlangB = R"(
Erlang B, il sistema a perdita: N linee, il traffico offerto A in Erlang e il blocco B,
la probabilita' che una chiamata trovi tutte le linee occupate e vada persa (chi non
trova posto non ritorna). Dati due dei tre, il terzo:
  --traffico e --linee    il blocco B, il traffico smaltito A(1 - B) e perso A*B,
                          l'occupazione delle linee A(1 - B)/N
  --traffico e --blocco   il minimo numero intero di linee con un blocco al piu' B
  --linee e --blocco      il massimo traffico che N linee reggono con un blocco al piu' B
I passaggi mostrano A, N, P(X = N) e P(X <= N) per X di Poisson di media A (per N non
intero la gamma incompleta), il loro rapporto B, e il traffico smaltito e perso.

Valori:
  --traffico A            il traffico offerto, in Erlang: maggiore di 0, al massimo 1e7
  --arrivi ARRIVI --durata-media DURATA
                          oppure gli arrivi e la durata media di una chiamata:
                          A = lambda * durata in ore. ARRIVI e' lambda, arrivi all'ora
                          (--dato lambda, predefinito), o i minuti fra due arrivi
                          (--dato minuti)
  --durata-media DURATA   con --linee e --blocco da' anche gli arrivi all'ora
  --linee N               le linee, da 0 a 1e7; un N non intero e' l'Erlang B continuo
                          dei metodi di trabocco
  --blocco B              una probabilita' fra 0 e 1 esclusi: 0.01, o in percento 1%
  DURATA                  un numero con la sua unita': 180s, 3min o 0.05h, al massimo
                          1e9 secondi; diversa da 0, almeno 2.2250738585072014e-308 s
JSON: "traffico", "linee" (un intero per N intero) e "blocco" sempre; con traffico e
linee anche "traffico_smaltito", "traffico_perso" e "occupazione" (non per 0 linee);
"arrivi_ora" quando il traffico trovato ha una durata media.

Tabella (--tabella): il traffico che N linee reggono a ogni livello di blocco, come
nelle tabelle stampate.
  --linee-da N1, --linee-a N2   la prima e l'ultima riga, interi da 1 a 1e7
                                (predefiniti 1 e 50)
  --blocchi B1,B2,...           i livelli (predefiniti 0.001,0.005,0.01,0.02,0.05)
  --csv                         righe CSV: linee,0.001,0.005,... con i valori completi
  --virgola                     con --csv, per i fogli di calcolo in italiano: campi
                                separati da ';' e la virgola decimale
  --json                        {"blocchi":[...],"righe":[{"linee":1,"traffico":[...]},...]}
Il testo ha in ogni colonna lo stesso numero di decimali (sei cifre significative per
il valore piu' piccolo, al piu' sei decimali), arrotondati all'ultima cifra scritta.

Esempi: vantrelo-calc erlang-b --traffico 5 --linee 10
        vantrelo-calc erlang-b --traffico 8.108 --blocco 1%
        vantrelo-calc erlang-b --linee 15 --blocco 0.01 --durata-media 3min
        vantrelo-calc erlang-b --arrivi 120 --durata-media 150s --linee 10
        vantrelo-calc erlang-b --tabella --linee-a 20 --csv
)";

// Traffic must stay below N here, since AHT/(N - A) is only a wait while N - A is positive: 10
// Erlang, 14 agents and 180 s give 180 / 4 = 45 s for those who wait. For the reduction, N = 13
// and S = 30% give M = 19, because 19 * 0.7 = 13.3 reaches 13 and 18 * 0.7 = 12.6 does not. The T
// of --livello is a bare number of seconds, while --soglia and --asa take a DURATA with its unit;
// the examples 80/20 and 20s show both forms.
constexpr std::string_view aiutoErlangC = R"(
Erlang C, il sistema con attesa (un call center): N operatori, il traffico offerto A in
Erlang, le chiamate che trovano tutti occupati aspettano in coda.
  traffico e --operatori N   C, la probabilita' di attendere, e l'occupazione A/N; con
                             --durata-media anche l'attesa media (ASA) e quella di chi
                             attende, AHT/(N - A); con --soglia T anche il livello di
                             servizio, la frazione con risposta entro T
  traffico, --durata-media e un obiettivo
                             il minimo N maggiore di A che lo raggiunge (e, con
                             --occupazione-max, che non la supera), con la tabella da N - 2
                             a N + 3; con --riduzione anche gli operatori in turno
  --operatori N, --durata-media e un obiettivo, senza traffico
                             il massimo traffico che N operatori reggono con l'obiettivo
Con A >= N la coda cresce senza fine: la risposta lo dice, con stato 0.

Valori:
  --traffico A             il traffico offerto, in Erlang: maggiore di 0, al massimo 1e7
  --arrivi ARRIVI          oppure gli arrivi (lambda all'ora, o con --dato minuti i
                           minuti fra due arrivi): A = lambda * durata media in ore
  --durata-media DURATA    la durata media di una chiamata (AHT)
  --operatori N            un intero da 1 a 1e7
  --soglia T               la soglia del livello di servizio, una DURATA
  --livello P/T            l'obiettivo "P % con risposta entro T secondi", per esempio
                           80/20: P fra 0 e 100 esclusi, T in secondi, da 0 in su
  --asa T                  l'obiettivo "attesa media al piu' T", una DURATA
  --occupazione-max X      l'occupazione massima, in (0, 1]: 0.85 o 85%
  --riduzione S            la riduzione (shrinkage: pause, formazione, assenze), in [0, 1):
                           gli operatori in turno M sono il minimo intero con M(1 - S) >= N
  DURATA                   un numero con la sua unita': 180s, 3min o 0.05h, al massimo
                           1e9 secondi; diversa da 0, almeno 2.2250738585072014e-308 s;
                           un numero senza unita' non e' ammesso (3 secondi o 3 minuti?)
JSON: "traffico", "operatori", "stabile", "attesa", "occupazione", e secondo le
domande "asa_secondi", "attesa_ritardati_secondi", "livello_servizio",
"operatori_in_turno", "arrivi_ora".

Esempi: vantrelo-calc erlang-c --traffico 10 --operatori 14 --durata-media 180s --soglia 20s
        vantrelo-calc erlang-c --traffico 10 --durata-media 3min --livello 80/20
        vantrelo-calc erlang-c --arrivi 200 --durata-media 3min --asa 15s --riduzione 30%
        vantrelo-calc erlang-c --operatori 14 --durata-media 180s --livello 80/20
)";

// Unlike erlang-c, this text allows N below A and several targets at once. Its first example is
// the case quoted by the message in ControllaObiettiviErlangA: with A = 10, 8 agents, 180 s and a
// patience of 60 s about 28 % hang up, so about 7.2 Erlang are carried and the occupancy is near
// 0.90. The advice to estimate the patience as E[W] / P(Ab) fits the same numbers: a mean wait
// near 16.8 s over 0.28 gives back 60 s. The rule that ties --asa and --livello-su risposte to
// --abbandono-max must agree with that method.
constexpr std::string_view aiutoErlangA = R"(
Erlang A, il sistema con attesa e abbandoni (M/M/N+M): come erlang-c, ma chi attende
riaggancia dopo una pazienza esponenziale di media --pazienza. La coda resta finita a
ogni carico: N puo' essere minore di A, e la risposta dice quanti riagganciano.
  traffico e --operatori N   P(W > 0), la probabilita' di attendere; P(Ab), la frazione
                             delle chiamate offerte che riaggancia; E[W] su tutte le
                             chiamate, l'ASA di quelle con risposta, l'attesa di chi
                             attende, il traffico smaltito A(1 - P(Ab)) e l'occupazione;
                             con --soglia T anche i due livelli di servizio
  traffico e uno o piu' obiettivi
                             il minimo N (da 1) che li raggiunge tutti, con la tabella da
                             N - 2 a N + 3; con --riduzione anche gli operatori in turno
  --operatori N e uno o piu' obiettivi, senza traffico
                             il massimo traffico che N operatori reggono con tutti gli
                             obiettivi
Gli obiettivi: --livello P/T, --asa T, --abbandono-max X, --occupazione-max X. L'ASA e
il livello sulle sole risposte si raggiungono lasciando riagganciare chi attende: vanno
dati con --abbandono-max.

Valori:
  --traffico A             il traffico offerto, in Erlang: maggiore di 0, al massimo 1e7
  --arrivi ARRIVI          oppure gli arrivi (lambda all'ora, o con --dato minuti i
                           minuti fra due arrivi): A = lambda * durata media in ore
  --durata-media DURATA    la durata media di una chiamata (AHT), sempre
  --pazienza DURATA        il tempo medio che una chiamata attende prima di riagganciare,
                           sempre, maggiore di 0; dai dati di un centro: E[W] / P(Ab)
  --operatori N            un intero da 1 a 1e7
  --soglia T               la soglia dei livelli di servizio, una DURATA
  --livello P/T            l'obiettivo "P % con risposta entro T secondi", per esempio
                           80/20: P fra 0 e 100 esclusi, T in secondi, da 0 in su
  --livello-su offerte|risposte
                           su quali chiamate si conta --livello: tutte le offerte (chi
                           riaggancia non ha risposta entro T; predefinito) o solo
                           quelle con risposta
  --asa T                  l'obiettivo "attesa media delle risposte al piu' T", una DURATA
  --abbandono-max X        l'obiettivo "al piu' X delle chiamate riaggancia", in (0, 1):
                           0.05 o 5%
  --occupazione-max X      l'occupazione massima, in (0, 1]: 0.85 o 85%
  --riduzione S            la riduzione (shrinkage: pause, formazione, assenze), in [0, 1):
                           gli operatori in turno M sono il minimo intero con M(1 - S) >= N
  DURATA                   un numero con la sua unita': 180s, 3min o 0.05h, al massimo
                           1e9 secondi; diversa da 0, almeno 2.2250738585072014e-308 s;
                           un numero senza unita' non e' ammesso (3 secondi o 3 minuti?)
JSON: "traffico", "operatori", "attesa", "abbandono", "attesa_media_secondi",
"asa_secondi", "attesa_ritardati_secondi", "occupazione", "occupazione_arrotondata",
"traffico_smaltito", e secondo le domande "livello_servizio",
"livello_servizio_risposte", "operatori_in_turno", "arrivi_ora".

Esempi: vantrelo-calc erlang-a --traffico 10 --operatori 8 --durata-media 180s --pazienza 60s
        vantrelo-calc erlang-a --traffico 10 --durata-media 3min --pazienza 1min --livello 80/20
        vantrelo-calc erlang-a --arrivi 200 --durata-media 3min --pazienza 2min --asa 15s
          --abbandono-max 3% --riduzione 30%
        vantrelo-calc erlang-a --operatori 14 --durata-media 3min --pazienza 1min
          --occupazione-max 85%
)";

// The statuses, each subcommand its own: they close the help, before the JSON error.
constexpr std::string_view statiErlangB = R"(
Stato di uscita:
  0  risposta data, o aiuto
  1  un valore non ammesso: non un numero, non finito, negativo, una durata senza
     unita' o di 0 o oltre 1e9 s, un blocco fuori da (0, 1) (anche uno minore di 1
     che in double diventa 1), A oltre 1e7, N oltre 1e7 (dato o trovato), un blocco
     che nessun traffico raggiunge (0 linee, o un massimo sotto il piu' piccolo
     double), una durata media cosi' breve che gli arrivi all'ora non si scrivono;
     per --tabella righe o livelli oltre i limiti
  2  uso sbagliato: opzione sconosciuta o ripetuta, un valore senza opzione, non
     due dei tre dati, --arrivi senza --durata-media, --dato fuori da minuti|lambda
     o senza --arrivi, --tabella con i dati di una domanda, --csv senza --tabella,
     --virgola senza --csv, un'opzione senza il suo valore
)";

// A queue that grows without end is an answer, so it is listed under 0 and not among the refused
// values. Two targets together are a fault of form here, under 2, whereas erlang-a accepts them.
// The note on P near 100 comes from rounding: doubles just below 100 are about 1.4e-14 apart, so
// 99.9999999999999999 is read as exactly 100 and falls outside the open range.
constexpr std::string_view statiErlangC = R"(
Stato di uscita:
  0  risposta data (anche quella di una coda che cresce senza fine), o aiuto
  1  un valore non ammesso: non un numero, non finito, negativo, una durata senza
     unita' o oltre 1e9 s, operatori non interi, P fuori da (0, 100) (anche una P
     minore di 100 che in double diventa 100), una T di --livello con
     l'unita', una riduzione da 1 in su (o cosi' vicina a 1 che gli operatori in
     turno non si contano), un'occupazione massima non in (0, 1] (o cosi' piccola
     che nessun numero di operatori la rispetta), A o N oltre 1e7 (N dato o
     trovato), un obiettivo che
     nessuna risposta raggiunge, una durata media cosi' breve che gli arrivi all'ora
     non si scrivono
  2  uso sbagliato: opzione sconosciuta o ripetuta, un valore senza opzione, dati
     che non fanno una delle tre domande, un obiettivo o --soglia senza
     --durata-media, due obiettivi, --dato fuori da minuti|lambda o senza --arrivi,
     un'opzione senza il suo valore
)";

// The split between 1 and 2 follows the exceptions of the reading code: LeggiPazienza raises
// ErroreConversione for a patience of 0 or beyond the ratio, listed under 1, while the
// combinations refused by ControllaObiettiviErlangA are listed under 2. The 1e250 is typed by hand
// and must follow rapportoMassimoPazienza; the error message takes its figure from the constant.
// Targets that still hold at A = 1e7 count as refused because the largest traffic then lies beyond
// the accepted range.
constexpr std::string_view statiErlangA = R"(
Stato di uscita:
  0  risposta data, o aiuto
  1  un valore non ammesso: non un numero, non finito, negativo, una durata senza
     unita' (anche una pazienza vuota o senza unita'), una pazienza di 0 o oltre 1e250
     volte la durata media, operatori non interi o 0, P fuori da (0, 100),
     --abbandono-max fuori da (0, 1), una riduzione da 1 in su, un'occupazione massima
     non in (0, 1], A o N oltre 1e7, obiettivi che nessuna risposta raggiunge,
     obiettivi che valgono ancora con A = 1e7
  2  uso sbagliato: opzione sconosciuta o ripetuta, un valore senza opzione, senza
     --durata-media o --pazienza, dati che non fanno una delle tre domande, --asa o
     --livello-su risposte senza --abbandono-max, --livello-su senza --livello o fuori
     da offerte|risposte, --soglia con --livello, --dato fuori da minuti|lambda o
     senza --arrivi
)";

// Opens without a line break, unlike the other blocks, so it follows the last status line
// directly. The two words of "tipo" mirror the statuses above: "uso" for a fault of form and
// "valore" for a refused value.
constexpr std::string_view erroreJsonErlang =
    R"(Con --json anche un errore e' un solo oggetto su stdout:
  {"esito":"errore","sottocomando":"...","errore":{"tipo":"uso"|"valore","messaggio":"..."}}
)";

// Only what holds for all three subcommands belongs here, since each of them prints this block.
// The decimal point concerns the numbers read; --virgola of erlang-b changes the CSV written and
// nothing in this rule. Below 2.2250738585072014e-308 a double is subnormal and loses significant
// bits as it shrinks, which is why a bound is shown in place of digits.
constexpr std::string_view parteComuneErlang = R"(
Opzioni comuni:
  --dato minuti|lambda  come leggere --arrivi (predefinito: lambda); solo con --arrivi
  --json                scrive un solo oggetto JSON invece delle righe
  -h, --help            mostra questo aiuto

Numeri: letti a piena precisione (double), con il punto come separatore decimale e
un esponente facoltativo (0.00019, 1.5e3, 1e-6), qualunque sia la lingua del sistema.
Le probabilita' sotto il minimo double normale (2.2250738585072014e-308) sono date
come "< 2.2250738585072014e-308": le loro cifre non sarebbero affidabili.
)";

} // namespace

std::string AiutoErlangB() {
    // The order matters to the layout: the first three blocks open and end with a line break,
    // which leaves one blank line between them, and the JSON block must come last to close the
    // status list. Each view is turned into a std::string because + is not available between a
    // string and a string_view before C++26.
    return std::string(aiutoErlangB) + std::string(parteComuneErlang) + std::string(statiErlangB) +
           std::string(erroreJsonErlang);
}

std::string AiutoErlangC() {
    // The statuses must be those of erlang-c: the other two lists compile just as well here but
    // state different rules, for instance on two targets or on a queue without end.
    return std::string(aiutoErlangC) + std::string(parteComuneErlang) + std::string(statiErlangC) +
           std::string(erroreJsonErlang);
}

std::string AiutoErlangA() {
    // Same order as the other two helps, so the common options and the JSON error stand in the
    // same place whichever subcommand is asked. The result is a new string on each call, owned by
    // the caller.
    return std::string(aiutoErlangA) + std::string(parteComuneErlang) + std::string(statiErlangA) +
           std::string(erroreJsonErlang);
}

} // namespace vantrelo

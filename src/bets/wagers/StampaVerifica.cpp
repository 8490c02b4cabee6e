/*
 * Turns rows of the bet list and of the win check into lines of text at fixed character columns,
 * with the header lines of each page. CelleVincita makes the cells of a win row, and
 * RigaVinciteVerifica lays such cells out for printing; RigaTabulatoVerifica does the same for bet
 * rows it is handed ready made. The game number selects the column layout, with the Lotto as the
 * case left when the other two do not match. Header columns and row columns are separate literals
 * and must be changed together.
 */
#include "bets/wagers/StampaVerifica.h"

#include "bets/wagers/StampaGiocate.h"
#include "bets/wagers/VerificaComune.h"
#include "bets/wagers/modCalcoloCombinazioni.h"
#include "common/Selezione.h"
#include "vb/vb.h"

namespace bets {

namespace {

// Text goes through a number and back, so \"7\" becomes four blanks and \"7\". An empty text would
// become 0, which is why total rows avoid this call.
std::string Numero(const std::string& n) { return vb::ADestra(vb::Format(vb::Val(n), "####0"), 5); }

// A row with too few cells prints blanks instead of failing. The empty string is static because a
// reference to it is returned.
const std::string& Cella(const std::vector<std::string>& celle, std::size_t i) {
    static const std::string vuota;
    return i < celle.size() ? celle[i] : vuota;
}

} // namespace

std::vector<std::string> CelleVincita(std::int16_t gioco, const RigaVerifica& r,
                                      const std::array<std::string, 12>& sigle) {
    // The number of cells depends on the game: two here, three for the 10eLotto, four for the
    // Lotto. The printing functions below rely on this order.
    if (gioco == common::GiocoSuperEnalotto) return {std::to_string(r.Giocata), r.Descrizione};
    if (gioco == common::Gioco10eLotto)
        return {std::to_string(r.Giocata), r.Descrizione,
                r.Vincita == Importo() ? "-" : FormattaImporto(r.Vincita.Euro(), false)};
    // A total row leaves the number blank and a note row leaves the amount blank. Ruota 0 gives no
    // wheel code; otherwise it indexes sigle directly and must stay within 1 to 11.
    return {r.Totale ? "" : std::to_string(r.Giocata), r.Ruota > 0 ? sigle[static_cast<std::size_t>(r.Ruota)] : "",
            r.Nota ? "" : FormattaImporto(r.Vincita.Euro(), false), r.Descrizione};
}

std::string RigaTabulatoVerifica(std::int16_t gioco, const std::vector<std::string>& c) {
    if (gioco == common::GiocoSuperEnalotto)
        return RigaColonne({{2, vb::ADestra(Cella(c, 0), 5)},
                            {11, Cella(c, 1)},
                            {41, Cella(c, 2)},
                            {75, vb::ADestra(Cella(c, 3), 2) + " "}});
    if (gioco == common::Gioco10eLotto)
        return RigaColonne({{2, Numero(Cella(c, 0))}, {11, Cella(c, 1)}, {41, Cella(c, 2)}});
    // Cell 2 of a Lotto row is not printed: the line goes from cell 1 to cells 3 and 4.
    return RigaColonne(
        {{2, Numero(Cella(c, 0))}, {11, Cella(c, 1)}, {41, Cella(c, 3)}, {75, vb::ADestra(Cella(c, 4), 8)}});
}

std::vector<std::string> TestataTabulatoVerifica(std::int16_t gioco, const TestiVerifica& t, int pagina) {
    // vb::Str keeps a blank for the sign, so page 3 reads \"Pag.\", two blanks and \"3\".
    const std::string pag = "Pag. " + vb::Str(pagina);
    if (gioco == common::GiocoSuperEnalotto)
        return {
            "",
            TitoloTabulato(t.NomeArchivio),
            "",
            RigaColonne({{80, pag}}),
            "",
            RigaColonne({{5, " N.   Pannello 1                     Pannello 2                          Superstar"}}),
            ""};
    // The SuperEnalotto has already returned, so the choice is between the 10eLotto and the Lotto.
    // The titles start at column 5, over the right end of the five-place number that begins at
    // column 2.
    const char* colonne = gioco == common::Gioco10eLotto
                              ? " N.   Numeri                         Importo"
                              : " N.   Numeri                         Ruote                               Tot. giocata";
    return {"", TitoloTabulato(t.NomeArchivio), "", RigaColonne({{3, t.TotaleGiocate}, {80, pag}}),
            "", RigaColonne({{5, colonne}}),    ""};
}

// Takes the cells in the order CelleVincita gives them.
std::string RigaVinciteVerifica(std::int16_t gioco, const std::vector<std::string>& c) {
    if (gioco == common::GiocoSuperEnalotto)
        return RigaColonne({{2, vb::ADestra(Cella(c, 0), 5)}, {12, Cella(c, 1) + " "}});
    if (gioco == common::Gioco10eLotto)
        return RigaColonne({{2, Numero(Cella(c, 0))}, {12, Cella(c, 1)}, {21, Cella(c, 2)}});
    // A total row has no number: five blanks.
    const std::string n = Cella(c, 0).empty() ? std::string(5, ' ') : Numero(Cella(c, 0));
    return RigaColonne({{2, n}, {12, Cella(c, 1)}, {21, Cella(c, 2)}, {38, Cella(c, 3)}});
}

std::vector<std::string> TestataVinciteVerifica(std::int16_t gioco, const TestiVerifica& t, int pagina) {
    // The Lotto alone has a grand total to show, and its page number shares that line.
    if (gioco == common::GiocoLotto)
        return {"", TitoloTabulato(t.NomeArchivio),
                "", RigaEstrazioneVerificata(t.Estrazione),
                "", RigaColonne({{5, "Vincita totale : " + t.VincitaTotale}, {80, "Pag. " + vb::Str(pagina)}}),
                "", RigaColonne({{5, " N.   Ruota           Vincita    Descrizione Vincita"}}),
                ""};
    // The other games' lists of wins carry no page number.
    const char* colonne = gioco == common::Gioco10eLotto ? " N.   Vincita    Importo Vincita" : " N.   Vincita";
    return {"", TitoloTabulato(t.NomeArchivio), "", RigaEstrazioneVerificata(t.Estrazione),
            "", RigaColonne({{5, colonne}}),    ""};
}

} // namespace bets

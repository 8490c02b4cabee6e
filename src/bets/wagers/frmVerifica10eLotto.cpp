/*
 * Checks the bets of a 10eLotto file against the numbers worked out for one draw of the Lotto
 * archive. LeggiElenco and AggiungiGiocata supply the rows of ListView1; Verifica reads the file
 * at PercorsoArchivio again, takes the draw's numbers from the context and lists the results in
 * ListView2. The print button is enabled only when that list has rows. The Riga and Testata
 * methods lay out rows and page headings for printing.
 */
#include "bets/wagers/frmVerifica10eLotto.h"

#include "bets/wagers/StampaGiocate.h"
#include "bets/wagers/VerificaComune.h"
#include "bets/wagers/VerificaVincite10eLotto.h"
#include "bets/wagers/modCalcoloCombinazioni.h"
#include "common/Calcola10eLotto.h"
#include "common/Context.h"
#include "vb/vb.h"

namespace bets {

namespace {

const AspettoVerifica Aspetto10eLotto{frmVerifica10eLotto::FormName,
                                      "Verifica vincite 10eLotto",
                                      8400,
                                      8040,
                                      7200,
                                      3000,
                                      3600,
                                      {7800, 5880, 6360, 6840, 7320},
                                      {7800, 4260, 480, 420},
                                      {120, 4800, 7200, 2600},
                                      {120, 7500, 480, 420},
                                      "File_Bollette10eLotto",
                                      "File_Verifica10eLotto",
                                      "\\Giocate\\Default.gi1",
                                      "File giocate 10eLotto (*.gi1)|*.gi1",
                                      17040};

} // namespace

frmVerifica10eLotto::frmVerifica10eLotto() : FinestraVerifica(Aspetto10eLotto) {
    ListView1.AddColumn("N.", 706);
    ListView1.AddColumn("Numeri", 4586);
    ListView1.AddColumn("Importo", 1499);
    ListView2.AddColumn("N.", 1147);
    ListView2.AddColumn("Punti", 2646);
    ListView2.AddColumn("Vincita", 2646);
}

void frmVerifica10eLotto::SuggerimentiGioco() { lblTotaleGiocate.SetToolTipText("Spesa totale sostenuta"); }

// Counts the same Estrazioni archive that TestoEstrazioneGioco reads; Verifica refuses an index
// above this count.
std::int32_t frmVerifica10eLotto::UltimaEstrazione() const { return common::ctx().NumeroEstrazioni; }

std::string frmVerifica10eLotto::TestoEstrazioneGioco(std::int32_t i) const {
    const auto& r = common::ctx().Estrazioni.Leggi(i);
    return TestoEstrazione(r.NumeroAnno, std::string_view(r.Data, 8));
}

std::optional<ElencoGiocate> frmVerifica10eLotto::LeggiElenco(const std::string& percorso) {
    return ElencoGiocate10eLotto(percorso);
}

// Exactly three cells go into the row, so celle must hold at least three; further ones are
// ignored.
void frmVerifica10eLotto::AggiungiGiocata(const std::vector<std::string>& celle) {
    ListView1.Add(celle[0], {celle[1], celle[2]});
}

void frmVerifica10eLotto::Verifica() {
    common::Context& c = common::ctx();
    // An empty bet file clears what an earlier check showed; a refused one is not checked.
    const Elenco10eLotto elenco = ElencoGiocate10eLotto(PercorsoArchivio, false);
    // The list and the button are reset before any of the early returns, so an old result cannot
    // stand beside another draw.
    ListView2.Clear();
    cmdStampaVincite.SetEnabled(false);
    if (elenco.Giocate.empty() || IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioni) return;
    // Calcola10eLotto has to run for this draw before Numeri10eLotto is used below. A negative
    // result ends the check with the list empty.
    if (common::Calcola10eLotto(IndiceEstrazione) < 0) return;
    // A prize equal to a zero Importo is shown as a dash, so the row still appears with its
    // points.
    for (const auto& r : VerificaGiocate10eLotto(elenco.Giocate, c.Numeri10eLotto))
        ListView2.Add(std::to_string(r.Giocata),
                      {r.Punti, r.Vincita == Importo() ? "-" : FormattaImporto(r.Vincita.Euro(), false)});
    if (ListView2.Count() > 0) cmdStampaVincite.SetEnabled(true);
}

// The bet number is right-aligned in five characters, so 7 becomes four spaces and a 7 and the
// units line up down the page.
std::string frmVerifica10eLotto::RigaTabulato(int i) const {
    const ui::ListItem& it = ListView1.Item(i);
    return RigaColonne(
        {{2, vb::ADestra(vb::Format(vb::Val(it.Text()), "####0"), 5)}, {11, it.SubItem(1)}, {41, it.SubItem(2)}});
}

std::vector<std::string> frmVerifica10eLotto::TestataTabulato(int pagina) const {
    return {"", TitoloTabulato(lblNomeArchivio.Caption()),
            "", RigaColonne({{3, lblTotaleGiocate.Caption()}, {80, "Pag. " + vb::Str(pagina)}}),
            "", RigaColonne({{5, " N.   Numeri                         Importo"}}),
            ""};
}

std::string frmVerifica10eLotto::RigaVincite(int i) const {
    const ui::ListItem& it = ListView2.Item(i);
    return RigaColonne(
        {{2, vb::ADestra(vb::Format(vb::Val(it.Text()), "####0"), 5)}, {12, it.SubItem(1)}, {21, it.SubItem(2)}});
}

// The page number is not used, so every page gets the same heading.
std::vector<std::string> frmVerifica10eLotto::TestataVincite(int) const {
    return {"", TitoloTabulato(lblNomeArchivio.Caption()),
            "", RigaEstrazioneVerificata(lblEstrazione.Caption()),
            "", RigaColonne({{5, " N.   Vincita    Importo Vincita"}}),
            ""};
}

} // namespace bets

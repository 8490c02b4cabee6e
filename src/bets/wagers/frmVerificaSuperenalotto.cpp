/*
 * Checks the SuperEnalotto bets in ListView1 against one draw and lists the winning ones in
 * ListView2 with a description instead of an amount. LeggiElenco supplies the bets, or nothing for
 * a text file, and AggiungiGiocata stores each as a row. Verifica turns those rows back into bets,
 * so the cells on show are the data that is checked, and their column order must stay in step with
 * the arguments of GiocataSuperDaRiga. The Riga and Testata methods prepare both lists for
 * printing.
 */
#include "bets/wagers/frmVerificaSuperenalotto.h"

#include "bets/wagers/StampaGiocate.h"
#include "bets/wagers/VerificaComune.h"
#include "bets/wagers/VerificaVinciteSuper.h"
#include "common/Context.h"
#include "common/SuperEnalotto.h"
#include "vb/vb.h"

namespace bets {

namespace {

const AspettoVerifica AspettoSuper{frmVerificaSuperenalotto::FormName,
                                   "Verifica vincite Superenalotto",
                                   8640,
                                   8040,
                                   8400,
                                   4000,
                                   3600,
                                   {7800, 5880, 6360, 6840, 7320},
                                   {7800, 4260, 480, 420},
                                   {120, 4800, 8400, 2600},
                                   {120, 7500, 480, 420},
                                   "File_BolletteSuper",
                                   "File_VerificaSuper",
                                   "\\Giocate\\Default.gis",
                                   "File giocate Superenalotto (*.Gis)|*.Gis",
                                   27040};

} // namespace

frmVerificaSuperenalotto::frmVerificaSuperenalotto() : FinestraVerifica(AspettoSuper) {
    ListView1.AddColumn("N.", 500);
    ListView1.AddColumn("Pannello A", 3000);
    ListView1.AddColumn("Pannello B", 3000);
    ListView1.AddColumn("Super A", 800);
    ListView1.AddColumn("Super B", 800);
    ListView2.AddColumn("N.", 650);
    ListView2.AddColumn("Descrizione vincita", 6000);
}

void frmVerificaSuperenalotto::SuggerimentiGioco() { lblEstrazione.SetToolTipText("Estrazione da verificare"); }

// This game has its own archive and count, separate from the Lotto draws; Verifica tests the index
// against the same count.
std::int32_t frmVerificaSuperenalotto::UltimaEstrazione() const { return common::ctx().NumeroEstrazioniSuper; }

std::string frmVerificaSuperenalotto::TestoEstrazioneGioco(std::int32_t i) const {
    const auto& r = common::ctx().SuperEnalotto.Leggi(i);
    return TestoEstrazione(r.Concorso, std::string_view(r.Data, 8));
}

std::optional<ElencoGiocate> frmVerificaSuperenalotto::LeggiElenco(const std::string& percorso) {
    // A text file is not a bet file: the list stays as it is.
    if (percorso.size() >= 3) {
        const std::string coda = percorso.substr(percorso.size() - 3);
        if (coda == "TXT" || coda == "txt") return std::nullopt;
    }
    return ElencoGiocateSuper(percorso);
}

// Cells 1 to 4 are panel A, panel B, Super A and Super B, the order in which Verifica reads them
// back. Fewer than five cells would be read out of range.
void frmVerificaSuperenalotto::AggiungiGiocata(const std::vector<std::string>& celle) {
    ListView1.Add(celle[0], {celle[1], celle[2], celle[3], celle[4]});
}

void frmVerificaSuperenalotto::Verifica() {
    common::Context& c = common::ctx();
    ListView2.Clear();
    cmdStampaVincite.SetEnabled(false);
    // Each of these tests returns with ListView2 already empty and printing disabled: no bets
    // listed, a draw index out of range, or a draw whose reading returns 0.
    if (ListView1.Count() == 0) return;
    if (IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioniSuper) return;
    if (common::LeggiEstrazioneSuperEnalotto(IndiceEstrazione) == 0) return;
    for (int r = 1; r <= ListView1.Count(); ++r) {
        const ui::ListItem& it = ListView1.Item(r);
        const GiocataSuper g = GiocataSuperDaRiga(it.SubItem(1), it.SubItem(2), it.SubItem(3), it.SubItem(4));
        const std::string d = DescrizioneVincita(g, c.NumeriSuper);
        // An empty description means no win and adds no row. The number kept is that of the bet's
        // row: if only the second of three bets wins, the list holds one row numbered 2.
        if (!d.empty()) ListView2.Add(std::to_string(r), {d});
    }
    if (ListView2.Count() > 0) cmdStampaVincite.SetEnabled(true);
}

std::string frmVerificaSuperenalotto::RigaTabulato(int i) const {
    const ui::ListItem& it = ListView1.Item(i);
    return RigaColonne({{2, vb::ADestra(it.Text(), 5)},
                        {11, it.SubItem(1)},
                        {41, it.SubItem(2)},
                        {75, vb::ADestra(it.SubItem(3), 2) + " "}});
}

std::vector<std::string> frmVerificaSuperenalotto::TestataTabulato(int pagina) const {
    return {
        "", TitoloTabulato(lblNomeArchivio.Caption()),
        "", RigaColonne({{80, "Pag. " + vb::Str(pagina)}}),
        "", RigaColonne({{5, " N.   Pannello 1                     Pannello 2                          Superstar"}}),
        ""};
}

std::string frmVerificaSuperenalotto::RigaVincite(int i) const {
    const ui::ListItem& it = ListView2.Item(i);
    return RigaColonne({{2, vb::ADestra(it.Text(), 5)}, {12, it.SubItem(1) + " "}});
}

// The page number is ignored, so the heading is the same on every page.
std::vector<std::string> frmVerificaSuperenalotto::TestataVincite(int) const {
    return {"", TitoloTabulato(lblNomeArchivio.Caption()), "", RigaEstrazioneVerificata(lblEstrazione.Caption()),
            "", RigaColonne({{5, " N.   Vincita"}}),       ""};
}

} // namespace bets

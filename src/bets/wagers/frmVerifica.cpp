/*
 * Lists the bets of a file, totals what they cost and checks them against the chosen draw.
 * DopoApertura first totals ListView1 and then runs Verifica, which reads the bets again from the
 * stored path, gathers the wins in an EsitoVerifica and only then fills ListView2. The grand total
 * label and the print button follow that result. The Riga and Testata methods turn the cells and
 * labels of the window into fixed-column text lines for printing.
 */
#include "bets/wagers/frmVerifica.h"

#include "bets/wagers/PremiLetti.h"
#include "bets/wagers/StampaGiocate.h"
#include "bets/wagers/VerificaComune.h"
#include "bets/wagers/VerificaVincite.h"
#include "bets/wagers/modCalcoloCombinazioni.h"
#include "common/Context.h"
#include "common/GestisciErrore.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "vb/vb.h"

namespace bets {

namespace {

const AspettoVerifica AspettoLotto{frmVerifica::FormName,
                                   "Verifica vincite",
                                   11640,
                                   8520,
                                   11400,
                                   4000,
                                   4200,
                                   {8400, 6480, 6960, 7440, 7920},
                                   {9000, 3780, 480, 420},
                                   {120, 4320, 11400, 3600},
                                   {5400, 7980, 480, 420},
                                   "File_Verifica",
                                   "File_Verifica",
                                   "\\Giocate\\Default.gio",
                                   "File giocate Quintara (*.Gio)|*.Gio",
                                   7050};

} // namespace

frmVerifica::frmVerifica() : FinestraVerifica(AspettoLotto) {
    // A column of width 0 hides CodiceRuote but keeps its place in the order, so Ruote is sub-item
    // 3 and Totale sub-item 4. The total and the printed rows rely on those positions.
    for (auto [testo, larghezza] : std::initializer_list<std::pair<const char*, int>>{
             {"N.", 500}, {"Numeri", 2450}, {"CodiceRuote", 0}, {"Ruote", 1800}, {"Totale", 800}, {"Estratto", 800},
             {"Ambetto", 800}, {"Ambo", 800}, {"Terno", 800}, {"Quaterna", 800}, {"Cinquina", 800},
             {"1' Estratto", 900}, {"2' Estratto", 900}, {"3' Estratto", 900}, {"4' Estratto", 900}, {"5' Estratto", 900}})
        ListView1.AddColumn(testo, larghezza);
    ListView2.AddColumn("N.", 650);
    ListView2.AddColumn("Ruota", 780);
    ListView2.AddColumn("Vincita lorda", 1800);
    ListView2.AddColumn("Descrizione vincita", 3100);
    ListView2.SetFont(ui::Font{"Courier", 9});
}

bool frmVerifica::Disponibile() { return PremiDisponibili(); }

void frmVerifica::SuggerimentiGioco() {
    lblTotaleGiocate.SetToolTipText("Spesa totale sostenuta");
    lblEstrazione.SetToolTipText("Estrazione da verificare");
    lblVincitaTotale.SetToolTipText("Vincita totale dell'archivio analizzato");
}

std::int32_t frmVerifica::UltimaEstrazione() const { return common::ctx().NumeroEstrazioni; }

std::string frmVerifica::TestoEstrazioneGioco(std::int32_t i) const {
    // Data is read with an explicit length of 8, so it needs no terminating zero.
    const auto& r = common::ctx().Estrazioni.Leggi(i);
    return TestoEstrazione(r.NumeroAnno, std::string_view(r.Data, 8));
}

std::optional<ElencoGiocate> frmVerifica::LeggiElenco(const std::string& percorso) {
    return ElencoGiocateLotto(percorso);
}

// The first cell becomes the row's own text and the others its sub-items in column order. At least
// one cell is needed, as celle[0] is read without a check.
void frmVerifica::AggiungiGiocata(const std::vector<std::string>& celle) {
    ListView1.Add(celle[0], std::vector<std::string>(celle.begin() + 1, celle.end()));
}

// The stake is summed from the cells on show, not from the file. An empty list shows a plain zero
// amount without the "Tot." prefix.
void frmVerifica::AggiornaTotaleElenco() {
    if (ListView1.Count() == 0) {
        lblTotaleGiocate.SetCaption(Importo().TestoEuro());
        return;
    }
    Importo somma;
    for (int i = 1; i <= ListView1.Count(); ++i) somma += ImportoCella(vb::Trim(ListView1.Item(i).SubItem(4)));
    lblTotaleGiocate.SetCaption("Tot. " + somma.TestoEuro());
}

void frmVerifica::DopoApertura() {
    AggiornaTotaleElenco();
    Verifica();
}

void frmVerifica::Verifica() {
    common::Context& c = common::ctx();
    // The bets come from the file named in the settings, with the window's initial file as the
    // default, not from the rows of ListView1.
    const std::string percorso = common::LeggiIni("Quintara11", "Settings", "File_Verifica",
                                                  common::PercorsoFile(Aspetto.FileIniziale).string());
    // A file refused when it was opened is not checked either; an empty one clears what an
    // earlier check showed.
    const ElencoLotto elenco = ElencoGiocateLotto(percorso, false);
    ListView2.Clear();
    lblVincitaTotale.SetCaption("");
    cmdStampaVincite.SetEnabled(false);
    // The old result is already cleared here, so an empty file or a draw index outside 1 to
    // NumeroEstrazioni leaves an empty list and a disabled print button.
    if (elenco.Giocate.empty() || IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioni) return;
    const TabellaPremiLotto tabella = PremiVerifica();
    const common::RecordEstrazione& estrazione = c.Estrazioni.Leggi(IndiceEstrazione);
    const std::vector<GiocataLotto>& giocate = elenco.Giocate;
    EsitoVerifica esito;
    for (std::size_t i = 0; i < giocate.size(); ++i) {
        // Row count and total are noted before each bet so that a failure can be rolled back: if 4
        // rows stood here and the bet added 2 before throwing, the list is cut back to 4.
        const std::size_t righe = esito.Righe.size();
        const Importo totale = esito.Totale;
        try {
            VerificaGiocata(giocate[i], static_cast<std::int32_t>(i + 1), estrazione, tabella, esito);
        } catch (...) {
            // The failed bet leaves no half rows. Yes goes on with the next bet, No ends the
            // check with what it has, Cancel closes the window.
            esito.Righe.resize(righe);
            esito.Totale = totale;
            std::int32_t pulsanti = ui::vbYesNoCancel;
            const int risposta = common::GestisciErrore(common::ErroreCorrente(), Caption(), pulsanti, "cmdVerifica.click");
            if (risposta == ui::vbNo) break;
            if (risposta == ui::vbCancel) {
                // Closing is put off until the application is idle, so that this method can return
                // before the window unloads. Nothing has been listed yet, because the rows are
                // added only after the loop.
                ui::app().RunWhenIdle([this] { Unload(); }, this);
                return;
            }
        }
    }
    for (const RigaVincita& r : esito.Righe) {
        // Note rows carry no amount, and total rows no bet number. A Ruota of 0 or less leaves its
        // column blank instead of indexing SigleRuote.
        const std::string importo = r.Nota ? "" : FormattaImporto(r.Vincita.Euro(), false);
        auto& item = ListView2.Add(r.Totale ? "" : std::to_string(r.Giocata),
                                   {r.Ruota > 0 ? c.SigleRuote[static_cast<std::size_t>(r.Ruota)] : "", importo, r.Descrizione});
        if (r.Totale) {
            item.SetCellColor(2, 255);
            item.SetCellColor(3, 255);
        }
    }
    lblVincitaTotale.SetCaption("€ " + FormattaImporto(esito.Totale.Euro(), false));
    if (ListView2.Count() > 0) cmdStampaVincite.SetEnabled(true);
}

std::string frmVerifica::RigaTabulato(int i) const {
    const ui::ListItem& it = ListView1.Item(i);
    return RigaColonne({{2, vb::ADestra(vb::Format(vb::Val(it.Text()), "####0"), 5)},
                        {11, it.SubItem(1)},
                        {41, it.SubItem(3)},
                        {75, vb::ADestra(it.SubItem(4), 8)}});
}

std::vector<std::string> frmVerifica::TestataTabulato(int pagina) const {
    return {
        "", TitoloTabulato(lblNomeArchivio.Caption()),
        "", RigaColonne({{3, lblTotaleGiocate.Caption()}, {80, "Pag. " + vb::Str(pagina)}}),
        "", RigaColonne({{5, " N.   Numeri                         Ruote                               Tot. giocata"}}),
        ""};
}

// A total row has no bet number. Val of an empty text is 0 and would print as "0", so five spaces
// keep the column blank and its width unchanged.
std::string frmVerifica::RigaVincite(int i) const {
    const ui::ListItem& it = ListView2.Item(i);
    const std::string n =
        it.Text().empty() ? std::string(5, ' ') : vb::ADestra(vb::Format(vb::Val(it.Text()), "####0"), 5);
    return RigaColonne({{2, n}, {12, it.SubItem(1)}, {21, it.SubItem(2)}, {38, it.SubItem(3)}});
}

std::vector<std::string> frmVerifica::TestataVincite(int pagina) const {
    return {"", TitoloTabulato(lblNomeArchivio.Caption()),
            "", RigaEstrazioneVerificata(lblEstrazione.Caption()),
            "", RigaColonne({{5, "Vincita totale : " + lblVincitaTotale.Caption()}, {80, "Pag. " + vb::Str(pagina)}}),
            "", RigaColonne({{5, " N.   Ruota           Vincita    Descrizione Vincita"}}),
            ""};
}

} // namespace bets

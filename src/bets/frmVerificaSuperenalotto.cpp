/*
 * Lists the Superenalotto slips of an archive, checks them against one draw and prints either the
 * slips or the wins. CaricaElenco fills ListView1 from the archive at PercorsoArchivio;
 * cmdVerifica_Click parses the rows of that list, not the raw bytes, and writes the wins to
 * ListView2. IndiceEstrazione selects the draw for both the caption and the check, so the two have
 * to be refreshed together. The print handlers also read the lists, so they print what the window
 * shows.
 */
#include "bets/frmVerificaSuperenalotto.h"

#include "bets/GiocateLette.h"
#include "bets/VerificaComune.h"
#include "bets/VerificaVinciteSuper.h"
#include "common/Context.h"
#include "common/SuperEnalotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

namespace bets {

namespace {

// Zero stands for no Superstar and is shown as a dash; cmdVerifica_Click turns the dash back into
// 0 through Val.
std::string Superstar(std::int16_t n) { return n == 0 ? "-" : Destra(std::to_string(n), 2); }

// The numbers of a panel cell: two characters each, joined by ".".
std::vector<std::int16_t> NumeriCella(const std::string& cella) {
    std::vector<std::int16_t> n;
    std::size_t inizio = 0;
    while (inizio < cella.size()) {
        // The pieces are cut at the dots, whatever their width: " 5.12.90" gives 5, 12 and 90. The
        // last piece has no dot after it, so it runs to the end of the text, and the step past
        // fine then ends the loop. An empty cell gives no numbers at all.
        std::size_t fine = cella.find('.', inizio);
        if (fine == std::string::npos) fine = cella.size();
        n.push_back(static_cast<std::int16_t>(vb::Val(cella.substr(inizio, fine - inizio))));
        inizio = fine + 1;
    }
    return n;
}

} // namespace

frmVerificaSuperenalotto::frmVerificaSuperenalotto() : ui::Form(FormName) {
    SetCaption("Verifica vincite Superenalotto");
    SetClientSize(8640, 8040);
    ListView1.AddColumn("N.", 500);
    ListView1.AddColumn("Pannello A", 3000);
    ListView1.AddColumn("Pannello B", 3000);
    ListView1.AddColumn("Super A", 800);
    ListView1.AddColumn("Super B", 800);
    ListView2.AddColumn("N.", 650);
    ListView2.AddColumn("Descrizione vincita", 6000);
    for (int i = 0; i <= 4; ++i) cmdCambioData[i].SetCaption(CaptionCambioData[i]);

    FormLoad = [this] { Form_Load(); };
    // The archive path is stored at unload under the key that Form_Load reads, so the next opening
    // starts from the same archive.
    FormUnload = [this](int&) {
        common::ScriviIni("Quintara11", "Settings", "File_BolletteSuper", PercorsoArchivio);
        common::SalvaPosizioneForm(*this);
    };
    cmdApri.Click = [this] { cmdApri_Click(); };
    // The check runs again right after the draw changes; otherwise ListView2 would still hold the
    // wins of the previous draw under the new caption.
    cmdCambioData.On(&ui::CommandButton::Click, [this](int i) {
        IndiceEstrazione = IndiceCambioData(i, IndiceEstrazione, common::ctx().NumeroEstrazioniSuper);
        MostraEstrazione();
        cmdVerifica_Click();
    });
    cmdVerifica.Click = [this] { cmdVerifica_Click(); };
    cmdStampaTabulato.Click = [this] { cmdStampaTabulato_Click(); };
    cmdStampaVincite.Click = [this] { cmdStampaVincite_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(27040); };
}

void frmVerificaSuperenalotto::Form_Load() {
    common::Context& c = common::ctx();
    // Stays off until LeggiRecords has filled the list, so it must be set before CaricaElenco
    // runs.
    cmdStampaTabulato.SetEnabled(false);
    PercorsoArchivio = common::LeggiIni("Quintara11", "Settings", "File_BolletteSuper",
                                        common::PercorsoFile("\\Giocate\\Default.gis").string());
    CaricaElenco();
    c.FormCorrente = this;
    common::ImpostaColoriForm(*this);
    common::PosizionaForm(*this, c.PosizioneCentrata);
    cmdApri.SetToolTipText("Apre un archivio esistente");
    cmdStampaTabulato.SetToolTipText("Stampa l'elenco delle giocate presenti nell'archivio in uso");
    cmdVerifica.SetToolTipText("Avvia la verifica delle eventuali vincite");
    ListView1.SetToolTipText("Lista delle giocate in archivio");
    ListView2.SetToolTipText("Lista delle vincite conseguite");
    lblNomeArchivio.SetToolTipText("Nome archivio");
    lblEstrazione.SetToolTipText("Estrazione da verificare");
    for (int i = 0; i <= 4; ++i) cmdCambioData[i].SetToolTipText(TooltipCambioData[i]);
    // Starts from the highest index that MostraEstrazione accepts. The check itself is not run at
    // load; it waits for a button.
    IndiceEstrazione = c.NumeroEstrazioniSuper;
    MostraEstrazione();
}

void frmVerificaSuperenalotto::MostraEstrazione() {
    const common::Context& c = common::ctx();
    // Draws count from 1. With no draws loaded the index is 0, and the caption is left as it is.
    if (IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioniSuper) return;
    const auto& r = c.SuperEnalotto.Leggi(IndiceEstrazione);
    // The date is taken as exactly eight characters, without looking for a terminator.
    lblEstrazione.SetCaption(TestoEstrazione(r.Concorso, std::string_view(r.Data, 8)));
}

void frmVerificaSuperenalotto::CaricaElenco() {
    // The length test keeps the subtraction below from wrapping around on a path shorter than
    // three characters. A path ending in TXT or txt is left unread: no rows, and the archive name
    // on the window does not change.
    if (PercorsoArchivio.size() >= 3) {
        const std::string coda = PercorsoArchivio.substr(PercorsoArchivio.size() - 3);
        if (coda == "TXT" || coda == "txt") return;
    }
    const ArchivioGiocate a = ApriArchivioGiocate(PercorsoArchivio, LunghezzaGiocataSuper);
    // Result 2 keeps the name already shown. Result 1 is the one that fills the list; any other
    // value shows the new name without adding rows.
    if (a.Risultato != 2) lblNomeArchivio.SetCaption(NomeArchivio(PercorsoArchivio));
    bytesGiocate_ = a.Bytes;
    if (a.Risultato == 1) LeggiRecords();
}

void frmVerificaSuperenalotto::LeggiRecords() {
    const auto giocate = GiocateSuper(bytesGiocate_);
    for (std::size_t r = 0; r < giocate.size(); ++r) {
        const GiocataSuper& g = giocate[r];
        // The column order is a contract: cmdVerifica_Click reads subitems 1 and 2 as the panels
        // and 3 and 4 as the Superstars, and the printout relies on it too.
        ListView1.Add(std::to_string(r + 1), {TestoNumeri(g.PannelloA), TestoNumeri(g.PannelloB),
                                              Superstar(g.SuperstarA), Superstar(g.SuperstarB)});
    }
    cmdStampaTabulato.SetEnabled(true);
}

void frmVerificaSuperenalotto::cmdApri_Click() {
    ui::FileDialogRequest r;
    r.DialogTitle = "Apri file";
    r.Filter = "File giocate Superenalotto (*.Gis)|*.Gis";
    r.InitDir = common::PercorsoFile("\\Giocate").string();
    const std::string scelto = ui::app().platform().ShowOpen(r);
    // An empty choice leaves the path, the lists and the stored bytes untouched.
    if (scelto.empty()) return;
    PercorsoArchivio = scelto;
    // LeggiRecords only appends, so the old rows have to go before CaricaElenco runs.
    ListView1.Clear();
    bytesGiocate_.clear();
    CaricaElenco();
    ListView2.Clear();
    common::ScriviIni("Quintara11", "Settings", "File_VerificaSuper", PercorsoArchivio);
}

void frmVerificaSuperenalotto::cmdVerifica_Click() {
    common::Context& c = common::ctx();
    // The old wins are cleared and their print button turned off before any early return, so a
    // check that cannot run leaves no stale result to print.
    ListView2.Clear();
    cmdStampaVincite.SetEnabled(false);
    if (ListView1.Count() == 0) return;
    if (IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioniSuper) return;
    // The loop compares with c.NumeriSuper, so a failed read of the draw (0) stops here, before
    // those numbers are used.
    if (common::LeggiEstrazioneSuperEnalotto(IndiceEstrazione) == 0) return;
    for (int r = 1; r <= ListView1.Count(); ++r) {
        const ui::ListItem& it = ListView1.Item(r);
        // Rebuilds the slip from the text of its row, in the field order panel A, panel B,
        // Superstar A, Superstar B.
        GiocataSuper g{NumeriCella(it.SubItem(1)), NumeriCella(it.SubItem(2)),
                       static_cast<std::int16_t>(vb::Val(it.SubItem(3))), static_cast<std::int16_t>(vb::Val(it.SubItem(4)))};
        const std::string d = DescrizioneVincita(g, c.NumeriSuper);
        // An empty description means no win and adds no row. The number is the slip's row in
        // ListView1: if slips 3 and 7 win, the list shows 3 and 7, not 1 and 2.
        if (!d.empty()) ListView2.Add(std::to_string(r), {d});
    }
    if (ListView2.Count() > 0) cmdStampaVincite.SetEnabled(true);
}

void frmVerificaSuperenalotto::cmdStampaTabulato_Click() {
    try {
        // StampaElenco gets the row count, a function for the page heading and one for a single
        // row. The row index goes straight to ListView1.Item, which counts from 1. The heading
        // switches bold off at its end so that the rows print in normal weight.
        StampaElenco(
            ListView1.Count(),
            [this](ui::Printer& p, int pagina) {
                p.Font.Bold = true;
                p.Print();
                const std::string titolo = "Quintara by Verdane - Archivio bollette: " + lblNomeArchivio.Caption();
                Colonna(p, ColonnaCentrata(titolo), titolo);
                p.Print();
                p.Print();
                Colonna(p, 80, "Pag. " + vb::Str(pagina));
                p.Print();
                p.Print();
                Colonna(p, 5, " N.   Pannello 1                     Pannello 2                          Superstar");
                p.Print();
                p.Print();
                p.Font.Bold = false;
            },
            [this](ui::Printer& p, int i) {
                const ui::ListItem& it = ListView1.Item(i);
                Colonna(p, 2, Destra(it.Text(), 5));
                Colonna(p, 11, it.SubItem(1));
                Colonna(p, 41, it.SubItem(2));
                Colonna(p, 75, Destra(it.SubItem(3), 2) + " ");
                p.Print();
            });
    } catch (...) {
        // A printing failure ends the print without a message.
    }
}

void frmVerificaSuperenalotto::cmdStampaVincite_Click() {
    try {
        StampaElenco(
            ListView2.Count(),
            [this](ui::Printer& p, int) {
                p.Font.Bold = true;
                p.Print();
                const std::string titolo = "Quintara by Verdane - Archivio bollette: " + lblNomeArchivio.Caption();
                Colonna(p, ColonnaCentrata(titolo), titolo);
                p.Print();
                p.Print();
                // The draw is named from the caption on screen, which matches the wins because
                // changing the draw repeats the check.
                const std::string estrazione = "Estrazione verificata : " + lblEstrazione.Caption();
                Colonna(p, ColonnaCentrata(estrazione), estrazione);
                p.Print();
                p.Print();
                Colonna(p, 5, " N.   Vincita");
                p.Print();
                p.Print();
                p.Font.Bold = false;
            },
            [this](ui::Printer& p, int i) {
                const ui::ListItem& it = ListView2.Item(i);
                Colonna(p, 2, Destra(it.Text(), 5));
                Colonna(p, 12, it.SubItem(1) + " ");
                p.Print();
            });
    } catch (...) {
    }
}

} // namespace bets

/*
 * Shows the details of one listed spy/spied row: AnalizzaItem copies the row's texts into the
 * window, runs the row analysis and fills two lists, one of numbers paired with the spied one and
 * one of the spy's outings. The rows behind each list are kept beside it as printed values and
 * colours, and the print and save buttons work from those rows, in the order the list holds them,
 * not from the cells. Changing the view option runs the same analysis again on the row selected in
 * the main window. The lists must therefore be filled before a report has anything to output.
 */
#include "forecast/spymethod/frmFernoVaskDettagli.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Errore.h"
#include "common/GestisciErrore.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "forecast/spymethod/AnalisiRiga.h"
#include "forecast/spymethod/StampaFernoVask.h"
#include "forecast/spymethod/frmFernoVask.h"
#include "ui/App.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <map>

namespace forecast::metodospia {

namespace {

// The low byte is red, the middle one green and the high one blue, so 0xC0 is a dark red and
// 0xC000C0 mixes red and blue.
constexpr ui::Color RossoScuro = 0xC0, VerdeScuro = 0x8000, Porpora = 0xC000C0, Verde = 0xC000;

// One of the two details printouts: header lines, then each row's values from their positions,
// bold from the first row on. A hit row takes two lines (its pairings go under the end of
// its long hit text), so a page holds the rows that fit on it, and each page the rows go on
// to opens with ruler and heading.
template <std::size_t N>
void StampaElenco(ui::Printer& pr, int copie, const std::vector<std::string>& testa, const std::string& righello,
                  const std::string& titoli, const std::vector<std::array<std::string, N>>& righe,
                  const std::vector<std::array<ui::Color, N>>& colori, const std::array<std::size_t, N>& posizioni) {
    pr.Font.Name = "Courier New";
    pr.Font.Size = 10;
    pr.Font.Bold = false;
    // This heading serves the pages that rows run on to; the first one is printed explicitly in
    // the loop below. A page can break after a coloured cell, so black is set again here, and the
    // next cell then sets its own colour.
    ui::PageHeadingScope testataPagine(pr, [&](ui::Printer&) {
        pr.ForeColor = ui::vbBlack;
        IntestazioneColonne(pr, righello, titoli);
    });
    for (int copia = 1; copia <= copie; ++copia) {
        for (const std::string& s : testa) pr.Print(s);
        IntestazioneColonne(pr, righello, titoli);
        for (std::size_t i = 0; i < righe.size(); ++i) {
            pr.Font.Bold = true;
            for (std::size_t k = 0; k < N; ++k) {
                // The positions count characters, which line up with the ruler because the font is
                // monospaced.
                pr.Tab(static_cast<int>(posizioni[k]));
                pr.ForeColor = colori[i][k];
                // The first value can carry leading blanks that indent it in the list; on paper
                // the tab already places it, so they are trimmed.
                pr.PrintInline(k == 0 ? vb::Trim(righe[i][k]) : righe[i][k]);
            }
            pr.Print("");
        }
    }
    pr.Font.Bold = false;
    pr.ForeColor = ui::vbBlack;
}

} // namespace

// Builds the window once: read-only boxes, list columns, default sorting and handlers. Column
// order matters, because sort keys and sub-item numbers elsewhere are zero-based positions in it.
frmFernoVaskDettagli::frmFernoVaskDettagli() : ui::Form(FormName) {
    SetCaption("FernoVask - Dettaglio spia, spiati e risultati ottenuti");
    SetClientSize(16080, 8220);
    for (ui::TextBox* t : {&txtDettaglioSpiato, &txtValore, &txtPercentuale, &txtRatt, &TxtR1, &TxtR2, &txtR3,
                           &txtScompenso, &txtDettaglioSpia, &txtPrecursori})
        t->Locked = true;
    for (ui::TextBox* t : {&txtValore, &txtPercentuale, &txtRatt, &TxtR1, &TxtR2, &txtR3, &txtScompenso}) t->Alignment = 2;
    for (int p = 1; p <= 5; ++p) {
        txtPos[p].Locked = true;
        txtPos[p].Alignment = 2;
    }
    struct Colonna {
        const char* titolo;
        int larghezza, allineamento;
    };
    // "Ordin" has width 0, so it stays hidden at index 8 and serves just as the sort key for
    // "Scomp." at index 7. Inserting a column before it would shift the keys used in ColumnClick
    // and the sub-items written by AnalizzaItem.
    for (const Colonna& c : {Colonna{" Abbinato", 1100, 0}, {"Pres.", 800, 2}, {"%", 700, 2}, {"R. att.", 800, 0},
                             {"R 1", 600, 0}, {"R 2", 600, 0}, {"R 3", 600, 0}, {"Scomp.", 900, 2}, {"Ordin", 0, 0},
                             {"Precursori presenti", 2200, 0}})
        ListViewAbbinamenti.AddColumn(c.titolo, c.larghezza, c.allineamento);
    for (const Colonna& c : {Colonna{"Data", 1100, 0}, {"Ruota", 1650, 0}, {"Esito ambata", 2500, 0}, {"Esito ambi", 1850, 0}})
        listViewSpia.AddColumn(c.titolo, c.larghezza, c.allineamento);
    // Key 2 is the "%" column and order 1 is descending. This default also decides which pairings
    // come first when AnalizzaItem picks those used for the ambi.
    ListViewAbbinamenti.SetSortKey(2);
    ListViewAbbinamenti.SetSortOrder(1);
    ListViewAbbinamenti.SetSorted(true);
    // Chosen before the Click handlers are attached below, so setting the default cannot start an
    // analysis while the window is being built.
    optVisualizzazioneSortite[0].SetValue(true);
    cmdStampaRiepilogo.SetToolTipText("Stampa il riepilogo degli abbinamenti");
    cmdTxtRiepilogo.SetToolTipText("Salva il riepilogo degli abbinamenti su file di testo");
    cmdStampaRiepilogoSpia.SetToolTipText("Stampa le sortite della spia");
    cmdTxaRiepilogoSpia.SetToolTipText("Salva le sortite della spia su file di testo");

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this, false); };
    ui::ChiudeLaFinestra(cmdChiudi);
    // The clicked column k counts from 1 and sort keys from 0: a click on "%" gives k = 3 and key
    // 2, while "Scomp." gives k = 8 and keeps 8, the hidden column. The order flips on each click,
    // even when the column changes.
    ListViewAbbinamenti.ColumnClick = [this](int k) {
        // "Scomp." sorts through its hidden sortable twin; one order flag for the whole list.
        ListViewAbbinamenti.SetSortKey(k == 8 ? 8 : k - 1);
        ListViewAbbinamenti.SetSorted(true);
        ListViewAbbinamenti.SetSortOrder(ListViewAbbinamenti.SortOrder() == 1 ? 0 : 1);
    };
    for (int i = 0; i <= 2; ++i)
        optVisualizzazioneSortite[i].Click = [] {
            // The main window is looked up at each click instead of being held, so the click does
            // nothing if that window is not loaded.
            if (auto* f = dynamic_cast<frmFernoVask*>(ui::app().FindLoaded(frmFernoVask::FormName))) AnalizzaItem(*f);
        };
    cmdStampaRiepilogo.Click = [this] { cmdStampaRiepilogo_Click(); };
    cmdTxtRiepilogo.Click = [this] { cmdTxtRiepilogo_Click(); };
    cmdStampaRiepilogoSpia.Click = [this] { cmdStampaRiepilogoSpia_Click(); };
    cmdTxaRiepilogoSpia.Click = [this] { cmdTxaRiepilogoSpia_Click(); };
}

void frmFernoVaskDettagli::Form_Load() {
    common::ctx().FormCorrente = this;
    common::PosizionaForm(*this);
    common::ImpostaColoriForm(*this);
}

// Button 0 is not tested: whenever neither 1 nor 2 is on, the result is SoloSpiato.
int frmFernoVaskDettagli::Vista() const {
    for (int i = 1; i <= 2; ++i)
        if (optVisualizzazioneSortite[i].Value()) return i;
    return SoloSpiato;
}

// Keeps a copy of the details as well as filling the boxes. The boxes count positions from 1 and
// the array from 0, so txtPos[1] shows Posizioni[0].
void frmFernoVaskDettagli::MostraDettagli(const DettagliSpiato& d) {
    dettagli_ = d;
    txtDettaglioSpia.SetText(d.Spia);
    txtDettaglioSpiato.SetText(d.Spiato);
    txtValore.SetText(d.Valore);
    txtPercentuale.SetText(d.Percentuale);
    txtRatt.SetText(d.Ratt);
    TxtR1.SetText(d.R1);
    TxtR2.SetText(d.R2);
    txtR3.SetText(d.R3);
    txtScompenso.SetText(d.Scompenso);
    txtPrecursori.SetText(d.Precursori);
    for (int p = 1; p <= 5; ++p) txtPos[p].SetText(d.Posizioni[static_cast<std::size_t>(p - 1)]);
}

// An empty file name ends the command with nothing written. The rows follow the list's current
// sorting, so the file matches what is on screen.
void frmFernoVaskDettagli::cmdTxtRiepilogo_Click() {
    const std::string file = common::ChiediFileRapporto(ListViewAbbinamenti.Count() == 0, "Modulo_FernoVask_dettaglio");
    if (file.empty()) return;
    std::vector<ValoriAbbinato> righe;
    for (const auto& r : Abbinati.InOrdine(ListViewAbbinamenti)) righe.push_back(r.Valori);
    common::ScriviRapporto(file, RapportoRiepilogo(Dettagli(), righe));
}

// The stored outings are already plain value rows, so they go to the report without the copying
// the pairings need to leave out their colours.
void frmFernoVaskDettagli::cmdTxaRiepilogoSpia_Click() {
    const std::string file = common::ChiediFileRapporto(listViewSpia.Count() == 0, "Modulo_FernoVask_dettaglio_spia");
    if (!file.empty()) common::ScriviRapporto(file, RapportoSortite(Dettagli(), Sortite.InOrdine(listViewSpia)));
}

// Values and colours are collected in two parallel vectors in one pass, because StampaElenco takes
// the colours of row i from the same index.
void frmFernoVaskDettagli::cmdStampaRiepilogo_Click() {
    if (common::RifiutaStampaVuota(ListViewAbbinamenti.Count() == 0)) return;
    std::vector<ValoriAbbinato> righe;
    std::vector<std::array<ui::Color, 9>> colori;
    for (const auto& r : Abbinati.InOrdine(ListViewAbbinamenti)) {
        righe.push_back(r.Valori);
        colori.push_back(r.Colori);
    }
    common::StampaConDialogo([&](ui::Printer& pr, int copie) {
        // The first three header strings are printed once per copy; the fourth and fifth are the
        // ruler and the column titles, which are repeated on following pages.
        const auto h = TestataRiepilogo(Dettagli(), false);
        StampaElenco(pr, copie, {"", h[0], h[1], h[2]}, h[3], h[4], righe, colori, PosizioniAbbinati);
    });
}

void frmFernoVaskDettagli::cmdStampaRiepilogoSpia_Click() {
    if (common::RifiutaStampaVuota(listViewSpia.Count() == 0)) return;
    const auto righe = Sortite.InOrdine(listViewSpia);
    // The outings print in black: their list colours only the outcome cell.
    const std::vector<std::array<ui::Color, 4>> colori(righe.size(),
                                                       {ui::vbBlack, ui::vbBlack, ui::vbBlack, ui::vbBlack});
    common::StampaConDialogo([&](ui::Printer& pr, int copie) {
        const auto h = TestataSortite(Dettagli(), false);
        StampaElenco(pr, copie, {"", h[0]}, h[1], h[2], righe, colori, PosizioniSortite);
    });
}

// Analyses the row selected in the main window and refills the details window. The steps depend on
// each other: pairings are listed first, their order selects the numbers for the ambi, the ambi
// complete the outings, and the remaining statistics are written last.
void AnalizzaItem(frmFernoVask& f) {
    // While a search runs the list is being refilled; with no row selected (a new search
    // emptied the list) there is nothing to analyse.
    const int riga = f.ListView1.SelectedIndex();
    if (f.InElaborazione || riga < 1 || riga > f.ListView1.Count()) return;
    try {
        auto& d = ui::form<frmFernoVaskDettagli>();
        d.Show(0, &f);
        const RigaFernoVask& mostrata = f.Riga(riga);
        const std::string tag = mostrata.Tag;
        const RigaDaAnalizzare r = mostrata.Analisi;
        if (r.Spiato < 1) return;

        const ValoriRiga& v = mostrata.Valori;
        DettagliSpiato dettagli;
        // The indexes follow the printed row: 0 to 2 describe the spy, 3 to 5 the spied number,
        // and 7 onwards the statistics. The pairing count comes from Valore, which holds it in the
        // form the list shows.
        dettagli.Spia = v[0] + " su " + v[1] + " pos. " + v[2];
        dettagli.Spiato = "  " + v[3] + "  su  " + v[4] + " pos. " + v[5];
        dettagli.Valore = mostrata.Valore;
        dettagli.Percentuale = v[7];
        dettagli.Ratt = v[8];
        dettagli.R1 = v[9];
        dettagli.R2 = v[10];
        dettagli.R3 = v[11];
        dettagli.Scompenso = v[12];
        dettagli.Precursori = " " + v[14];
        const auto posizioni = PosizioniDalTag(tag);
        for (std::size_t q = 0; q < 5; ++q) dettagli.Posizioni[q] = std::to_string(posizioni[q]);
        d.MostraDettagli(dettagli);

        // Period and colpi are those of the listed search, while the other options are read from
        // the controls as they stand now. Changing one of these and analysing the row again alters
        // the details without a new search.
        ParametriAnalisi p;
        p.Periodo = f.Parametri.Periodo;
        p.Colpi = f.Parametri.Colpi;
        // The combo's index is itself the number of pairings, so index 2 asks for two. A negative
        // index, meaning no selection, becomes 0.
        p.Abbinamenti = std::max(f.cboAbbinamenti.ListIndex(), 0);
        f.AbbinamentiMinimi = p.Abbinamenti;
        for (int i = 1; i <= 3; ++i)
            if (f.optGioco[i].Value()) p.RuoteInsieme = i;
        p.DoppieSfaldature = Spuntata(f.chkDoppieSfaldature);
        p.LimiteScompensi = NumeroDi(f.txtScompensi.Text());
        p.Vista = d.Vista();

        // The same table serves the row analysis and, further down, the ambi.
        const auto tabella =
            spie::TabellaLotto(common::ctx().Estrazioni.Tutti(), 1, p.Periodo.Fine, common::FiltroCorrente());
        AnalisiRiga a = AnalizzaRiga(tabella, r, p);
        // With no pairings asked for, both lists keep what they held and just the presence lines
        // at the end are refreshed.
        if (p.Abbinamenti > 0) {
            // Each list is cleared together with its stored rows, since a list item is later used
            // to find the row behind it.
            d.listViewSpia.Clear();
            d.Sortite.Svuota();
            d.ListViewAbbinamenti.Clear();
            d.Abbinati.Svuota();
            for (const AbbinatoSpiato& b : a.Abbinati) {
                // The delays, imbalance and precursors come once the ambi are written.
                const std::string numero = "  " + vb::ADestra(b.Numero, 2);
                // A number counted 3 times with 8 positives reads "3/8".
                const std::string presenze = std::to_string(b.Conta) + "/" + std::to_string(a.Positivi);
                const std::string percentuale = PercentualeAbbinato(b.Conta, a.Positivi);
                RigaAbbinatoMostrata abbinato{
                    b.Numero, {numero, presenze, percentuale, " ", " ", " ", " ", " ", " "}, {}};
                // The colours kept in the row are for the printout and the cell styles are for the
                // screen, so every colour change below is made in both places.
                abbinato.Colori.fill(ui::vbBlack);
                abbinato.Colori[0] = RossoScuro;
                auto& voce = d.Abbinati.Aggiungi(d.ListViewAbbinamenti, std::move(abbinato), numero,
                                                 {presenze, percentuale, " ", " ", " ", " ", " ", " ", " "});
                voce.SetCellStyle(0, RossoScuro);
            }
            // The ambi look at the first A pairings in the order the list holds them.
            std::vector<int> primi;
            // With two pairings asked for and a list showing 45, 12, 80, this takes 45 and 12. The
            // list sorts its rows, so the order can differ from that of a.Abbinati.
            for (const auto& b : d.Abbinati.InOrdine(d.ListViewAbbinamenti))
                if (static_cast<int>(primi.size()) < p.Abbinamenti) primi.push_back(b.Numero);
            // Must run before the loop below, which turns each outing's Ambi into text.
            ScriviAmbi(tabella, r.Spiato, primi, a.Sortite);
            for (const SortitaSpia& s : a.Sortite) {
                ValoriSortita valori{common::DataEstrazione(s.Estrazione), TestoRuoteSortita(s, r.Spia),
                                     "   ==", TestoAmbi(r.Spiato, s.Ambi)};
                // An outing without an outcome, or with one that is not to be shown, keeps the
                // "==" mark.
                if (s.Esito && s.EsitoVisibile)
                    valori[2] = TestoEsito(*s.Esito, common::DataEstrazione(s.Esito->Estrazione, true));
                // The cells are read from this copy because valori is moved into the stored row
                // within the same call, where the order of evaluating arguments is not fixed.
                const ValoriSortita celle = valori;
                auto& voce =
                    d.Sortite.Aggiungi(d.listViewSpia, std::move(valori), celle[0],
                                       {celle[1], vb::OrdinaliConGrado(celle[2]), celle[3]}); // "3° C" on screen
                voce.Tag = TagSortita(tag, s);
                // Type 0 leaves the outcome cell in its default colour, 1 makes it purple and
                // other types green.
                if (s.Esito && s.EsitoVisibile && s.Esito->Tipo != 0)
                    voce.SetCellColor(2, s.Esito->Tipo == 1 ? Porpora : Verde);
            }
            d.lblContoItems.SetCaption("Sortite della spia: " + std::to_string(d.listViewSpia.Count()));
            // The sorted list and the analysis may order the numbers differently, so statistics
            // are found by number, not by index. The pointers refer into a.Abbinati, which must
            // not change while the map is in use.
            std::map<int, const AbbinatoSpiato*> perNumero;
            for (const AbbinatoSpiato& b : a.Abbinati) perNumero[b.Numero] = &b;
            for (int i = 1; i <= d.ListViewAbbinamenti.Count(); ++i) {
                ui::ListItem& voce = d.ListViewAbbinamenti.Item(i);
                RigaAbbinatoMostrata& completa = d.Abbinati.DellaVoce(d.ListViewAbbinamenti, i);
                const auto it = perNumero.find(completa.Numero);
                if (it == perNumero.end()) continue;
                const Completamento& k = it->second->Statistiche;
                // The four delays fill "R. att.", "R 1", "R 2" and "R 3": j = 0 goes to index 3
                // and j = 3 to index 6, the same in the printed values and the list.
                for (int j = 0; j < 4; ++j) {
                    completa.Valori[static_cast<std::size_t>(3 + j)] = k.Ritardo(j);
                    voce.SetSubItem(3 + j, k.Ritardo(j));
                }
                completa.Valori[7] = k.TestoScompenso();
                voce.SetSubItem(7, completa.Valori[7]);
                // Zero counts as red too, not just negative imbalances.
                if (k.Scompenso <= 0) {
                    completa.Colori[7] = RossoScuro;
                    voce.SetCellColor(7, RossoScuro);
                }
                // From here the two numberings part: sub-item 8 is the hidden sort key, which the
                // printed row does not have, so the precursors are value 8 but sub-item 9.
                voce.SetSubItem(8, k.OrdinScompenso());
                completa.Valori[8] = PrecursoriAbbinato(k);
                voce.SetSubItem(9, completa.Valori[8]);
                // A pairing with precursors changes its number from the dark red set at insertion
                // to dark green.
                if (!k.Precursori.empty()) {
                    completa.Colori[0] = VerdeScuro;
                    voce.SetCellStyle(0, VerdeScuro);
                }
            }
        }
        d.lstPresenze.Clear();
        for (const std::string& s : RighePresenze(a, r.Spiato, p.Vista)) d.lstPresenze.AddItem(s);
    } catch (...) {
        std::int32_t pulsanti = 48;
        common::GestisciErrore(common::ErroreCorrente(), "Modulo FernoVask ", pulsanti, "Analizza item");
    }
}

} // namespace forecast::metodospia

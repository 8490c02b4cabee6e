/*
 * Shows a window that measures a chosen classic formation, either a set of number groups or a list
 * of ambi, wheel by wheel as a delay or a frequency. Choosing a formation clears the old results
 * and refreshes the group labels, and a calculation starts with that same reset. The calculation
 * turns the controls into parameters, runs the search under a stoppable progress run, then fills
 * the list and a parallel store of rows. The headings are kept last, once the rows are in place.
 * Printing and saving both work from one snapshot that joins those headings to the rows in their
 * displayed order.
 */
#include "stats/terni/frmFormazioniClassiche.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/GruppiNumeri.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/delays/TabellaAmbi.h"
#include "stats/terni/FormazioniClassiche.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace stats {

namespace {

// The order is the wheel numbering: entry 0 heads list column 1, and the calculation's cells 1 to
// 11 are written to those same columns. Reordering the names would put figures under the wrong
// wheel.
constexpr const char* SigleColonne[] = {"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NZ"};

} // namespace

frmFormazioniClassiche::frmFormazioniClassiche() : ui::Form(FormName) {
    SetCaption("Quintara - Ricerca Formazioni classiche");
    SetClientSize(11460, 8640);
    optOrdine[11].SetVisible(false);
    optOrdine[11].SetEnabled(false);
    lblOrdine[11].SetVisible(false);
    cboSorte.Style = 2;
    for (const char* s : {"Estratti", "Ambi", "Terni"}) cboSorte.AddItem(s);
    cboTipoRicerca.Style = 2;
    for (const char* s : {"Ritardo attuale", "Ritardo storico", "Frequenza"}) cboTipoRicerca.AddItem(s);
    ListView1.AddColumn("Serie", 3150);
    for (const char* s : SigleColonne) ListView1.AddColumn(s, 600, 1);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    // FormazioneScelta must be set before the reset, which reads it to choose the column layout
    // and the groups.
    for (int i = 1; i <= 13; ++i)
        optOrdine[i].Click = [this, i] {
            FormazioneScelta = i;
            CaricaGruppiPredefiniti();
        };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4240); };
}

// The starting choice is Ambi with the current delay on formation 1, a combination that
// cmdCalcola_Click accepts. FormazioneScelta is set and the groups loaded explicitly, so the
// window is ready whether or not setting the option raises its Click.
void frmFormazioniClassiche::Form_Load() {
    cboSorte.SetListIndex(1);
    cboTipoRicerca.SetListIndex(0);
    optOrdine[1].SetValue(true);
    FormazioneScelta = 1;
    CaricaGruppiPredefiniti();
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
}

// Clears the list, the stored rows and the kept headings together, since the outputs combine all
// three. The buttons go off as well and come back only after a completed calculation.
void frmFormazioniClassiche::CaricaGruppiPredefiniti() {
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    ListView1.Clear();
    righe_.Svuota();
    corsa_.Svuota();
    auto& colonne = ListView1.ColumnHeaders();
    const bool ambi = FormazioneDiAmbi(FormazioneScelta);
    // Short texts get a narrow first column and wider wheel columns: 1270 + 11 * 740 = 9410,
    // against 3150 + 11 * 600 = 9750 for the long series. Both totals fit the 11220 width of the
    // list.
    const bool stretta = ambi || FormazioneScelta == Radicali;
    colonne[0].Text = ambi ? "Ambo" : "Serie";
    colonne[0].Width = stretta ? 1270 : 3150;
    for (std::size_t w = 1; w <= 11; ++w) colonne[w].Width = stretta ? 740 : 600;
    if (ambi) return;
    const auto gruppi = common::GruppiClassici(TipoClassico(FormazioneScelta));
    // The eleven labels take groups 0 to 10, so the list returned must hold at least eleven
    // entries, with empty ones where a formation has fewer groups. An empty text disables its
    // label, and the calculation later counts the enabled ones.
    for (int i = 0; i <= 10; ++i) {
        const std::string testo = common::TestoGruppo(gruppi[static_cast<std::size_t>(i)]);
        lblDescrizioneFormazione[i].SetCaption(testo);
        lblDescrizioneFormazione[i].SetToolTipText(testo);
        lblDescrizioneFormazione[i].SetEnabled(!testo.empty());
    }
}

void frmFormazioniClassiche::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    // The reset comes before the checks, so a refused combination or an invalid period leaves an
    // empty list and disabled outputs.
    CaricaGruppiPredefiniti();
    ParametriFormazioniClassiche p;
    // The sorte is the number of figures sought, one more than the list index: "Ambi" is entry 1
    // and gives 2.
    p.Sorte = cboSorte.ListIndex() + 1;
    p.Tipo = static_cast<TipoRicercaClassica>(cboTipoRicerca.ListIndex());
    const int f = FormazioneScelta;
    // These three lists hold pairs, so single numbers are refused for them, while the gemelli
    // still accept estratti. Terni are refused for every list of ambi, because a pair cannot
    // contain three numbers.
    if (p.Sorte == 1 && (f == Complementari || f == Simmetrici || f == Vertibili)) {
        ui::MsgBox("Impossibile cercare estratti con l'opzione selezionata!", ui::vbOKOnly, "Errore");
        return;
    }
    if (p.Sorte == 3 && FormazioneDiAmbi(f)) {
        ui::MsgBox("Impossibile cercare terni con l'opzione selezionata!", ui::vbOKOnly, "Errore");
        return;
    }
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo)) return;
    p.Periodo = periodo;
    p.Filtro = common::FiltroCorrente();
    const auto archivio = common::ctx().Estrazioni.Tutti();

    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    o.Risultato = &corsa_;
    // Each helper wraps the running Esecuzione in the callback the calculation expects. The
    // callbacks hold it by reference, so they may be used only inside the function passed to
    // Esegui.
    const auto avanzamento = [](common::Esecuzione& e) { return [&e](std::int32_t v) { e.Progresso(v); }; };
    const auto stop = [](common::Esecuzione& e) { return [&e] { return e.Stop(); }; };
    common::Esito<RisultatoClassiche> esito;
    if (FormazioneDiAmbi(f)) {
        std::vector<std::pair<int, int>> ambi;
        if (f == GemelliClassici) {
            ambi = common::AmbiGemelli();
        } else {
            // The one validated reader: a missing or damaged table has told the user.
            const TabellaAmbi* tabella = TabellaAmbiInstallata();
            if (!tabella) return;
            const SezioneAmbi sezione = f == Vertibili    ? SezioneAmbi::Vertibili
                                        : f == Simmetrici ? SezioneAmbi::Simmetrici
                                                          : SezioneAmbi::Complementari;
            for (const AmboTabella& a : tabella->Sezione(sezione)) ambi.emplace_back(a.Primo, a.Secondo);
        }
        ProgressBar1.SetMax(static_cast<double>(ambi.size()));
        esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
            return CalcolaAmbiClassici(archivio, ambi, p, avanzamento(e), stop(e));
        });
    } else {
        // The groups the labels in use show.
        const auto gruppi = common::GruppiClassici(TipoClassico(f));
        // The reset at the start has just refreshed the labels for this formation, so the enabled
        // ones are the groups with a text. Empty slots do not lengthen the bar.
        int inUso = 0;
        for (const auto& [i, etichetta] : lblDescrizioneFormazione) inUso += etichetta->Enabled() ? 1 : 0;
        ProgressBar1.SetMax(inUso);
        esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
            return CalcolaGruppiClassici(archivio, gruppi, p, avanzamento(e), stop(e));
        });
    }
    // A stopped calculation shows nothing new.
    if (!esito.Mostrabile() || esito.Righe.Interrotto) return;
    const RisultatoClassiche& r = esito.Righe;
    const std::string trattino = FormazioneDiAmbi(f) ? "--" : "-";
    for (const RigaClassica& riga : r.Righe) {
        RigaClassicaMostrata mostrata;
        mostrata.Testo = riga.Testo;
        std::vector<std::string> celle;
        for (std::size_t w = 1; w <= 11; ++w) {
            mostrata.Celle[w] = riga.Celle[w].Trattino ? trattino : std::to_string(riga.Celle[w].Valore);
            mostrata.Grassetto[w] = riga.Celle[w].Grassetto;
            celle.push_back(mostrata.Celle[w]);
        }
        // The stored row is moved in, while the visible texts come from the result and from celle,
        // so nothing is read from the moved object. Adding through righe_ keeps the list and the
        // output rows paired.
        ui::ListItem& item = righe_.Aggiungi(ListView1, std::move(mostrata), riga.Testo, celle);
        item.SetCellColor(0, ui::vbBlue);
        item.SetCellBold(0, true);
        for (std::size_t w = 1; w <= 11; ++w) {
            if (riga.Celle[w].Rosso) item.SetCellColor(static_cast<int>(w), ui::Rosso);
            if (riga.Celle[w].Grassetto) item.SetCellBold(static_cast<int>(w), true);
        }
    }
    for (std::size_t w = 1; w <= 11; ++w)
        if (r.ColonnaMassimo[w]) ListView1.ColumnHeaders()[w].Width = 700;
    ProgressBar1.SetValue(ProgressBar1.Max());
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
    // Reached only when the rows are listed: each earlier return leaves corsa_ without headings
    // from this line.
    corsa_.Tieni(IntestazioneControlli());
}

FormazioniClassicheMostrate frmFormazioniClassiche::IntestazioneControlli() const {
    FormazioniClassicheMostrate m;
    m.Titolo = TitoloFormazioni(NomiOrdine[FormazioneScelta], cboTipoRicerca.Text(), cboSorte.Text());
    m.DataDa = vb::FormatData(DTPickerDa.Value());
    m.DataA = vb::FormatData(DTPickerA.Value());
    return m;
}

// Rows are fetched in the list's present order, so a reordered list prints as it appears. Headings
// come from the kept run, with the controls as the fallback when none is kept.
FormazioniClassicheMostrate frmFormazioniClassiche::Mostrate() {
    FormazioniClassicheMostrate m = corsa_.Oppure([this] { return IntestazioneControlli(); });
    m.Righe = righe_.InOrdine(ListView1);
    return m;
}

void frmFormazioniClassiche::cmdStampa_Click() {
    if (!cmdStampa.Enabled()) return;
    // The snapshot is taken before the dialog opens, so the printout does not depend on what
    // happens to the window meanwhile.
    const FormazioniClassicheMostrate m = Mostrate();
    common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) { StampaFormazioni(p, copie, m); });
}

void frmFormazioniClassiche::cmdPrintToFile_Click() {
    if (!cmdPrintToFile.Enabled()) return;
    const FormazioniClassicheMostrate m = Mostrate();
    const std::string file = common::ChiediFileRapporto(corsa_, m.Titolo);
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoFormazioni(m));
}

} // namespace stats

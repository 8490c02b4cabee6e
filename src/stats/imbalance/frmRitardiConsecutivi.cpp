/*
 * Searches the chosen numbers for runs of consecutive delays and lists the ranking, either at a
 * date or, as the historical search, between two dates. Both buttons lead to Cerca, which checks
 * the inputs, fills ParametriRitardiConsecutivi, runs one of two calculations through
 * common::Esegui and then builds the columns that suit it. The group size travels through the Tag
 * of fraQuanti, written by optQuantiNumeri_Click and read back by Cerca. A change of the end date
 * empties the list, whose rows would belong to another date.
 */
#include "stats/imbalance/frmRitardiConsecutivi.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/modSettaggi.h"
#include "stats/imbalance/MetodiNumeri.h"
#include "stats/searches/PannelloRicerca.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

frmRitardiConsecutivi::frmRitardiConsecutivi()
    : FinestraMetodoNumeri(FormName, MetodoLista::RitardiConsecutivi, vb::DateSerial(1871, 1, 1)) {
    SetCaption("Quintara - Ritardi consecutivi");
    // The option below is set before its Click handler is attached, so the tag is written by hand
    // to agree with it.
    fraQuanti.SetTag("1");
    optQuantiNumeri[1].SetValue(true);
    PreparaBox(txtRitConsecutivi, "10", 2);
    PreparaBox(txtRitardoMin, "0", 2);
    PreparaBox(txtMaxRisultati, "30", 3);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label9, &DTPickerDa, &Label10}) c->SetVisible(false);
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    for (ui::CommandButton* b : {&cmdSuccessiva, &cmdUltima}) b->SetToolTipText("+1 Estrazione");

    FormLoad = [this] { CaricaFinestra(); };
    for (int i = 1; i <= 3; ++i) optQuantiNumeri[i].Click = [this, i] { optQuantiNumeri_Click(i); };
    chkPosDet.Click = [this] { common::AbilitaPosizioniDeterminate(*this); };
    cmdCalcola.Click = [this] { Cerca(false); };
    cmdStorici.Click = [this] { Cerca(true); };
    cmdPrecedente.Click = [this] { PassoEstrazione(DTPickerA, -1, ListView); };
    cmdSuccessiva.Click = [this] { PassoEstrazione(DTPickerA, +1, ListView); };
    cmdUltima.Click = [this] { PassoEstrazione(DTPickerA, 0, ListView); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(6040); };
    dataFine_.Collega(DTPickerA, [this] { SvuotaLista(); });
}

// Keeps the size in two places: Quanti, and the tag that Cerca reads. Both are set before the
// recount, so the count of formations is not made with the old size.
void frmRitardiConsecutivi::optQuantiNumeri_Click(int i) {
    Quanti = i;
    fraQuanti.SetTag(std::to_string(i));
    ContaSelezionati();
}

// Runs the search at the date, or the historical one when storico is true. The checks come first
// and return at the first refusal, so the scan starts with complete parameters.
void frmRitardiConsecutivi::Cerca(bool storico) {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    if (FormazioniContate == 0) return RifiutaMetodo("Quantitativo di numeri selezionati insufficiente", nullptr);
    ParametriRitardiConsecutivi p;
    p.Consecutivi = NumeroMetodo(txtRitConsecutivi.Text());
    // Consecutivi divides the global delay to give the mean and sets the number of delay columns,
    // so zero cannot be let through.
    if (p.Consecutivi < 1)
        return RifiutaMetodo("Il numero di ritardi consecutivi da considerare non può essere inferiore ad 1!",
                             &txtRitConsecutivi);
    if (!common::ConteggiInteri({&txtRitardoMin})) return;
    p.Minimo = NumeroMetodo(txtRitardoMin.Text());
    p.MaxRisultati = NumeroMetodo(txtMaxRisultati.Text());
    if (p.MaxRisultati < 1)
        return RifiutaMetodo("Il numero max di risultati non può essere inferiore ad 1", &txtMaxRisultati);

    std::int32_t inizio = p.Periodo.Inizio;
    if (storico) {
        const auto dal = common::CercaEstrazione(vb::FormatData(DTPickerStorico.Value()), true);
        if (dal.ErroreData) return;
        inizio = dal.EstrazioneTrovata;
        // The picker is moved to the draw actually found, so the window shows the start that the
        // search uses.
        DTPickerStorico.SetValue(common::SerialeEstrazione(inizio));
    }
    const auto al = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (al.ErroreData) return;
    const std::int32_t fine = al.EstrazioneTrovata;
    DTPickerA.SetValue(common::SerialeEstrazione(fine));
    // The search at the date reads the 2000 draws that end there, the historical one the
    // period between the two dates, which a start after the end leaves empty.
    if (!storico) inizio = fine - 1999;
    // At the date, an end at draw 2000 would start at 1 and is refused, while 2001 starts at 2 and
    // passes. The historical search may start at draw 1, and two equal dates give a period of one
    // draw.
    if ((!storico && inizio <= 1) || inizio > fine)
        return RifiutaMetodo("Non è possibile calcolare la statistica alla data indicata!", nullptr);
    p.Periodo = common::PeriodoEstrazioni(inizio, fine);

    // The call fills wheels and positions and returns how many wheels there are; that count is
    // also the range of the bar.
    const int ruote = LeggiRuotePosizioni(p.Ruote, p.Posizioni);
    if (ruote == 0) return;
    const std::string tag = fraQuanti.Tag();
    // Any tag other than "2" or "3" counts as single numbers.
    p.Quanti = tag == "2" ? 2 : tag == "3" ? 3 : 1;
    p.Numeri = NumeriScelti(lblTabella);

    const std::string descrizione =
        "Analisi di " + std::to_string(p.Consecutivi) + " ritardi consecutivi" + (storico ? " (storico)" : "");
    progressBar1.SetMax(std::max(1, ruote));
    progressBar1.SetValue(0);
    // Placed after the checks, so old rows are gone before the scan starts.
    SvuotaLista();

    const auto archivio = c.Estrazioni.Tutti();
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &progressBar1;
    const auto esito = common::Esegui(*this, o, corsa_, TestataOra(), [&](common::Esecuzione& e, const Testata&) {
        const auto avanza = [&e](int v) { e.Progresso(v); };
        const auto stop = [&e] { return e.Stop(); };
        // The two calculations take the same arguments and give the same kind of row, so the rest
        // of the method differs just in its columns.
        return storico ? MassimiRitardiConsecutivi(archivio, p, avanza, stop)
                       : CalcolaRitardiConsecutivi(archivio, p, avanza, stop);
    });
    // A stopped ranking shows nothing new: the list stays empty, the description and notes as they were.
    if (esito.Fermata) corsa_.Svuota();
    if (!esito.Avviata || esito.Fermata) return;
    const auto& righe = esito.Righe;
    MostraDescrizione(descrizione);
    SigleRuoteScelte = SigleMetodo(p.Ruote);
    lstInfo.Clear();
    lstInfo.AddItem(descrizione);
    if (!c.TestoPosizioniDeterminate.empty()) lstInfo.AddItem(c.TestoPosizioniDeterminate);
    lstInfo.AddItem("Ruote : " + SigleRuoteScelte);
    lstInfo.AddItem("Ritardo minimo di " + txtRitardoMin.Text() +
                    (storico ? " estrazioni" : " estrazioni (escl. ritardo attuale)"));

    // The two searches have different columns, so they are rebuilt for each result. Sorting is
    // switched off before the rows go in, to keep the order of the ranking.
    ListView.ClearColumns();
    ListView.SetSorted(false);
    ListView.AddColumn(" Combinaz.", 1450);
    ListView.AddColumn("Ruota", 950, ui::vbCenter);
    if (storico) ListView.AddColumn("Data", 1400, ui::vbCenter);
    ListView.AddColumn("Media rit.", 1200, ui::vbCenter);
    ListView.AddColumn("Rit. glob.", 1200, ui::vbCenter);
    if (!storico) ListView.AddColumn("Rit. att. ", 1000, ui::vbCenter);
    // At the date, "Rit. att." already holds the first delay, so the numbering starts at R2. With
    // three delays the columns are Rit. att., R2, R3; in the historical search they are R1, R2,
    // R3.
    for (int j = storico ? 1 : 2; j <= p.Consecutivi; ++j)
        ListView.AddColumn("R" + std::to_string(j), storico || j >= 10 ? 750 : 650, ui::vbCenter);
    // Column of "Rit. glob." counted from 0 at the combination; the date column of the historical
    // search moves it from 3 to 4.
    const int globale = storico ? 4 : 3;

    for (const RigaRitardiConsecutivi& r : righe) {
        // The cells start at the wheel, since the combination is passed separately to
        // AggiungiRiga, and must be pushed in the order of the columns above.
        std::vector<std::string> celle{"  " + c.SigleRuote[static_cast<std::size_t>(r.Ruota)]};
        if (storico) celle.push_back(r.Data);
        // A global delay of 45 over 10 consecutive delays gives a mean of 4.5; the cast keeps the
        // division from dropping the decimals.
        celle.push_back(vb::ADestra(vb::Format(static_cast<double>(r.Globale) / p.Consecutivi, "##0.00", true), 6));
        celle.push_back(vb::ADestra(std::to_string(r.Globale), 4));
        for (std::size_t j = 0; j < static_cast<std::size_t>(p.Consecutivi); ++j) {
            // A row with fewer delays than asked is filled with blank cells, which also avoids
            // reading past the end of Ritardi.
            if (j >= r.Ritardi.size()) {
                celle.emplace_back();
                continue;
            }
            // The current delay counts whatever the minimum; every other delay must reach it.
            const bool attuale = !storico && j == 0;
            // With a minimum of 5, a delay of 3 becomes "---" and one of 5 is shown; at the date,
            // a current delay of 3 is still shown.
            celle.push_back(!attuale && r.Ritardi[j] < p.Minimo ? "---"
                                                                  : vb::ADestra(std::to_string(r.Ritardi[j]), 3));
        }
        auto& voce = AggiungiRiga("  " + TestoGruppoConsecutivi(r), celle);
        voce.SetBold(true);
        voce.SetForeColor(0xFF0000);
        voce.SetCellStyle(globale, 0x000080);
    }
    progressBar1.SetValue(std::max(1, ruote));
}

} // namespace stats

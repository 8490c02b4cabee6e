/*
 * Calculates and shows number pairs in two lists, index 0 for delays and index 1 for frequencies,
 * and prints or saves what they show. The constructor wires the controls; a formation button
 * records the choice, and cmdCalcola_Click turns the choices into parameters, runs the calculation
 * through the base class and fills one list. The two lists are calculated separately and may come
 * from different runs. Printing and saving both start from Mostrate, which collects the rows and
 * headings on show.
 */
#include "stats/games/frmAmbiSuperenalotto.h"

#include "common/CMouse.h"
#include "stats/games/Coppie.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/games/FinestreGioco.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

constexpr ui::Color Navy = ui::RGB(0, 0, 128);

std::string CodiceCoppia(const RigaCoppia& c) { return " " + vb::ADestra(c.Primo, 2) + "." + vb::ADestra(c.Secondo, 2); }

} // namespace

// The nine button captions handed to the base class, the descriptions below and the values of
// TipoCoppie share one order, since the button index is later cast to that type. Moving one entry
// means moving it in all three.
frmAmbiSuperenalotto::frmAmbiSuperenalotto()
    : FinestraFormazioniSuper(FormName, {"Cadenza", "Decina", "Figura", "Quindicina", "Vertibili", "Complementari",
                                         "Simmetrici", "Gemelli", "Tutti i 90 num."}) {
    SetCaption("Quintara - Ritardi e frequenze delle coppie SuperEnalotto");
    SetClientSize(LarghezzaFinestra(), 9120);
    // Static, so the click handlers can still read the texts after the constructor has returned.
    static const char* descrizioni[] = {" Numeri in Cadenza (tutte)",    " Numeri in Decina (tutte)",
                                        " Numeri in Figura (tutte)",     " Numeri in Quindicina (tutte)",
                                        " Numeri Vertibili ",            " Numeri Complementari ",
                                        " Numeri Simmetrici ",           " Numeri Gemelli ",
                                        " Tutti i 90 numeri "};
    for (int i = 0; i <= 8; ++i)
        cmdFormazione[i].Click = [this, i] {
            SceltaFormazione(i, descrizioni[i]);
            // The 90 numbers together form 4005 pairs, so this formation offers a choice of how
            // many results to show.
            cboNumeroRisultati.SetVisible(i == 8);
        };
    cboOrdine.Style = 2;
    cboOrdine.AddItem("Ritardo attuale");
    cboOrdine.AddItem("Max storico");
    for (int k = 0; k <= 1; ++k) chkInverso[k].SetToolTipText("Inverte l'ordinamento");
    chkMax.SetVisible(false);
    // The column order is fixed by the cells built in cmdCalcola_Click and by the cell index it
    // colours; a change here must be repeated there.
    const char* colonne[2][5] = {{"Coppia", "Ritardo", "R. max", "R. med", "( Freq.)"},
                                 {"Coppia", " Freq.", "(Ritardo)", "R.max", "R.med"}};
    for (int k = 0; k <= 1; ++k) {
        for (const char* c : colonne[k]) ListView[k].AddColumn(c, 850);
        ListView[k].SetToolTipText(k == 0 ? "Lista dei ritardi" : "Lista delle frequenze");
    }

    FormLoad = [this] {
        cmdFormazione[8].SetTag("1");
        for (int k = 0; k <= 1; ++k) ListView[k].SetSortOrder(1);
        cboOrdine.SetListIndex(0);
        auto& c = common::ctx();
        common::PosizionaForm(*this, c.PosizioneCentrata);
        common::ImpostaColoriForm(*this);
        cboNumeroRisultati.SetListIndex(2);
        c.FormCorrente = this;
        common::CaricaSettaggiRicerca(false);
    };
    cmdCalcola.On(&ui::Control::Click, [this](int k) { cmdCalcola_Click(k); });
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4200); };
    cmdStampa.Click = [this] {
        // Taken once before the questions to the user, so the page count confirmed and the pages
        // printed come from the same rows.
        const CoppieMostrate m = Mostrate();
        // The empty check comes first; when it refuses, the page confirmation is not asked.
        if (common::RifiutaStampaVuota(!TestataMostrata()) || !PagineConfermate(PagineCoppie(m), 1, "Sono previste "))
            return;
        common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaCoppie(p, copie, m); });
    };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmAmbiSuperenalotto::cmdCalcola_Click(int k) {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    ParametriCoppie p;
    // Compared by text: anything other than this exact item means ordering by historical maximum,
    // so renaming the item in the constructor requires the same change here.
    const bool conMassimo = cboOrdine.Text() != "Ritardo attuale";
    // The hidden check box mirrors the order chosen in the combo box and is read back below for
    // PerMassimo.
    chkMax.SetValue(conMassimo ? ui::vbChecked : ui::vbUnchecked);
    if (!PeriodoLista(k, "3966", p.Periodo.Inizio, p.Periodo.Fine)) return;
    p.Tipo = static_cast<TipoCoppie>(FormazioneScelta());
    p.Classe = ClasseScelta();
    p.RisultatiTutti = RisultatiChiesti();
    p.Inverso = chkInverso[k].Value() == ui::vbChecked;
    p.PerMassimo = chkMax.Value() == ui::vbChecked;
    p.Filtro = common::FiltroCorrente();
    // These three formations take their pairs from a section of the installed table; without the
    // table no calculation starts.
    if (DaTabellaAmbi(p.Tipo)) {
        const TabellaAmbi* tabella = TabellaAmbiInstallata();
        if (!tabella) return;
        // Complementari is the final fallback, so a further type accepted by DaTabellaAmbi would
        // need its own case here or it would read that section.
        const SezioneAmbi sezione = p.Tipo == TipoCoppie::Vertibili   ? SezioneAmbi::Vertibili
                                    : p.Tipo == TipoCoppie::Simmetrici ? SezioneAmbi::Simmetrici
                                                                       : SezioneAmbi::Complementari;
        p.Sezione = tabella->Sezione(sezione);
    }

    // A period of one draw, such as 100 to 100, gives a difference of 0; the bar still gets a
    // maximum of 1.
    ProgressBar1.SetMax(std::max(1, p.Periodo.Fine - p.Periodo.Inizio));
    const auto archivio = common::ctx().SuperEnalotto.Tutti();
    const auto esito = CalcolaLista(k, [&](const auto& avanza, const auto& stop) {
        return k == 0 ? RitardiCoppie(archivio, p, avanza, stop) : FrequenzeCoppie(archivio, p, avanza, stop);
    });
    // A stopped calculation (Esc, or out of memory) leaves the list empty, as the run found it.
    if (!esito.Avviata || esito.Fermata || esito.Righe.Interrotto) return;
    const RisultatoCoppie& r = esito.Righe;
    // Turned off before rows are added, so that they stay in the order the calculation ranked
    // them.
    ListView[k].SetSorted(false);
    const bool tabellaAmbi = DaTabellaAmbi(p.Tipo);
    for (const RigaCoppia& x : r.Righe) {
        // Only the delay list gives pairs never drawn this placeholder row; in the frequency list
        // they pass through the ordinary branch with a frequency of 0. Here the bold navy style
        // marks pairs from the table.
        if (k == 0 && x.Vergine) {
            auto& riga = AggiungiRiga(k, CodiceCoppia(x), {"vergine", "       -", "       -", "       -"});
            if (tabellaAmbi) {
                riga.SetForeColor(Navy);
                riga.SetBold(true);
            }
            continue;
        }
        // Four cells follow the pair code, in the column order of list k. In the frequency list a
        // pair never drawn has its mean left blank when it comes from the table and shown as 0
        // otherwise.
        std::vector<std::string> celle;
        if (k == 0)
            celle = {vb::ADestra(x.Ritardo, 6), vb::ADestra(x.Massimo, 7), vb::ADestra(x.Medio, 7),
                     vb::ADestra(x.Frequenza, 6)};
        else
            celle = {vb::ADestra(x.Frequenza, 6), vb::ADestra(x.Ritardo, 6), vb::ADestra(x.Massimo, 6),
                     x.Frequenza > 0 ? vb::ADestra(x.Medio, 6) : tabellaAmbi ? std::string() : vb::ADestra(0, 6)};
        auto& riga = AggiungiRiga(k, CodiceCoppia(x), celle);
        riga.SetForeColor(Navy);
        riga.SetBold(true);
        // The delay is cell 1 in the first list and cell 2 in the second, counting the pair as
        // cell 0. Red requires a delay strictly above the maximum: 46 against 45 is marked, 45
        // against 45 is not.
        if (x.Ritardo > x.Massimo) riga.SetCellColor(k == 0 ? 1 : 2, ui::Rosso);
    }
    ProgressBar1.SetValue(ProgressBar1.Max());
    lblEstrazioniConsiderate[k].SetCaption(std::to_string(r.Analizzate) + " Estrazioni analizzate");
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

CoppieMostrate frmAmbiSuperenalotto::Mostrate() {
    // Without headings from a run this is returned with no rows, the case the print and save
    // handlers detect through TestataMostrata.
    CoppieMostrate m;
    // Headed by the runs shown, whatever the pickers and the formation show since.
    if (!MettiTestata(m)) return m;
    // Four sub-items plus the row text make the five strings copied below.
    const auto righe = RigheMostrate(4);
    for (int k = 0; k <= 1; ++k)
        for (const auto& r : righe[static_cast<std::size_t>(k)])
            (k == 0 ? m.Ritardi : m.Frequenze).push_back({r[0], r[1], r[2], r[3], r[4]});
    return m;
}

void frmAmbiSuperenalotto::cmdPrintToFile_Click() {
    const CoppieMostrate m = Mostrate();
    SalvaRapporto(!TestataMostrata(), "Coppie_SuperEnalotto", [&] { return RapportoCoppie(m); });
}

} // namespace stats

/*
 * Ranks triples of numbers by delay in list 0 and by frequency in list 1, each list filled by its
 * own run of cmdCalcola_Click. The chosen group sits in the Tag of the formation and digit
 * buttons, where "1" marks the choice, and TipoScelto and CifraScelta read it back. A run scans
 * the draws first, then takes the rows of that group and notes its dates and wheels in corse_.
 * Mostrati joins rows and notes for the printout and the text file.
 */
#include "stats/terni/frmTerni.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/shared/ControlliComuni.h"
#include "stats/terni/StampaTerni.h"
#include "stats/terni/Terni.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <utility>

namespace stats {

namespace {

std::string Campo6(std::int64_t v) { return vb::ADestra(std::to_string(v), 6); }

} // namespace

frmTerni::frmTerni() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardi e frequenze dei terni");
    SetClientSize(11520, 7860);
    cboNumeroRisultati.Style = 2;
    // The number has to lead each entry: cmdCalcola_Click takes the first three characters as the
    // row limit, so "50 Risultati" gives 50, while a four-digit entry would lose its last digit.
    for (int n : {10, 25, 50, 100, 150, 200, 300, 500}) cboNumeroRisultati.AddItem(std::to_string(n) + " Risultati");
    cboNumeroRisultati.SetToolTipText("Quantità di risultati desiderata");
    chkInverso.SetToolTipText("Inverte l'ordinamento");
    ListView[0].SetToolTipText("Lista dei ritardi");
    ListView[1].SetToolTipText("Lista delle frequenze");
    // The measure a list ranks by comes right after the triple, so the two lists swap their last
    // two columns. cmdCalcola_Click must fill the cells in the same order.
    for (const char* t : {"    Terno", "Ritardo", "Frequenza"}) ListView[0].AddColumn(t, 1400, 1);
    for (const char* t : {"    Terno", "Frequenza", "Ritardo"}) ListView[1].AddColumn(t, 1400, 1);
    for (int d = 0; d <= 9; ++d) {
        cmdNumero[d].SetEnabled(false);
        cmdNumero[d].SetTag("0");
    }
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 0; i <= 5; ++i) cmdFormazione[i].Click = [this, i] { cmdFormazione_Click(i); };
    for (int d = 0; d <= 9; ++d) cmdNumero[d].Click = [this, d] { cmdNumero_Click(d); };
    for (int i = 0; i <= 1; ++i) {
        cmdCalcola[i].Click = [this, i] { cmdCalcola_Click(i); };
        ListView[i].ColumnClick = [this, i](int colonna) { OrdinaAlClic(ListView[i], colonna); };
    }
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4220); };
}

// Marks button 5, all 90 numbers, by its Tag alone: descrizione_ already starts with the matching
// text and there are no results to clear. List index 2 preselects the third entry, 50 rows.
void frmTerni::Form_Load() {
    cmdFormazione[5].SetTag("1");
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    cboNumeroRisultati.SetListIndex(2);
    cmdCalcola[0].SetToolTipText("Elabora la statistica sui ritardi con i parametri indicati");
    cmdCalcola[1].SetToolTipText("Elabora la statistica sulle frequenze con i parametri indicati");
    for (int i = 0; i <= 5; ++i) cmdFormazione[i].SetToolTipText("Inserisce la formazione indicata");
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetToolTipText("Seleziona la formazione numero...");
    common::CaricaSettaggiRicerca(false);
}

// The cast ties the button order to the values of TipoGruppo, so reordering either one changes
// what is searched. With no button marked the answer is all the numbers.
TipoGruppo frmTerni::TipoScelto() const {
    for (int i = 0; i <= 5; ++i)
        if (cmdFormazione[i].Tag() == "1") return static_cast<TipoGruppo>(i);
    return TipoGruppo::Tutti;
}

// Formations 4 and 5 have no digits and give -1 at once. For 0 to 3, -1 means that no digit was
// pressed after the formation, which the label words as "(tutte)".
int frmTerni::CifraScelta() const {
    if (static_cast<int>(TipoScelto()) > 3) return -1;
    for (int d = 0; d <= 9; ++d)
        if (cmdNumero[d].Tag() == "1") return d;
    return -1;
}

// Rows counted over other wheels no longer match the boxes, so both lists empty. Unlike
// AzzeraRisultati, this leaves the print and file buttons as they were.
void frmTerni::chkRuota_Click(int i) {
    common::ctx().FormCorrente = this;
    common::CambiaModificaCancellaRuota(*this, i);
    ListView[0].Clear();
    ListView[1].Clear();
}

void frmTerni::AzzeraRisultati() {
    ListView[0].Clear();
    ListView[1].Clear();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
}

// Drops any digit chosen before and returns to the whole formation. With Decina and 3 marked,
// pressing Figura resets the digit tags, so CifraScelta gives -1 and the label reads " Numeri in
// Figura (tutte)".
void frmTerni::cmdFormazione_Click(int i) {
    for (int d = 0; d <= 9; ++d) {
        cmdNumero[d].SetEnabled(false);
        cmdNumero[d].SetTag("0");
    }
    for (int k = 0; k <= 5; ++k) cmdFormazione[k].SetTag("");
    cmdFormazione[i].SetTag("1");
    if (i <= 3) {
        for (int d : common::CifreScelte(static_cast<TipoGruppo>(i))) cmdNumero[d].SetEnabled(true);
        Descrivi(" Numeri in " + cmdFormazione[i].Caption() + " (tutte)");
    } else {
        Descrivi(i == 4 ? " Numeri Gemelli " : " Tutti i 90 numeri ");
    }
    AzzeraRisultati();
}

void frmTerni::Descrivi(std::string testo) {
    descrizione_ = std::move(testo);
    // testo has been moved from by now, so the label must take its text from descrizione_.
    lblDescrizione.SetCaption(descrizione_);
}

void frmTerni::cmdNumero_Click(int d) {
    for (int k = 0; k <= 9; ++k) cmdNumero[k].SetTag("0");
    cmdNumero[d].SetTag("1");
    const int tipo = static_cast<int>(TipoScelto());
    Descrivi(" Numeri in " + (tipo <= 3 ? cmdFormazione[tipo].Caption() : std::string()) + " " + std::to_string(d));
    AzzeraRisultati();
}

// Index 0 runs the delays and 1 the frequencies. All three dates are checked before anything is
// cleared, so an error in one of them stops either run with both lists untouched. After that, an
// early return leaves this run's list empty.
void frmTerni::cmdCalcola_Click(int index) {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    const auto ritardi = common::CercaEstrazione(vb::FormatData(DTPickerARit.Value()), true);
    if (ritardi.ErroreData) return;
    const auto da = common::CercaEstrazione(vb::FormatData(DTPickerDa.Value()), false);
    if (da.ErroreData) return;
    const auto a = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (a.ErroreData) return;
    lblEstrazioniConsiderate[index].SetCaption("");
    ListView[index].Clear();
    mostrati_[static_cast<std::size_t>(index)].Svuota();

    ParametriTerni p;
    // The delay run has no start picker: its first draw comes from the saved InizioRicerca
    // setting. The frequency run takes both ends from its two pickers.
    p.Periodo = index == 0 ? common::PeriodoEstrazioni(
                                 common::IndiceSalvato("Settings", "InizioRicerca", 1, common::ctx().NumeroEstrazioni),
                                 ritardi.EstrazioneTrovata)
                           : common::PeriodoEstrazioni(da.EstrazioneTrovata, a.EstrazioneTrovata);
    bool qualcuna = false;
    for (std::size_t w = 1; w <= 11; ++w) {
        // Box 0 stands for wheels 1 to 10 and not for 11, which counts only when its own box is
        // ticked.
        p.Ruote[w] = chkRuota[static_cast<int>(w)].Value() == ui::vbChecked ||
                     (w <= 10 && chkRuota[0].Value() == ui::vbChecked);
        qualcuna = qualcuna || p.Ruote[w];
    }
    if (!qualcuna) {
        ui::MsgBox("E' necessario selezionare almeno una ruota !", ui::vbExclamation);
        return;
    }
    // A period of a single draw is refused too, so the bar's maximum below is at least 1.
    if (p.Periodo.Inizio >= p.Periodo.Fine) {
        ui::MsgBox("La data fine ricerca non può essere inferiore alla data inizio ", ui::vbExclamation);
        return;
    }
    // The lower bound of 0 matters before the cast: a negative value would turn into a huge
    // unsigned limit.
    const auto quanti =
        static_cast<std::size_t>(std::max(0, vb::ValTroncato(cboNumeroRisultati.Text().substr(0, 3), vb::LimiteLng)));
    p.Filtro = common::FiltroCorrente();
    ProgressBar1.SetValue(0);
    ProgressBar1.SetMax(p.Periodo.Fine - p.Periodo.Inizio);
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CalcolaStatisticheTerni(common::ctx().Estrazioni.Tutti(), p, [&e](std::int32_t v) {
            e.Progresso(v);
            return e.Stop();
        });
    });
    // A stopped scan lists nothing: the list stays empty, as the run left it.
    if (!esito.Mostrabile() || esito.Righe.Interrotta) return;
    const StatisticheTerni& s = esito.Righe;
    ProgressBar1.SetValue(ProgressBar1.Max());
    const auto gruppi = common::GruppiScelti(TipoScelto(), CifraScelta());

    ui::ListView& lista = ListView[index];
    // The rows are kept as listed: the printout takes them in the list's order.
    const auto aggiungi = [&](const RigaTernoMostrata& m) {
        mostrati_[static_cast<std::size_t>(index)].Aggiungi(lista, m, m.Terno, {m.Cella1, m.Cella2});
    };
    if (index == 1) {
        for (const RigaTerno& r : FrequenzeTerni(s, gruppi, p.Filtro, quanti))
            aggiungi({"   " + TestoTerno(r.Numeri), Campo6(r.Frequenza), Campo6(r.Ritardo)});
        lblEstrazioniConsiderate[1].SetCaption(std::to_string(s.EstrazioniContate) + " Estrazioni analizzate");
    } else {
        const ListaRitardiTerni l = RitardiTerni(s, gruppi, p.Filtro, quanti, chkInverso.Value() == ui::vbChecked);
        for (const RigaTerno& r : l.Righe) {
            if (r.MaiUscito) aggiungi({"   " + TestoTerno(r.Numeri), "mai usc.", "    --"});
            else aggiungi({"   " + TestoTerno(r.Numeri), Campo6(r.Ritardo), Campo6(r.Frequenza)});
        }
        lblEstrazioniConsiderate[0].SetCaption("Mai sortiti: " + std::to_string(l.MaiUsciti) + " di " +
                                               std::to_string(l.Terni) + " in " + std::to_string(s.EstrazioniContate) +
                                               " estrazioni");
    }
    // Each list keeps the dates of its own run; the other, while it lists nothing, the dates
    // shown at this one.
    if (index == 0 || ListView[0].Count() == 0) corse_.DataRitardi = vb::FormatData(DTPickerARit.Value());
    if (index == 1 || ListView[1].Count() == 0) {
        corse_.DataDa = vb::FormatData(DTPickerDa.Value());
        corse_.DataA = vb::FormatData(DTPickerA.Value());
    }
    // One record of the wheels serves both lists, since chkRuota_Click empties the two when a box
    // changes.
    corse_.Tutte = chkRuota[0].Value() == ui::vbChecked;
    corse_.Sigle = corse_.Tutte ? std::vector<std::string>{} : SigleRuoteSpuntate(chkRuota);
    corse_.Restrizioni = common::DescrizioneRestrizioni(false);
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

// InOrdine takes the kept rows in the order the lists have now, so a sort by column click carries
// over to the outputs. descrizione_ can be read as it stands because each change of group also
// clears the lists.
TerniMostrati frmTerni::Mostrati() {
    TerniMostrati m;
    m.DataOra = common::DataOraTitolo();
    m.Descrizione = descrizione_;
    m.Tutte = corse_.Tutte;
    m.Sigle = corse_.Sigle;
    m.Restrizioni = corse_.Restrizioni;
    m.DataRitardi = corse_.DataRitardi;
    m.DataDa = corse_.DataDa;
    m.DataA = corse_.DataA;
    m.Ritardi = mostrati_[0].InOrdine(ListView[0]);
    m.Frequenze = mostrati_[1].InOrdine(ListView[1]);
    return m;
}

// What is printed comes from one snapshot taken before the dialogs. Up to 100 delay rows there is
// no question; 150 rows ask first, with No as the default button.
void frmTerni::cmdStampa_Click() {
    if (!cmdStampa.Enabled()) return;
    const TerniMostrati m = Mostrati();
    // Both lists empty (after a count stopped): no sheet of headings alone.
    if (common::RifiutaStampaVuota(m.Ritardi.empty() && m.Frequenze.empty())) return;
    // The warning counts the pages as they print, 50 rows each.
    if (m.Ritardi.size() > 100 &&
        ui::MsgBox("Sono previste circa " + std::to_string(PagineTerni(m)) + " pagine. Stampi ugualmente ?",
                   ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2, "Conferma") != ui::vbYes)
        return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaTerni(p, copie, m); });
}

// One snapshot gives both the proposed name and the text, so the two agree. An empty file name
// means nothing is written.
void frmTerni::cmdPrintToFile_Click() {
    if (!cmdPrintToFile.Enabled()) return;
    const TerniMostrati m = Mostrati();
    const std::string file = common::ChiediFileRapporto(m.Ritardi.empty() && m.Frequenze.empty(), NomeRapportoTerni(m));
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoTerni(m));
}

} // namespace stats

/*
 * Runs the window that ranks pairs of numbers by the delay or frequency of their ambetti. The
 * constructor prepares the controls and connects their events; the tags of the family and digit
 * buttons then hold the current choice. A click on a wheel, family or digit empties the visible
 * list, and cmdCalcola_Click turns the control values into parameters, runs the calculation and
 * fills two lists. It ends by storing the heading of that run in corsa_, which DatiStampa later
 * joins with the rows in their present order for the printout and the text report.
 */
#include "stats/delays/frmRitFreAmbetti.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/TestataRapporto.h"
#include "common/modSettaggi.h"
#include "stats/delays/Ambi.h"
#include "stats/delays/RitFreAmbetti.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <exception>

namespace stats {

namespace {

using ui::RossoScuro, ui::Verde;
const char* const TitoloRitardo = "Ambetti individuati (ritardo)";
const char* const TitoloFrequenza = "Ambetti individuati (frequenza)";

// Formats the numbers once, so the list cell and the row kept in righe for the outputs carry the
// same text. perFrequenza chooses how TestoAmbetti writes the detail of the last column.
void AggiungiRiga(ui::ListView& lista, common::RigheMostrate<RigaCoppiaStampa>& righe, const RigaCoppiaAmbetto& r,
                  bool perFrequenza) {
    const RigaCoppiaStampa m{TestoCoppia(r.Primo, r.Secondo), TestoValore(r.Ritardo), TestoValore(r.Frequenza),
                             TestoAmbetti(r, perFrequenza)};
    ui::ListItem& voce = righe.Aggiungi(lista, m, m.Coppia, {m.Ritardo, m.Frequenza, m.Ambetti});
    voce.SetCellBold(0, true);
    voce.SetCellBold(1, true);
    voce.SetCellColor(1, RossoScuro);
    voce.SetCellBold(2, true);
    voce.SetCellColor(2, Verde);
}

} // namespace

frmRitFreAmbetti::frmRitFreAmbetti() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardi e frequenze delle coppie per ambetto");
    SetClientSize(11340, 7740);
    DTPickerARit.SetVisible(false);
    // These three have no caption, and the header's position formula puts them on occupied places:
    // button 4 gets place 4 - 3 = 1, where button 1 already stands. Shown, they would overlap
    // Decina, Figura and Quindicina.
    for (int i = 4; i <= 6; ++i) cmdFormazione[i].SetVisible(false);
    // The tag "1" marks the chosen family. Starting with button 8, all ninety numbers, matches the
    // initial description and explains why the digit buttons begin disabled.
    cmdFormazione[8].SetTag("1");
    for (int i = 0; i <= 9; ++i) {
        cmdNumero[i].SetTag("0");
        cmdNumero[i].SetEnabled(false);
    }
    cboNumeroRisultati.Style = 2;
    cboNumeroRisultati.SetToolTipText("Quantità di risultati desiderata");
    // Each entry must begin with its count within the first three characters, because
    // cmdCalcola_Click reads just those: "10 Risultati" gives "10 " and "100 Risultati" gives
    // "100".
    for (const char* t : {"10 Risultati", "25 Risultati", "50 Risultati", "100 Risultati", "150 Risultati",
                          "200 Risultati", "300 Risultati", "500 Risultati"})
        cboNumeroRisultati.AddItem(t);
    chkIntere.SetValue(ui::vbChecked);
    optTipologia[0].SetValue(true);
    for (int i = 0; i <= 1; ++i) {
        auto& lista = ListView[i];
        lista.AddColumn("Coppia", 900);
        lista.AddColumn("Ritardo", 900, ui::vbRightJustify);
        lista.AddColumn("Frequenza", 1000, ui::vbRightJustify);
        lista.AddColumn(TitoloRitardo, 8000);
        titoloAmbetti_ = TitoloRitardo;
        lista.ColumnClick = [this, i](int colonna) { ListView_ColumnClick(i, colonna); };
    }
    ListView[0].SetToolTipText("Lista dei ritardi");
    // The second list stays hidden, yet each completed calculation fills it with the whole
    // ranking, while the first takes the limited number of rows.
    ListView[1].SetVisible(false);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    // The bet window is not offered here.
    cmdGioca.SetVisible(false);

    // Handlers are attached after the starting values are set, so none of these can run while the
    // constructor is still preparing the controls.
    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 0; i <= 8; ++i) cmdFormazione[i].Click = [this, i] { cmdFormazione_Click(i); };
    for (int i = 0; i <= 9; ++i) cmdNumero[i].Click = [this, i] { cmdNumero_Click(i); };
    cmdCalcola[0].Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(3020); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
}

void frmRitFreAmbetti::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    cboNumeroRisultati.SetListIndex(0);
    cmdCalcola[0].SetToolTipText("Elabora la statistica sui ritardi con i parametri indicati");
    for (int i = 0; i <= 8; ++i) cmdFormazione[i].SetToolTipText("Inserisce la formazione indicata");
    for (int i = 0; i <= 9; ++i) cmdNumero[i].SetToolTipText("Seleziona la formazione numero...");
    c.FormCorrente = this;
    common::CaricaSettaggiRicerca(false);
}

void frmRitFreAmbetti::Form_Unload() { common::SalvaPosizioneForm(*this); }

// Called when a choice changes, since the rows would no longer match the controls. Dropping corsa_
// together with the two output buttons keeps an old heading from being printed. The hidden list
// and the stored rows wait for the next calculation to clear them.
void frmRitFreAmbetti::AzzeraLista() {
    ListView[0].Clear();
    corsa_.Svuota();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
}

void frmRitFreAmbetti::chkRuota_Click(int i) {
    common::ctx().FormCorrente = this;
    common::CambiaModificaCancellaRuota(*this, i);
    AzzeraLista();
}

// Makes the family buttons exclusive: all tags are wiped before the clicked one is set. The digit
// choice is wiped too, as a digit belongs to the family it was picked for.
void frmRitFreAmbetti::cmdFormazione_Click(int i) {
    for (int k = 0; k <= 8; ++k) cmdFormazione[k].SetTag("");
    for (int k = 0; k <= 9; ++k) {
        cmdNumero[k].SetTag("0");
        cmdNumero[k].SetEnabled(false);
    }
    cmdFormazione[i].SetTag("1");
    // Families without groups give no type here, so their digit buttons stay disabled. For the
    // others just the digits that exist are enabled, and none is preselected: until one is clicked
    // the search covers the whole family.
    if (const auto tipo = TipoGruppoFamiglia(static_cast<FamigliaAmbi>(i)))
        for (int d : common::CifreScelte(*tipo)) cmdNumero[d].SetEnabled(true);
    if (i <= Quindicina) MostraDescrizione(" Ambetti in " + cmdFormazione[i].Caption() + " (tutte)");
    else if (i == Gemelli) MostraDescrizione(" Ambetti di Gemelli ");
    else MostraDescrizione(" Tutti i 4005 ambetti ");
    cboNumeroRisultati.SetVisible(i == TuttiINumeri);
    AzzeraLista();
}

void frmRitFreAmbetti::cmdNumero_Click(int i) {
    // Looks for the tagged family among those up to Quindicina; -1 means none was found.
    int famiglia = -1;
    for (int k = 0; k <= Quindicina && famiglia < 0; ++k)
        if (cmdFormazione[k].Tag() == "1") famiglia = k;
    // Only the families with members enable these buttons.
    if (famiglia < 0) return;
    for (int k = 0; k <= 9; ++k) cmdNumero[k].SetTag("0");
    cmdNumero[i].SetTag("1");
    MostraDescrizione(" Ambetti in " + cmdFormazione[famiglia].Caption() + " " + std::to_string(i));
    AzzeraLista();
}

// The text is kept in descrizione_ as well as in the label, because DatiStampa takes it from there
// for the heading.
void frmRitFreAmbetti::MostraDescrizione(const std::string& descrizione) {
    descrizione_ = descrizione;
    lblDescrizione.SetCaption(descrizione);
}

void frmRitFreAmbetti::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    const bool perFrequenza = optTipologia[1].Value();
    // The old result goes before the input is checked, so a refused period or a missing wheel also
    // leaves the lists empty.
    corsa_.Svuota();
    for (int i = 0; i <= 1; ++i) {
        ListView[i].Clear();
        mostrate_[static_cast<std::size_t>(i)].Svuota();
        // Columns count from zero: 1 is the delay and 2 the frequency, so the list is sorted by
        // the same value the calculation gives priority to.
        ListView[i].SetSortKey(perFrequenza ? 2 : 1);
        ListView[i].SetSortOrder(1);
        ListView[i].SetSorted(true);
    }
    titoloAmbetti_ = perFrequenza ? TitoloFrequenza : TitoloRitardo;
    ListView[0].ColumnHeaders()[3].Text = titoloAmbetti_;
    // The heading text was written straight into the column header, so the list has to be told
    // that it changed.
    ListView[0].Changed();

    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo)) return;
    ParametriRitFreAmbetti p;
    p.Filtro = common::FiltroCorrente();
    p.Periodo = periodo;
    lblEstrazioniConsiderate[0].SetCaption("");

    int k = 0;
    for (int i = 0; i <= 11; ++i)
        if (chkRuota[i].Value() == ui::vbChecked) {
            p.Ruote[static_cast<std::size_t>(i)] = true;
            ++k;
        }
    // Wheel 0 stands for all and switches on 1 to 10. Index 11 is outside that range and keeps its
    // own tick.
    if (p.Ruote[0]) {
        for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
        k = 10;
    }
    if (k == 0) {
        ui::MsgBox("E' necessario selezionare almeno una ruota !", ui::vbExclamation);
        return;
    }
    // Equal bounds are refused too. This keeps the maximum of the progress bar, Fine - Inizio, at
    // 1 or more.
    if (p.Periodo.Inizio >= p.Periodo.Fine) {
        ui::MsgBox("La data fine ricerca non può essere inferiore alla data inizio ", ui::vbExclamation);
        return;
    }
    p.SoloDistanzaMaggiore = chkIntere.Value() == ui::vbChecked;
    p.PrioritaFrequenza = perFrequenza;
    for (int i = 0; i <= 8; ++i)
        if (cmdFormazione[i].Tag() == "1") {
            p.Famiglia = i;
            break;
        }
    // A digit has meaning just for the families up to Quindicina. With no digit tagged, Membro
    // keeps its initial value.
    if (p.Famiglia <= Quindicina)
        for (int i = 0; i <= 9; ++i)
            if (cmdNumero[i].Tag() == "1") {
                p.Membro = i;
                break;
            }

    ProgressBar1.SetMax(p.Periodo.Fine - p.Periodo.Inizio);
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CalcolaRitFreAmbetti(
            c.Estrazioni.Tutti(), p, [&e](std::int32_t v) { e.Progresso(v); }, [&e] { return e.Stop(); });
    });
    // A stopped calculation leaves both lists empty, as the run found them.
    if (!esito.Mostrabile() || esito.Righe.Interrotto) return;
    const RisultatoRitFreAmbetti& r = esito.Righe;
    ProgressBar1.SetValue(ProgressBar1.Max());

    const int limite =
        RigheFamiglia(p.Famiglia, vb::ValTroncato(cboNumeroRisultati.Text().substr(0, 3), vb::LimiteLng));
    // The limit is raised to zero before the cast, as a negative number would become a huge
    // unsigned one. The ranking can also be shorter: a limit of 50 on 30 rows shows 30.
    const std::size_t mostrate = std::min(static_cast<std::size_t>(std::max(0, limite)), r.Classifica.size());
    for (std::size_t i = 0; i < r.Classifica.size(); ++i) {
        AggiungiRiga(ListView[1], mostrate_[1], r.Classifica[i], perFrequenza);
        if (i < mostrate) AggiungiRiga(ListView[0], mostrate_[0], r.Classifica[i], perFrequenza);
    }
    lblEstrazioniConsiderate[0].SetCaption(std::to_string(r.Conteggiate) + " Estrazioni analizzate");
    // corsa_ is still empty here, so DatiStampa reads the controls instead of returning a stored
    // heading. The rows are dropped before storing because they are taken from the list again at
    // output time.
    DatiCoppieAmbetto t = DatiStampa();
    t.Righe.clear();
    corsa_.Tieni(std::move(t));
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

void frmRitFreAmbetti::ListView_ColumnClick(int i, int colonna) {
    OrdinaAlClic(ListView[i], colonna);
}

DatiCoppieAmbetto frmRitFreAmbetti::DatiStampa() const {
    if (!corsa_.Vuoto()) {
        DatiCoppieAmbetto d = *corsa_;
        // Rows come from the list as it is sorted now, so a click on a column header also changes
        // the order on paper and in the report.
        d.Righe = mostrate_[0].InOrdine(ListView[0]);
        d.DataOra = common::DataOraTitolo();
        return d;
    }
    DatiCoppieAmbetto d;
    d.Descrizione = descrizione_;
    for (int i = 0; i <= 11; ++i) d.Ruote[static_cast<std::size_t>(i)] = chkRuota[i].Value() == ui::vbChecked;
    d.Dal = vb::FormatData(DTPickerDa.Value());
    d.Al = vb::FormatData(DTPickerA.Value());
    const ui::ListView& lista = ListView[0];
    d.TitoloAmbetti = titoloAmbetti_;
    d.Restrizioni = common::RigheDiTesto(common::DescrizioneRestrizioni(false));
    d.Righe = mostrate_[0].InOrdine(lista);
    d.DataOra = common::DataOraTitolo();
    return d;
}

void frmRitFreAmbetti::cmdStampa_Click() {
    const int n = ListView[0].Count();
    // Confirmation is asked when the rows exceed one page, with No as the default button.
    if (n > RigheCoppiePerPagina &&
        ui::MsgBox("Sono previste " + std::to_string(PagineCoppieAmbetto(static_cast<std::size_t>(n))) +
                       " pagine. Confermi?",
                   ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") != ui::vbYes)
        return;
    common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) { StampaCoppieAmbetto(p, DatiStampa(), copie); });
}

void frmRitFreAmbetti::cmdPrintToFile_Click() {
    if (!cmdPrintToFile.Enabled()) return;
    // The content is gathered before the file name is asked, so the report carries the rows, order
    // and time of the click.
    DatiCoppieAmbetto d = DatiStampa();
    const std::string file = common::ChiediFileRapporto(corsa_, NomeRapportoCoppieAmbetto(d.Ruote));
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoCoppieAmbetto(d));
}

} // namespace stats

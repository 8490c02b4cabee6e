#include "stats/searches/frmRicercaNumeriAmpia.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Lotto.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/VerificaStop.h"
#include "common/modSettaggi.h"
#include "stats/searches/PannelloRicerca.h"
#include "stats/searches/StampaRicercaNumeri.h"
#include "stats/searches/StampaRuoteDistinte.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <string_view>

namespace stats {

frmRicercaNumeriAmpia::frmRicercaNumeriAmpia() : ui::Form(FormName) {
    SetCaption("Quintara - Ricerca numeri");
    SetClientSize(9720, 9750);
    for (int k = 0; k <= 89; ++k) {
        ui::Font f = lblTabella[k].Font();
        f.Name = "Arial";
        f.Bold = true;
        f.Size = 12;
        lblTabella[k].SetFont(f);
        lblTabella[k].SetToolTipText("Fare click per selezionare/deselezionare un numero");
        lblTabella[k].Click = [this, k] { lblTabella_Click(k); };
    }
    for (int i = 0; i <= 9; ++i) {
        cmdNumero[i].SetBackColor(0xC0FFC0);
        cmdNumero[i].SetEnabled(false);
        cmdNumero[i].Click = [this, i] { cmdNumero_Click(i); };
    }
    for (int i = 0; i <= 3; ++i) cmdFormazione[i].Click = [this, i] { cmdFormazione_Click(i); };
    for (int i = 1; i <= 5; ++i) {
        chkPosizione[i].SetEnabled(false);
        chkPosizione[i].Click = [this] { chkPosizione_Click(); };
    }
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cboSorte.Style = 2;
    cboSceltaElaboraz.Style = 2;
    cboSceltaElaboraz.AddItem("Globale");
    cboSceltaElaboraz.AddItem("Ruote distinte");
    ColonneRisultati(ListView1);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    // The window's own run yields between wheels: closing it then would pull the
    // controls from under the run.
    QueryUnload = [this](int& cancel, int) {
        if (inCorso_) cancel = 1;
    };
    Activate = [this] { AbilitaSceltaElaborazione(); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    chkPosDet.Click = [this] { chkPosDet_Click(); };
    cboSorte.Click = [this] {
        if (common::ctx().ElaborazioneInCorso == 0) AzzeraRisultati();
    };
    cmdCalcola[0].Click = [this] { cmdCalcola_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    frameSceltaStampa.SetVisible(false);
    cmdStampaSintetica.SetToolTipText("Stampa solo statistiche finali");
    cmdStampaAnalitica.SetToolTipText("Stampa il risultato dell'elaborazione");
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdAnnulla.Click = [this] { frameSceltaStampa.SetVisible(false); };
    cmdStampaAnalitica.Click = [this] {
        frameSceltaStampa.SetVisible(false);
        const DatiRicercaNumeri d = DatiStampa();
        // Beyond 700 pages the printout is confirmed before it starts.
        const int pagine = PagineRicercaNumeri(d.Righe.size());
        if (pagine > 700 && ui::MsgBox("Sono previste " + std::to_string(pagine) + " pagine. Confermi?",
                                       ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") != ui::vbYes)
            return;
        common::StampaConDialogo([&](ui::Printer& pr, int copie) { StampaAnaliticaRicercaNumeri(pr, d, copie); });
    };
    cmdStampaSintetica.Click = [this] {
        frameSceltaStampa.SetVisible(false);
        const DatiRicercaNumeri d = DatiStampa();
        common::StampaConDialogo([&](ui::Printer& pr, int copie) { StampaSinteticaRicercaNumeri(pr, d, copie); });
    };
    ListView1.ColumnClick = [this](int c) { OrdinaRisultati(ListView1, c); };
    cmdHelp.Click = [this] {
        if (common::ctx().ElaborazioneInCorso != 0) return;
        common::ctx().Guida.HelpContext(Tag() == "Ambetti" ? 3040 : 4135);
    };
}

void frmRicercaNumeriAmpia::Form_Load() {
    PreparaFinestraRicerca(*this, lblTabella, 90, cboSceltaElaboraz, ListView1);
    common::CaricaRuoteConNazionale();
    NumeroPosizioni = 5;
    cmdCancella_Click();
    cmdCancella.SetToolTipText("Azzera il contenuto della tabella");
    for (int i = 0; i <= 3; ++i) cmdFormazione[i].SetToolTipText("Inserisce la formazione indicata");
    for (int i = 0; i <= 9; ++i) cmdNumero[i].SetToolTipText("Seleziona la formazione numero...");
    lblSelezionati.SetToolTipText("Quantità di numeri selezionati");
    cboSorte.SetToolTipText("Sorte minima da rilevare");
    cboSceltaElaboraz.SetToolTipText("Elabora ogni singola ruota oppure tutte insieme");
    DTPickerDa.SetToolTipText("Data inizio ricerca");
    DTPickerA.SetToolTipText("Data fine ricerca");
    AbilitaSceltaElaborazione();
}

std::vector<int> frmRicercaNumeriAmpia::NumeriScelti() const { return CelleScelte(lblTabella, 90); }

int frmRicercaNumeriAmpia::ContaNumeriSelezionati() {
    const int n = static_cast<int>(NumeriScelti().size());
    const std::string testo = std::to_string(n);
    if (lblSelezionati.Caption() != testo) {
        lblSelezionati.SetCaption(testo);
        CaricaSorti();
    }
    cmdCalcola[0].SetEnabled(n > 0 && !inCorso_);
    return n;
}

void frmRicercaNumeriAmpia::AzzeraRisultati() {
    lblNUmeroEstrazioni.SetCaption("");
    lblOccorrenze.SetCaption("");
    ListView1.Clear();
    for (auto* riga : {&lblestratti, &lblAmbi, &lblTerni, &lblQuaterne, &lblCinquine})
        for (int i = 0; i <= 3; ++i) (*riga)[i].SetCaption("");
    ui::DoEvents();
}

void frmRicercaNumeriAmpia::CaricaSorti() {
    const bool primaScelta = cboSorte.ListIndex() == 0;
    cboSorte.Clear();
    const int n = static_cast<int>(vb::Val(lblSelezionati.Caption()));
    if (n <= 0 || NumeroPosizioni == 0) return;
    if (PosizioneDeterminata) {
        cboSorte.AddItem("Estratti");
        cboSorte.SetListIndex(0);
        return;
    }
    for (const VoceSorte& v : VociSorte) {
        if (v.ambetti && (n < 2 || n > 10)) continue;
        if (v.sorte > n) continue;
        cboSorte.AddItem(v.testo);
    }
    if (n == 1 || primaScelta) cboSorte.SetListIndex(0);
    if (cboSorte.ListIndex() < 0 && NumeroPosizioni > 1 && cboSorte.ListCount() > 1) cboSorte.SetListIndex(1);
}

void frmRicercaNumeriAmpia::Scegli(int n) { SegnaCella(lblTabella[n - 1], true); }

void frmRicercaNumeriAmpia::lblTabella_Click(int k) {
    if (inCorso_) return;
    SegnaCella(lblTabella[k], CellaLibera(lblTabella[k]));
    ContaNumeriSelezionati();
}

void frmRicercaNumeriAmpia::cmdFormazione_Click(int i) {
    if (common::ctx().ElaborazioneInCorso != 0) return;
    AbilitaCifreFormazione(cmdNumero, i);
    if (i == 3) {
        const common::Filtro filtro = common::FiltroCorrente();
        for (int n = 11; n <= 88; n += 11)
            if (filtro.NumeroConsentito(n)) Scegli(n);
        ContaNumeriSelezionati();
    }
    TipoFormazione = i;
}

void frmRicercaNumeriAmpia::cmdNumero_Click(int i) {
    if (common::ctx().ElaborazioneInCorso != 0) return;
    const common::Filtro filtro = common::FiltroCorrente();
    for (int n = 1; n <= 90; ++n)
        if (filtro.NumeroConsentito(n) && FormazioneDelNumero(TipoFormazione, n) == i) Scegli(n);
    ContaNumeriSelezionati();
    AzzeraRisultati();
}

void frmRicercaNumeriAmpia::cmdCancella_Click() {
    if (common::ctx().ElaborazioneInCorso != 0) return;
    for (int k = 0; k <= 89; ++k) {
        SegnaCella(lblTabella[k], false);
    }
    lblSelezionati.SetCaption("0");
    CaricaSorti();
    AzzeraRisultati();
    ContaNumeriSelezionati();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    stampabile_ = false;
}

void frmRicercaNumeriAmpia::AbilitaSceltaElaborazione() {
    const bool tutte = chkRuota[0].Value() == ui::vbChecked;
    cboSceltaElaboraz.SetEnabled(tutte && !inCorso_);
    cboSceltaElaboraz.SetBackColor(
        tutte ? static_cast<ui::Color>(vb::Val(common::LeggiIni("Quintara11", "Settings", "ColoreListe", "9033978")))
              : 0x8000000F);
}

void frmRicercaNumeriAmpia::chkRuota_Click(int i) {
    common::ctx().FormCorrente = this;
    common::CambiaRuotaConNazionale(*this, i);
    ListView1.Clear();
    AbilitaSceltaElaborazione();
}

void frmRicercaNumeriAmpia::chkPosDet_Click() {
    PosizioneDeterminata = chkPosDet.Value() == ui::vbChecked;
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(PosizioneDeterminata);
    if (!PosizioneDeterminata) NumeroPosizioni = 5;
    CaricaSorti();
    AzzeraRisultati();
}

void frmRicercaNumeriAmpia::chkPosizione_Click() {
    NumeroPosizioni = 0;
    for (int p = 1; p <= 5; ++p)
        if (chkPosizione[p].Value() == ui::vbChecked) ++NumeroPosizioni;
    CaricaSorti();
    AzzeraRisultati();
}

void frmRicercaNumeriAmpia::BloccaInput(bool bloccato) {
    if (bloccato) stampabile_ = cmdStampa.Enabled();
    inCorso_ = bloccato;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&cmdCancella, &chkPosDet, &cboSorte, &DTPickerDa, &DTPickerA})
        c->SetEnabled(!bloccato);
    cmdStampa.SetEnabled(!bloccato && stampabile_);
    cmdPrintToFile.SetEnabled(!bloccato && stampabile_);
    for (int i = 0; i <= 3; ++i) cmdFormazione[i].SetEnabled(!bloccato);
    for (int i = 0; i <= 11; ++i) chkRuota[i].SetEnabled(!bloccato);
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(!bloccato && PosizioneDeterminata);
    if (bloccato)
        for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(false);
    else cmdFormazione_Click(TipoFormazione == 3 ? 3 : TipoFormazione);
    AbilitaSceltaElaborazione();
    cmdCalcola[0].SetEnabled(!bloccato && !NumeriScelti().empty());
}

void frmRicercaNumeriAmpia::cmdCalcola_Click() {
    auto& c = common::ctx();
    // One calculation at a time in the whole program, whichever window started it; a
    // click that reaches a yield of this run is no new run either.
    if (c.ElaborazioneInCorso != 0 || c.ElaborazioneAttiva != 0 || inCorso_) return;
    // The busy flag and this window's lock are lifted however the run ends.
    common::GuardiaElaborazione guardia;
    struct Sblocca {
        frmRicercaNumeriAmpia& f;
        ~Sblocca() { f.BloccaInput(false); }
    } sblocca{*this};
    BloccaInput(true);
    const int n = ContaNumeriSelezionati();
    common::CMouse mouse;
    mouse.SetPointer(11);
    AzzeraRisultati();
    NumeroPosizioni = 0;
    if (n <= 0) {
        ui::MsgBox("E' necessario selezionare almeno un numero !", ui::vbExclamation);
        return;
    }
    // The mode combo counts only while "Tutte" enables it (the run's lock disables it too).
    const bool distinte = cboSceltaElaboraz.Text() == "Ruote distinte" && chkRuota[0].Value() == ui::vbChecked;
    std::optional<ParametriRicercaNumeri> letti = LeggiRicercaNumeri(*this);
    if (!letti) return;
    ParametriRicercaNumeri& p = *letti;
    if (distinte) {
        RuotaAnalisi = 1;
        RicercaRuoteDistinte(std::move(p));
        return;
    }
    RuotaAnalisi = 0;
    const RisultatoRicercaNumeri r = CercaInsieme(ProgressBar1, p);
    MostraRisultati(r, p);
}

void frmRicercaNumeriAmpia::MostraRisultati(const RisultatoRicercaNumeri& r, const ParametriRicercaNumeri& p) {
    ElencaRighe(ListView1, r, [](int n) { return n; });
    lblNUmeroEstrazioni.SetCaption(std::to_string(r.Analizzate));
    MostraStatistiche({nullptr, &lblestratti, &lblAmbi, &lblTerni, &lblQuaterne, &lblCinquine}, r, p, NumeroPosizioni,
                      p.Numeri.size());
    if (ListView1.Count() > 1) stampabile_ = true;
    ui::Fuoco(cmdHelp);
}

void frmRicercaNumeriAmpia::RicercaRuoteDistinte(ParametriRicercaNumeri p) {
    const RuotePerRuota rr = RuotePerRuotaNumeri(cboSorte, DTPickerDa, DTPickerA, p.Numeri);
    CercaRuotePerRuota(*this, ProgressBar1, std::move(p), rr);
    stampabile_ = true;
}

DatiRicercaNumeri frmRicercaNumeriAmpia::DatiStampa() const {
    DatiRicercaNumeri d;
    d.DataOra = common::DataOraTitolo();
    d.Dal = vb::FormatData(DTPickerDa.Value());
    d.Al = vb::FormatData(DTPickerA.Value());
    d.Tutte = chkRuota[0].Value() == ui::vbChecked;
    if (!d.Tutte) d.Ruote = SigleRuoteSpuntate(chkRuota);
    d.Restrizioni = common::DescrizioneRestrizioni(false);
    d.Posizioni = common::DescrizionePosizioniDeterminate(const_cast<frmRicercaNumeriAmpia&>(*this));
    d.Numeri = NumeriScelti();
    d.EtichettaEstrazioni = Label8[0].Caption();
    d.Estrazioni = lblNUmeroEstrazioni.Caption();
    const ui::ControlArray<ui::Label>* righe[] = {&lblestratti, &lblAmbi, &lblTerni, &lblQuaterne, &lblCinquine};
    for (std::size_t k = 0; k < 5; ++k) {
        d.Statistiche[k][0] = Label8[static_cast<int>(k) + 1].Caption();
        for (int i = 0; i <= 3; ++i) d.Statistiche[k][static_cast<std::size_t>(i) + 1] = (*righe[k])[i].Caption();
    }
    for (int r = 1; r <= ListView1.Count(); ++r) {
        const ui::ListItem& v = ListView1.Item(r);
        d.Righe.push_back({v.Text(), v.SubItem(1), v.SubItem(2), v.SubItem(3), v.SubItem(4), v.SubItem(5), v.SubItem(6),
                           v.SubItem(7)});
        std::array<bool, 5> colpiti{};
        for (int i = 1; i <= 5; ++i)
            colpiti[static_cast<std::size_t>(i - 1)] =
                static_cast<std::size_t>(i) < v.cells.size() && v.cells[static_cast<std::size_t>(i)].Bold;
        d.Colpiti.push_back(colpiti);
        d.Progressivi.push_back(v.SubItem(8));
    }
    return d;
}

void frmRicercaNumeriAmpia::cmdStampa_Click() {
    if (common::ctx().ElaborazioneInCorso != 0 || inCorso_) return;
    frameSceltaStampa.SetVisible(true);
    const int pagine = PagineRicercaNumeri(static_cast<std::size_t>(ListView1.Count()));
    if (pagine > 700) {
        cmdStampaAnalitica.SetCaption("Stampa tutto (oltre 700 pagine!)");
    } else if (cboSceltaElaboraz.Text() == "Ruote distinte" && cboSceltaElaboraz.Enabled()) {
        cmdStampaAnalitica.SetCaption("");
        cmdStampaAnalitica.SetEnabled(false);
    } else {
        cmdStampaAnalitica.SetCaption("Stampa tutto (circa  " + std::to_string(pagine) + " pagine)");
        cmdStampaAnalitica.SetEnabled(true);
    }
}

void frmRicercaNumeriAmpia::cmdPrintToFile_Click() {
    if (inCorso_) return;
    const DatiRicercaNumeri d = DatiStampa();
    const std::string file = common::ChiediFileRapporto(NomeRapportoRicercaNumeri(d));
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoRicercaNumeri(d));
}

} // namespace stats

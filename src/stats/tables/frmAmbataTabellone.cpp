#include "stats/tables/frmAmbataTabellone.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/tables/StampaCarta.h"
#include "stats/tables/StampaTabellone.h"
#include "stats/tables/StoreTabellone.h"
#include "stats/tables/frmAmbataTabelloneStorico.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

OrdineTabellone OrdineDa(int indice) {
    return indice == 1 ? OrdineTabellone::RLS : indice == 2 ? OrdineTabellone::Rapporto : OrdineTabellone::RC;
}

} // namespace

frmAmbataTabellone::frmAmbataTabellone(const char* nome) : ui::Form(nome) {
    SetCaption("Tabellone analitico");
    SetClientSize(10680, 8820);
    chkRuota[0].SetVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&txtNumEstrazioneInizio, &txtNumEstrazioneFine, &cboArchivio})
        c->SetVisible(false);
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    cmdUltima.SetToolTipText(("Ultima estrazione"));
    cboOrdinamento.Style = 2;
    for (const char* v : {"Ordina per ritardo cronologico", "Ordina per ritardo di liv. sincrono", "Ordina per rapporto RLS/RC"})
        cboOrdinamento.AddItem(v);
    ListView.SetFont(ui::Font{"Arial", 8});
    ListView.AddColumn("RC", 950);
    for (const char* t : {"1'", "2'", "3'", "4'", "5'"}) ListView.AddColumn(t, 550, ui::vbCenter);
    ListView.AddColumn("RLS", 800, ui::vbCenter);
    ListView.AddColumn("RLS/RC", 1100, ui::vbCenter);
    ListView.AddColumn("QN", 1, ui::vbCenter);
    ListView.AddColumn("Ult. sortita", 1420, ui::vbCenter);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    for (int k = 1; k <= 5; ++k)
        cmdLivello[k].Click = [this, k] {
            LivelloScelto = k;
            cmdCalcola_Click();
            LivelloScelto = 0;
        };
    for (int k = 0; k <= 24; ++k) cmdEvidenzia[k].Click = [this, k] { cmdEvidenzia_Click(k); };
    cboOrdinamento.Click = [this] { cboOrdinamento_Click(); };
    cmdUscitiProx.Click = [this] { cmdUscitiProx_Click(); };
    cmdReset.Click = [this] { cmdReset_Click(); };
    cmdCopia.Click = [this] { cmdCopia_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1040); };
    cmdMaxStorici.Click = [this] { cmdMaxStorici_Click(); };
    cmdPrecedente.Click = [this] {
        if (const std::int32_t fine = FineScelta(); fine > 1) SpostaFine(fine - 1);
    };
    cmdSuccessiva.Click = [this] {
        if (const std::int32_t fine = FineScelta(); fine > 0 && fine < common::ctx().NumeroEstrazioni) SpostaFine(fine + 1);
    };
    cmdUltima.Click = [this] { SpostaFine(common::ctx().NumeroEstrazioni); };
    DTPickerA.LostFocus = [this] { FineScelta(); };
}

void frmAmbataTabellone::Form_Load() {
    auto& c = common::ctx();
    common::CaricaNomiRuote();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(true);
    common::ImpostaColoriForm(*this);
    for (int i = 1; i <= 11; ++i)
        if (chkRuota[i].Value() == ui::vbChecked) RuotaScelta = i;
    txtNumEstrazioneInizio.SetText("1");
    cmdStampa.SetEnabled(false);
    SpostaFine(c.NumeroEstrazioni);
    cboOrdinamento.SetListIndex(0);
}

void frmAmbataTabellone::Form_Unload() {
    common::SalvaPosizioneForm(*this);
    if (common::ctx().FormCorrente == this) common::ctx().FormCorrente = nullptr;
}

std::int32_t frmAmbataTabellone::FineScelta() {
    common::Periodo periodo;
    if (common::ctx().NumeroEstrazioni < 1 || !common::LeggiPeriodo(nullptr, DTPickerA, periodo)) return 0;
    txtNumEstrazioneFine.SetText(std::to_string(periodo.Fine));
    cmdUscitiProx.SetEnabled(periodo.Fine < common::ctx().NumeroEstrazioni);
    return periodo.Fine;
}

void frmAmbataTabellone::SpostaFine(std::int32_t n) {
    if (n < 1) return;
    DTPickerA.SetValue(common::SerialeEstrazione(n));
    txtNumEstrazioneFine.SetText(std::to_string(n));
    cmdUscitiProx.SetEnabled(n < common::ctx().NumeroEstrazioni);
    ImpostaColonneTabellone(true);
}

void frmAmbataTabellone::ImpostaColonneTabellone(bool pulisci) {
    if (!pulisci) return;
    for (int j = 1; j <= 5; ++j) {
        lblQtaNUmeri[j].SetCaption("0");
        lblMediaNumeri[j].SetCaption("-");
    }
    voci_.clear();
    ListView.Clear();
    lblSelezionati.SetCaption("0");
}

void frmAmbataTabellone::chkRuota_Click(int Index) {
    if (common::ctx().CaricamentoImpostazioni) return;
    common::ctx().FormCorrente = this;
    common::CambiaModificaCancellaRuotaSingola(*this, Index);
    RuotaScelta = Index;
    ImpostaColonneTabellone(true);
}

void frmAmbataTabellone::cmdCalcola_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    common::CaricaNomiRuote();
    const std::int32_t fine = static_cast<std::int32_t>(std::clamp(vb::Val(txtNumEstrazioneFine.Text()), -1e9, 1e9));
    if (fine < FineMinimaTabellone) {
        ui::MsgBox("Funzione attiva solamente con archivi di almeno 500 estrazioni !", ui::vbOKOnly);
        return;
    }
    int ruota = 0;
    for (int i = 1; i <= 11; ++i)
        if (chkRuota[i].Value() == ui::vbChecked) ruota = i;
    if (ruota == 0) {
        ui::MsgBox("Selezionare almeno una ruota!", ui::vbOKOnly);
        return;
    }
    RuotaScelta = ruota;
    auto r = CalcolaTabelloneAnalitico(c.Estrazioni.Tutti(), std::min(fine, c.NumeroEstrazioni), ruota, LivelloScelto);
    voci_ = std::move(r.Voci);
    OrdinaTabellone(voci_, OrdineDa(cboOrdinamento.ListIndex()));
    for (int j = 1; j <= 5; ++j)
        lblQtaNUmeri[j].SetCaption(LivelloScelto == 0 || LivelloScelto == j ? std::to_string(r.Quantita[static_cast<std::size_t>(j)]) : "0");
    // Only the maxima window fills the level file; a missing one is created empty here, so
    // the wheel's store exists from its first table on.
    std::string livelli;
    FileTabellone file;
    const auto cartella = c.PercorsoApp / "Tabelle";
    std::error_code ec;
    std::filesystem::create_directories(cartella, ec);
    if (PercorsiTabellone(cartella, ruota, vb::Trim(cboArchivio.Text()), file)) {
        if (std::filesystem::exists(file.Livelli, ec)) common::LeggiFileIntero(file.Livelli, livelli);
        else common::ScriviFileAtomico(file.Livelli, "");
    }
    const auto scarti = ScostamentiLivelli(livelli, r.Quantita, LivelloScelto);
    for (int j = 1; j <= 5; ++j) lblMediaNumeri[j].SetCaption(scarti[static_cast<std::size_t>(j)]);
    Riempi();
    cmdStampa.SetEnabled(true);
}

void frmAmbataTabellone::Riempi() {
    ListView.Clear();
    for (const auto& v : voci_) {
        auto& voce = ListView.Add(v.RC);
        voce.SetCellStyle(0, ui::RossoScuro, true);
        for (int p = 0; p < 5; ++p) {
            voce.SetSubItem(p + 1, v.Numeri[static_cast<std::size_t>(p)]);
            if (v.Evidenziato[static_cast<std::size_t>(p)]) voce.SetCellStyle(p + 1, ui::Rosso, true);
            else voce.SetCellStyle(p + 1, ui::BluScuro, false);
        }
        voce.SetSubItem(6, v.RLS);
        voce.SetCellStyle(6, ui::RossoScuro, true);
        voce.SetSubItem(7, v.Rapporto);
        voce.SetCellStyle(7, ui::VerdeScuro, true);
        voce.SetSubItem(8, v.QN);
        voce.SetCellStyle(8, ui::Rosso, true);
        voce.SetSubItem(9, v.Data);
    }
    ContaEvidenziati();
}

void frmAmbataTabellone::ContaEvidenziati() {
    int n = 0;
    for (const auto& v : voci_)
        for (std::size_t p = 0; p < 5; ++p) n += v.Evidenziato[p] && !v.Numeri[p].empty();
    lblSelezionati.SetCaption(std::to_string(n));
}

void frmAmbataTabellone::cboOrdinamento_Click() {
    OrdinaTabellone(voci_, OrdineDa(cboOrdinamento.ListIndex()));
    Riempi();
}

void frmAmbataTabellone::cmdEvidenzia_Click(int Index) {
    const int livello = Index / 5 + 1;
    const auto colonna = static_cast<std::size_t>(Index % 5);
    for (auto& v : voci_)
        if (v.Livello == livello) v.Evidenziato[colonna] = true;
    Riempi();
}

void frmAmbataTabellone::cmdUscitiProx_Click() {
    const auto& c = common::ctx();
    const std::int32_t prossima = static_cast<std::int32_t>(std::clamp(vb::Val(txtNumEstrazioneFine.Text()), -1e9, 1e9)) + 1;
    if (voci_.empty() || RuotaScelta < 1 || prossima < 1 || prossima > c.NumeroEstrazioni) return;
    const auto& estratti = c.Estrazioni.Tutti()[static_cast<std::size_t>(prossima - 1)].Ruote[RuotaScelta - 1];
    for (auto& v : voci_)
        for (std::size_t p = 0; p < 5; ++p) {
            if (v.Numeri[p].empty()) continue;
            const int numero = std::stoi(v.Numeri[p]);
            if (std::find(std::begin(estratti), std::end(estratti), numero) != std::end(estratti)) v.Evidenziato[p] = true;
        }
    Riempi();
}

void frmAmbataTabellone::cmdReset_Click() {
    for (auto& v : voci_) v.Evidenziato.fill(false);
    Riempi();
}

void frmAmbataTabellone::cmdCopia_Click() {
    std::string testo;
    for (const auto& v : voci_)
        for (std::size_t p = 0; p < 5; ++p)
            if (v.Evidenziato[p] && !v.Numeri[p].empty()) testo += v.Numeri[p] + " ";
    ui::app().platform().SetClipboardText(testo);
}

std::string frmAmbataTabellone::TitoloStampa() const {
    int w = 0;
    for (int i = 11; i >= 1; --i)
        if (chkRuota[i].Value() == ui::vbChecked) w = i;
    const auto& nomi = common::ctx().NomiRuote;
    return TitoloTabellone(w > 0 ? nomi[static_cast<std::size_t>(w)] : "", vb::FormatData(DTPickerA.Value()));
}

void frmAmbataTabellone::cmdStampa_Click() {
    if (!cmdStampa.Enabled()) return;
    const std::string titolo = TitoloStampa();
    std::vector<std::string> righe;
    for (const auto& v : voci_) righe.push_back(RigaStampaTabellone(v));
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        StampaDocumentoTabellone(p, copie, {titolo}, TestataStampaTabellone(), righe);
    });
}

void frmAmbataTabellone::cmdPrintToFile_Click() {
    int w = 0;
    for (int i = 11; i >= 1; --i)
        if (chkRuota[i].Value() == ui::vbChecked) w = i;
    const std::string file = common::ChiediFileRapporto(
        "TabelloneAnalitico_" + std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]));
    if (file.empty()) return;
    common::ScriviRapporto(file, RigheReportTabellone(TitoloStampa(), voci_));
}

void frmAmbataTabellone::cmdMaxStorici_Click() {
    if (RuotaScelta < 1) return;
    const std::string nome = vb::Trim(cboArchivio.Text());
    auto& f = static_cast<frmAmbataTabelloneStorico&>(ui::app().OpenForm(frmAmbataTabelloneStorico::FormName));
    f.lblRuota.SetCaption(common::ctx().NomiRuote[static_cast<std::size_t>(RuotaScelta)]);
    f.lblNruota.SetCaption(std::to_string(RuotaScelta));
    f.lblNomeArchivio.SetCaption(nome);
    f.txtNumEstrazioneInizio.SetText(txtNumEstrazioneInizio.Text());
    f.txtNumEstrazioneFine.SetText(txtNumEstrazioneFine.Text());
    f.SetCaption(" Tabellone analitico - Max storici  " + nome);
    f.Show(0, this);
}

} // namespace stats

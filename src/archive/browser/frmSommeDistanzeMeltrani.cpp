#include "archive/browser/frmSommeDistanzeMeltrani.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/ComboDigitata.h"
#include "common/Context.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstdlib>

namespace archive {

namespace {
constexpr ui::Color SfondoBase = ui::CianoChiaro;
constexpr ui::Color TestoBase = ui::BluScuro;
} // namespace

frmSommeDistanzeMeltrani::frmSommeDistanzeMeltrani() : ui::Form(FormName) {
    SetCaption("Somme/distanze isotope ");
    SetClientSize(6300, 8000);
    cmdPrecedente.SetToolTipText("- 1 Estrazione");
    cmdSuccessiva.SetToolTipText("+ 1 Estrazione");
    cmdFastPrec.SetToolTipText("Indietro di 10-100 estrazioni");
    cmdFastSucc.SetToolTipText("Avanti di 10-100 estrazioni");
    cboSalto.SetToolTipText("Salto estrazioni");
    Slider1.SetToolTipText("Slider numero estrazione");
    lblTotaleEstrazioni.SetToolTipText("Progressivo assoluto dal 1871");
    for (int s = 10; s <= 100; s += 10) cboSalto.AddItem(std::to_string(s));
    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdSommeUguali.Click = [this] {
        TipoConfronto = Confronto::Somme;
        CaricaTrentaEstrazioni();
        lblDescrizione.SetCaption("Somme uguali isotope");
    };
    cmdDistanzeUguali.Click = [this] {
        TipoConfronto = Confronto::Distanze;
        CaricaTrentaEstrazioni();
        lblDescrizione.SetCaption("Distanze uguali isotope");
    };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(1); };
    // The step comes from the box's Click: a step typed into it counts first as the item it names.
    cmdFastPrec.Click = [this] {
        if (common::LeggiComboDigitate({&cboSalto})) Sposta(-Salto);
    };
    cmdFastSucc.Click = [this] {
        if (common::LeggiComboDigitate({&cboSalto})) Sposta(Salto);
    };
    cboSalto.Click = [this] {
        Salto = static_cast<std::int16_t>(std::atoi(cboSalto.Text().c_str()));
        Slider1.LargeChange = Salto;
    };
    Slider1.Change = [this] {
        EstrazioneCorrente = Slider1.Value();
        CaricaTrentaEstrazioni();
    };
    cmdConferma.Click = [this] { cmdConferma_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
}

void frmSommeDistanzeMeltrani::Form_Load() {
    common::ctx().FormCorrente = this;
    common::PosizionaForm(*this);
    common::ImpostaColoriForm(*this);
    InizializzaIsotopi();
}

void frmSommeDistanzeMeltrani::InizializzaIsotopi() {
    auto& c = common::ctx();
    Slider1.SetMax(std::max(1, c.NumeroEstrazioni));
    cboSalto.SetListIndex(2); // "30"
    EstrazioneCorrente = c.EstrazioneTrovata;
    if (EstrazioneCorrente >= 1 && EstrazioneCorrente <= c.NumeroEstrazioni) {
        std::int32_t serial = 0;
        if (common::DataRecord(c.Estrazioni.Leggi(EstrazioneCorrente), serial)) DTPicker1.SetValue(serial);
    }
    if (EstrazioneCorrente >= Slider1.Min() && EstrazioneCorrente <= Slider1.Max()) Slider1.SetValue(EstrazioneCorrente);
}

void frmSommeDistanzeMeltrani::chkRuota_Click(int i) {
    if (BloccoClick) return;
    BloccoClick = true;
    for (int k = 1; k <= 11; ++k) chkRuota[k].SetValue(ui::vbUnchecked);
    chkRuota[i].SetValue(ui::vbChecked);
    BloccoClick = false;
    RuotaScelta = i;
    CaricaTrentaEstrazioni();
}

void frmSommeDistanzeMeltrani::Sposta(std::int32_t passo) {
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    EstrazioneCorrente = std::clamp(EstrazioneCorrente + passo, std::min<std::int32_t>(30, ultima), ultima);
    CaricaTrentaEstrazioni(); // it sets the picker to the chosen draw's date
}

void frmSommeDistanzeMeltrani::cmdConferma_Click() {
    // A date between two draws takes the later one.
    const auto r = common::CercaEstrazione(vb::FormatData(DTPicker1.Value()), false);
    if (r.ErroreData) DTPicker1.SetFocus();
    else EstrazioneCorrente = r.EstrazioneTrovata;
    CaricaTrentaEstrazioni();
}

void frmSommeDistanzeMeltrani::CaricaTrentaEstrazioni() {
    if (RuotaScelta == 0) return;
    auto& c = common::ctx();
    // An archive shorter than thirty draws shows what it has; rows beyond it stay empty.
    EstrazioneCorrente = std::min(std::max<std::int32_t>(EstrazioneCorrente, 30), std::max(c.NumeroEstrazioni, 30));
    for (int n = 1; n <= 30; ++n) {
        const std::int32_t d = EstrazioneCorrente - 30 + n;
        const bool esiste = d >= 1 && d <= c.NumeroEstrazioni;
        lblData[n].SetCaption(esiste ? common::DataEstrazione(d) : "-");
        for (int p = 1; p <= 5; ++p) {
            auto& cella = txtEstratto[(n - 1) * 5 + p];
            cella.SetText(esiste ? std::to_string(common::LeggiEstratto(d, RuotaScelta, p)) : "0");
            cella.SetBackColor(SfondoBase);
            cella.SetForeColor(TestoBase);
        }
    }
    if (EstrazioneCorrente <= c.NumeroEstrazioni) {
        const auto& r = c.Estrazioni.Leggi(EstrazioneCorrente);
        lblNumeroAnnoEstraz.SetCaption(" " + std::to_string(r.NumeroAnno));
        const std::string data = common::DataEstrazione(EstrazioneCorrente);
        lblAnnoEstrazione.SetCaption(data.substr(data.size() - 4) + " / ");
        std::int32_t serial = 0;
        if (common::DataRecord(r, serial)) {
            DTPicker1.SetValue(serial);
            lblGiornoEstraz.SetCaption(vb::NomeGiorno(vb::Weekday(serial)));
        }
    }
    lblTotaleEstrazioni.SetCaption(std::to_string(EstrazioneCorrente));
    EvidenziaIsotopi();
}

void frmSommeDistanzeMeltrani::EvidenziaIsotopi() {
    if (TipoConfronto == Confronto::Nessuno) return;
    std::vector<std::array<int, 5>> righe(30);
    for (int n = 1; n <= 30; ++n)
        for (int p = 1; p <= 5; ++p)
            righe[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(p - 1)] =
                std::atoi(txtEstratto[(n - 1) * 5 + p].Text().c_str());
    const auto colori = archive::EvidenziaIsotopi(righe, TipoConfronto);
    for (int n = 1; n <= 30; ++n) {
        for (int p = 1; p <= 5; ++p) {
            const int k = colori[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(p - 1)];
            if (k < 0) continue;
            auto& cella = txtEstratto[(n - 1) * 5 + p];
            cella.SetBackColor(ColoriSfondoIsotopi[static_cast<std::size_t>(k)]);
            cella.SetForeColor(ColoriTestoIsotopi[static_cast<std::size_t>(k)]);
        }
    }
}

void frmSommeDistanzeMeltrani::cmdStampa_Click() {
    common::StampaConDialogo([this](ui::Printer&, int) { ui::PrintForm(*this); }, common::AvvisoStampa::Testo);
}

} // namespace archive

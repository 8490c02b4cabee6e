#include "archive/maintenance/frmInputEstrazioniSuperEnalotto.h"

#include "archive/maintenance/InputEstrazioni.h"
#include "archive/maintenance/InputEstrazioniComune.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/SuperEnalotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <chrono>
#include <cstring>

namespace archive {

using namespace inputcomune;

frmInputEstrazioniSuperEnalotto::Memoria& frmInputEstrazioniSuperEnalotto::Ricordo() {
    static Memoria m;
    return Aggiorna(m);
}

frmInputEstrazioniSuperEnalotto::frmInputEstrazioniSuperEnalotto() : ui::Form(FormName) {
    SetCaption("Inserimento estrazioni Superenalotto");
    SetClientSize(4700, 5300);
    ImpostaControlli(*this, 1);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int& Cancel) { Form_Unload(Cancel); };
    cmdNuova.Click = [this] { cmdNuova_Click(); };
    cmdCorreggi.Click = [this] { cmdCorreggi_Click(); };
    cmdMemorizza.Click = [this] { cmdMemorizza_Click(); };
    cmdPrecedente.Click = [this] { cmdPrecedente_Click(); };
    cmdSuccessiva.Click = [this] { cmdSuccessiva_Click(); };
    cmdInserisci.Click = [this] { cmdInserisci_Click(); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    cmdAiuto.Click = [] { common::ctx().Guida.HelpContext(1010); };
    cmdEsci.Click = [this] { Unload(); };
    Slider1.Change = [this] {
        CodCorrente = Slider1.Value();
        MostraEstrazione();
    };
    txtGiorno.Change = [this] {
        if (txtMese.Text().empty() || txtAnno.Text().empty()) return;
        if (std::int32_t d = DataMostrata()) lblGiornoEstraz.SetCaption(vb::NomeGiorno(vb::Weekday(d)));
    };
    CollegaCaselle(*this);
}

void frmInputEstrazioniSuperEnalotto::Form_Load() {
    common::ctx().FormCorrente = this;
    common::ImpostaColoriForm(*this);
    cboGiornoSettimana.Clear();
    for (int g = 1; g <= 7; ++g) cboGiornoSettimana.AddItem(vb::NomeGiorno(g));
    cboGiornoSettimana.SetListIndex(0);
    AggiornaContatori();
    MostraEstrazione();
}

void frmInputEstrazioniSuperEnalotto::AggiornaContatori() {
    common::Context& c = common::ctx();
    Memoria& m = Ricordo();
    if (!m.inizializzato) CodCorrente = c.NumeroEstrazioniSuper;
    else CodCorrente = std::min(m.cod, c.NumeroEstrazioniSuper);
    AnnoUltimoInserimento = 0;
    if (c.NumeroEstrazioniSuper > 0)
        AnnoUltimoInserimento = Numero(std::string(c.SuperEnalotto[c.NumeroEstrazioniSuper].Data + 4, 4));
    Slider1.SetMax(std::max<std::int32_t>(1, c.NumeroEstrazioniSuper));
    m.inizializzato = true;
}

void frmInputEstrazioniSuperEnalotto::MostraEstrazione() {
    if (inMostra_) return;
    common::Context& c = common::ctx();
    if (CodCorrente < 1 || CodCorrente > c.NumeroEstrazioniSuper) return;
    inMostra_ = true;
    Ricordo().cod = CodCorrente;
    Estrazione = c.SuperEnalotto[CodCorrente];
    std::string data(Estrazione.Data, 8);
    txtMese.SetText(data.substr(2, 2));
    txtAnno.SetText(data.substr(4, 4));
    txtGiorno.SetText(data.substr(0, 2));
    common::LeggiEstrazioneSuperEnalotto(CodCorrente);
    for (int k = 1; k <= 8; ++k) {
        mostrati_[static_cast<std::size_t>(k)] = c.NumeriSuper[static_cast<std::size_t>(k - 1)];
        txtEstratto[k].SetText(std::to_string(c.NumeriSuper[static_cast<std::size_t>(k - 1)]));
    }
    lblNumeroAnnoEstraz.SetCaption(std::to_string(Estrazione.Concorso));
    lblAnnoEstrazione.SetCaption(" / " + txtAnno.Text());
    Slider1.SetValue(CodCorrente);
    int g = Estrazione.GiornoSettimana - '1';
    if (g >= 0 && g <= 6) cboGiornoSettimana.SetListIndex(g);
    if (std::int32_t d = DataMostrata()) lblGiornoEstraz.SetCaption(vb::NomeGiorno(vb::Weekday(d)));
    inMostra_ = false;
}

std::int32_t frmInputEstrazioniSuperEnalotto::DataMostrata() const { return inputcomune::DataMostrata(*this); }

void frmInputEstrazioniSuperEnalotto::ImpostaData(std::int32_t data) { inputcomune::ImpostaData(*this, data); }

void frmInputEstrazioniSuperEnalotto::ImpostaModifica(bool attiva) { inputcomune::ImpostaModifica(*this, attiva); }

void frmInputEstrazioniSuperEnalotto::cmdNuova_Click() {
    common::Context& c = common::ctx();
    for (auto& [k, box] : txtEstratto) {
        box->Locked = false;
        box->SetBackColor(Bianco);
        box->SetText("");
    }
    Text1.Locked = false;
    Text1.SetBackColor(Bianco);
    ImpostaModifica(true);
    cmdInserisci.SetEnabled(true);
    cmdCancella.SetEnabled(true);
    CodCorrente = c.NumeroEstrazioniSuper;
    std::int32_t ultima = 0;
    int numero = 0, annoUltima = 0;
    if (CodCorrente >= 1 && common::DataRecord(c.SuperEnalotto[CodCorrente], ultima)) {
        numero = c.SuperEnalotto[CodCorrente].Concorso;
        int m, d;
        vb::SplitDate(ultima, annoUltima, m, d);
    } else {
        // An empty archive: its first draw is proposed from the first day of this year.
        auto oggi = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        int anno = static_cast<int>(std::chrono::year_month_day{oggi}.year());
        ultima = vb::DateSerial(anno, 1, 1) - 1;
    }
    std::int32_t nuova =
        ProssimaDataEstrazione(ultima, common::LeggiIni("", "Options", "Giorni estrazione", "NNYNYYY"));
    ImpostaData(nuova);
    int anno = Numero(txtAnno.Text());
    lblNumeroAnnoEstraz.SetCaption(std::to_string(anno == annoUltima ? numero + 1 : 1));
    lblAnnoEstrazione.SetCaption(" / " + txtAnno.Text());
    cboGiornoSettimana.SetListIndex(vb::Weekday(nuova) - 1);
    txtEstratto[1].SetFocus();
}

void frmInputEstrazioniSuperEnalotto::cmdCorreggi_Click() {
    if (CodCorrente < 1) return;
    for (auto& [k, box] : txtEstratto) {
        box->Locked = false;
        box->SetBackColor(Bianco);
    }
    ImpostaModifica(true);
    txtEstratto[1].SetFocus();
}

void frmInputEstrazioniSuperEnalotto::cmdPrecedente_Click() {
    common::Context& c = common::ctx();
    if (CodCorrente <= 1) return;
    std::int32_t mostrata = DataMostrata();
    if (ModoNuova()) {
        std::int32_t ultima;
        c.EstrazioneSuperCorrente = c.SuperEnalotto[CodCorrente];
        if (!common::DataRecord(c.EstrazioneSuperCorrente, ultima)) return;
        if (mostrata - 1 > ultima) ImpostaData(mostrata - 1);
        if (Numero(txtAnno.Text()) == AnnoUltimoInserimento) {
            lblNumeroAnnoEstraz.SetCaption(std::to_string(c.EstrazioneSuperCorrente.Concorso + 1));
            lblAnnoEstrazione.SetCaption(" / " + txtAnno.Text());
        }
    } else if (ModoConsulta()) {
        --CodCorrente;
        MostraEstrazione();
    } else {
        std::int32_t precedente;
        c.EstrazioneSuperCorrente = c.SuperEnalotto[CodCorrente - 1];
        if (common::DataRecord(c.EstrazioneSuperCorrente, precedente) && mostrata - 1 > precedente)
            ImpostaData(mostrata - 1);
    }
}

void frmInputEstrazioniSuperEnalotto::cmdSuccessiva_Click() {
    common::Context& c = common::ctx();
    std::int32_t mostrata = DataMostrata();
    if (ModoNuova()) {
        if (!mostrata) return;
        ImpostaData(mostrata + 1);
        if (Numero(txtAnno.Text()) != AnnoUltimoInserimento) {
            lblNumeroAnnoEstraz.SetCaption("1");
            lblAnnoEstrazione.SetCaption(" / " + txtAnno.Text());
        }
    } else if (ModoConsulta()) {
        if (CodCorrente < c.NumeroEstrazioniSuper) {
            ++CodCorrente;
            MostraEstrazione();
        }
    } else if (CodCorrente == c.NumeroEstrazioniSuper) {
        ImpostaData(mostrata + 1);
    } else {
        std::int32_t successiva;
        c.EstrazioneSuperCorrente = c.SuperEnalotto[CodCorrente + 1];
        if (common::DataRecord(c.EstrazioneSuperCorrente, successiva) && mostrata + 1 < successiva)
            ImpostaData(mostrata + 1);
    }
}

void frmInputEstrazioniSuperEnalotto::cmdInserisci_Click() {
    const std::string& testo = Text1.Text();
    if (testo.size() < 10) return;
    std::vector<std::string> token = TokenTestoSuper(testo);
    for (std::size_t i = 0; i < token.size(); ++i) {
        int k = static_cast<int>(i) + 1;
        txtEstratto[k].SetText(token[i]);
        int v = Numero(token[i]);
        if (v < 1 || v > 90) {
            txtEstratto[k].SetText("");
            ui::MsgBox("Valori incongruenti - Non è possibile decodificare  (tutto o in parte) il testo copiato !",
                       ui::vbCritical, "Errore");
            return;
        }
    }
}

void frmInputEstrazioniSuperEnalotto::cmdCancella_Click() { Cancella(*this); }

int frmInputEstrazioniSuperEnalotto::Valore(int k) { return Numero(txtEstratto[k].Text()); }

common::RecordSuperEnalotto frmInputEstrazioniSuperEnalotto::RecordDallaFinestra(bool nuova) {
    // A correction starts from the stored bytes: a field the user left as shown keeps them.
    common::RecordSuperEnalotto r = nuova ? common::RecordSuperEnalotto{} : Estrazione;
    std::int32_t data = DataMostrata();
    auto byte = [](int v) { return static_cast<std::uint8_t>(v >= 1 && v <= 90 ? v : 0); };
    auto campo = [&](int k, std::uint8_t& b) {
        int v = Valore(k);
        if (nuova || v != mostrati_[static_cast<std::size_t>(k)]) b = byte(v);
    };
    if (nuova) r.Concorso = static_cast<std::uint8_t>(Numero(lblNumeroAnnoEstraz.Caption()));
    std::string testo = txtGiorno.Text() + txtMese.Text() + txtAnno.Text();
    testo.resize(8, ' ');
    std::memcpy(r.Data, testo.data(), 8);
    for (int k = 1; k <= 6; ++k) campo(k, r.Numeri[k - 1]);
    campo(7, r.Jolly);
    campo(8, r.SuperStar);
    r.GiornoSettimana = static_cast<char>('1' + std::max(0, cboGiornoSettimana.ListIndex()));
    r.GiornoData = static_cast<char>('0' + (data ? vb::Weekday(data) : 0));
    if (nuova) r.Riserva = 0;
    return r;
}

bool frmInputEstrazioniSuperEnalotto::cmdMemorizza_Click() {
    common::Context& c = common::ctx();
    bool nuova = ModoNuova();
    auto mancanti = [&] {
        int n = 0;
        for (int k = 1; k <= 8; ++k) n += Valore(k) == 0;
        return n;
    };
    int m = mancanti();
    if (m == 8) {
        cmdInserisci_Click();
        m = mancanti();
    }
    const int stile = ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2;
    bool controllaDoppi = true;
    if (m == 1) {
        if (ui::MsgBox("Manca 1 numero. Memorizzi ugualmente ?", stile, Conferma) != ui::vbYes) return false;
    } else if (m > 1) {
        if (ui::MsgBox("Mancano alcuni numeri. Memorizzi ugualmente ?", stile, Conferma) != ui::vbYes) return false;
        controllaDoppi = false;
    }
    if (controllaDoppi) {
        // The six numbers and the jolly; the superstar is drawn apart.
        bool doppio = false;
        for (int i = 1; i <= 7 && !doppio; ++i)
            for (int j = i + 1; j <= 7 && !doppio; ++j) doppio = Valore(i) == Valore(j);
        if (doppio && ui::MsgBox("Ci sono numeri uguali. Memorizzi ugualmente ? ", stile, Conferma) != ui::vbYes)
            return false;
    }
    common::RecordSuperEnalotto r = RecordDallaFinestra(nuova);
    cmdMemorizza.SetEnabled(false);
    std::string errore = MemorizzaEstrazioneSuper(CodCorrente, r, nuova);
    if (!errore.empty()) {
        cmdMemorizza.SetEnabled(true);
        ui::MsgBox(errore, ui::vbExclamation, "Input estrazioni");
        return false;
    }
    if (nuova) CodCorrente = c.NumeroEstrazioniSuper;
    for (auto& [k, box] : txtEstratto) {
        box->Locked = true;
        box->SetBackColor(CianoChiaro);
    }
    Text1.Locked = true;
    Text1.SetBackColor(CianoChiaro);
    Text1.SetText("");
    cmdInserisci.SetEnabled(false);
    cmdCancella.SetEnabled(false);
    ImpostaModifica(false);
    common::AggiornaUltimaEstrazione();
    Ricordo().cod = CodCorrente;
    AggiornaContatori();
    MostraEstrazione();
    Slider1.SetEnabled(true);
    return true;
}

void frmInputEstrazioniSuperEnalotto::Form_Unload(int& Cancel) {
    if (!cmdMemorizza.Enabled()) return;
    bool qualcosa = false;
    for (int k = 1; k <= 8 && !qualcosa; ++k) qualcosa = Valore(k) != 0;
    if (!qualcosa) return;
    int risposta = ui::MsgBox("Salvare i dati prima di chiudere?", ui::vbYesNoCancel | ui::vbQuestion,
                              "Input estrazioni");
    if (risposta == ui::vbCancel) Cancel = 1;
    // A save stopped by one of its questions or refused keeps the entry open, so nothing typed is lost.
    else if (risposta == ui::vbYes && !cmdMemorizza_Click()) Cancel = 1;
}

} // namespace archive

#include "archive/maintenance/frmInputEstrazioni.h"

#include "archive/maintenance/InputEstrazioni.h"
#include "archive/maintenance/InputEstrazioniComune.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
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

frmInputEstrazioni::Memoria& frmInputEstrazioni::Ricordo() {
    static Memoria m;
    return Aggiorna(m);
}

frmInputEstrazioni::frmInputEstrazioni() : ui::Form(FormName) {
    SetCaption("Quintara - Inserimento/modifica estrazioni lotto");
    SetClientSize(7400, 4900);
    ImpostaControlli(*this, 2);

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
        Cod = Slider1.Value();
        MostraEstrazione();
    };
    txtGiorno.Change = [this] {
        if (txtMese.Text().empty() || txtAnno.Text().empty()) return;
        std::int32_t d = DataMostrata();
        if (d) lblGiornoEstraz.SetCaption(vb::NomeGiorno(vb::Weekday(d)));
    };
    CollegaCaselle(*this);
}

void frmInputEstrazioni::Form_Load() {
    common::ctx().FormCorrente = this;
    common::ImpostaColoriForm(*this);
    cboGiornoSettimana.Clear();
    for (int g = 1; g <= 7; ++g) cboGiornoSettimana.AddItem(vb::NomeGiorno(g));
    cboGiornoSettimana.SetListIndex(0);
    AggiornaContatori();
    MostraEstrazione();
    common::CaricaNomiRuote();
    for (auto& [k, box] : txtEstratto) {
        int w = (k - 1) / 5 + 1, p = (k - 1) % 5 + 1;
        box->SetToolTipText(" " + std::to_string(p) + "' estratto ruota di " +
                            common::ctx().NomiRuote[static_cast<std::size_t>(w)]);
    }
}

void frmInputEstrazioni::AggiornaContatori() {
    common::Context& c = common::ctx();
    Memoria& m = Ricordo();
    if (!m.inizializzato) Cod = c.NumeroEstrazioni;
    else Cod = std::min(m.cod, c.NumeroEstrazioni);
    AnnoUltimoInserimento = 0;
    if (c.Anni.Conta() > 0) AnnoUltimoInserimento = Numero(std::string(c.Anni[c.Anni.Conta()].Anno, 4));
    // An empty archive leaves nothing to browse; the slider still needs a valid range.
    Slider1.SetMax(std::max<std::int32_t>(1, c.NumeroEstrazioni));
    lblTotaleEstrazioni.SetCaption(std::to_string(c.NumeroEstrazioni));
    m.inizializzato = true;
}

void frmInputEstrazioni::MostraEstrazione() {
    if (inMostra_) return;
    common::Context& c = common::ctx();
    if (Cod < 1 || Cod > c.NumeroEstrazioni) return;
    inMostra_ = true;
    Ricordo().cod = Cod;
    Estrazione = c.Estrazioni[Cod];
    std::string data(Estrazione.Data, 8);
    txtMese.SetText(data.substr(2, 2));
    txtAnno.SetText(data.substr(4, 4));
    txtGiorno.SetText(data.substr(0, 2));
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            txtEstratto[(w - 1) * 5 + p].SetText(std::to_string(Estrazione.Ruote[w - 1][p - 1]));
    lblNumeroAnnoEstraz.SetCaption(std::to_string(Estrazione.NumeroAnno));
    lblAnnoEstrazione.SetCaption(" / " + txtAnno.Text());
    Slider1.SetValue(Cod);
    if (std::int32_t d = DataMostrata()) lblGiornoEstraz.SetCaption(vb::NomeGiorno(vb::Weekday(d)));
    int g = Estrazione.GiornoSettimana - '1';
    if (g >= 0 && g <= 6) cboGiornoSettimana.SetListIndex(g);
    inMostra_ = false;
}

std::int32_t frmInputEstrazioni::DataMostrata() const { return inputcomune::DataMostrata(*this); }

void frmInputEstrazioni::ImpostaData(std::int32_t data) { inputcomune::ImpostaData(*this, data); }

void frmInputEstrazioni::ApriCaselle(bool nazionale, bool svuota) {
    for (int k = 1; k <= (nazionale ? 55 : 50); ++k) {
        txtEstratto[k].Locked = false;
        txtEstratto[k].SetBackColor(Bianco);
        if (svuota) txtEstratto[k].SetText("");
    }
    if (svuota && !nazionale)
        for (int k = 51; k <= 55; ++k) txtEstratto[k].SetText("");
}

void frmInputEstrazioni::ImpostaModifica(bool attiva) { inputcomune::ImpostaModifica(*this, attiva); }

void frmInputEstrazioni::cmdNuova_Click() {
    common::Context& c = common::ctx();
    ApriCaselle(c.NumeroEstrazioni >= PrimaNazionale - 1, true);
    Text1.Locked = false;
    Text1.SetBackColor(Bianco);
    ImpostaModifica(true);
    cmdInserisci.SetEnabled(true);
    cmdCancella.SetEnabled(true);
    Cod = c.NumeroEstrazioni;
    std::int32_t ultima = 0;
    int numero = 0, annoUltima = 0;
    if (Cod >= 1 && common::DataRecord(c.Estrazioni[Cod], ultima)) {
        numero = c.Estrazioni[Cod].NumeroAnno;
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

void frmInputEstrazioni::cmdCorreggi_Click() {
    if (Cod < 1) return;
    ApriCaselle(Cod >= PrimaNazionale, false);
    ImpostaModifica(true);
    txtEstratto[1].SetFocus();
}

void frmInputEstrazioni::cmdPrecedente_Click() {
    common::Context& c = common::ctx();
    if (Cod <= 1) return;
    std::int32_t mostrata = DataMostrata();
    if (ModoNuova()) {
        std::int32_t ultima;
        if (!common::DataRecord(c.Estrazioni[Cod], ultima)) return;
        if (mostrata - 1 > ultima) ImpostaData(mostrata - 1);
        if (Numero(txtAnno.Text()) == AnnoUltimoInserimento) {
            lblNumeroAnnoEstraz.SetCaption(std::to_string(c.Estrazioni[Cod].NumeroAnno + 1));
            lblAnnoEstrazione.SetCaption(" / " + txtAnno.Text());
        }
    } else if (ModoConsulta()) {
        --Cod;
        MostraEstrazione();
    } else {
        std::int32_t precedente;
        if (common::DataRecord(c.Estrazioni[Cod - 1], precedente) && mostrata - 1 > precedente)
            ImpostaData(mostrata - 1);
    }
}

void frmInputEstrazioni::cmdSuccessiva_Click() {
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
        if (Cod < c.NumeroEstrazioni) {
            ++Cod;
            MostraEstrazione();
        }
    } else if (Cod == c.NumeroEstrazioni) {
        ImpostaData(mostrata + 1);
    } else {
        std::int32_t successiva;
        if (common::DataRecord(c.Estrazioni[Cod + 1], successiva) && mostrata + 1 < successiva)
            ImpostaData(mostrata + 1);
    }
}

void frmInputEstrazioni::cmdInserisci_Click() {
    const std::string& testo = Text1.Text();
    if (testo.size() < 10) return;
    std::vector<std::string> token = TokenTesto(testo);
    for (std::size_t i = 0; i < token.size(); ++i) {
        int k = static_cast<int>(i) + 1;
        txtEstratto[k].SetText(token[i]);
        int v = Numero(token[i]);
        if (token[i].size() > 2 || v < 1 || v > 90) {
            txtEstratto[k].SetText("");
            ui::MsgBox("Valori incongruenti - Non è possibile decodificare  (tutto o in parte) il testo copiato !",
                       ui::vbCritical, "Errore");
            return;
        }
    }
}

void frmInputEstrazioni::cmdCancella_Click() { Cancella(*this); }

int frmInputEstrazioni::Valore(int k) { return Numero(txtEstratto[k].Text()); }

common::RecordEstrazione frmInputEstrazioni::RecordDallaFinestra() {
    common::RecordEstrazione r{};
    std::int32_t data = DataMostrata();
    r.GiornoSettimana = static_cast<char>('1' + std::max(0, cboGiornoSettimana.ListIndex()));
    r.GiornoData = static_cast<char>('0' + (data ? vb::Weekday(data) : 0));
    r.NumeroAnno = static_cast<std::uint8_t>(Numero(lblNumeroAnnoEstraz.Caption()));
    std::string testo = txtGiorno.Text() + txtMese.Text() + txtAnno.Text();
    testo.resize(8, ' ');
    std::memcpy(r.Data, testo.data(), 8);
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p) {
            int v = Valore((w - 1) * 5 + p);
            r.Ruote[w - 1][p - 1] = static_cast<std::uint8_t>(v >= 1 && v <= 90 ? v : 0);
        }
    return r;
}

bool frmInputEstrazioni::cmdMemorizza_Click() {
    common::Context& c = common::ctx();
    bool nuova = ModoNuova();
    std::int32_t record = nuova ? c.NumeroEstrazioni + 1 : Cod;
    int d = NumeriPerEstrazione(record);
    auto mancanti = [&] {
        int n = 0;
        for (int k = 1; k <= d; ++k) n += Valore(k) == 0;
        return n;
    };
    int m = mancanti();
    if (m == d) {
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
        bool doppio = false;
        for (int w = 1; w <= d / 5 && !doppio; ++w)
            for (int i = 1; i <= 5 && !doppio; ++i)
                for (int j = i + 1; j <= 5 && !doppio; ++j)
                    doppio = Valore((w - 1) * 5 + i) == Valore((w - 1) * 5 + j);
        if (doppio && ui::MsgBox("Ci sono numeri uguali su stessa ruota. Memorizzi ugualmente ? ", stile, Conferma) !=
                          ui::vbYes)
            return false;
    }
    common::RecordEstrazione r = RecordDallaFinestra();
    // Boxes a draw of its age does not hold stay missing, whatever they show.
    if (d == 50)
        for (auto& n : r.Ruote[10]) n = 0;
    cmdMemorizza.SetEnabled(false);
    std::string errore = MemorizzaEstrazione(Cod, r, nuova);
    if (!errore.empty()) {
        cmdMemorizza.SetEnabled(true);
        AggiornaContatori();
        ui::MsgBox(errore, ui::vbExclamation, "Input estrazioni");
        return false;
    }
    Cod = nuova ? c.NumeroEstrazioni : Cod;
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
    AggiornaContatori();
    MostraEstrazione();
    Slider1.SetEnabled(true);
    return true;
}

void frmInputEstrazioni::Form_Unload(int& Cancel) {
    if (!cmdMemorizza.Enabled()) return;
    bool qualcosa = false;
    for (int k = 1; k <= 55 && !qualcosa; ++k) qualcosa = Valore(k) != 0;
    if (!qualcosa) return;
    int risposta = ui::MsgBox("Salvare i dati prima di chiudere?", ui::vbYesNoCancel | ui::vbQuestion,
                              "Input estrazioni");
    if (risposta == ui::vbCancel) Cancel = 1;
    // A save stopped by one of its questions or refused keeps the entry open, so nothing typed is lost.
    else if (risposta == ui::vbYes && !cmdMemorizza_Click()) Cancel = 1;
}

} // namespace archive

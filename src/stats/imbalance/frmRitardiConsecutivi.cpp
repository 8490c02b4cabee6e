#include "stats/imbalance/frmRitardiConsecutivi.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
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

namespace {

// A whole number right-aligned in its width, longer ones kept whole.
std::string ADestraConsecutivi(const std::string& s, std::size_t larghezza) {
    return s.size() >= larghezza ? s : std::string(larghezza - s.size(), ' ') + s;
}

} // namespace

frmRitardiConsecutivi::frmRitardiConsecutivi() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardi consecutivi");
    SetClientSize(13400, 8500);
    fraQuanti.SetTag("1");
    optQuantiNumeri[1].SetValue(true);
    struct Box {
        ui::TextBox* t;
        const char* testo;
        int limite;
    };
    for (const Box& b : {Box{&txtRitConsecutivi, "10", 2}, Box{&txtRitardoMin, "0", 2}, Box{&txtMaxRisultati, "30", 3}}) {
        ui::TextBox* t = b.t;
        t->SetText(b.testo);
        t->MaxLength = b.limite;
        t->SetToolTipText("Numero estrazioni da considerare");
        t->GotFocus = [t, l = b.limite] {
            t->SelStart = 0;
            t->SelLength = l;
        };
        t->KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(static_cast<std::int16_t>(tasto)); };
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label9, &DTPickerDa, &Label10}) c->SetVisible(false);
    for (ui::CommandButton* b : {&cmdPrecedente, &Command3}) b->SetToolTipText("-1 Estrazione");
    for (ui::CommandButton* b : {&cmdSuccessiva, &cmdUltima, &Command2}) b->SetToolTipText("+1 Estrazione");
    for (int p = 1; p <= 5; ++p) {
        chkPosizione[p].SetValue(ui::vbChecked);
        chkPosizione[p].SetEnabled(false);
    }
    // The historical search may start at the archive's first draw.
    DTPickerStorico.MinDate = vb::DateSerial(1871, 1, 1);
    DTPickerStorico.SetValue(vb::DateSerial(1947, 1, 4));
    ListView.SetFont(ui::Font{"Arial", 8});

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) {
        common::SalvaPosizioneForm(*this);
        SalvaNumeriScelti(lblTabella);
    };
    for (int k = 0; k <= 89; ++k) lblTabella[k].Click = [this, k] { lblTabella_Click(k); };
    for (int i = 1; i <= 3; ++i) optQuantiNumeri[i].Click = [this, i] { optQuantiNumeri_Click(i); };
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaRuotaConNazionale(*this, i);
            ContaSelezionati();
        };
    chkPosDet.Click = [this] { common::AbilitaPosizioniDeterminate(*this); };
    cmdCancella.Click = [this] {
        for (int k = 0; k <= 89; ++k) SegnaCella(lblTabella[k], false);
        ContaSelezionati();
        ListView.Clear();
    };
    cmdCalcola.Click = [this] { Cerca(false); };
    cmdStorici.Click = [this] { Cerca(true); };
    cmdPrecedente.Click = [this] { PassoEstrazione(DTPickerA, -1, ListView); };
    cmdSuccessiva.Click = [this] { PassoEstrazione(DTPickerA, +1, ListView); };
    cmdUltima.Click = [this] { PassoEstrazione(DTPickerA, 0, ListView); };
    Command3.Click = [this] { PassoEstrazione(DTPickerStorico, -1, ListView); };
    Command2.Click = [this] { PassoEstrazione(DTPickerStorico, +1, ListView); };
    ListView.ColumnClick = [this](int c) { OrdinaAlClic(ListView, c); };
    cmdStampa.Click = [this] { StampaVista(Lista()); };
    cmdPrintToFile.Click = [this] { RapportoVista(Lista()); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(6040); };
}

void frmRitardiConsecutivi::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaRuoteConNazionale();
    CaricaNumeriScelti(lblTabella);
    ContaSelezionati();
}

int frmRitardiConsecutivi::ContaSelezionati() {
    const int n = static_cast<int>(CelleScelte(lblTabella, 90).size());
    lblSelezionati.SetCaption(std::to_string(n));
    const std::int64_t m = n;
    std::int64_t formazioni = m;
    if (Quanti == 2) formazioni = m * (m - 1) / 2;
    if (Quanti == 3) formazioni = m * (m - 1) * (m - 2) / 6;
    lblformazioni.SetCaption(MigliaiaMetodo(std::max<std::int64_t>(0, formazioni)));
    return n;
}

void frmRitardiConsecutivi::lblTabella_Click(int k) {
    SegnaCella(lblTabella[k], CellaLibera(lblTabella[k]));
    ContaSelezionati();
}

void frmRitardiConsecutivi::optQuantiNumeri_Click(int i) {
    Quanti = i;
    fraQuanti.SetTag(std::to_string(i));
    ContaSelezionati();
}

void frmRitardiConsecutivi::Cerca(bool storico) {
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    if (lblformazioni.Caption() == "0") return RifiutaMetodo("Quantitativo di numeri selezionati insufficiente", nullptr);
    ParametriRitardiConsecutivi p;
    p.Consecutivi = NumeroMetodo(txtRitConsecutivi.Text());
    if (p.Consecutivi < 1)
        return RifiutaMetodo("Il numero di ritardi consecutivi da considerare non può essere inferiore ad 1!",
                             &txtRitConsecutivi);
    p.Minimo = NumeroMetodo(txtRitardoMin.Text());
    p.MaxRisultati = NumeroMetodo(txtMaxRisultati.Text());
    if (p.MaxRisultati < 1)
        return RifiutaMetodo("Il numero max di risultati non può essere inferiore ad 1", &txtMaxRisultati);

    if (storico) {
        const auto dal = common::CercaEstrazione(vb::FormatData(DTPickerStorico.Value()), true);
        if (dal.ErroreData) return;
        p.Inizio = dal.EstrazioneTrovata;
        DTPickerStorico.SetValue(common::SerialeEstrazione(p.Inizio));
    }
    const auto al = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (al.ErroreData) return;
    p.Fine = al.EstrazioneTrovata;
    DTPickerA.SetValue(common::SerialeEstrazione(p.Fine));
    // The search at the date reads the 2000 draws that end there, the historical one the
    // period between the two dates, which a start after the end leaves empty.
    if (!storico) p.Inizio = p.Fine - 1999;
    if ((!storico && p.Inizio <= 1) || p.Inizio > p.Fine)
        return RifiutaMetodo("Non è possibile calcolare la statistica alla data indicata!", nullptr);

    c.FormCorrente = this;
    const int ruote = common::ContaRuoteSelezionate(*this);
    if (ruote == 0) return;
    p.Ruote = common::RuoteSelezionate(*this);
    if (common::ContaPosizioniDeterminate(*this) == 0) return;
    p.Posizioni = common::SelezionaPosizioniDeterminate(*this);
    const std::string tag = fraQuanti.Tag();
    p.Quanti = tag == "2" ? 2 : tag == "3" ? 3 : 1;
    p.Numeri = NumeriScelti(lblTabella);

    const std::string descrizione =
        "Analisi di " + std::to_string(p.Consecutivi) + " ritardi consecutivi" + (storico ? " (storico)" : "");
    lblDescrizioneJob.SetCaption(descrizione);
    SigleRuoteScelte = SigleMetodo(p.Ruote);
    progressBar1.SetMax(std::max(1, ruote));
    progressBar1.SetValue(0);
    ListView.Clear();
    lstInfo.Clear();
    lstInfo.AddItem(descrizione);
    if (!c.TestoPosizioniDeterminate.empty()) lstInfo.AddItem(c.TestoPosizioniDeterminate);
    lstInfo.AddItem("Ruote : " + SigleRuoteScelte);
    lstInfo.AddItem("Riardo minimo di " + txtRitardoMin.Text() +
                    (storico ? " estrazioni" : " estrazioni (escl. ritardo attuale)"));

    const auto archivio = c.Estrazioni.Tutti();
    const auto righe = storico ? MassimiRitardiConsecutivi(archivio, p) : CalcolaRitardiConsecutivi(archivio, p);

    ListView.ClearColumns();
    ListView.SetSorted(false);
    ListView.AddColumn(" Combinaz.", 1450);
    ListView.AddColumn("Ruota", 950, ui::vbCenter);
    if (storico) ListView.AddColumn("Data", 1400, ui::vbCenter);
    ListView.AddColumn("Media rit.", 1200, ui::vbCenter);
    ListView.AddColumn("Rit. glob.", 1200, ui::vbCenter);
    if (!storico) ListView.AddColumn("Rit. att. ", 1000, ui::vbCenter);
    for (int j = storico ? 1 : 2; j <= p.Consecutivi; ++j)
        ListView.AddColumn("R" + std::to_string(j), storico || j >= 10 ? 750 : 650, ui::vbCenter);
    const int globale = storico ? 4 : 3;

    for (const RigaRitardiConsecutivi& r : righe) {
        std::vector<std::string> celle{"  " + c.SigleRuote[static_cast<std::size_t>(r.Ruota)]};
        if (storico) celle.push_back(r.Data);
        celle.push_back(ADestraConsecutivi(vb::Format(static_cast<double>(r.Globale) / p.Consecutivi, "##0.00"), 6));
        celle.push_back(ADestraConsecutivi(std::to_string(r.Globale), 4));
        for (std::size_t j = 0; j < static_cast<std::size_t>(p.Consecutivi); ++j) {
            if (j >= r.Ritardi.size()) {
                celle.emplace_back();
                continue;
            }
            // The current delay counts whatever the minimum; every other delay must reach it.
            const bool attuale = !storico && j == 0;
            celle.push_back(!attuale && r.Ritardi[j] < p.Minimo ? "---"
                                                                  : ADestraConsecutivi(std::to_string(r.Ritardi[j]), 3));
        }
        auto& voce = ListView.Add("  " + TestoGruppoConsecutivi(r), celle);
        voce.SetBold(true);
        voce.SetForeColor(0xFF0000);
        voce.SetCellStyle(globale, 0x000080);
    }
    progressBar1.SetValue(std::max(1, ruote));
}

ListaMetodo frmRitardiConsecutivi::Lista() const {
    return ListaDaVista(MetodoLista::RitardiConsecutivi, ListView, SigleRuoteScelte, lblDescrizioneJob.Caption());
}

} // namespace stats

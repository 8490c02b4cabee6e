/*
 * Runs the window that counts ambi by position for one draw of one wheel. Choosing a wheel or
 * stepping the date shows the draw's five numbers and clears the results; Calcola passes those
 * same numbers to the calculation and fills the captions, chart and list from its result. The
 * result stays in the form for the decina buttons and the printout, together with the texts that
 * describe the run.
 */
#include "rational/methods/frmAmbiPosizione.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "rational/methods/FinestreMetodi.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::metodi {

frmAmbiPosizione::frmAmbiPosizione() : ui::Form(FormName) {
    SetCaption("Ambi di posizione");
    SetClientSize(13200, 5500);
    txtDataFine.MaxLength = 10;
    txtNumeroVolte.MaxLength = 2;
    for (int i = 1; i <= 5; ++i) lblEstrazione[i].SetFont(ui::Font{"Arial", 10, true});
    ListView1.SetFont(ui::Font{"Courier New", 9});
    ListView1.AddColumn("N.", 500);
    ListView1.AddColumn("X", 500);
    ListView1.AddColumn("Valore", 2800);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(+1); };
    txtNumeroVolte.KeyPress = [this](int& tasto) {
        // Setting the key to 0 swallows it. Codes below 32, such as backspace, pass, so the text
        // can still be edited.
        if (tasto >= 32 && tasto != '+' && tasto != '-' && (tasto < '0' || tasto > '9')) tasto = 0;
        // The results on show belong to the old count, so they go at the first key, even a
        // rejected one.
        AzzeraRisultati();
    };
    for (int k = 0; k <= 8; ++k) {
        cmdDecina[k].Click = [this, k] { MostraGraficoDecina(k + 1); };
        lblQuantiAmbi[k].Click = [this, k] { MostraGraficoDecina(k + 1); };
    }
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
}

void frmAmbiPosizione::Form_Load() {
    MSChart1.SetSize(0, 1);
    // The wheel has to be set before MostraEstrazione, which reads the draw from RuotaScelta.
    RuotaScelta = PreparaFinestra(*this);
    if (const auto d = CercaData(txtDataFine.Text(), false)) MostraEstrazione(*d);
    AzzeraRisultati();
}

void frmAmbiPosizione::MostraEstrazione(std::int32_t d) {
    const Ruota& r = RuotaLotto(RuotaScelta);
    for (int i = 1; i <= 5; ++i) {
        // A draw outside the archive gives five zeros. These values are both the captions and the
        // numbers the next calculation searches for.
        estratti_[static_cast<std::size_t>(i - 1)] = r.Contiene(d) ? r.Numeri(d)[i - 1] : 0;
        lblEstrazione[i].SetCaption(std::to_string(estratti_[static_cast<std::size_t>(i - 1)]));
    }
}

void frmAmbiPosizione::AzzeraRisultati() {
    const ui::Color liste =
        static_cast<ui::Color>(std::max(0, vb::ValTroncato(common::ctx().Colori.ColoreListe, vb::LimiteLng)));
    for (int k = 0; k <= 8; ++k) {
        lblQuantiAmbi[k].SetCaption("0");
        lblQuantiAmbi[k].SetBackColor(liste);
        lblQuantiAmbi[k].SetForeColor(ui::vbBlack);
    }
    MSChart1.SetSize(0, 1);
    MSChart1.Refresh();
    ListView1.Clear();
    lblAmbate.SetCaption("");
    // The stored result goes with the display, so a decina button pressed now does not chart the
    // old run. corsa_ may stay: the printout is tied to the list, which is now empty.
    esito_ = {};
}

void frmAmbiPosizione::chkRuota_Click(int Index) {
    if (!CambiaRuota(*this, chkRuota, Index, RuotaScelta)) return;
    // The date is the same but the wheel is not, so the five numbers have to be read again.
    if (const auto d = CercaData(txtDataFine.Text(), false)) MostraEstrazione(*d);
    AzzeraRisultati();
}

void frmAmbiPosizione::Sposta(int passo) {
    const auto nuova = PassoData(txtDataFine, passo);
    // Without a draw to step to, the numbers and results on show are left alone.
    if (!nuova) return;
    MostraEstrazione(*nuova);
    AzzeraRisultati();
}

void frmAmbiPosizione::MostraGraficoDecina(int v) {
    MSChart1.SetSize(10, 1);
    MSChart1.RowLabels.assign(10, "");
    long long somma = 0;
    for (int r = 1; r <= 10; ++r) {
        // Decina v runs from 1 to 9 here, against 0 to 8 for the controls: v = 3 charts 21 to 30.
        const int n = 10 * (v - 1) + r;
        MSChart1.RowLabels[static_cast<std::size_t>(r - 1)] = std::to_string(n);
        const long long valore = esito_.Conteggio[static_cast<std::size_t>(n)];
        MSChart1.SetValue(r, 1, static_cast<double>(valore));
        somma += valore;
    }
    MSChart1.Refresh();
    lblAmbate.SetCaption(vb::Str(static_cast<double>(somma)) + " ambate");
}

void frmAmbiPosizione::cmdCalcola_Click() {
    const auto a = CercaData(txtDataFine.Text(), false);
    if (!a) return;
    // A date typed shows its draw first: the count starts from the numbers of that draw, not
    // of the one shown before.
    MostraEstrazione(*a);
    ParametriAmbiPosizione p;
    p.Numeri = estratti_;
    p.Analizzata = *a;
    const double volte = vb::Val(txtNumeroVolte.Text());
    // Val reads an empty box as 0, so it ends in this message too.
    if (volte < 1 || volte > 99) {
        ui::MsgBox("Inserisci il n. di volte di cui cercare il numero!", ui::vbInformation);
        ui::Fuoco(txtNumeroVolte);
        return;
    }
    p.Volte = ValoreIntero(txtNumeroVolte.Text());
    esito_ = CalcolaAmbiPosizione(RuotaLotto(RuotaScelta), p);
    const long long massimo = *std::max_element(esito_.AmbiDecina.begin(), esito_.AmbiDecina.end());
    for (int k = 0; k <= 8; ++k) lblQuantiAmbi[k].SetCaption(std::to_string(esito_.AmbiDecina[static_cast<std::size_t>(k)]));
    for (int k = 0; k <= 8; ++k)
        if (esito_.AmbiDecina[static_cast<std::size_t>(k)] == massimo) {
            lblQuantiAmbi[k].SetBackColor(ui::RGB(255, 0, 0));
            lblQuantiAmbi[k].SetForeColor(ui::RGB(255, 255, 0));
            // On a tie each of the richest decine is painted and the chart is drawn again for
            // each, so the last one remains: with 4, 7, 7 in the first three and less after,
            // decina 3 is charted. If all counts are 0, all nine are painted and decina 9 is
            // charted.
            MostraGraficoDecina(k + 1);
        }
    ListView1.Clear();
    for (int n = 1; n <= 90; ++n) {
        const long long c = esito_.Conteggio[static_cast<std::size_t>(n)];
        // The bar has one X for each count, so its length equals the value beside it.
        if (c > 0) ListView1.Add(std::to_string(n), {std::to_string(c), std::string(static_cast<std::size_t>(c), 'X')});
    }
    // The boxes can be edited after the run, so the printout takes its heading from this copy.
    corsa_ = {txtNumeroVolte.Text(), txtDataFine.Text(), RuotaScelta};
}

void frmAmbiPosizione::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView1.Count() == 0)) return;
    std::vector<std::pair<int, long long>> righe;
    // The rows come from the stored result, with the same test above zero that filled the list.
    for (int n = 1; n <= 90; ++n)
        if (esito_.Conteggio[static_cast<std::size_t>(n)] > 0) righe.emplace_back(n, esito_.Conteggio[static_cast<std::size_t>(n)]);
    std::vector<std::string> decine;
    for (int k = 0; k <= 8; ++k)
        decine.push_back(DidascaliaDecina(k) + " : " + std::to_string(esito_.AmbiDecina[static_cast<std::size_t>(k)]));
    const std::string volte = corsa_.Volte, data = corsa_.Data;
    const auto w = static_cast<std::size_t>(std::clamp(corsa_.Ruota, 1, 11));
    const std::string ruota = vb::RTrim(common::ctx().NomiRuote[w]);
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        p.Print();
        p.Tab(3);
        p.Print("Ambi di posizione - Ricerca di ogni numero in posizione per " + volte + " volte");
        p.Tab(3);
        p.Print("Analisi estrazione del " + data + " ruota di " + ruota);
        p.Print();
        for (const std::string& d : decine) {
            p.Tab(3);
            p.Print(d);
        }
        p.Print();
        p.Tab(3);
        p.PrintInline("Num.   Valore");
        p.Tab(50);
        p.Print("Num.   Valore");
        // Seven rows, for example, split into 4 and 3: row i pairs entry i with entry 4 + i, and
        // the fourth row has no right half.
        p.Print();
        // The earlier half of the rows on the left, the later half on the right.
        const std::size_t sinistra = (righe.size() + 1) / 2;
        auto voce = [&](const std::pair<int, long long>& r, int colonna) {
            p.Tab(colonna);
            p.PrintInline(vb::ADestra(r.first, 2));
            p.Tab(colonna + 7);
            p.PrintInline(vb::ADestra(r.second, 2));
            p.Tab(colonna + 11);
            // The bar starts 11 columns into its half, so on the left 30 marks fill columns 14 to
            // 43 and stop short of the right half at 50. The figure beside it is not capped.
            p.PrintInline(std::string(static_cast<std::size_t>(std::min<long long>(r.second, 30)), 'X'));
        };
        for (int c = 0; c < std::max(1, copie); ++c)
            for (std::size_t i = 0; i < sinistra; ++i) {
                voce(righe[i], 3);
                if (sinistra + i < righe.size()) voce(righe[sinistra + i], 50);
                p.Print();
            }
    });
}

} // namespace rational::metodi

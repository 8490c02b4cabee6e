/*
 * Develops the numbers chosen on the table into a reduced system, lists the schede and passes them
 * on to the printout, the text report and the slip panel. cmdCalcola_Click runs the development
 * and, only if it completes, stores the result in sviluppo_ together with the texts and numbers it
 * was built from. The list view, the panel and both outputs read those stored fields, not the
 * boxes. A change that calls for a new development goes through AzzeraSviluppo, which empties them
 * and turns off the buttons that need a list.
 */
#include "bets/systems/frmSistemi.h"

#include "bets/systems/TabulatoSistema.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace bets {

namespace {

// One choice of cboSviluppo: its text, how many numbers a scheda has, and the guarantees offered
// with it. Apart from "Integrale" these are all smaller than k.
struct Sviluppi {
    const char* testo;
    int k;
    std::vector<const char*> garanzie;
};

const std::vector<Sviluppi>& TabellaSviluppi() {
    static const std::vector<Sviluppi> t{
        {"Terzine", 3, {"Integrale", "Ambo"}},
        {"Quartine", 4, {"Integrale", "Terno", "Ambo"}},
        {"Cinquine", 5, {"Integrale", "Quaterna", "Terno", "Ambo"}},
        {"Sestine", 6, {"Integrale", "Cinquina", "Quaterna", "Terno", "Ambo"}},
    };
    return t;
}

// Gives how many numbers the guarantee covers. "Integrale" has no case of its own and gets 0, as
// does an unknown text.
int Garanzia(const std::string& testo) {
    if (testo == "Ambo") return 2;
    if (testo == "Terno") return 3;
    if (testo == "Quaterna") return 4;
    if (testo == "Cinquina") return 5;
    return 0;
}

constexpr const char* DescrizioneSviluppo = "Sviluppo del sistema in corso...";

} // namespace

frmSistemi::frmSistemi() : ui::Form(FormName) {
    SetCaption(" Quintara - Sistemi ridotti fino a 40 numeri");
    SetClientSize(11940, 6480);

    cboSviluppo.Style = 2;
    cboGaranzia.Style = 2;
    for (const auto& s : TabellaSviluppi()) cboSviluppo.AddItem(s.testo);
    // The designed list, replaced as soon as the window loads.
    for (const char* g : {"Ambo", "Terno", "Quaterna", "Cinquina"}) cboGaranzia.AddItem(g);
    cboSviluppo.SetToolTipText("Sviluppo del sistema in...");
    cboGaranzia.SetToolTipText("Garanzia");

    // The two empty names fill places 0 and 1, so that the index is the size of the group: nomi[4]
    // is "quartine".
    static const char* const nomi[] = {"", "", "ambi", "terni", "quartine", "cinquine", "sestine"};
    for (int i = 2; i <= 6; ++i) {
        lblquantiIntegrale[i].SetToolTipText(std::string("Quantità di ") + nomi[i] + " nel sistema integrale");
        lblQuantiRidotto[i].SetToolTipText(std::string("Quantità di ") + nomi[i] +
                                           (i == 3 ? " nel sistema ridorro" : " nel sistema ridotto"));
        lblquantiIntegrale[i].Alignment = 1;
        lblQuantiRidotto[i].Alignment = 1;
    }

    ListView1.AddColumn("N.", 1323);
    ListView1.AddColumn("Scheda", 3263);
    ListView1.GridLines = true;
    ListView1.SetToolTipText("Sviluppo del sistema");

    // The table reports back through these hooks: one drops a development that no longer matches
    // the numbers, one follows a full clearing, and the last allows the calculation only while at
    // least one number is chosen.
    tabella.AzzeraSviluppo = [this] { AzzeraSviluppo(); };
    tabella.TabellaAzzerata = [this] {
        SvuotaElenco();
        cmdStampaTabulato.SetEnabled(false);
        cmdPrintToFile.SetEnabled(false);
        cmdStampaBollette.SetEnabled(false);
        for (int i = 2; i <= 6; ++i) {
            lblquantiIntegrale[i].SetCaption("");
            lblQuantiRidotto[i].SetCaption("");
        }
    };
    tabella.Ricontato = [this](int quanti) { cmdCalcola.SetEnabled(quanti > 0); };

    pannello.picStampaBollette.Move(4380, 3060);
    // The panel fetches the schede one at a time through these hooks and counts them from 1, so
    // scheda 1 is element 0. Resetting s first keeps the numbers or stakes of an earlier scheda
    // from staying behind in the places this one doesn't fill.
    pannello.Elenco.Quante = [this] { return static_cast<std::int32_t>(sviluppo_.Schede.size()); };
    pannello.Elenco.Scheda = [this](std::int32_t n, SchedaBolletta& s) {
        const auto scheda = sviluppo_.Schede[static_cast<std::size_t>(n - 1)];
        s = {};
        std::copy(scheda.begin(), scheda.end(), s.Numeri.begin());
        s.Quanti = static_cast<int>(scheda.size());
    };
    // The bet is checked and named after the list it plays, not after what the boxes
    // were changed to since.
    pannello.Elenco.Sviluppo = [this] { return sviluppo_.Sviluppo; };
    pannello.Elenco.NomeSistema = [this] { return testoSviluppo_ + testoGaranzia_; };
    pannello.SistemaSalvato = [this] { cmdSalva.SetEnabled(false); };

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cboSviluppo.Click = [this] { cboSviluppo_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampaTabulato.Click = [this] { cmdStampaTabulato_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdStampaBollette.Click = [this] { pannello.MostraPerStampa(); };
    cmdSalva.Click = [this] { pannello.MostraPerSalvataggio(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(7010); };
}

void frmSistemi::Form_Load() {
    common::ctx().FormCorrente = this;
    common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    pannello.Suggerimenti();
    // The development is chosen before the guarantee, since cboSviluppo_Click refills the list of
    // guarantees and would undo an earlier choice there.
    cboSviluppo.SetListIndex(0);
    cboGaranzia.SetListIndex(0);
    AzzeraTabella();
    tabella.cmdCancella.SetToolTipText("Azzera il contenuto della tabella");
    tabella.cmdAggiorna.SetToolTipText("Inserisce la formazione indicata");
    for (int k = 1; k <= 3; ++k) tabella.cmdInserisci[k].SetToolTipText("Inserisce i numeri descritti alla sx");
    cmdStampaBollette.SetToolTipText("Stampa le schede in elenco");
    cmdStampaTabulato.SetToolTipText("Stampa lo sviluppo del sistema");
    cmdSalva.SetToolTipText("Salva in un archivio");
    cmdSalva.SetEnabled(false);
}

// Offers only the guarantees that suit the chosen development and goes back to the first,
// "Integrale". A guarantee picked before is not kept, even if the new list has it too.
void frmSistemi::cboSviluppo_Click() {
    cboGaranzia.Clear();
    for (const auto& s : TabellaSviluppi())
        if (cboSviluppo.Text() == s.testo)
            for (const char* g : s.garanzie) cboGaranzia.AddItem(g);
    if (cboGaranzia.ListCount() > 0) cboGaranzia.SetListIndex(0);
}

// The list view is cleared first, because its virtual rows are read from sviluppo_, which is
// emptied next.
void frmSistemi::SvuotaElenco() {
    ListView1.Clear();
    sviluppo_ = {};
    testoSviluppo_.clear();
    testoGaranzia_.clear();
    numeriInGioco_.clear();
}

// Also called at the start of each calculation, so that neither the old list nor its counts stay
// on screen while the new one is made.
void frmSistemi::AzzeraSviluppo() {
    SvuotaElenco();
    cmdStampaBollette.SetEnabled(false);
    cmdStampaTabulato.SetEnabled(false);
    cmdSalva.SetEnabled(false);
    for (int i = 2; i <= 6; ++i) {
        lblquantiIntegrale[i].SetCaption("");
        lblQuantiRidotto[i].SetCaption("");
    }
}

void frmSistemi::cmdCalcola_Click() {
    // A click that arrives while a development is running does nothing; it would otherwise empty
    // the list and start a second one.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    if (tabella.Selezionati() > MaxNumeriSistema) {
        ui::MsgBox("E' possibile selezionare al massimo 40 numeri!", ui::vbOKOnly, "Errore");
        return;
    }
    const std::vector<int> numeri = tabella.NumeriSelezionati();
    int k = 0;
    for (const auto& s : TabellaSviluppi())
        if (cboSviluppo.Text() == s.testo) k = s.k;
    const int g = Garanzia(cboGaranzia.Text());
    // A guarantee must be smaller than the scheda: Terno (3) with Terzine (3) ends here, while
    // Ambo (2) goes on. The value 0, the integral system, is let through. Up to this point the
    // previous list is still in place.
    if (k == 0 || (g != 0 && g >= k)) return;

    AzzeraSviluppo();
    // The stop window comes up only once a development lasts long enough to report progress.
    common::OpzioniEsecuzione o;
    o.IngressiLiberi = true;
    o.Stop = common::FinestraStop::Annulla;
    o.Descrizione = DescrizioneSviluppo;
    o.FinestraAlPrimoControllo = true;
    o.Barra = &ProgressBar1;
    ProgressBar1.SetValue(0);
    // SviluppaSistema calls back with the number examined and the total; returning false asks it
    // to stop. The total is first known at the first report, so the bar's maximum is set there,
    // once.
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        bool primo = true;
        return SviluppaSistema(numeri, k, g, [&](std::uint64_t esaminate, std::uint64_t totale) {
            if (esaminate >= totale) return true; // the closing report: the development is complete
            if (std::exchange(primo, false)) ProgressBar1.SetMax(static_cast<double>(totale));
            e.Progresso(static_cast<double>(esaminate));
            return !e.Stop();
        });
    });
    ProgressBar1.SetValue(0);
    if (!esito.Mostrabile()) return;
    RisultatoSistema& r = esito.Righe;
    if (r.Interrotto) return; // a stopped development lists nothing: its guarantee would not hold

    // The texts and numbers are taken together with the result, so the printouts keep naming this
    // development after the boxes have changed.
    sviluppo_ = std::move(r);
    testoSviluppo_ = cboSviluppo.Text();
    testoGaranzia_ = cboGaranzia.Text();
    numeriInGioco_ = tabella.NumeriInGioco();
    // The list view gets a row count and a function, not the texts: a row's text is made when it
    // is asked for, which spares a copy of a list that can run to millions. Rows count from 1, so
    // row 1 shows element 0.
    ListView1.SetVirtual(static_cast<int>(sviluppo_.Schede.size()), [this](int riga, int colonna) {
        return colonna == 0 ? std::to_string(riga)
                            : colonna == 1 ? sviluppo_.Schede.Testo(static_cast<std::size_t>(riga - 1)) : std::string();
    });
    // Only the size that was developed has counts. For Quartine the row of index 4 shows them and
    // the other four show "0".
    for (int i = 2; i <= 6; ++i) {
        lblQuantiRidotto[i].SetCaption(i == k ? std::to_string(sviluppo_.QuantiRidotto) : "0");
        lblquantiIntegrale[i].SetCaption(i == k ? std::to_string(sviluppo_.QuantiIntegrale) : "0");
    }
    cmdStampaTabulato.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
    cmdStampaBollette.SetEnabled(true);
    cmdSalva.SetEnabled(true);
}

void frmSistemi::cmdStampaTabulato_Click() {
    if (!cmdStampaTabulato.Enabled()) return;
    // dati points into sviluppo_ and the lambda refers to dati, so both serve only while this
    // handler runs.
    const DatiTabulato dati{testoSviluppo_, testoGaranzia_, numeriInGioco_, &sviluppo_.Schede};
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaTabulato(p, dati, copie); });
}

void frmSistemi::cmdPrintToFile_Click() {
    // The state of cmdStampaTabulato tells whether there is a list: a finished calculation turns
    // it on and AzzeraSviluppo turns it off, without touching cmdPrintToFile.
    if (!cmdStampaTabulato.Enabled()) return;
    const std::string file = common::ChiediFileRapporto(false, "Sistemi ridotti.txt");
    // An empty file name ends the handler with nothing written.
    if (file.empty()) return;
    common::ScriviTestoRapporto(file, TestoRapportoSistema({testoSviluppo_, testoGaranzia_, numeriInGioco_, &sviluppo_.Schede}));
}

} // namespace bets

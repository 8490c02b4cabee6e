/*
 * Builds an orthogonal system from the chosen numbers and a stake for each ambo, and lists its
 * cards with their costs. cmdCalcola_Click checks the input, gets the row for that count of
 * numbers from CaricaTabellaOrtogonali, passes it to SviluppaOrtogonale and keeps the result with
 * the stake and the numbers used. The slip panel reads its cards and stakes from these fields, and
 * DatiStampa gathers them for the tabulato and the text report. AzzeraSviluppo clears the system
 * before each new build and whenever the table asks for it.
 */
#include "bets/systems/frmSistemiOrtogonali.h"

#include "bets/systems/Sistemi.h"
#include "bets/systems/TabellaOrtogonali.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace bets {

namespace {

using ui::Rosso, ui::Verde;

} // namespace

frmSistemiOrtogonali::frmSistemiOrtogonali() : ui::Form(FormName) {
    SetCaption(" Quintara - Sistemi ortogonali tra 11 e 30 numeri");
    SetClientSize(12180, 8460);
    ListView1.AddColumn("N.", 882);
    ListView1.AddColumn("Scheda", 4022);
    ListView1.AddColumn("Euro", 1235);
    Pannello.picStampaBollette.Move(5640, 6780);
    txtEur.SetToolTipText("Giocata su ogni singolo ambo");
    cmdStampaTabulato.SetToolTipText("Stampa lo sviluppo del sistema");

    // The panel counts the cards from 1, the vector from 0. The stake of a card is the stake on
    // one ambo times Ambi(): at 0.10, a card for which Ambi() gives 15 costs 1.50.
    Pannello.Elenco.Quante = [this] { return static_cast<std::int32_t>(sistema_.Schede.size()); };
    Pannello.Elenco.Scheda = [this](std::int32_t n, SchedaBolletta& s) {
        const SchedaOrtogonale& o = sistema_.Schede.at(static_cast<std::size_t>(n - 1));
        std::copy_n(o.Numeri.begin(), o.Quanti, s.Numeri.begin());
        s.Quanti = o.Quanti;
        s.Importi[ImportoAmbo] = puntata_ * o.Ambi();
    };
    // The name starts with the count of numbers selected on the table at that moment, for example
    // "20Numeri".
    Pannello.Elenco.NomeSistema = [this] { return std::to_string(Tabella.Selezionati()) + "Numeri"; };
    Tabella.AzzeraSviluppo = [this] { AzzeraSviluppo(); };
    Tabella.TabellaAzzerata = [this] {
        cmdStampaTabulato.SetEnabled(false);
        cmdPrintToFile.SetEnabled(false);
        cmdStampaBollette.SetEnabled(false);
    };
    Tabella.Ricontato = [this](int quanti) { cmdCalcola.SetEnabled(quanti > 0); };
    Pannello.SistemaSalvato = [this] { cmdSalva.SetEnabled(false); };

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int& Cancel) { Form_Unload(Cancel); };
    txtEur.KeyPress = [this](int& k) { txtEur_KeyPress(k); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampaTabulato.Click = [this] { cmdStampaTabulato_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdStampaBollette.Click = [this] { Pannello.MostraPerStampa(); };
    cmdSalva.Click = [this] { Pannello.MostraPerSalvataggio(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(7020); };
}

void frmSistemiOrtogonali::Form_Load() {
    common::ctx().FormCorrente = this;
    common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    Pannello.Suggerimenti();
    cmdStampaBollette.SetToolTipText("Stampa le schede in elenco");
    cmdStampaTabulato.SetToolTipText("Stampa lo sviluppo del sistema");
    cmdSalva.SetToolTipText("Salva in un archivio");
    Tabella.AzzeraTabella();
    AzzeraSviluppo();
}

void frmSistemiOrtogonali::Form_Unload(int&) { common::SalvaPosizioneForm(*this); }

// --- The numbers -----------------------------------------------------------------------

std::vector<int> frmSistemiOrtogonali::NumeriSelezionati() const { return Tabella.NumeriSelezionati(); }

// Takes the first non-empty description of the three number sources, or "Numeri : " if there is
// none, and puts the name of the active option before it. With option 2 on and no description the
// result is "Ritardatari - Numeri : ".
std::string frmSistemiOrtogonali::DescrizioneNumeri() const {
    static const char* fonti[] = {"", "Frequenti - ", "Ritardatari - ", "Simpatici - "};
    std::string testo = "Numeri : ";
    for (int k = 1; k <= 3; ++k)
        if (!Tabella.DescrizioneNumeri(k).empty()) {
            testo = Tabella.DescrizioneNumeri(k);
            break;
        }
    for (int k = 1; k <= 3; ++k)
        if (Tabella.optNumeri[k].Value()) return fonti[k] + testo;
    return testo;
}

// --- The development ------------------------------------------------------------------

void frmSistemiOrtogonali::AzzeraSviluppo() {
    // The rows hold their own texts, unlike a virtual list. puntata_ and descrizioneNumeri_ are
    // not reset here; the next build sets them again.
    ListView1.Clear();
    descrizione_ = {};
    for (int i = 0; i <= 5; ++i) lblDescrizione[i].SetCaption("");
    sistema_ = {};
    numeriSistema_.clear();
    cmdStampaBollette.SetEnabled(false);
    cmdStampaTabulato.SetEnabled(false);
    cmdSalva.SetEnabled(false);
}

// A typed comma becomes a dot, which vb::Val takes as the decimal sign, so the keys 2,50 leave
// "2.50" in the box. The dot must pass before the numeric filter, which is called here for the
// remaining keys.
void frmSistemiOrtogonali::txtEur_KeyPress(int& KeyAscii) {
    if (KeyAscii == '.') return;
    if (KeyAscii == ',') {
        KeyAscii = '.';
        return;
    }
    KeyAscii = common::FiltraTastoNumerico(KeyAscii, false, false);
}

// The test is written as "not less than" so that a value that is not a number is caught as well,
// since every comparison with it is false. An entry of 5000000000 comes out as 1000000000.
Importo frmSistemiOrtogonali::PuntataAmbo() const {
    double v = vb::Val(txtEur.Text());
    // Beyond any stake a slip takes; kept finite so the costs stay exact.
    if (!(v < 1.0e9)) v = 1.0e9;
    return Importo::Da(v);
}

void frmSistemiOrtogonali::cmdCalcola_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    // Whatever is refused below leaves no output of an earlier build behind.
    AzzeraSviluppo();
    // AzzeraSviluppo leaves this button as it is, so it is turned off here.
    cmdPrintToFile.SetEnabled(false);

    const std::vector<int> numeri = NumeriSelezionati();
    const int n = static_cast<int>(numeri.size());
    if (n > MaxNumeriOrtogonale || n < MinNumeriOrtogonale) {
        ui::MsgBox("Selezionare tra gli 11 ed i 30 numeri!", ui::vbOKOnly, "Errore");
        return;
    }
    // An empty box reads as 0 and is refused below with the focus put back on it; a zero stake
    // would make every cost zero.
    const Importo puntata = PuntataAmbo();
    if (puntata <= Importo()) {
        ui::MsgBox("Inserire l'importo da giocare per ogni ambo !", ui::vbOKOnly, "Errore");
        txtEur.SetFocus();
        return;
    }

    std::string errore;
    // The table is loaded at each calculation, so an edited file counts from the next click.
    // Without a row for n there is nothing to build, and errore holds the text to show.
    auto gruppi = CaricaTabellaOrtogonali(common::PercorsoFile(FileTabellaOrtogonali), n, errore);
    if (!gruppi) {
        ui::MsgBox(errore, ui::vbOKOnly + ui::vbExclamation, "Errore");
        return;
    }
    // The stake and numbers are stored only once every check has passed, and together with the
    // system. A stake typed later changes neither the costs printed nor those on the slips until
    // the next calculation.
    sistema_ = SviluppaOrtogonale(numeri, *gruppi);
    puntata_ = puntata;
    numeriSistema_ = numeri;
    descrizioneNumeri_ = DescrizioneNumeri();

    // The row number starts from 1 and follows the order of sistema_.Schede, so row n is the card
    // the panel gets for n.
    std::int32_t riga = 0;
    for (const SchedaOrtogonale& s : sistema_.Schede) {
        auto& item = ListView1.Add(std::to_string(++riga),
                                   {TestoScheda(s.numeri()),
                                    TestoImportoSemplice(puntata * s.Ambi(), ',')});
        item.SetForeColor(Verde);
        // Cell 2 is the Euro column; N. is 0 and Scheda is 1.
        item.SetCellColor(2, Rosso);
    }
    const auto descrizione = DescrizioneOrtogonale(sistema_, puntata);
    for (int i = 0; i <= 5; ++i) {
        descrizione_[static_cast<std::size_t>(i)] = descrizione[static_cast<std::size_t>(i)];
        // On screen a count of 1 reads in the singular ("1 ambo singolo"); the report keeps the words.
        lblDescrizione[i].SetCaption(vb::UnoAlSingolare(descrizione_[static_cast<std::size_t>(i)]));
    }
    // Reached only with a complete system; each refusal above returns with these buttons off.
    cmdStampaTabulato.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
    cmdStampaBollette.SetEnabled(true);
    cmdSalva.SetEnabled(true);
}

// --- Outputs --------------------------------------------------------------------------

StampaOrtogonale frmSistemiOrtogonali::DatiStampa() const {
    // Works from the fields stored by the last calculation, so both outputs show the same system
    // whatever the boxes say now.
    StampaOrtogonale s;
    s.Numeri = numeriSistema_;
    s.DescrizioneNumeri = descrizioneNumeri_;
    s.Descrizione = descrizione_;
    // The development's cards as listed, in their order.
    for (const SchedaOrtogonale& scheda : sistema_.Schede) {
        // Each card adds one text and one cost, which keeps the two lists equally long and a
        // card's cost at the same index.
        s.Schede.push_back(TestoScheda(scheda.numeri()));
        s.Costi.push_back(TestoImportoSemplice(puntata_ * scheda.Ambi(), ','));
    }
    return s;
}

void frmSistemiOrtogonali::cmdStampaTabulato_Click() {
    if (!cmdStampaTabulato.Enabled()) return;
    StampaTabulatoOrtogonale(DatiStampa(), FormName);
}

void frmSistemiOrtogonali::cmdPrintToFile_Click() {
    // As in cmdStampaTabulato_Click, that button's state stands for a system being there.
    if (!cmdStampaTabulato.Enabled()) return;
    const std::string file = common::ChiediFileRapporto(false, "Ortogonali.txt");
    if (file.empty()) return;
    // The report takes its date and time title when it is written, not when the system was built.
    common::ScriviRapporto(file, RigheRapportoOrtogonale(DatiStampa(), common::DataOraTitolo()));
}

} // namespace bets

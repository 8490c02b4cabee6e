/*
 * Drives the Lotto draw window by handing the common flow to inputcomune::Finestra, which reaches
 * back into this class as a friend for what is particular to Lotto: how to read a draw, fill the
 * boxes and save. Draws are numbered from 1 and Cod is the current one, 0 when the archive is
 * empty. The 55 boxes hold eleven wheels of five numbers, wheel after wheel. Saving goes from the
 * questions to the user, through a record built from the controls, to MemorizzaEstrazione, and
 * only then to the shared closing steps.
 */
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

#include <cstring>

namespace archive {

using namespace inputcomune;

// One static object serves every instance of the window, and each access passes it through
// Aggiorna first.
frmInputEstrazioni::Memoria& frmInputEstrazioni::Ricordo() {
    static Memoria m;
    return Aggiorna(m);
}

frmInputEstrazioni::frmInputEstrazioni() : ui::Form(FormName) {
    SetCaption("Quintara - Inserimento/modifica estrazioni lotto");
    SetClientSize(7400, 4900);
    ImpostaControlli(*this, 2);
    Comune::Collega(*this);
}

void frmInputEstrazioni::Form_Load() {
    Comune::Carica(*this);
    common::CaricaNomiRuote();
    for (auto& [k, box] : txtEstratto) {
        // Box numbers turn into wheel and position, both counted from 1: box 8 gives w = 7 / 5 + 1
        // = 2 and p = 7 % 5 + 1 = 3, the third number of the second wheel.
        int w = (k - 1) / 5 + 1, p = (k - 1) % 5 + 1;
        box->SetToolTipText(" " + vb::Ordinale(p) + " estratto ruota di " +
                            common::ctx().NomiRuote[static_cast<std::size_t>(w)]);
    }
}

void frmInputEstrazioni::AggiornaContatori() {
    common::Context& c = common::ctx();
    Memoria& m = Ricordo();
    // The first opening starts at the newest draw, later ones at the remembered draw. The minimum
    // keeps Cod inside an archive that has become shorter: remembered 120 with 100 draws gives
    // 100.
    if (!m.inizializzato) Cod = c.NumeroEstrazioni;
    else Cod = std::min(m.cod, c.NumeroEstrazioni);
    AnnoUltimoInserimento = 0;
    if (c.Anni.Conta() > 0) AnnoUltimoInserimento = Numero(std::string(c.Anni[c.Anni.Conta()].Anno, 4));
    // An empty archive leaves nothing to browse; the slider still needs a valid range.
    Slider1.SetMax(std::max<std::int32_t>(1, c.NumeroEstrazioni));
    lblTotaleEstrazioni.SetCaption(std::to_string(c.NumeroEstrazioni));
    m.inizializzato = true;
}

common::RecordEstrazione frmInputEstrazioni::Leggi(std::int32_t cod) const {
    return common::ctx().Estrazioni[cod];
}

int frmInputEstrazioni::MostraNumeri() {
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            txtEstratto[(w - 1) * 5 + p].SetText(std::to_string(Estrazione.Ruote[w - 1][p - 1]));
    return Estrazione.NumeroAnno;
}

std::int32_t frmInputEstrazioni::Quante() const { return common::ctx().NumeroEstrazioni; }

bool frmInputEstrazioni::DataDi(std::int32_t cod, std::int32_t& data) const {
    return common::DataRecord(Leggi(cod), data);
}

int frmInputEstrazioni::NumeroDi(std::int32_t cod) const { return Leggi(cod).NumeroAnno; }

namespace {
std::int32_t PrimaNazionale() { return common::ctx().PrimaEstrazioneRuota[11]; }
} // namespace

// A new draw is judged by the number it will get, Quante() + 1, because the count of boxes to fill
// depends on where it stands relative to the first draw of wheel 11.
void frmInputEstrazioni::cmdNuova_Click() { Comune::Nuova(*this, NumeriPerEstrazione(Quante() + 1, PrimaNazionale())); }

void frmInputEstrazioni::cmdCorreggi_Click() {
    if (Cod < 1) return;
    Comune::Correggi(*this, NumeriPerEstrazione(Cod, PrimaNazionale()));
}

void frmInputEstrazioni::cmdInserisci_Click() { Comune::Inserisci(*this, &TokenTesto, 2); }

int frmInputEstrazioni::Valore(int k) { return Numero(txtEstratto[k].Text()); }

common::RecordEstrazione frmInputEstrazioni::RecordDallaFinestra() {
    common::RecordEstrazione r{};
    std::int32_t data = DataMostrata(*this);
    // ListIndex is -1 with no day chosen, which the maximum turns into '1'; index 2 gives '3'.
    r.GiornoSettimana = static_cast<char>('1' + std::max(0, cboGiornoSettimana.ListIndex()));
    r.GiornoData = static_cast<char>('0' + (data ? vb::Weekday(data) : 0));
    r.NumeroAnno = static_cast<std::uint8_t>(NumeroAnnoMostrato);
    std::string testo = txtGiorno.Text() + txtMese.Text() + txtAnno.Text();
    // Padded or cut to exactly 8 characters, so the copy below fills the field and never reads
    // past the text.
    testo.resize(8, ' ');
    std::memcpy(r.Data, testo.data(), 8);
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p) {
            int v = Valore((w - 1) * 5 + p);
            // Out-of-range values become 0 before the cast to one byte; without the test 257 would
            // be stored as 1.
            r.Ruote[w - 1][p - 1] = static_cast<std::uint8_t>(v >= 1 && v <= 90 ? v : 0);
        }
    return r;
}

bool frmInputEstrazioni::cmdMemorizza_Click() {
    common::Context& c = common::ctx();
    bool nuova = Comune::ModoNuova(*this);
    std::int32_t record = nuova ? c.NumeroEstrazioni + 1 : Cod;
    int d = NumeriPerEstrazione(record, PrimaNazionale());
    auto doppio = [&] {
        // Only the wheels this draw has are compared: d = 50 checks ten wheels, d = 55 also the
        // Nazionale.
        for (int w = 1; w <= d / 5; ++w)
            for (int i = 1; i <= 5; ++i)
                for (int j = i + 1; j <= 5; ++j)
                    if (Valore((w - 1) * 5 + i) == Valore((w - 1) * 5 + j)) return true;
        return false;
    };
    const char* domanda = "Ci sono numeri uguali su stessa ruota. Memorizzi ugualmente ? ";
    if (!Comune::ConfermaSalvataggio(*this, d, doppio, domanda)) return false;
    common::RecordEstrazione r = RecordDallaFinestra();
    cmdMemorizza.SetEnabled(false);
    std::string errore = MemorizzaEstrazione(Cod, r, nuova);
    if (!errore.empty()) {
        cmdMemorizza.SetEnabled(true);
        AggiornaContatori();
        ui::MsgBox(errore, ui::vbExclamation, "Input estrazioni");
        return false;
    }
    // A new draw is stored last, so its number is the count read after the save; a correction
    // keeps its own.
    Cod = nuova ? c.NumeroEstrazioni : Cod;
    Comune::DopoSalvataggio(*this);
    return true;
}

void frmInputEstrazioni::Form_Unload(int& Cancel) { Comune::Chiudi(*this, Cancel, 55); }

} // namespace archive

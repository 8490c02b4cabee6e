/*
 * Keeps a selection of the numbers 1 to 90 in the colours of 90 labels and fills it from clicks,
 * number files or formations. The background colour is the only record of what is selected; the
 * count and the text of numbers in play are copies that AggiornaSelezionati rebuilds from it.
 * Handlers that change cells therefore recount afterwards, and the recount also tells the window
 * through Ricontato. LeggiFile serves both the option buttons, which need just the description,
 * and the insert buttons, which also take the numbers. Whether the limit is 40 picks between two
 * variants of behaviour and texts.
 */
#include "bets/systems/TabellaNumeriSistema.h"

#include "common/Context.h"
#include "common/ElencoNumeriDat.h"
#include "common/GruppiNumeri.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace bets {

namespace {

// The width of 3 is shared with cmdAggiorna_Click, which cuts the text back into fields of three;
// changed here alone, it would make that handler select wrong numbers.
std::string Campo(int n) { return vb::ADestra(n, 3); }

std::string Gruppo(const std::vector<int>& numeri) {
    std::string s;
    for (int n : numeri) s += Campo(n);
    return s;
}

// Indexed by k - 1, so the order has to match option and insert buttons 1 to 3.
constexpr std::array<std::string_view, 3> FileSorgente{common::FileFrequenze, common::FileRitardi,
                                                       common::FileSimpatici};

} // namespace

std::vector<std::string> GruppiFormazione(std::string_view tipo) {
    std::vector<std::string> gruppi;
    // The kinds the list offers; the controfigure are not among them.
    if (std::find(std::begin(TabellaNumeriSistema::TipiFormazione), std::end(TabellaNumeriSistema::TipiFormazione),
                  tipo) == std::end(TabellaNumeriSistema::TipiFormazione))
        return gruppi;
    // The position in TipiFormazioneClassica is cast straight to TipoGruppi, so that array has to
    // keep the order of the enum.
    const auto k =
        static_cast<int>(std::find(common::TipiFormazioneClassica.begin(), common::TipiFormazioneClassica.end(), tipo) -
                         common::TipiFormazioneClassica.begin());
    const auto& tabella = common::TabellaGruppi(static_cast<common::TipoGruppi>(k));
    // Empty groups of the table are passed over, so the list gets no blank entry.
    for (const std::vector<int>& g : tabella)
        if (!g.empty()) gruppi.push_back(Gruppo(g));
    // The cadenza of 10, 20 .. 90 comes last.
    if (static_cast<common::TipoGruppi>(k) == common::TipoGruppi::Cadenza)
        std::rotate(gruppi.begin(), gruppi.begin() + 1, gruppi.end());
    return gruppi;
}

// fraNumeri is declared ahead of the other controls, so it is already built when they take it as
// their parent. The handlers connected at the end capture this, so the object has to stay at one
// address while its controls can raise events.
TabellaNumeriSistema::TabellaNumeriSistema(ui::Form& finestra, int limite, int left, int top)
    : Finestra(finestra),
      fraNumeri(finestra, "fraNumeri", {left, top, 5400, 5880}, "Numeri"),
      lblTabella(ui::Range(0, 89),
                 [this](int i) {
                     // Ten cells to a row, with index i showing number i + 1. Index 47 shows 48 in
                     // column 7 of row 4, at 120 + 3640 = 3760 across and 300 + 1200 = 1500 down.
                     return std::make_unique<ui::Label>(&fraNumeri, "lblTabella",
                                                        ui::Rect{120 + 520 * (i % 10), 300 + 300 * (i / 10), 500, 280},
                                                        std::to_string(i + 1), i);
                 }),
      lblTestoSelezionati(&fraNumeri, "lblTestoSelezionati", {120, 3060, 1100, 280}, "Selezionati:"),
      lblSelezionati(&fraNumeri, "lblSelezionati", {1240, 3060, 600, 280}, "0"),
      cmdCancella(&fraNumeri, "cmdCancella", {3900, 3000, 1380, 360}, "Cancella"),
      optNumeri(ui::Range(0, 4),
                [this](int k) {
                    static const char* const testo[] = {"Numeri a scelta", "Frequenti", "Ritardatari", "Simpatici",
                                                        "Formazione"};
                    // Options 1 to 3 stand at 3840, 4240 and 4640, in the same steps of 400 as the
                    // combo, description and insert button of their row.
                    const int y = k == 0 ? 3480 : k == 4 ? 5040 : 3840 + 400 * (k - 1);
                    return std::make_unique<ui::OptionButton>(&fraNumeri, "optNumeri",
                                                              ui::Rect{120, y, k == 0 ? 2400 : 1500, 280}, testo[k], k);
                }),
      cboNumeroNumeri(ui::Range(1, 3),
                      [this](int k) {
                          return std::make_unique<ui::ComboBox>(&fraNumeri, "cboNumeroNumeri",
                                                                ui::Rect{1680, 3810 + 400 * (k - 1), 700, 315}, k);
                      }),
      lblDescrizioneNumeri(ui::Range(1, 3),
                           [this](int k) {
                               return std::make_unique<ui::Label>(&fraNumeri, "lblDescrizioneNumeri",
                                                                  ui::Rect{2440, 3840 + 400 * (k - 1), 2300, 280}, "", k);
                           }),
      cmdInserisci(ui::Range(1, 3),
                   [this](int k) {
                       return std::make_unique<ui::CommandButton>(&fraNumeri, "cmdInserisci",
                                                                  ui::Rect{4800, 3800 + 400 * (k - 1), 480, 360}, "", k);
                   }),
      cboTipoNumeri(&fraNumeri, "cboTipoNumeri", {1680, 5010, 2400, 315}),
      cboFormazione(&fraNumeri, "cboFormazione", {1680, 5400, 3000, 315}),
      cmdAggiorna(&fraNumeri, "cmdAggiorna", {4800, 5000, 480, 360}),
      limite_(limite) {
    for (int i = 0; i <= 89; ++i) {
        lblTabella[i].SetToolTipText("Fare click per selezionare/deselezionare un numero");
        lblTabella[i].SetBackColor(Libero);
        lblTabella[i].SetForeColor(TestoLibero);
        lblTabella[i].Alignment = 2;
        lblTabella[i].BorderStyle = 1;
    }
    lblSelezionati.SetToolTipText("Quantità di numeri selezionati");
    static const char* const quantita[] = {"", "Quantità di numeri frequenti", "Quantità di numeri ritardatari",
                                           "Quantità di numeri simpatici"};
    for (int k = 1; k <= 3; ++k) {
        for (int q = 10; q <= 30; ++q) cboNumeroNumeri[k].AddItem(std::to_string(q));
        cboNumeroNumeri[k].SetListIndex(10); // "20"
        cboNumeroNumeri[k].SetToolTipText(quantita[k]);
        cmdInserisci[k].SetToolTipText("Inserisce i numeri descritti alla sx");
    }
    cboTipoNumeri.Style = 2;
    for (const char* t : TipiFormazione) cboTipoNumeri.AddItem(t);
    cboFormazione.Style = 2;
    cboFormazione.SetToolTipText("Formazione");
    cmdAggiorna.SetToolTipText("Inserisce la formazione indicata");
    cmdCancella.SetToolTipText("Azzera il contenuto della tabella");
    if (Sistemi()) {
        optNumeri[1].SetToolTipText("Inserisce i numeri frequenti rilevati in una precedente elaborazione");
        optNumeri[2].SetToolTipText("Inserisce i numeri ritardatari rilevati in una precedente elaborazione");
        optNumeri[3].SetToolTipText("Inserisce i numeri simpatici rilevati in una precedente elaborazione");
        optNumeri[4].SetToolTipText("Inserisce una serie di numeri da formazione");
        for (int k = 1; k <= 3; ++k) lblDescrizioneNumeri[k].SetToolTipText("Descrizione dei numeri da inserire in tabella");
        cboTipoNumeri.SetToolTipText("Tipo formazione da inserire");
    } else {
        cboTipoNumeri.SetToolTipText("ipo formazione da inserire");
    }
    optNumeri[0].SetValue(true);

    // Connected only now, so the list indexes and the option set above do not run these handlers
    // on a half-prepared table.
    lblTabella.On(&ui::Label::Click, [this](int i) { lblTabella_Click(i); });
    optNumeri.On(&ui::OptionButton::Click, [this](int k) { optNumeri_Click(k); });
    cmdInserisci.On(&ui::CommandButton::Click, [this](int k) { cmdInserisci_Click(k); });
    cboTipoNumeri.Click = [this] { cboTipoNumeri_Click(); };
    cmdAggiorna.Click = [this] { cmdAggiorna_Click(); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
}

// Reads the cells themselves, so it is right even between Seleziona and the next recount, while
// Selezionati() and NumeriInGioco() still give the earlier state.
std::vector<int> TabellaNumeriSistema::NumeriSelezionati() const {
    std::vector<int> numeri;
    for (int i = 0; i <= 89; ++i)
        if (lblTabella[i].BackColor() == Selezionato) numeri.push_back(i + 1);
    return numeri;
}

// The range is tested before the cell is read, so a number outside 1 to 90 gives false and never
// indexes the array.
bool TabellaNumeriSistema::NumeroScelto(int numero) const {
    return numero >= 1 && numero <= 90 && lblTabella[numero - 1].BackColor() == Selezionato;
}

// A number out of range is ignored. Callers add a whole batch and recount once at its end, so the
// message about the limit comes at most once per batch.
void TabellaNumeriSistema::Seleziona(int numero) {
    if (numero < 1 || numero > 90) return;
    lblTabella[numero - 1].SetBackColor(Selezionato);
    lblTabella[numero - 1].SetForeColor(TestoSelezionato);
}

// Field and label change together here, so Selezionati() agrees with what the user sees.
void TabellaNumeriSistema::MostraSelezionati(int quanti) {
    selezionati_ = quanti;
    lblSelezionati.SetCaption(std::to_string(quanti));
}

void TabellaNumeriSistema::MostraDescrizione(int k, const std::string& descrizione) {
    // The array has four slots so that k from 1 to 3 indexes it directly.
    descrizioni_[static_cast<std::size_t>(k)] = descrizione;
    lblDescrizioneNumeri[k].SetCaption(descrizione);
}

// With 3, 12 and 47 selected the text becomes " 3,12,47" and the count 3. Both are stored before
// Ricontato is called, so the window can read them from there. Ricontato must not recount in its
// turn, or the two would call each other without end.
int TabellaNumeriSistema::AggiornaSelezionati() {
    int quanti = 0;
    numeriInGioco_.clear();
    for (int i = 0; i <= 89; ++i) {
        if (lblTabella[i].BackColor() != Selezionato) continue;
        ++quanti;
        if (!numeriInGioco_.empty()) numeriInGioco_ += ',';
        numeriInGioco_ += (i + 1 < 10 ? " " : "") + std::to_string(i + 1);
    }
    MostraSelezionati(quanti);
    if (Ricontato) Ricontato(quanti);
    // Going over the limit only brings the message: the cells stay selected, and the caller can
    // compare the returned count with Limite().
    if (quanti > limite_)
        ui::MsgBox("E' possibile selezionare al massimo " + std::to_string(limite_) + " numeri!", ui::vbOKOnly, "Errore");
    return quanti;
}

void TabellaNumeriSistema::AzzeraTabella() {
    for (int i = 0; i <= 89; ++i) {
        lblTabella[i].SetBackColor(Libero);
        lblTabella[i].SetForeColor(TestoLibero);
    }
    MostraSelezionati(0);
    AggiornaSelezionati();
    // Called after the recount, so what the window resets here comes after whatever its Ricontato
    // did for a count of 0.
    if (TabellaAzzerata) TabellaAzzerata();
    for (int k = 1; k <= 3; ++k) MostraDescrizione(k, "");
}

void TabellaNumeriSistema::lblTabella_Click(int i) {
    const bool libero = lblTabella[i].BackColor() == Libero;
    lblTabella[i].SetBackColor(libero ? Selezionato : Libero);
    lblTabella[i].SetForeColor(libero ? TestoSelezionato : TestoLibero);
    // Runs before the recount, so Ricontato has the last word on the state of the window.
    if (AzzeraSviluppo) AzzeraSviluppo();
    AggiornaSelezionati();
}

void TabellaNumeriSistema::MancaFile(int k, bool perInserire) {
    // The wording differs only when numbers were to be inserted and the limit is not 40.
    const std::string verbo = perInserire && !Sistemi() ? "selezionare" : "trovare";
    ui::MsgBox("Manca il file " + common::PercorsoFile(FileSorgente[static_cast<std::size_t>(k - 1)]).string() +
                   " - E' necessario " + verbo +
                   " i numeri con il programma dedicato in menù Statistiche (Ritardi/Frequenze/Numeri simpatici)",
               ui::vbCritical, "Errore");
}

bool TabellaNumeriSistema::LeggiFile(int k, std::vector<int>& numeri, bool perInserire) {
    // All three descriptions go first, so a failed read leaves none behind and a good one leaves
    // only its own.
    for (int j = 1; j <= 3; ++j) MostraDescrizione(j, "");
    // File 2 carries one date line, the others two, the start and the end of a period. The size
    // test below guarantees that Date[0] and Date[1] exist when they are used.
    const int righeData = k == 2 ? 1 : 2;
    common::ElencoNumeriDat elenco;
    // A date line that is no date is told as a number line that is no number is.
    if (!common::LeggiElencoNumeri(FileSorgente[static_cast<std::size_t>(k - 1)], righeData, elenco) ||
        static_cast<int>(elenco.Date.size()) < righeData ||
        std::any_of(elenco.Date.begin(), elenco.Date.end(), [](const std::string& d) { return d.empty(); })) {
        MancaFile(k, perInserire);
        return false;
    }
    std::string descrizione;
    if (righeData == 1) {
        descrizione = common::DescriviElencoNumeri(elenco);
    } else {
        // Any Ruote text starting with "Tu" stands for all the wheels; another one is named, as in
        // "Ruota di Roma dal ... al ...".
        descrizione = elenco.Ruote.rfind("Tu", 0) == 0 ? "Tutte le ruote dal " : "Ruota di " + vb::Trim(elenco.Ruote) + " dal ";
        descrizione += elenco.Date[0] + " al " + elenco.Date[1];
    }
    MostraDescrizione(k, descrizione);
    // Filled only on success; after a failure the caller's vector is as it was.
    numeri = std::move(elenco.Numeri);
    return true;
}

void TabellaNumeriSistema::optNumeri_Click(int k) {
    if (k == 0) {
        for (int j = 1; j <= 3; ++j) MostraDescrizione(j, "");
    } else if (k <= 3) {
        // The numbers read are dropped: choosing a source shows its description, and the selection
        // changes only with cmdInserisci.
        std::vector<int> numeri;
        LeggiFile(k, numeri, false);
        AggiornaSelezionati();
    } else {
        cboTipoNumeri.SetListIndex(0);
        // Fills cboFormazione whether or not setting the index raises Click. A second run would do
        // no harm, since the list is cleared before it is filled.
        cboTipoNumeri_Click();
    }
}

void TabellaNumeriSistema::cmdInserisci_Click(int k) {
    // With a limit of 40 the button works only while its own option is chosen; otherwise it works
    // at once.
    if (Sistemi() && !optNumeri[k].Value()) return;
    // A text that is no number asks for one number: the count is checked after each one.
    const int quantita = vb::ValTroncato(cboNumeroNumeri[k].Text(), vb::LimiteLng);
    std::vector<int> numeri;
    if (LeggiFile(k, numeri, true)) {
        std::set<int> letti;
        int contati = 0;
        // Asked for 3 from a file with 5, 5, 12, 40, source 3 skips the second 5 and selects 5, 12
        // and 40, while the other sources count it and select 5 and 12. Numbers already selected
        // in the table count too. An out-of-range number ends the loop with a message, but those
        // before it stay selected.
        for (int n : numeri) {
            if (n < 1 || n > 90) {
                MancaFile(k, true);
                break;
            }
            // The lucky-numbers file lists formations, so a number may come back.
            if (k == 3 && !letti.insert(n).second) continue;
            Seleziona(n);
            if (++contati >= quantita) break;
        }
    }
    // Reached after a failed or broken-off read as well, so the count covers whatever was
    // selected.
    AggiornaSelezionati();
}

void TabellaNumeriSistema::cboTipoNumeri_Click() {
    const auto gruppi = GruppiFormazione(cboTipoNumeri.Text());
    // An unknown kind leaves the formations already listed in place.
    if (gruppi.empty()) return;
    cboFormazione.Clear();
    for (const auto& g : gruppi) cboFormazione.AddItem(g);
    cboFormazione.SetListIndex(0);
}

void TabellaNumeriSistema::cmdAggiorna_Click() {
    const std::string testo = cboFormazione.Text();
    if (cboFormazione.ListCount() == 0 || testo.empty()) return;
    // Each field is a blank or padding character and two digits: "  1 11 21" is read at 0, 3 and 6
    // as " 1", "11" and "21". The bound i + 1 < size keeps substr from starting past the end. The
    // formation is added to the selection and replaces nothing.
    for (std::size_t i = 0; i + 1 < testo.size(); i += 3) {
        const int n = vb::ValTroncato(testo.substr(i + 1, 2), vb::LimiteLng);
        if (n >= 1 && n <= 90) Seleziona(n);
    }
    AggiornaSelezionati();
}

void TabellaNumeriSistema::cmdCancella_Click() {
    // The table is emptied first, so AzzeraSviluppo already finds no number selected.
    AzzeraTabella();
    if (AzzeraSviluppo) AzzeraSviluppo();
}

} // namespace bets

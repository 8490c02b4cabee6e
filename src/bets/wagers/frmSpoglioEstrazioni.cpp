/*
 * Shows one draw at a time, marks its hits and, when asked, adds them to the tallies of the eleven
 * wheels. Navigation, the slider and the sort box all end in VisualizzaEstrazione, the one place
 * where tallies grow, and its argument says whether this showing counts. What is followed comes
 * either from the board, whose label colours are themselves the selection, or from
 * TabellaFormazioni while ArchivioInUso is true. Changing either source goes through
 * AggiornaSelezione, which empties the tallies because they belonged to the old choice. lblOk is
 * red while the shown draw awaits counting and green once counted.
 */
#include "bets/wagers/frmSpoglioEstrazioni.h"

#include "bets/wagers/FinestraGiocate.h"
#include "bets/wagers/GiocateLette.h"
#include "bets/wagers/VerificaComune.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace bets {

namespace {

using ui::Bianco, ui::Rosso, ui::Verde;

} // namespace

frmSpoglioEstrazioni::frmSpoglioEstrazioni() : ui::Form(FormName) {
    SetCaption("Quintara - Verifica sfaldamenti");
    SetClientSize(11160, 6720);
    for (int i = 0; i <= 89; ++i) {
        lblTabella[i].SetToolTipText("Fare click per selezionare/deselezionare un numero");
        lblTabella[i].SetBackColor(Libero);
        lblTabella[i].SetForeColor(TestoLibero);
    }
    for (int f = 0; f <= 3; ++f) {
        static const char* const t[] = {"Permette di selezionare una cadenza", "Permette di selezionare una decina",
                                        "Permette di selezionare una figura", "Permette di selezionare i gemelli"};
        cmdFormazione[f].SetToolTipText(t[f]);
    }
    for (int s = 10; s <= 100; s += 10) cboSalto.AddItem(std::to_string(s));
    cboSalto.Style = 2;
    lstArchivio.SetFont(ui::Font{"Courier", 9});
    lstArchivio.SetVisible(false);
    lstOrdin.Sorted = true;
    lstOrdin.SetVisible(false);
    lblNazionale.Alignment = 1; // beside its row, as the badges above it
    chkOrdin.SetToolTipText("Se spuntata ordina le estrazioni per numero crescente");
    lblSelezionati.SetToolTipText("Quantità di numeri selezionati");
    cmdPrecedente.SetToolTipText("- 1 Estrazione");
    cmdSuccessiva.SetToolTipText("+ 1 Estrazione");
    cmdFastPrec.SetToolTipText("Indietro di 10-100 estrazioni");
    cmdFastSucc.SetToolTipText("Avanti di 10-100 estrazioni");
    cboSalto.SetToolTipText("Salto estrazioni");
    Slider1.SetToolTipText("Slider numero estrazione");
    Slider1.SetMin(1);
    Slider1.SmallChange = 1;
    txtGiorno.SetToolTipText("Giorno estrazione");
    txtMese.SetToolTipText("Mese estrazione");
    txtAnno.SetToolTipText("Anno estrazione");
    lblTotaleEstrazioni.SetToolTipText("Progressivo assoluto dal 1871");

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) {
        // Two letters, the sort box first and the automatic count second, in the order Form_Load
        // reads them back: "YN" means sorted, not counted automatically.
        const std::string flags = std::string(chkOrdin.Value() == ui::vbChecked ? "Y" : "N") +
                                  (chkAutomatico.Value() == ui::vbChecked ? "Y" : "N");
        common::ScriviIni("Quintara11", "Settings", "FlagsSpoglioEstrazioni", flags);
        common::SalvaPosizioneForm(*this);
    };
    lblTabella.On(&ui::Label::Click, [this](int i) {
        // The label's colour is the stored choice, so testing it for Libero turns the click into a
        // toggle. Index 0 stands for number 1.
        SelezionaNumero(i + 1, lblTabella[i].BackColor() == Libero);
        AggiornaSelezione();
    });
    cmdFormazione.On(&ui::CommandButton::Click, [this](int k) { cmdFormazione_Click(k); });
    cmdNumero.On(&ui::CommandButton::Click, [this](int d) { cmdNumero_Click(d); });
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    cmdCancellaColonna.On(&ui::CommandButton::Click, [this](int k) { cmdCancellaColonna_Click(k); });
    cmdPrecedente.Click = [this] { Naviga(std::max<std::int32_t>(IndiceEstrazione - 1, 1)); };
    cmdSuccessiva.Click = [this] {
        if (IndiceEstrazione < common::ctx().NumeroEstrazioni) Naviga(IndiceEstrazione + 1);
    };
    // The jump is clamped to the ends: from draw 7 a jump of 10 gives -3 and lands on draw 1. On
    // an empty archive the forward jump gives 0, but Naviga returns before using it.
    cmdFastPrec.Click = [this] { Naviga(std::max<std::int32_t>(IndiceEstrazione - SaltoEstrazioni, 1)); };
    cmdFastSucc.Click = [this] {
        Naviga(std::min<std::int32_t>(IndiceEstrazione + SaltoEstrazioni, common::ctx().NumeroEstrazioni));
    };
    Slider1.Change = [this] {
        // VisualizzaEstrazione moves the slider itself, and without this test that change would
        // come back here and start another showing. Dragging never counts the draws passed over.
        if (InAggiornamento || InCaricamento) return;
        IndiceEstrazione = Slider1.Value();
        VisualizzaEstrazione(false);
    };
    cboSalto.Click = [this] {
        SaltoEstrazioni = vb::ValTroncato(cboSalto.Text(), vb::LimiteLng);
        Slider1.LargeChange = SaltoEstrazioni;
    };
    chkOrdin.Click = [this] { VisualizzaEstrazione(false); };
    cmdCalcola.Click = [this] {
        // A red lblOk means the draw on screen has not been counted since its numbers were last
        // loaded. Turning it green blocks a second press from adding the same hits again. The
        // colour is set after the showing because loading the numbers turns it red.
        if (lblOk.BackColor() == Rosso && (selezionati_ > 0 || ArchivioInUso)) {
            VisualizzaEstrazione(true);
            lblOk.SetBackColor(Verde);
        }
    };
    cmdApri.Click = [this] { cmdApri_Click(); };
    cmdChiudiArchivio.Click = [this] { cmdChiudiArchivio_Click(); };
    ui::ChiudeLaFinestra(cmdEsci);
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1070); };
}

ui::Label& frmSpoglioEstrazioni::IndicatoreDi(int colonna, int w) {
    switch (colonna) {
    case 0: return lblAmbo[w];
    case 1: return lblterno[w];
    case 2: return lblquaterna[w];
    default: return lblcinquina[w];
    }
}

void frmSpoglioEstrazioni::Form_Load() {
    common::Context& c = common::ctx();
    const auto nomi = c.NomiRuote;
    // Five boxes belong to each wheel and the wheel names start at index 1: box 13 gives (13 - 1)
    // % 5 + 1 = 3, the third number, and (13 - 1) / 5 + 1 = 3, the third name.
    for (int i = 1; i <= 55; ++i)
        txtEstratto[i].SetToolTipText(" " + vb::Ordinale((i - 1) % 5 + 1) + " estratto ruota di " +
                                      nomi[static_cast<std::size_t>((i - 1) / 5 + 1)]);
    for (int w = 0; w <= 9; ++w) imgRuota[w].SetToolTipText(vb::Trim(nomi[static_cast<std::size_t>(w + 1)]));
    // Until the flag drops, VisualizzaEstrazione returns at once, so setting the check boxes and
    // the slider's range cannot draw a half-prepared window. The one explicit call below then
    // shows the last draw.
    InCaricamento = true;
    const std::string flags = common::LeggiIni("Quintara11", "Settings", "FlagsSpoglioEstrazioni", "NN");
    // The first letter drives sorting and the last the automatic count, so a one-letter setting
    // would drive both and an empty one leaves both boxes unticked.
    if (!flags.empty() && flags.front() == 'Y') chkOrdin.SetValue(ui::vbChecked);
    if (!flags.empty() && flags.back() == 'Y') chkAutomatico.SetValue(ui::vbChecked);
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(false);
    ImpostaUltimaEstrazione();
    InCaricamento = false;
    VisualizzaEstrazione(false);
    cboSalto.SetListIndex(0);
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    AzzeraIndicatori();
    TabellaFormazioni = {};
}

void frmSpoglioEstrazioni::ImpostaUltimaEstrazione() {
    const common::Context& c = common::ctx();
    IndiceEstrazione = c.NumeroEstrazioni;
    // The maximum stays at 1 for an empty archive so that it does not fall below the slider's
    // minimum. IndiceEstrazione is then 0, which VisualizzaEstrazione refuses.
    Slider1.SetMax(std::max(1, c.NumeroEstrazioni));
    lblTotaleEstrazioni.SetCaption(std::to_string(c.NumeroEstrazioni));
}

// Refills the 55 boxes from record_ without reading the archive, which lets a changed selection
// wipe the old marks cheaply. Sorting works on a copy, so record_ keeps the drawn order. Because
// the marks are gone afterwards, lblOk goes back to red; a caller that counts must set it green
// later.
void frmSpoglioEstrazioni::CaricaNumeriEstrazione() {
    for (int w = 0; w <= 10; ++w) {
        std::array<int, 5> n{};
        for (int p = 0; p < 5; ++p) n[static_cast<std::size_t>(p)] = record_.Ruote[w][p];
        if (chkOrdin.Value() == ui::vbChecked) std::sort(n.begin(), n.end());
        for (int p = 0; p < 5; ++p) {
            ui::TextBox& t = txtEstratto[w * 5 + p + 1];
            t.SetText(std::to_string(n[static_cast<std::size_t>(p)]));
            t.SetBackColor(Libero);
            t.SetForeColor(TestoLibero);
        }
    }
    lblOk.SetBackColor(Rosso);
}

// Reads the draw at IndiceEstrazione, fills the boxes, then marks the hits wheel by wheel and, if
// conta is true, tallies them. An index outside the archive leaves the window as it was. The
// numbers must be loaded before marking, since loading resets the colours and marking reads the
// boxes' text.
void frmSpoglioEstrazioni::VisualizzaEstrazione(bool conta) {
    if (InCaricamento || InAggiornamento) return;
    const common::Context& c = common::ctx();
    if (IndiceEstrazione < 1 || IndiceEstrazione > c.NumeroEstrazioni) return;
    InAggiornamento = true;
    record_ = c.Estrazioni.Leggi(IndiceEstrazione);
    const std::string data(record_.Data, 8);
    txtGiorno.SetText(data.substr(0, 2));
    txtMese.SetText(data.substr(2, 2));
    txtAnno.SetText(data.substr(4, 4));
    CaricaNumeriEstrazione();
    // Paints the boxes of wheel w whose number satisfies the test and returns how many did.
    // Reading the text rather than record_ keeps the marks on the right boxes when the numbers are
    // sorted. A zero is an empty place and never counts as a hit.
    auto marca = [this](int w, auto colpito) {
        int h = 0;
        for (int p = 1; p <= 5; ++p) {
            ui::TextBox& t = txtEstratto[w * 5 + p];
            const int n = vb::ValTroncato(t.Text(), vb::LimiteLng);
            if (n != 0 && colpito(n)) {
                t.SetBackColor(Rosso);
                t.SetForeColor(Selezionato);
                ++h;
            }
        }
        return h;
    };
    for (int w = 0; w <= 10; ++w) {
        if (ArchivioInUso) {
            const std::span<const std::uint8_t, 5> ruota(record_.Ruote[w], 5);
            for (std::size_t i = 0; i < TabellaFormazioni.Quante(); ++i) {
                const std::span<const std::int16_t> f = TabellaFormazioni.Formazione(i);
                const int j = Colpiti(ruota, f);
                // A formation is marked from two hits up: with 5, 12, 40 followed and 5, 12, 33,
                // 60, 71 drawn, j is 2 and the boxes of 5 and 12 turn red. Each formation is
                // tallied separately, even where two share numbers, while a box hit twice is just
                // painted again.
                if (j >= 2) marca(w, [&f](int n) { return std::find(f.begin(), f.end(), n) != f.end(); });
                if (conta) {
                    AggiungiSortite(Contatori[static_cast<std::size_t>(w)], j);
                    AggiornaIndicatoriRuota(w);
                }
            }
        } else {
            // The board is one single formation, so here even a lone hit is marked. The range test
            // comes first because n - 1 indexes the labels.
            const int h = marca(w, [this](int n) { return n >= 1 && n <= 90 && lblTabella[n - 1].BackColor() == Selezionato; });
            if (conta) {
                AggiungiSortite(Contatori[static_cast<std::size_t>(w)], h);
                AggiornaIndicatoriRuota(w);
            }
        }
    }
    lblNumeroAnnoEstraz.SetCaption(vb::Str(record_.NumeroAnno));
    lblAnnoEstrazione.SetCaption(" / " + data.substr(4, 4));
    Slider1.SetValue(IndiceEstrazione);
    std::int32_t serial = 0;
    // The record holds the date as eight digits, day first: 05031950 becomes 05/03/1950 before it
    // is parsed for the weekday.
    const std::string dmy = data.substr(0, 2) + "/" + data.substr(2, 2) + "/" + data.substr(4, 4);
    if (vb::ParseData(dmy, serial)) lblGiornoEstraz.SetCaption(NomeGiornoData(serial));
    InAggiornamento = false;
    lblTotaleEstrazioni.SetCaption(vb::Str(IndiceEstrazione));
}

void frmSpoglioEstrazioni::AzzeraIndicatori() {
    for (int k = 0; k <= 3; ++k)
        for (int w = 0; w <= 10; ++w) {
            IndicatoreDi(k, w).SetBackColor(Bianco);
            IndicatoreDi(k, w).SetToolTipText("0");
        }
}

void frmSpoglioEstrazioni::AggiornaIndicatoriRuota(int w) {
    const ContatoriSorte& t = Contatori[static_cast<std::size_t>(w)];
    const std::array<std::int32_t, 4> valori{t.Ambi, t.Terni, t.Quaterne, t.Cinquine};
    for (int k = 0; k <= 3; ++k) {
        // A zero is skipped, not painted, so this only lights indicators. Putting them out is left
        // to AzzeraIndicatori and the column buttons.
        if (valori[static_cast<std::size_t>(k)] <= 0) continue;
        IndicatoreDi(k, w).SetBackColor(ColoriSorte[static_cast<std::size_t>(k)]);
        IndicatoreDi(k, w).SetToolTipText(vb::Str(valori[static_cast<std::size_t>(k)]));
    }
}

int frmSpoglioEstrazioni::ContaSelezionati() {
    int n = 0;
    for (int i = 0; i <= 89; ++i) n += lblTabella[i].BackColor() == Selezionato ? 1 : 0;
    MostraSelezionati(n);
    return n;
}

void frmSpoglioEstrazioni::MostraSelezionati(int n) {
    selezionati_ = n;
    lblSelezionati.SetCaption(std::to_string(n));
}

// Must follow every change to the board or the list: it recounts the choice, clears the marks and
// restarts the tallies from zero. The shown draw is not marked again until it is next displayed or
// calculated.
void frmSpoglioEstrazioni::AggiornaSelezione() {
    ContaSelezionati();
    CaricaNumeriEstrazione();
    AzzeraIndicatori();
    Contatori.fill({});
}

void frmSpoglioEstrazioni::SelezionaNumero(int n, bool si) {
    lblTabella[n - 1].SetBackColor(si ? Selezionato : Libero);
    lblTabella[n - 1].SetForeColor(si ? TestoSelezionato : TestoLibero);
}

void frmSpoglioEstrazioni::Naviga(std::int32_t nuovo) {
    if (common::ctx().NumeroEstrazioni < 1) return;
    IndiceEstrazione = nuovo;
    const bool conta = chkAutomatico.Value() == ui::vbChecked;
    VisualizzaEstrazione(conta);
    // Set after the showing, which has just turned the light red while loading the numbers.
    lblOk.SetBackColor(conta ? Verde : Rosso);
}

void frmSpoglioEstrazioni::cmdFormazione_Click(int k) {
    ModoFormazione = k;
    for (int d = 0; d <= 9; ++d) {
        // Cadenza offers all ten digits, decina 0 to 8 because ninety numbers make nine tens, and
        // figura 1 to 9. Gemelli needs no digit: the buttons go off and 11, 22 up to 88 are chosen
        // at once.
        bool on = k == 0 || (k == 1 && d <= 8) || (k == 2 && d >= 1);
        cmdNumero[d].SetEnabled(on);
    }
    if (k == 3) {
        for (int n = 11; n <= 88; n += 11) SelezionaNumero(n, true);
        AggiornaSelezione();
    }
}

void frmSpoglioEstrazioni::cmdNumero_Click(int d) {
    const common::Filtro filtro = common::FiltroCorrente();
    // Numbers are only added, so several digits or kinds of formation can be combined on the
    // board. Those the current filter excludes are passed over.
    for (int n = 1; n <= 90; ++n)
        if (filtro.NumeroConsentito(n) && NellaClasse(ModoFormazione, d, n)) SelezionaNumero(n, true);
    AggiornaSelezione();
}

void frmSpoglioEstrazioni::cmdCancella_Click() {
    for (int n = 1; n <= 90; ++n) SelezionaNumero(n, false);
    MostraSelezionati(0);
    AggiornaSelezione();
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(false);
}

void frmSpoglioEstrazioni::cmdCancellaColonna_Click(int k) {
    for (int w = 0; w <= 10; ++w) {
        // The buttons are numbered 2 to 5, so k - 2 gives the outcome column: button 3 clears
        // column 1, the terni, on all eleven wheels. Indicator and counter are reset together, or
        // the next count would bring the old total back.
        IndicatoreDi(k - 2, w).SetBackColor(Bianco);
        IndicatoreDi(k - 2, w).SetToolTipText("0");
        ContatoriSorte& t = Contatori[static_cast<std::size_t>(w)];
        std::int32_t* campi[] = {&t.Ambi, &t.Terni, &t.Quaterne, &t.Cinquine};
        *campi[k - 2] = 0;
    }
    lblOk.SetBackColor(Rosso);
}

// Besides the message, drops any list in use, so the following draws are checked against the
// board.
void frmSpoglioEstrazioni::ArchivioNonValido(const std::string& messaggio) {
    ui::MsgBox(messaggio);
    ArchivioInUso = false;
    TabellaFormazioni = {};
    lblNomeArchivio.SetCaption("");
}

void frmSpoglioEstrazioni::cmdApri_Click() {
    // In the program's bet folder, as the bet windows' dialogs open.
    const std::string percorso = ScegliFileDaAprire("File giocate di Quintara (*.Gio)|*.Gio");
    if (percorso.empty()) return;
    lstArchivio.Clear();
    std::optional<ListaFormazioni> lista;
    // Letter case matters here: a name ending in lower-case "gio" is read as a text list.
    if (percorso.size() >= 3 && percorso.substr(percorso.size() - 3) == "Gio") {
        const ElencoLotto e = ElencoGiocateLotto(percorso, false);
        const auto barra = percorso.find_last_of("/\\");
        // Any other result leaves lista empty and ends in the message for an invalid archive, as
        // does a text file that cannot be read. Only a list with too many formations has a message
        // of its own.
        if (e.Risultato == 1)
            lista = ListaDaGiocate(e.Numeri, barra == std::string::npos ? percorso : percorso.substr(barra + 1));
    } else {
        std::string bytes;
        bool troppe = false;
        if (common::LeggiFileIntero(percorso, bytes)) lista = LeggiListaFormazioniTesto(vb::TextFromFile(bytes), &troppe);
        if (troppe) {
            ArchivioNonValido(MessaggioTroppeFormazioni());
            return;
        }
    }
    if (!lista) {
        ArchivioNonValido();
        return;
    }
    lblNomeArchivio.SetCaption(lista->Nome);
    for (const auto& v : lista->Voci) lstArchivio.AddItem(v);
    // The entries are already in the list box, so they are released before the formations move
    // into the member. The name and entries must be read before that move.
    lista->Voci = {};
    TabellaFormazioni = std::move(*lista);
    ArchivioInUso = true;
    lstArchivio.SetVisible(true);
    cmdCancella.SetVisible(false);
    lblSelezionati.SetVisible(false);
    // The board is emptied and its buttons go off because a draw is checked against one source at
    // a time.
    for (int n = 1; n <= 90; ++n) SelezionaNumero(n, false);
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(false);
    for (int k = 0; k <= 3; ++k) cmdFormazione[k].SetEnabled(false);
    MostraSelezionati(0);
    AggiornaSelezione();
}

void frmSpoglioEstrazioni::cmdChiudiArchivio_Click() {
    ArchivioInUso = false;
    lstArchivio.SetVisible(false);
    cmdCancella.SetVisible(true);
    lblSelezionati.SetVisible(true);
    for (int n = 1; n <= 90; ++n) SelezionaNumero(n, false);
    // The digit buttons stay off until a kind of formation is picked, since their meaning depends
    // on it.
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(false);
    for (int k = 0; k <= 3; ++k) cmdFormazione[k].SetEnabled(true);
    lblNomeArchivio.SetCaption("");
    TabellaFormazioni = {};
    AggiornaSelezione();
}

} // namespace bets

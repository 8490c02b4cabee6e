#include "common/frmDati.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/GestisciErrore.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace common {

namespace {

// The step buttons: move of the start (true) or the end, by how many draws.
struct Passo {
    bool inizio;
    int passo;
    const char* didascalia;
    const char* suggerimento;
};

const Passo& PassoDi(int indice) {
    static const Passo passi[13] = {
        {true, 0, "", ""},
        {true, -1, "<", "Diminuisce di una estrazione la data di inizio ricerca"},
        {true, -10, "<<", "Diminuisce di 10 estrazioni la data di inizio ricerca"},
        {true, 10, ">>", "Aumenta di 10 estrazioni la data di inizio ricerca"},
        {true, 1, ">", "Aumenta di una estrazione la data di inizio ricerca"},
        {false, -1, "<", "Diminuisce di una estrazione la data di fine ricerca"},
        {false, -10, "<<", "Diminuisce di 10 estrazioni la data di fine ricerca"},
        {false, 10, ">>", "Aumenta di 10 estrazioni la data di fine ricerca"},
        {false, 1, ">", "Aumenta di una estrazione la data di fine ricerca"},
        {true, -100, "<<<", "Diminuisce di 100 estrazioni la data di inizio ricerca"},
        {false, 100, ">>>", "Aumenta di 100 estrazioni la data di fine ricerca"},
        {false, -100, "<<<", "Diminuisce di 100 estrazioni la data di fine ricerca"},
        {true, 100, ">>>", "Aumenta di 100 estrazioni la data di inizio ricerca"},
    };
    return passi[indice];
}

// Runs one step of the load or the update; a step that fails leaves what it could set.
template <class F>
void Passaggio(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

// The date of draw n of the current game's archive; throws when there is no such draw.
std::int32_t DataDelGioco(std::int32_t n) {
    const Context& c = ctx();
    std::int32_t serial = 0;
    bool valida = c.GiocoCorrente == GiocoSuperEnalotto ? DataRecord(c.SuperEnalotto.Leggi(n), serial)
                                                        : DataRecord(c.Estrazioni.Leggi(n), serial);
    if (!valida) SollevaErrore(13);
    return serial;
}

std::string CaptionDelGioco(std::int16_t gioco) {
    switch (gioco) {
    case Gioco10eLotto: return "  Impostazione date per il 10eLotto";
    case GiocoSuperEnalotto: return "  Impostazione date per il SuperEnalotto";
    default: return "  Impostazione date per il Lotto";
    }
}

} // namespace

frmDati::frmDati() : ui::Form(FormName) {
    SetCaption(CaptionDelGioco(GiocoLotto));
    Move(0, 0, 9405, 1620);
    SetBorderStyle(4); // fixed tool window
    SetMinButton(false);
    SetMaxButton(false);
    dtpDataInizio.SetToolTipText("Data inizio ricerche statistiche");
    dtpDataFine.SetToolTipText("Data fine ricerche statistiche");
    txtNumEstrazioneInizio.SetToolTipText("Numero estrazione inizio ricerca");
    txtNumEstrazioneFine.SetToolTipText("Numero estrazione fine ricerca");
    Label3.SetToolTipText("Blocca l'intervallo di ricerca");
    Picture1.SetBackColor(ui::BluScuro);

    FormLoad = [this] { Form_Load(); };
    Deactivate = [this] { SalvaPeriodo(); };
    QueryUnload = [this](int&, int) { SalvaPeriodo(); };
    FormUnload = [this](int&) { SalvaPosizioneForm(*this, false); };
    SliderDal.Change = [this] { AggiornaPeriodo(true); };
    SliderAl.Change = [this] { AggiornaPeriodo(false); };
    txtNumEstrazioneInizio.LostFocus = [this] { txtNumEstrazione_LostFocus(txtNumEstrazioneInizio, SliderDal); };
    txtNumEstrazioneFine.LostFocus = [this] { txtNumEstrazione_LostFocus(txtNumEstrazioneFine, SliderAl); };
    dtpDataInizio.Change = [this] { CercaData(dtpDataInizio, true, guardiaInizioChange_); };
    dtpDataFine.Change = [this] { CercaData(dtpDataFine, false, guardiaFineChange_); };
    dtpDataFine.Click = [this] { CercaData(dtpDataFine, false, guardiaFineClick_); };
    chkLock.Click = [this] {
        if (chkLock.Value() == ui::vbChecked) LunghezzaBlocco = SliderAl.Value() - SliderDal.Value();
    };
    cmdCambioData.On(&ui::CommandButton::Click, [this](int Index) { cmdCambioData_Click(Index); });
}

ui::Rect frmDati::PostoPulsante(int indice) {
    const Passo& p = PassoDi(indice);
    const int top = p.inizio ? 120 : 780;
    const int quanto = std::abs(p.passo);
    const int colonna = quanto == 1 ? 2 : quanto == 10 ? 1 : 0; // outermost: the largest step
    const int left = p.passo < 0 ? 300 + 290 * colonna : 6160 - 290 * colonna;
    return {left, top, 270, 310};
}

std::string frmDati::DidascaliaPulsante(int indice) { return PassoDi(indice).didascalia; }

std::int32_t frmDati::Conta() const {
    const Context& c = ctx();
    return c.GiocoCorrente == GiocoSuperEnalotto ? c.NumeroEstrazioniSuper : c.NumeroEstrazioni;
}

std::int32_t frmDati::Minimo() const {
    return ctx().GiocoCorrente == Gioco10eLotto || ctx().GiocoCorrente == GiocoSuperEnalotto ? EstrazioneInizio1947 : 1;
}

std::int32_t frmDati::Indice(bool inizio) const {
    const ui::TextBox& box = inizio ? txtNumEstrazioneInizio : txtNumEstrazioneFine;
    double valore = 0;
    try {
        valore = vb::Round(vb::Val(box.Text()));
    } catch (const vb::Overflow&) {
    }
    // Held to the archive as the stored period is: a start below the sliders' first draw still
    // counts from there.
    return static_cast<std::int32_t>(std::clamp(valore, 1.0, double(std::max(1, Conta()))));
}

void frmDati::Porta(ui::Slider& slider, double valore) {
    double v = std::clamp(valore, double(slider.Min()), double(std::max(slider.Min(), slider.Max())));
    slider.SetValue(static_cast<int>(v));
}

// The window's colouring gives every picture box the window's own colour: the period bar, which
// shows where the period lies in the archive, would vanish into it.
void frmDati::ColoraPannello() {
    ImpostaColoriForm(*this);
    Picture1.SetBackColor(ui::BluScuro);
}

void frmDati::Form_Load() {
    PeriodoInCaricamento = true;
    const ui::Platform& p = ui::app().platform();
    Passaggio([&] {
        PosizionaForm(*this, ctx().PosizioneCentrata);
        ColoraPannello();
        if (Left() > p.ScreenWidth() - 1000 || Top() > p.ScreenHeight() - 1000) Move(p.ScreenWidth() - 9405, -120);
    });

    const std::int16_t gioco = ctx().GiocoCorrente;
    const std::string sezione = SezioneSettings();
    const std::int32_t conta = Conta(), minimo = Minimo();
    Passaggio([&] {
        // A game with no draws past its first analysed one gets an empty bar, never a
        // negative scale, and sliders whose maximum is not below their minimum.
        SliderDal.SetMin(minimo);
        SliderAl.SetMin(minimo);
        SliderDal.SetMax(std::max(conta, minimo));
        SliderAl.SetMax(std::max(conta, minimo));
        const std::int32_t base = minimo == 1 ? 0 : EstrazioneInizio1947;
        scalaBarra_ = conta > base ? 4000.0 / (conta - base) : 0;
        SetCaption(CaptionDelGioco(gioco));
    });
    std::string ultima = "Y", blocco = "N";
    Passaggio([&] {
        ultima = LeggiIni("Quintara11", sezione, "UltimaEstrazione", "Y");
        blocco = LeggiIni("Quintara11", sezione, "Blocco", "N");
    });
    Passaggio([&] {
        double inizio = LeggiNumeroIni(sezione, "InizioRicerca", minimo);
        double fine = ultima == "Y" ? conta : LeggiNumeroIni(sezione, "FineRicerca", conta);
        Porta(SliderDal, inizio);
        Porta(SliderAl, fine);
    });
    if (blocco == "Y") Passaggio([&] { chkLock.SetValue(ui::vbChecked); });
    Passaggio([&] { AggiornaPeriodo(false); });
    PeriodoInCaricamento = false;
    Passaggio([&] { ColoraPannello(); });
    for (int i = 1; i <= 12; ++i) cmdCambioData[i].SetToolTipText(PassoDi(i).suggerimento);
}

void frmDati::AggiornaPeriodo(bool inizioMosso) {
    if (InAggiornamento) return;
    InAggiornamento = true;
    const std::int32_t conta = Conta(), minimo = Minimo();
    Passaggio([&] {
        std::int32_t inizio = SliderDal.Value(), fine = SliderAl.Value();
        if (chkLock.Value() == ui::vbChecked) {
            if (inizioMosso) {
                fine = inizio + LunghezzaBlocco;
                if (fine > conta) {
                    fine = conta;
                    inizio = fine - LunghezzaBlocco;
                }
            } else {
                inizio = fine - LunghezzaBlocco;
                if (inizio < minimo) {
                    inizio = minimo;
                    fine = inizio + LunghezzaBlocco;
                }
            }
            Porta(SliderDal, inizio);
            Porta(SliderAl, fine);
        } else if (fine < inizio) {
            Porta(SliderAl, inizio);
        }
    });
    const std::int32_t inizio = SliderDal.Value(), fine = SliderAl.Value();
    Passaggio([&] {
        const std::int32_t base = minimo == 1 ? 0 : EstrazioneInizio1947;
        const int larghezza = std::max(0, static_cast<int>(std::floor((fine - inizio) * scalaBarra_)));
        Picture1.Move(1390 + static_cast<int>(std::floor((inizio - base) * scalaBarra_)), Picture1.Top(), larghezza);
    });
    Passaggio([&] { dtpDataInizio.SetValue(DataDelGioco(inizio)); });
    Passaggio([&] { dtpDataFine.SetValue(DataDelGioco(fine)); });
    txtNumEstrazioneInizio.SetText(std::to_string(inizio));
    txtNumEstrazioneFine.SetText(std::to_string(fine));
    InAggiornamento = false;
    lblQuanteEstrazioni.SetCaption("(" + std::to_string(fine - inizio + 1) + ")");
    if (!PeriodoInCaricamento) SalvaPeriodo();
}

void frmDati::SalvaPeriodo() {
    const std::int16_t gioco = ctx().GiocoCorrente;
    if (gioco < GiocoLotto || gioco > GiocoSuperEnalotto) return;
    const std::string sezione = SezioneSettings();
    auto numero = [](const std::string& testo) {
        try {
            return vb::Val(testo);
        } catch (const vb::Overflow&) {
            return 0.0;
        }
    };
    // The period is one setting: its keys go in one write.
    std::vector<clsIni::Valore> valori;
    auto scrivi = [&](const char* chiave, const std::string& valore) { valori.push_back({chiave, valore}); };
    scrivi("DataInizioRicerca", vb::FormatData(dtpDataInizio.Value()));
    scrivi("DataFineRicerca", vb::FormatData(dtpDataFine.Value()));
    const std::string inizio = TrimVar(txtNumEstrazioneInizio.Text()), fine = TrimVar(txtNumEstrazioneFine.Text());
    // A box may still hold what was typed (the panel deactivated before the box lost the
    // focus): the draw stored is a whole draw of the archive, whatever the text, since
    // every window reads these keys back as a draw index.
    auto indice = [&](const std::string& testo) {
        return std::to_string(std::clamp(vb::ValTroncato(testo, vb::LimiteLng), 1, std::max(1, Conta())));
    };
    if (numero(inizio) > 0) scrivi("InizioRicerca", indice(inizio));
    if (numero(fine) > 0) scrivi("FineRicerca", indice(fine));
    scrivi("Blocco", chkLock.Value() == ui::vbChecked ? "Y" : "N");
    scrivi("UltimaEstrazione", numero(fine) != Conta() ? "N" : "Y");
    ScriviImpostazioni(sezione, valori);
}

void frmDati::CercaData(ui::DatePicker& picker, bool inizio, bool& guardia) {
    // The panel moving its own pickers is no choice of the user's.
    if (guardia || InAggiornamento) return;
    guardia = true;
    Passaggio([&] {
        // A date between two draws: the later draw starts the period, the earlier ends it.
        const std::string data = vb::FormatData(picker.Value());
        const RisultatoCercaEstrazione r = ctx().GiocoCorrente == GiocoSuperEnalotto
                                               ? CercaEstrazioneSuperEnalotto(data, !inizio)
                                               : CercaEstrazione(data, !inizio);
        if (!r.ErroreData) Porta(inizio ? SliderDal : SliderAl, r.EstrazioneTrovata);
        // Puts the date of the draw found (or, after a refusal, of the current one) back.
        AggiornaPeriodo(inizio);
    });
    guardia = false;
}

void frmDati::txtNumEstrazione_LostFocus(ui::TextBox& box, ui::Slider& slider) {
    double valore = 0;
    try {
        valore = vb::Round(vb::Val(box.Text()));
    } catch (const vb::Overflow&) {
    }
    Passaggio([&] { Porta(slider, valore); });
    AggiornaPeriodo(true);
}

void frmDati::cmdCambioData_Click(int Index) {
    const Passo& p = PassoDi(Index);
    std::int32_t inizio = SliderDal.Value(), fine = SliderAl.Value();
    if (p.inizio) {
        inizio += p.passo;
        if (p.passo < 0) inizio = std::max(inizio, Minimo());
        else inizio = std::min(inizio, fine - 1);
    } else {
        fine += p.passo;
        if (p.passo < 0) fine = std::max(fine, inizio + 1);
        else fine = std::min(fine, Conta());
    }
    Passaggio([&] { Porta(SliderDal, inizio); });
    // With the lock, moving the start carries the end along by itself.
    if (!(p.inizio && chkLock.Value() == ui::vbChecked)) Passaggio([&] { Porta(SliderAl, fine); });
}

void frmDati::SeguiUltimaEstrazione(const std::optional<Context::UltimaEstrazione>& ultima) {
    frmDati& pannello = ui::form<frmDati>();
    ui::Form* proprietario = pannello.Owner();
    if (ultima) {
        std::int32_t serial = 0;
        if (vb::ParseData(ultima->Data, serial)) Passaggio([&] { pannello.dtpDataFine.SetValue(serial); });
        pannello.txtNumEstrazioneFine.SetText(std::to_string(ultima->Indice));
    }
    // Loaded again, the panel reads its period from the settings and takes the new draw.
    pannello.Unload();
    ui::form<frmDati>().Show(ui::vbModeless, proprietario);
}

} // namespace common

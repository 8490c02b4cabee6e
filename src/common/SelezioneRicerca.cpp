// The wheel, position and period choices every analysis window shares: loaded from
// the settings when the window opens, kept by the check-box rules as the user clicks,
// and read back when it calculates and prints.
#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Errore.h"
#include "common/Lotto.h"
#include "common/clsIni.h"
#include "common/frmDati.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>

namespace common {

namespace {

constexpr int ErrElementoInesistente = 340;

const std::string Tutte = "YYYYYYYYYYN";

ui::CheckBox* Casella(ui::Form& f, const char* nome, int indice = -1) {
    return dynamic_cast<ui::CheckBox*>(f.FindControl(nome, indice));
}

// A box the routine cannot do without: its absence is the runtime's missing array element.
ui::CheckBox& CasellaNecessaria(ui::Form& f, const char* nome, int indice = -1) {
    if (ui::CheckBox* c = Casella(f, nome, indice)) return *c;
    throw ErroreRuntime(ErrElementoInesistente,
                        std::string("L'elemento ") + (indice >= 0 ? std::to_string(indice) + " " : "") +
                            "della matrice di controlli " + nome + " non esiste");
}

bool Spuntata(const ui::CheckBox* c) { return c && c->Value() == ui::vbChecked; }

void Imposta(ui::Form& f, int indice, int valore) {
    if (ui::CheckBox* c = Casella(f, "chkRuota", indice)) c->SetValue(valore);
}

// Flags of boxes 1 to 11, "Y" for a box whose value is not 0.
std::string Bandiere(ui::Form& f) {
    std::string s;
    for (int i = 1; i <= 11; ++i) {
        ui::CheckBox* c = Casella(f, "chkRuota", i);
        s += (c && c->Value() != ui::vbUnchecked) ? 'Y' : 'N';
    }
    return s;
}

// The window the routines without a window argument work on, while it is loaded.
ui::Form* FinestraCorrente() {
    ui::Form* f = ctx().FormCorrente;
    for (ui::Form* aperta : ui::app().Forms())
        if (aperta == f) return f;
    return nullptr;
}

template <class F>
void Ignora(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

void MessaggioErrore(const std::string& tipo, const char* routine) {
    Errore e = ErroreCorrente();
    ui::MsgBox("Errore " + std::to_string(e.Numero) + " " + e.Descrizione + " nella " + tipo + " modSettaggi/" + routine,
               ui::vbCritical, "Errore");
}

// True between the loader's start and end, also when it leaves through an error.
class Caricamento {
public:
    Caricamento() { ctx().CaricamentoImpostazioni = true; }
    ~Caricamento() { ctx().CaricamentoImpostazioni = false; }
};

std::int32_t ContaDelGioco() {
    return ctx().GiocoCorrente == GiocoSuperEnalotto ? ctx().NumeroEstrazioniSuper : ctx().NumeroEstrazioni;
}

void ImpostaData(ui::Form& f, const char* picker, const char* box, std::int32_t indice, std::int32_t minimo) {
    const std::string data = DataEstrazione(indice);
    std::int32_t serial = 0;
    vb::ParseData(data, serial);
    if (auto* t = dynamic_cast<ui::TextBox*>(f.FindControl(box))) Ignora([&] { t->SetText(data); });
    if (auto* d = dynamic_cast<ui::DatePicker*>(f.FindControl(picker))) {
        Ignora([&] {
            if (minimo) d->MinDate = minimo;
            d->SetValue(serial);
        });
    }
}

// Ticks "Tutte" alone for its stored text, else the wheels the flags name.
void SpuntaRuote(ui::Form& f, const std::string& bandiere, const std::string& tutte) {
    if (bandiere == tutte) {
        Ignora([&] { Imposta(f, 0, ui::vbChecked); });
        for (int i = 1; i <= 11; ++i) Ignora([&] { Imposta(f, i, ui::vbUnchecked); });
        return;
    }
    for (int i = 1; i <= 11; ++i) {
        bool si = static_cast<std::size_t>(i) <= bandiere.size() && bandiere[static_cast<std::size_t>(i - 1)] == 'Y';
        Ignora([&] { Imposta(f, i, si ? ui::vbChecked : ui::vbUnchecked); });
    }
    Ignora([&] { Imposta(f, 0, ui::vbUnchecked); });
}

// "Tutte" with or without Nazionale, else the wheels the flags name.
void SpuntaRuoteConNazionale(ui::Form& f, const std::string& bandiere) {
    if (bandiere.substr(0, 10) == std::string(10, 'Y')) {
        Imposta(f, 0, ui::vbChecked);
        for (int i = 1; i <= 10; ++i) Imposta(f, i, ui::vbUnchecked);
    } else {
        Imposta(f, 0, ui::vbUnchecked);
        for (int i = 1; i <= 10; ++i)
            Imposta(f, i, static_cast<std::size_t>(i) <= bandiere.size() && bandiere[static_cast<std::size_t>(i - 1)] == 'Y'
                              ? ui::vbChecked
                              : ui::vbUnchecked);
    }
    Imposta(f, 11, bandiere.size() >= 11 && bandiere[10] == 'Y' ? ui::vbChecked : ui::vbUnchecked);
}

// "Tutte" ticked is stored as ten "Y" and Nazionale's own flag.
std::string BandiereConNazionale(ui::Form& f) {
    if (Spuntata(Casella(f, "chkRuota", 0)))
        return std::string(10, 'Y') + (Spuntata(Casella(f, "chkRuota", 11)) ? "Y" : "N");
    return Bandiere(f);
}

// The frame every check-box routine shares: the loader's flag, the routine's own guard
// (released on every way out), the click rule, the stored value.
void RegolaRuote(ui::Form& finestra, bool& guardia, const char* routine, const char* chiave,
                 const std::function<bool()>& regola, const std::function<std::string()>& valore,
                 const std::string& nessuna, const std::function<void()>& dopo = {}) {
    Context& c = ctx();
    if (c.CaricamentoImpostazioni) return;
    c.FormCorrente = &finestra;
    if (guardia) return;
    guardia = true;
    try {
        if (regola()) {
            if (dopo) dopo();
            std::string s = valore();
            if (s == std::string(11, 'N')) s = nessuna;
            ScriviIni("Quintara11", "Settings", chiave, s);
        }
    } catch (...) {
        MessaggioErrore("sub", routine);
    }
    guardia = false;
}

} // namespace

void CaricaSettaggiRicerca(bool ruotaSingola) {
    Caricamento caricamento;
    Context& c = ctx();
    ui::Form* f = FinestraCorrente();
    const bool lotto = c.GiocoCorrente == GiocoLotto;
    std::string bandiere;
    if (lotto)
        bandiere = ruotaSingola ? LeggiIni("Quintara11", "Settings", "Ruota", "YNNNNNNNNNN")
                                : LeggiIni("Quintara11", "Settings", "Ruote", Tutte);
    const std::string sezione = SezioneSettings();
    const std::int32_t minimo =
        c.GiocoCorrente == GiocoSuperEnalotto ? vb::DateSerial(1947, 1, 4) : vb::DateSerial(1871, 1, 7);
    c.IndiceInizioRicerca = vb::ValLng(LeggiIni("Quintara11", sezione, "InizioRicerca", "1")).value_or(0);
    c.IndiceFineRicerca =
        vb::ValLng(LeggiIni("Quintara11", sezione, "FineRicerca", std::to_string(ContaDelGioco()))).value_or(0);
    if (!f) return;
    ImpostaData(*f, "DTPickerDa", "txtDataInizio", c.IndiceInizioRicerca, minimo);
    ImpostaData(*f, "DTPickerA", "txtDataFine", c.IndiceFineRicerca, minimo);
    ImpostaData(*f, "DTPickerARit", "", c.IndiceFineRicerca, 0);
    if (lotto) SpuntaRuote(*f, bandiere, Tutte);
}

void CaricaRuoteConNazionale() {
    Caricamento caricamento;
    Context& c = ctx();
    ui::Form* f = FinestraCorrente();
    std::string bandiere = "YYYYYYYYYYY";
    Ignora([&] { bandiere = LeggiIni("Quintara11", "Settings", "RuoteConNz", "YYYYYYYYYYY"); });
    c.IndiceInizioRicerca = vb::ValLng(LeggiIni("Quintara11", "Settings", "InizioRicerca", "1")).value_or(0);
    c.IndiceFineRicerca =
        vb::ValLng(LeggiIni("Quintara11", "Settings", "FineRicerca", std::to_string(c.NumeroEstrazioni))).value_or(0);
    if (!f) SollevaErrore(91);
    ImpostaData(*f, "DTPickerDa", "txtDataInizio", c.IndiceInizioRicerca, 0);
    ImpostaData(*f, "DTPickerA", "txtDataFine", c.IndiceFineRicerca, 0);
    SpuntaRuoteConNazionale(*f, bandiere);
}

void CaricaRuoteGiocate() {
    Caricamento caricamento;
    ui::Form* f = FinestraCorrente();
    std::string bandiere = LeggiIni("Quintara11", "Settings", "Giocate", Tutte);
    if (!f) return;
    // Stored like the wheels with Nazionale, so "Tutte" and Nazionale come back together.
    Ignora([&] { SpuntaRuoteConNazionale(*f, bandiere); });
}

void CambiaModificaCancellaRuota(ui::Form& finestra, int indice) {
    RegolaRuote(
        finestra, ctx().BloccoClick.Ruote, "CambiaModificaCancellaRuota", "Ruote",
        [&] {
            const bool spuntata = CasellaNecessaria(finestra, "chkRuota", indice).Value() != ui::vbUnchecked;
            if (indice == 0) {
                if (spuntata)
                    for (int i = 1; i <= 11; ++i) Imposta(finestra, i, ui::vbUnchecked);
                else Imposta(finestra, 11, ui::vbUnchecked);
            } else if (indice <= 10) {
                Imposta(finestra, 0, ui::vbUnchecked);
                Imposta(finestra, 11, ui::vbUnchecked);
            } else if (spuntata) {
                for (int i = 0; i <= 10; ++i) Imposta(finestra, i, ui::vbUnchecked);
            } else {
                Imposta(finestra, 0, ui::vbUnchecked);
            }
            return true;
        },
        [&] { return Bandiere(finestra); }, Tutte);
}

void CambiaModificaCancellaRuotaSingola(ui::Form& finestra, int indice) {
    RegolaRuote(
        finestra, ctx().BloccoClick.Ruota, "CambiaModificaCancellaRuotaSingola", "Ruota",
        [&] {
            if (indice == 0) return false;
            ui::CheckBox& cliccata = CasellaNecessaria(finestra, "chkRuota", indice);
            if (indice <= 10) {
                for (int i = 1; i <= 11; ++i) Imposta(finestra, i, ui::vbUnchecked);
                cliccata.SetValue(ui::vbChecked);
            } else if (cliccata.Value() != ui::vbUnchecked) {
                for (int i = 1; i <= 10; ++i) Imposta(finestra, i, ui::vbUnchecked);
            } else {
                cliccata.SetValue(ui::vbChecked);
            }
            return true;
        },
        [&] { return Bandiere(finestra); }, "YNNNNNNNNNN",
        [] {
            // A single-wheel window brings the period panel back to the stored range.
            Context& c = ctx();
            c.IndiceInizioRicerca = vb::ValLng(LeggiIni("Quintara11", "Settings", "InizioRicerca", "1")).value_or(0);
            c.IndiceFineRicerca =
                vb::ValLng(LeggiIni("Quintara11", "Settings", "FineRicerca", std::to_string(c.NumeroEstrazioni)))
                    .value_or(0);
            frmDati& pannello = ui::form<frmDati>();
            for (auto [slider, valore] : {std::pair{&pannello.SliderDal, c.IndiceInizioRicerca},
                                          std::pair{&pannello.SliderAl, c.IndiceFineRicerca}})
                slider->SetValue(std::clamp(valore, slider->Min(), std::max(slider->Min(), slider->Max())));
        });
}

// "Tutte" and the ten regional wheels exclude each other; Nazionale goes with either.
static bool TutteEscludeLeRegionali(ui::Form& finestra, int indice) {
    const bool spuntata = CasellaNecessaria(finestra, "chkRuota", indice).Value() != ui::vbUnchecked;
    if (indice == 0 && spuntata)
        for (int i = 1; i <= 10; ++i) Imposta(finestra, i, ui::vbUnchecked);
    else if (indice >= 1 && indice <= 10) Imposta(finestra, 0, ui::vbUnchecked);
    return true;
}

void CambiaRuotaConNazionale(ui::Form& finestra, int indice) {
    RegolaRuote(
        finestra, ctx().BloccoClick.ConNazionale, "CambiaRuotaConNazionale", "RuoteConNz",
        [&] { return TutteEscludeLeRegionali(finestra, indice); },
        [&] { return BandiereConNazionale(finestra); }, Tutte);
}

void CambiaModificaCancellaRuotaGiocate(ui::Form& finestra, int indice) {
    RegolaRuote(
        finestra, ctx().BloccoClick.Giocate, "CambiaModificaCancellaRuotaGiocate", "Giocate",
        [&] { return TutteEscludeLeRegionali(finestra, indice); },
        [&] { return BandiereConNazionale(finestra); }, Tutte);
}

std::int16_t ContaRuoteSelezionate(ui::Form& finestra) {
    int conta = 0;
    for (int i = 1; i <= 11; ++i) conta += Spuntata(Casella(finestra, "chkRuota", i)) ? 1 : 0;
    if (!Casella(finestra, "chkRuota", 0)) {
        if (conta == 1) return 1;
        ui::MsgBox(conta > 1 ? "E' possibile selezionare solamente una ruota!" : "E' necessario selezionare una ruota!",
                   ui::vbCritical, "Errore");
        return 0;
    }
    if (Spuntata(Casella(finestra, "chkRuota", 0))) return Spuntata(Casella(finestra, "chkRuota", 11)) ? 11 : 10;
    if (conta == 0) ui::MsgBox("E' necessario selezionare almeno una ruota!", ui::vbCritical, "Errore");
    return static_cast<std::int16_t>(conta);
}

std::array<bool, 12> RuoteSelezionate(ui::Form& finestra) {
    std::array<bool, 12> ruote{};
    const bool tutte = Spuntata(Casella(finestra, "chkRuota", 0));
    for (int i = 1; i <= 11; ++i)
        ruote[static_cast<std::size_t>(i)] = (tutte && i <= 10) || Spuntata(Casella(finestra, "chkRuota", i));
    return ruote;
}

std::int16_t ContaPosizioniDeterminate(ui::Form& finestra) {
    try {
        if (CasellaNecessaria(finestra, "chkPosDet").Value() != ui::vbChecked) return 5;
        std::int16_t conta = 0;
        for (int p = 1; p <= 5; ++p)
            if (CasellaNecessaria(finestra, "chkPosizione", p).Value() != ui::vbUnchecked) ++conta;
        if (conta == 0) ui::MsgBox("E' necessario selezionare almeno una posizione estrattiva !", ui::vbExclamation);
        return conta;
    } catch (...) {
        MessaggioErrore("funzione", "ContaPosizioniDeterminate");
        return 0;
    }
}

std::array<bool, 6> SelezionaPosizioniDeterminate(ui::Form& finestra) {
    Context& c = ctx();
    c.TestoPosizioniDeterminate.clear();
    std::array<bool, 6> posizioni{};
    try {
        if (CasellaNecessaria(finestra, "chkPosDet").Value() == ui::vbChecked) {
            std::string testo = "Posizione determinata ";
            for (int p = 1; p <= 5; ++p) {
                posizioni[static_cast<std::size_t>(p)] = CasellaNecessaria(finestra, "chkPosizione", p).Value() != 0;
                if (posizioni[static_cast<std::size_t>(p)]) testo += vb::FormatText(std::to_string(p), "@@") + " ";
            }
            c.TestoPosizioniDeterminate = testo;
        } else {
            posizioni.fill(true);
            posizioni[0] = false;
        }
    } catch (...) {
        MessaggioErrore("funzione", "SelezionaPosizioniDeterminate");
        return {};
    }
    return posizioni;
}

void AbilitaPosizioniDeterminate(ui::Form& finestra) {
    try {
        const bool abilita = CasellaNecessaria(finestra, "chkPosDet").Value() == ui::vbChecked;
        for (int p = 1; p <= 5; ++p) CasellaNecessaria(finestra, "chkPosizione", p).SetEnabled(abilita);
    } catch (...) {
        MessaggioErrore("funzione", "AbilitaPosizioniDeterminate");
    }
}

namespace {

// One picker's date as a draw, the picker moved and the box filled as the mode asks.
bool EstrazioneDelPicker(ui::DatePicker& picker, bool precedente, const ModoPeriodo& modo, ui::TextBox* testo,
                   std::int32_t& indice, std::string& data) {
    const std::string cercata = vb::FormatData(picker.Value());
    const RisultatoCercaEstrazione r =
        modo.SuperEnalotto ? CercaEstrazioneSuperEnalotto(cercata, precedente) : CercaEstrazione(cercata, precedente);
    if (r.ErroreData) {
        if (modo.Fuoco) Ignora([&] { picker.SetFocus(); });
        return false;
    }
    indice = r.EstrazioneTrovata;
    data = vb::FormatData(r.DataEstrazioneTrovata);
    if (modo.SpostaPicker) picker.SetValue(r.DataEstrazioneTrovata);
    if (testo) testo->SetText(vb::FormatData(picker.Value()));
    return true;
}

} // namespace

bool LeggiPeriodo(ui::DatePicker* da, ui::DatePicker& a, Periodo& periodo, const ModoPeriodo& modo) {
    Periodo letto;
    if (da) {
        if (!EstrazioneDelPicker(*da, false, modo, modo.TestoDa, letto.Inizio, letto.DataInizio)) return false;
    } else {
        letto.Inizio = 1;
        letto.DataInizio = DataEstrazione(1);
    }
    if (!EstrazioneDelPicker(a, true, modo, modo.TestoA, letto.Fine, letto.DataFine)) return false;
    if (modo.Ordine && letto.Fine < letto.Inizio) {
        ui::MsgBox("Data fine minore della data inizio", ui::vbCritical, "Errore data");
        return false;
    }
    periodo = std::move(letto);
    return true;
}

bool LeggiPeriodoPannello(ui::DatePicker& a, Periodo& periodo, bool superEnalotto) {
    const double inizio = vb::Round(vb::Val(ui::form<frmDati>().txtNumEstrazioneInizio.Text()));
    Periodo letto;
    letto.Inizio = static_cast<std::int32_t>(std::clamp<double>(inizio, std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max()));
    letto.DataInizio = DataEstrazione(letto.Inizio);
    if (!EstrazioneDelPicker(a, true, {.SpostaPicker = true, .SuperEnalotto = superEnalotto}, nullptr, letto.Fine,
                             letto.DataFine))
        return false;
    periodo = std::move(letto);
    return true;
}

std::string DescrizionePosizioniDeterminate(ui::Form& finestra) {
    ui::CheckBox* posDet = Casella(finestra, "chkPosDet");
    if (!posDet || posDet->Value() == ui::vbUnchecked) return {};
    std::string testo = "     Posizioni determinate: ";
    for (int p = 1; p <= 5; ++p)
        if (Spuntata(Casella(finestra, "chkPosizione", p))) testo += " " + std::to_string(p) + ",";
    testo.pop_back();
    return testo;
}

std::int16_t FiltraTastoNumerico(std::int16_t tasto, bool decimali, bool meno) {
    if (tasto < 32 || (tasto >= '0' && tasto <= '9')) return tasto;
    if (tasto == ',' || tasto == '.') return decimali ? std::int16_t{','} : std::int16_t{0};
    if (tasto == '-') return meno ? tasto : std::int16_t{0};
    return 0;
}

std::array<std::int32_t, 12> PrimeEstrazioniRuote(const Archivio<RecordEstrazione>& archivio) {
    std::array<std::int32_t, 12> prime{};
    int mancanti = 11;
    for (std::int32_t n = 1; n <= archivio.Conta() && mancanti > 0; ++n) {
        const auto& ruote = archivio.Leggi(n).Ruote;
        for (std::size_t w = 1; w <= 11; ++w) {
            if (prime[w] != 0 ||
                std::all_of(std::begin(ruote[w - 1]), std::end(ruote[w - 1]), [](std::uint8_t x) { return x == 0; }))
                continue;
            prime[w] = n;
            --mancanti;
        }
    }
    for (std::size_t w = 1; w <= 11; ++w)
        if (prime[w] == 0) prime[w] = PrimeEstrazioniArchivioCompleto[w];
    return prime;
}

void InizializzaPrimaEstrazioneRuote() { ctx().PrimaEstrazioneRuota = PrimeEstrazioniRuote(ctx().Estrazioni); }

} // namespace common

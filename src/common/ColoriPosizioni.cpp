// The look and the place of every window: the three colours of the current game,
// the default button, the standard tooltips, and the position kept in "Forms".
#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

namespace common {

// The colours are decimal text, the form the settings hold, so a default goes through the same
// parsing as a stored colour. A game other than the two named takes the last set.
ColoriPredefiniti ColoriPredefinitiGioco() {
    switch (ctx().GiocoCorrente) {
    case Gioco10eLotto: return {"16763799", "15724527", "9033978"};
    case GiocoSuperEnalotto: return {"16566729", "15724527", "9033978"};
    default: return {"10276301", "16777215", "16777215"};
    }
}

namespace {

// A stored colour that is no number leaves the control as it was.
std::optional<ui::Color> Colore(const std::string& testo) {
    // Ten digits at most keep the sum below far from overflow; the range test after the loop then
    // accepts 4294967295 and refuses 4294967296. A sign, a space or a hexadecimal prefix also
    // makes the text no colour.
    if (testo.empty() || testo.size() > 10) return std::nullopt;
    unsigned long long v = 0;
    for (char ch : testo) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = v * 10 + static_cast<unsigned>(ch - '0');
    }
    if (v > 0xFFFFFFFFull) return std::nullopt;
    return static_cast<ui::Color>(v);
}

// Windows whose labels keep the colours they were given.
const std::set<std::string>& EtichetteProprie() {
    // Matched by the exact window name. Only ImpostaColoriForm consults this set;
    // ApplicaColoreListe paints labels without asking it.
    static const std::set<std::string> nomi{
        "frmRicercaNumeri", "frmRicercaNumeriPravello", "frmNumeriSimpatici",
        "frmRitardi", "frmNumeriSimpaticiSuperEnalotto", "frmSommeDistanzeMeltrani",
        "frmRicercaNumeriSuperEnalotto", "frmRitardiSuperEnalotto", "frmGraficiSommeDistanzeMeltrani",
        "frmRicercaNumeri10eLotto", "frmNumeriSimpatici10eLotto", "frmRicerca9_18_27",
        "frmRitardiCaselle", "frmScompensatiRaz", "frmDirettriciSestine",
        "frmDirettrici", "frmRicercaNumeriLaterali", "frmWizard",
        "frmWizardTerni", "frmSpoglioEstrazioni", "frmGruppiFormazioneNew",
        "frmRicercaNumeriAmpia", "frmSommeDistanze", "frmGraficoSomme",
        "frmGrafico30Somme", "frmTrevanza"};
    return nomi;
}

// Windows whose text boxes, list views, list boxes and combo boxes keep their own background.
bool ListeProprie(const std::string& nome) {
    return nome == "frmConsultaEstrazioni" || nome == "frmSommeDistanzeMeltrani";
}

// A tooltip for one control name; indice tells apart controls that share a name, as 0 to 11 do for
// chkRuota, and is -1 where the name is looked up without one.
struct Suggerimento {
    const char* controllo;
    int indice;
    const char* testo;
};

// The size must match the rows: one row too many does not compile, and a size too large leaves a
// last entry whose null name would reach FindControl.
constexpr std::array<Suggerimento, 26> Suggerimenti{{
    {"cmdHelp", -1, "Spiegazioni dettagliate sul form attuale"},
    {"cmdEsci", -1, "Esci senza modificare nulla"},
    {"cmdCalcola", -1, "Elabora la statistica con i parametri indicati"},
    {"cmdStampa", -1, "Stampa i risultati della ricerca effettuata"},
    {"cmdPrintToFile", -1, "Scrive i risultati della ricerca effettuata in un file di testo"},
    {"cmdAnnulla", -1, "Annulla"},
    {"cmdOk", -1, "Conferma"},
    {"cmdGioca", -1, "Inserisci la giocata in archivio oppure stampa la bolletta"},
    {"chkRuota", 0, "Tutte le ruote (esclusa Nazionale)"},
    {"chkRuota", 1, "Ruota di Bari"},
    {"chkRuota", 2, "Ruota di Cagliari"},
    {"chkRuota", 3, "Ruota di Firenze"},
    {"chkRuota", 4, "Ruota di Genova"},
    {"chkRuota", 5, "Ruota di Milano"},
    {"chkRuota", 6, "Ruota di Napoli"},
    {"chkRuota", 7, "Ruota di Palermo"},
    {"chkRuota", 8, "Ruota di Roma"},
    {"chkRuota", 9, "Ruota di Torino"},
    {"chkRuota", 10, "Ruota di Venezia"},
    {"chkRuota", 11, "Ruota Nazionale"},
    {"chkPosDet", -1, "Seleziona la ricerca in posizione determinata"},
    {"chkPosizione", 1, "Posizione determinata 1"},
    {"chkPosizione", 2, "Posizione determinata 2"},
    {"chkPosizione", 3, "Posizione determinata 3"},
    {"chkPosizione", 4, "Posizione determinata 4"},
    {"chkPosizione", 5, "Posizione determinata 5"},
}};

// The settings key of one coordinate: "frmDati" and "Left" give "frmDatiLeft". Reading and saving
// both build it here, so a renamed window loses its stored place.
std::string Chiave(const ui::Form& finestra, const char* lato) { return finestra.Name() + lato; }

} // namespace

// Reads the current game's three colours into the context, then paints the window by kind of
// control. The context keeps the text as read, even when it is no colour and paints nothing.
void ImpostaColoriForm(ui::Form& finestra) {
    Context& c = ctx();
    const std::string sezione = SezioneSettings();
    const ColoriPredefiniti d = ColoriPredefinitiGioco();
    c.Colori.ColoreForm = LeggiIni("Quintara11", sezione, "ColoreForm", d.Form);
    c.Colori.ColoreEtichette = LeggiIni("Quintara11", sezione, "ColoreEtichette", d.Etichette);
    c.Colori.ColoreListe = LeggiIni("Quintara11", sezione, "ColoreListe", d.Liste);
    const auto form = Colore(c.Colori.ColoreForm);
    const auto etichette = Colore(c.Colori.ColoreEtichette);
    const auto liste = Colore(c.Colori.ColoreListe);

    // This window takes the background alone: its controls, default button and tooltips stay as
    // they are.
    if (finestra.Name() == "frmExcelPrevisione") {
        if (form) finestra.SetBackColor(*form);
        return;
    }
    const bool etichetteProprie = EtichetteProprie().count(finestra.Name()) > 0;
    const bool listeProprie = ListeProprie(finestra.Name());
    for (ui::Control* ctl : finestra.Controls()) {
        // Stays empty for kinds without a colour, for the windows excepted above and for
        // unreadable settings; the control is then not painted.
        std::optional<ui::Color> colore;
        switch (ctl->kind()) {
        case ui::Kind::CommandButton:
            // The calculate or OK button takes the place of the window's other default, as on
            // the original platform; the one replaced takes Return while it is not on the window.
            if (ctl->Name() == "cmdCalcola" || ctl->Name() == "cmdOk") finestra.SetDefaultButton(*ctl);
            break;
        case ui::Kind::PictureBox:
        case ui::Kind::OptionButton:
        case ui::Kind::Frame:
        case ui::Kind::CheckBox: colore = form; break;
        case ui::Kind::Label:
            if (!etichetteProprie) colore = etichette;
            break;
        case ui::Kind::TextBox:
        case ui::Kind::ListView:
        case ui::Kind::ListBox:
        case ui::Kind::ComboBox:
            if (!listeProprie) colore = liste;
            break;
        default: break;
        }
        if (colore) ctl->SetBackColor(*colore);
    }
    if (form) finestra.SetBackColor(*form);
    // The table serves all windows, so a name not found on this one is passed over. A tooltip the
    // window had set on a listed control is replaced.
    for (const Suggerimento& s : Suggerimenti)
        if (ui::Control* ctl = finestra.FindControl(s.controllo, s.indice)) ctl->SetToolTipText(s.testo);
}

// Paints the labels, not the lists, with the list colour. A later ImpostaColoriForm would paint
// them with the label colour again, except in the windows of EtichetteProprie, so the order of the
// two calls matters.
void ApplicaColoreListe(ui::Form& finestra) {
    Context& c = ctx();
    c.Colori.ColoreListe = LeggiIni("Quintara11", SezioneSettings(), "ColoreListe", "9033978");
    const auto liste = Colore(c.Colori.ColoreListe);
    if (!liste) return;
    for (ui::Control* ctl : finestra.Controls())
        if (ctl->kind() == ui::Kind::Label) ctl->SetBackColor(*liste);
}

void PosizionaForm(ui::Form& finestra, bool centrata) {
    const ui::Platform& p = ui::app().platform();
    const int schermoL = p.ScreenWidth(), schermoA = p.ScreenHeight();
    const int larghezza = finestra.Width(), altezza = finestra.Height();
    if (centrata) {
        // A window larger than the screen gets negative coordinates and overhangs equally on both
        // sides.
        finestra.Move((schermoL - larghezza) / 2, (schermoA - altezza) / 2);
        return;
    }
    // A stored value is read by its leading number, rounded half to even.
    auto leggi = [&](const char* lato, const std::string& predefinito) {
        // The clamp comes before the conversion because a double beyond the range of int has no
        // defined result there.
        const double v = NumeroIni(LeggiIni("Quintara11", "Forms", Chiave(finestra, lato), predefinito), 0);
        // Far beyond any screen either way: the window comes back centred.
        return static_cast<int>(vb::Round(std::clamp(v, -1e9, 1e9)));
    };
    int left, top;
    if (finestra.Name() == "frmDati") {
        // The period panel docks top right; it checks its own place afterwards.
        left = leggi("Left", std::to_string(schermoL - 9405));
        // The top is fixed, so the Top that SalvaPosizioneForm may have stored for this window is
        // not read.
        top = 0;
    } else {
        left = leggi("Left", "1000");
        top = leggi("Top", "1000");
        // Each axis is judged alone, so a window lost to the right keeps its height on the screen.
        // With a screen 15360 wide, a left of 14360 is kept, while 14361 centres a window 9000
        // wide at 3180. Down to -120 a small overhang at the left or top is accepted.
        if (left > schermoL - 1000 || left < -120) left = (schermoL - larghezza) / 2;
        if (top > schermoA - 1000 || top < -120) top = (schermoA - altezza) / 2;
    }
    finestra.Move(left, top);
}

void SalvaPosizioneForm(ui::Form& finestra, bool salta) {
    constexpr int vbMinimized = 1;
    // The coordinates of a minimised window do not tell where it stands when open, so the place
    // stored earlier is kept.
    if (salta || finestra.WindowState() == vbMinimized) return;
    ScriviImpostazioni("Forms", {{Chiave(finestra, "Left"), std::to_string(finestra.Left())},
                                 {Chiave(finestra, "Top"), std::to_string(finestra.Top())}});
}

} // namespace common

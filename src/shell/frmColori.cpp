/*
 * Lets the user pick three colours, with the buttons' own background colours as the working copy.
 * Loading fills the buttons from the settings, the colour dialog and the default button change
 * only them, and cmdOk writes them out and recolours the open windows. Closing with cmdEsci
 * therefore drops the changes. Double-clicks on the labels show support information.
 */
#include "shell/frmColori.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "shell/Finestre.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <array>

namespace shell {

namespace {

// The order is shared: index i here is also button i of cmdColore and element i of Predefiniti, so
// a change to one needs the same change in the others.
constexpr const char* Chiavi[] = {"ColoreForm", "ColoreEtichette", "ColoreListe"};

// The three default colours of the current game.
std::array<ui::Color, 3> Predefiniti() {
    const common::ColoriPredefiniti d = common::ColoriPredefinitiGioco();
    return {static_cast<ui::Color>(vb::ValTroncato(d.Form, vb::LimiteLng)),
            static_cast<ui::Color>(vb::ValTroncato(d.Etichette, vb::LimiteLng)),
            static_cast<ui::Color>(vb::ValTroncato(d.Liste, vb::LimiteLng))};
}

// A stored colour: a whole number of 24 bits; anything else gives the default.
ui::Color Colore(const std::string& testo, ui::Color predefinito) {
    const double v = common::NumeroIni(testo, -1);
    // The negated test also turns away a NaN, which fails both comparisons. For example 16777215
    // is kept, while 16777216 is out of range and 255.5 differs from its whole part 255, so both
    // give the default.
    if (!(v >= 0 && v <= 16777215) || v != vb::Int(v)) return predefinito;
    return static_cast<ui::Color>(v);
}

} // namespace

frmColori::frmColori() : ui::Form(FormName) {
    SetCaption("Colori");
    SetClientSize(3540, 2940);
    FormLoad = [this] { Form_Load(); };
    cmdColore.On(&ui::Control::Click, [this](int i) { cmdColore_Click(i); });
    cmdDefault.Click = [this] { MettiPredefiniti(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    ui::ChiudeLaFinestra(cmdEsci);
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(8110); };
    Label1.DblClick = [this] { Label1_DblClick(); };
    lblPath[2].DblClick = [this] { lblPath_DblClick(); };
    lblForm.DblClick = [this] { lblForm_DblClick(); };
}

void frmColori::Form_Load() {
    ui::Platform& p = ui::app().platform();
    Move((p.ScreenWidth() - Width()) / 2, (p.ScreenHeight() - Height()) / 2);
    const std::string sezione = common::SezioneSettings();
    const auto predefiniti = Predefiniti();
    // The default serves twice: as the text read when the key is missing, and as the fallback when
    // the stored text is no valid colour.
    for (int i = 0; i <= 2; ++i)
        cmdColore[i].SetBackColor(Colore(common::LeggiIni("Quintara11", sezione, Chiavi[i], std::to_string(predefiniti[size_t(i)])),
                                         predefiniti[size_t(i)]));
    common::ctx().FormCorrente = this;
    common::ImpostaColoriForm(*this);
    cmdDefault.SetToolTipText("Ripristina i colori di default di tutte le voci");
}

// Nothing is stored here; the defaults reach the settings only through cmdOk_Click.
void frmColori::MettiPredefiniti() {
    const auto predefiniti = Predefiniti();
    for (int i = 0; i <= 2; ++i) cmdColore[i].SetBackColor(predefiniti[size_t(i)]);
}

void frmColori::cmdColore_Click(int index) {
    // The dialog opens on the button's colour; a cancel keeps it.
    ui::Color colore = cmdColore[index].BackColor();
    // The mask keeps the low 24 bits, so the number written later passes the range check in Colore
    // on the next load.
    if (ui::app().platform().ShowColor(colore)) cmdColore[index].SetBackColor(colore & 0xFFFFFF);
}

void frmColori::cmdOk_Click() {
    // What this press stores is one setting, in one write of the settings file.
    const common::ImpostazioneUnica unaImpostazione;
    const std::string sezione = common::SezioneSettings();
    for (int i = 0; i <= 2; ++i)
        common::ScriviIni("Quintara11", sezione, Chiavi[i], std::to_string(cmdColore[i].BackColor()));
    // The three keys are written before any window is recoloured.
    RicoloraFinestre();
    if (ui::Form* principale = ui::app().FindLoaded("frmMain")) {
        // Form_Load made this dialog the current form; the main window takes that role back before
        // the dialog unloads.
        common::ctx().FormCorrente = principale;
        common::ImpostaColoriForm(*principale);
    }
    Unload();
}

void frmColori::Label1_DblClick() {
    common::Context& c = common::ctx();
    // Each game has its own draw count, and that count is also the index of the last draw, whose
    // date is shown beside it.
    std::int32_t ultima = c.GiocoCorrente == common::GiocoSuperEnalotto ? c.NumeroEstrazioniSuper : c.NumeroEstrazioni;
    ui::MsgBox(std::to_string(ultima) + " - " + common::DataEstrazione(ultima), ui::vbOKOnly);
}

void frmColori::lblPath_DblClick() {
    ui::MsgBox("Path applicazione = " + common::ctx().PercorsoApp.string(), ui::vbOKOnly);
}

void frmColori::lblForm_DblClick() {
    // The control library needs no registration here: the program loads it itself. The
    // support double-click tells whether its control is available, and starts nothing.
    bool presente = false;
    try {
        // A null result and an exception both leave presente false, so either one leads to the
        // message that the library is not available.
        presente = ui::app().CreateControl("TidebarLib.TidebarCtl", *this, "Prova") != nullptr;
    } catch (...) {
    }
    ui::MsgBox(std::string("PROCEDURA DI REGISTRAZIONE Tidebar.ocx\r\n\r\n") +
                   (presente ? "La libreria Tidebar è presente e il suo controllo è disponibile:\r\n"
                               "non è necessaria alcuna registrazione."
                             : "La libreria Tidebar non è disponibile:\r\n"
                               "è necessario reinstallare Quintara."),
               ui::vbInformation, "Registrazione ocx");
}

} // namespace shell

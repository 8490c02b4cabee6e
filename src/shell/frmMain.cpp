#include "shell/frmMain.h"

#include "common/ArchivioLotto.h"
#include "common/ControlloArchivi.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/GestisciErrore.h"
#include "common/GuidaArgomenti.h"
#include "common/Giornale.h"
#include "common/VerificaStop.h"
#include "common/RapportoTesto.h"
#include "common/cHtmlHelp.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "shell/Fine.h"
#include "shell/Finestre.h"
#include "shell/VerificaRestrizioni.h"
#include "shell/Web.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Tasti.h"
#include "vb/vb.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

namespace shell {

using common::ctx;
using common::ScriviIni;

namespace {

constexpr const char* App = "Quintara11";


std::string Versione() {
    return std::to_string(common::VersioneMajor) + "." + std::to_string(common::VersioneMinor) + "." +
           std::to_string(common::VersioneRevision);
}

// The whole number of a key the start reads: its leading number rounded half to even; a value
// out of all measure takes the key's default, so that a hand-edited file never stops the start.
long long Intero(const char* sezione, const char* chiave, long long predefinito) {
    return common::LeggiInteroIni(sezione, chiave, static_cast<std::int32_t>(predefinito));
}

// The date and the time of the platform's clock in local time, as the status bar shows them.
void DataOra(std::string& data, std::string& ora) {
    data = common::Adesso("%d/%m/%Y");
    ora = common::Adesso("%H:%M");
}

} // namespace

frmMain::frmMain(std::string commandLine) : ui::Form(FormName), commandLine_(std::move(commandLine)) {
    Move(0, 0, LarghezzaProgetto, AltezzaProgetto);
    cboGioco.Style = 2;
    cboGioco.AddItem("Gioco del lotto");
    cboGioco.AddItem("10eLotto");
    cboGioco.AddItem("SuperEnalotto");
    static const char* const loghi[] = {"logo-lotto", "logo-10elotto", "logo-superenalotto"};
    for (auto& [i, img] : imgLogo) {
        img->Picture = loghi[i];
        img->SetVisible(false);
    }
    for (int i = 0; i <= 11; ++i) {
        picRuota[i].SetPicture("ruota-" + std::to_string(i));
        picRuota[i].SetVisible(false);
        picRuotaGialla[i].SetPicture("ruota-gialla-" + std::to_string(i));
        picRuotaGialla[i].SetVisible(false);
    }
    sbStatusBar.SetPanelText(1, "Riduci");
    sbStatusBar.SetPanelText(2, "Colori");
    sbStatusBar.SetToolTipText("Minimizza il form");
    CostruisciMenu();

    Initialize = [this] { Form_Initialize(); };
    FormLoad = [this] { Form_Load(); };
    Activate = [this] { Form_Activate(); };
    Resize = [this] { Form_Resize(); };
    QueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
    FormUnload = [this](int& cancel) { Form_Unload(cancel); };
    cboGioco.Click = [this] { cboGioco_Click(); };
    cmdCambiaImpostazioniRestrizione.Click = [this] { cmdCambiaImpostazioniRestrizione_Click(); };
    cmdScarica.On(&ui::Control::Click, [this](int index) { cmdScarica_Click(index); });
    sbStatusBar.Click = [this] { sbStatusBar_PanelClick(); };
    tmrDataOra.OnTimer = [this] { AggiornaDataOra(); };
}

// ---- Menus -------------------------------------------------------------------------------

void frmMain::CostruisciMenu() {
    for (const MenuBarEntry& barra : shell::MenuBar()) {
        auto menu = std::make_unique<ui::Menu>(*this, std::string(barra.name), std::string(barra.caption));
        menu->SetVisible(barra.createdVisible);
        ui::Menu& padre = *menu;
        menu_.push_back({nullptr, &barra, std::move(menu)});
        for (const MenuEntry& voce : MenuEntries()) {
            if (voce.menu != barra.name) continue;
            auto item = std::make_unique<ui::Menu>(padre, std::string(voce.name), std::string(voce.caption));
            item->Click = [this, &voce] { EseguiVoce(voce); };
            menu_.push_back({&voce, nullptr, std::move(item)});
        }
    }
}

ui::Menu* frmMain::Voce(std::string_view name) const {
    for (auto& m : menu_)
        if (m.menu->Name() == name) return m.menu.get();
    return nullptr;
}

void frmMain::MenuPerGioco() {
    const int gioco = ctx().GiocoCorrente;
    const unsigned bit = BitGioco(gioco);
    if (bit == 0) return;
    for (auto& m : menu_) {
        if (m.barra) {
            m.menu->SetVisible((m.barra->games & bit) != 0);
            continue;
        }
        const MenuEntry& v = *m.voce;
        // An entry opens its window only once the window's subsystem has registered it.
        m.menu->SetEnabled(v.window.empty() || ui::app().HasForm(std::string(v.window)));
        // Entries of the menus shared by the games show for their own game only; the
        // entries of a one-game menu show with their menu.
        bool menuCondiviso = false;
        for (const MenuBarEntry& b : shell::MenuBar())
            if (b.name == v.menu) menuCondiviso = b.games == TuttiIGiochi;
        if (menuCondiviso && v.games != TuttiIGiochi) m.menu->SetVisible((v.games & bit) != 0);
    }
    lblDescrizioneDownload.SetCaption(gioco == common::GiocoSuperEnalotto
                                          ? "Scarica aggiornamento archivio SuperEnalotto da internet..."
                                          : "Scarica aggiornamento archivio Lotto da internet...");
    if (gioco == common::GiocoLotto) SetCaption(" Quintara " + Versione());
}

void frmMain::EseguiVoce(const MenuEntry& voce) {
    if (voce.show == Show::Tool) {
        if (voce.name == "mnuStrumentiChiudiTutto") mnuStrumentiChiudiTutto_Click();
        else if (voce.name == "mnuStrumentiPannello") mnuStrumentiPannello_Click();
        else if (voce.name == "mnuStrumentiRipristinoImpostazioni") mnuStrumentiRipristinoImpostazioni_Click();
        else if (voce.name == "mnuStrumentiWeb") mnuStrumentiWeb_Click();
        else if (voce.name == "mnuHelpContents") mnuHelpContents_Click();
        else if (voce.name == "mnuHelpSearchForHelpOn") mnuHelpSearchForHelpOn_Click();
        return;
    }
    const std::string finestra(voce.window);
    if (finestra.empty() || !ui::app().HasForm(finestra)) return;

    // The entries that handle the failures of their window catch what escapes its
    // handlers while it loads and shows; the others leave them to the error reporter.
    std::optional<ui::HandlerError> errore;
    std::optional<ErroriCatturati> cattura;
    if (voce.onError != OnError::Window) cattura.emplace([&errore](const ui::HandlerError& e) {
        if (!errore) errore = e;
    });
    try {
        ui::Form& f = ui::app().OpenForm(finestra);
        if (!voce.tag.empty()) f.SetTag(std::string(voce.tag));
        switch (voce.show) {
        case Show::ModalOwned: f.Show(ui::vbModal, this); break;
        case Show::ModalNoOwner: f.Show(ui::vbModal); break;
        default: f.Show(ui::vbModeless, this); break;
        }
    } catch (...) {
        if (!cattura) throw;
        common::Errore e = common::ErroreCorrente();
        if (!errore) errore = ui::HandlerError{finestra, "", e.Numero, e.Descrizione};
    }
    cattura.reset();
    if (errore && voce.onError == OnError::Report) {
        common::Errore e{errore->number != 0 ? errore->number : common::ErrArgomentoNonValido, errore->description};
        std::int32_t pulsanti = 0;
        common::GestisciErrore(e, Caption(), pulsanti, voce.name);
    }
}

// ---- Start-up ----------------------------------------------------------------------------

void frmMain::Form_Initialize() {
    ModoDebug = commandLine_ == "-debug";
    Passo(1);
}

void frmMain::TracciaPasso() {
    if (!ModoDebug) return;
    // The message box runs the loop itself: what the start-up has drawn so far shows behind it.
    ui::MsgBox(vb::Str(PassoAvvio) + "° passo", ui::vbOKOnly, ui::app().Title);
}

void frmMain::Passo(int numero) {
    PassoAvvio = numero;
    TracciaPasso();
}

void frmMain::Form_Load() {
    try {
        Avvio();
    } catch (...) {
        // A start-up that fails before the program is up is reported, and the program
        // ends with a failure status instead of showing a half-built main window.
        common::Errore e = common::ErroreCorrente();
        std::int32_t pulsanti = ui::vbOKOnly;
        common::GestisciErrore(e, FormName, pulsanti, "Form_Load");
        Termina(1);
    }
}

void frmMain::Avvio() {
    common::Context& c = ctx();
    ui::Platform& p = ui::app().platform();
    Passo(2);
    c.PercorsoApp = common::PercorsoAppPredefinito();
    // Settings are kept from the very first run: their folder must exist.
    common::CreaCartella(common::PercorsoFile("\\IniFile"));
    c.IniApp.FileName(common::PercorsoFile("\\IniFile\\Quintara11.ini").string());
    // A window's close stores its place and state, and those of the windows closing with it, as one.
    ui::app().SetAmbitoChiusura([] { return std::make_shared<common::ImpostazioneUnica>(); });
    Passo(3);
    Passo(4);
    common::InizializzaPrimaEstrazioneRuote();
    Passo(5);
    if (c.AvvioEseguito) return;
    c.AvvioEseguito = true;
    // A write cut short by a crash is completed or undone from its journal first, while
    // the temporaries it names are still there; then, nothing having been written yet in
    // this run, every temporary left beside a file is a leftover.
    std::vector<std::filesystem::path> cartelle;
    for (const std::string_view cartella : common::CartelleProgramma) cartelle.push_back(c.PercorsoApp / cartella);
    for (const std::string& rifiuto : common::SistemaCartelle(c.PercorsoApp, cartelle))
        ui::MsgBox(rifiuto, ui::vbExclamation, "Errore");
    Passo(6);
    c.Guida.hwnd = this;
    c.Guida.HelpFile = common::PercorsoFile("\\Quintara11.chm").string();
    // F1 in any window opens its own topic.
    ui::SetHelpKey(common::GuidaDellaFinestra);
    common::CaricaNomiRuote();
    Passo(7);
    c.ModalitaCompatibile = Intero("Options", "Compatibile", 0) == 1;
    const long long primaVolta = Intero("Options", "FirstTime", 0);
    long long suggerimenti = 0;
    if (primaVolta == 1) {
        suggerimenti = Intero("Options", "Show Tips at Startup", 0);
        if (common::TrimVar(common::LeggiNumeroIni("Options", "Versione", 0)) != "110") {
            ScriviIni(App, "Options", "Url", IndirizzoPrincipale);
            ScriviIni(App, "Options", "Versione", "110");
            ScriviIni(App, "Options", "NonAvvisare", "0");
        }
    } else {
        const std::string tuttiINumeri(90, '1');
        // A period a program stored after a reset took the file away (another program on the folder
        // still running) is a choice newer than these defaults: it stays.
        const auto inizio = [](const char* sezione, const char* data, const char* indice) {
            if (!common::LeggiIni(App, sezione, "InizioRicerca", "").empty()) return;
            common::ScriviImpostazioni(sezione, {{"DataInizioRicerca", data}, {"InizioRicerca", indice}});
        };
        inizio("Settings", "07/01/1939", "3549");
        inizio("Settings10", "04/01/1947", "3966");
        inizio("SettingsSuper", "04/01/1947", "3966");
        for (const char* sezione : {"Restrizioni", "Restrizioni10", "RestrizioniSuper"})
            common::ScriviImpostazioni(sezione, {{"Numeri", tuttiINumeri}});
        ScriviIni(App, "Options", "Show Statistiche", "1");
        ScriviIni(App, "Options", "Url", IndirizzoPrincipale);
        ScriviIni(App, "Options", "InstallPath", c.PercorsoApp.string());
        ScriviIni(App, "Options", "Versione", "110");
    }

    Passo(8);
    const int sw = p.ScreenWidth(), sh = p.ScreenHeight();
    const long long leftCentrato = vb::CLng(std::abs(sw - Width()) / 2.0);
    const long long topCentrato = vb::CLng(std::abs(sh - Height()) / 2.0);
    long long left = Intero("Forms", "MainLeft", leftCentrato);
    long long top = Intero("Forms", "MainTop", topCentrato);
    long long width = Intero("Forms", "MainWidth", Width());
    long long height = Intero("Forms", "MainHeight", Height());
    Move(int(left), int(top), int(width), int(height));
    SetCaption("Quintara " + Versione());

    Passo(9);
    const long long gioco = Intero("Options", "Gioco", 0);
    // Only a hand-edited file holds another game: the selector has no place for it.
    c.GiocoCorrente = static_cast<std::int16_t>(gioco >= 0 && gioco <= 2 ? gioco : 0);
    InCaricamento = true;
    ImpostaGioco("");
    Passo(10);
    InCaricamento = false;
    // A saved place on a screen that is gone brings the window back to the middle.
    if (Left() > sw - 1000 || Top() > sh - 1000) Move(int(leftCentrato), int(topCentrato));

    Passo(11);
    if (!ApriArchivi()) return;
    // A damaged record is named but the start goes on: the maintenance windows repair it.
    for (const std::string& m : common::ControllaArchivi()) ui::MsgBox(m, ui::vbExclamation, "Errore");
    Passo(12);
    if (primaVolta != 1) suggerimenti = 1;
    if (suggerimenti == 1) {
        // Centred on the main window. At the folder's first start (FirstTime not yet
        // written) it shows the file's first tip.
        if (ui::Form* tip = ApriFinestra("frmTip", ui::vbModeless, this))
            tip->Move(Left() + (Width() - tip->Width()) / 2, Top() + (Height() - tip->Height()) / 2);
    } else if (ui::Form* tip = ui::app().FindLoaded("frmTip")) {
        tip->Unload();
    }
    if (primaVolta != 1) {
        ScriviIni(App, "Options", "FirstTime", "1");
        ScriviIni(App, "Options", "Show Tips at Startup", "1");
    }
    Passo(13);
    ApriFinestra("frmDati", ui::vbModeless, nullptr);
    common::SettaRestrizioni();
    Passo(14);
    VerificaRestrizioni();
    Passo(15);

    Ignora([&] { Passo(16); });
    Ignora([&] {
        cmdScarica[0].SetToolTipText("Aggiorna l'archivio estrazioni via internet");
        cmdCambiaImpostazioniRestrizione.SetToolTipText(
            "Permette di impostare i parametri di esclusione per le ricerche statistiche");
    });
}

bool frmMain::ApriArchivi() {
    common::Context& c = ctx();
    struct Archivio {
        const char* file;
        const char* nome;
    };
    static constexpr Archivio archivi[] = {{"\\Archivi\\Estrazioni.ind", "Estrazioni.ind "},
                                           {"\\Archivi\\anni.ind", "Anni.inf "},
                                           {"\\Archivi\\SuperEnalotto.ind", "SuperEnalotto.ind "}};
    // The archives are opened for writing later on: a missing one is created empty, as
    // the original open does, where its folder exists.
    for (const Archivio& a : archivi) {
        std::filesystem::path file = common::PercorsoFile(a.file);
        std::error_code ec;
        if (!std::filesystem::exists(file, ec) && std::filesystem::is_directory(file.parent_path(), ec))
            common::CreaFileVuotoSeManca(file);
    }
    common::ApriArchivi();
    // An archive that is missing, unreadable or holds not one whole record is named.
    const std::int32_t conteggi[] = {c.Estrazioni.Conta(), c.Anni.Conta(), c.SuperEnalotto.Conta()};
    std::string testo = "Archivio ";
    bool mancanti = false;
    for (int i = 0; i < 3; ++i)
        if (conteggi[i] <= 0) {
            testo += archivi[i].nome;
            mancanti = true;
        }
    if (!mancanti) return true;

    ui::MsgBox(testo + "mancante/i !", ui::vbCritical, "Errore");
    c.Estrazioni.Chiudi();
    c.Anni.Chiudi();
    c.SuperEnalotto.Chiudi();
    RipristinoImpostazioni();
    Termina(1);
    return false;
}

void frmMain::ImpostaGioco(const std::string& testo) {
    common::Context& c = ctx();
    if (!testo.empty()) {
        if (testo == "Gioco del lotto") c.GiocoCorrente = common::GiocoLotto;
        else if (testo == "10eLotto") c.GiocoCorrente = common::Gioco10eLotto;
        else if (testo == "SuperEnalotto") c.GiocoCorrente = common::GiocoSuperEnalotto;
    } else if (c.GiocoCorrente >= 0 && c.GiocoCorrente <= 2) {
        cboGioco.SetListIndex(c.GiocoCorrente);
    }
    if (c.GiocoCorrente >= 0 && c.GiocoCorrente <= 2) imgGioco.Picture = imgLogo[c.GiocoCorrente].Picture;
    imgGioco.Changed();
    MenuPerGioco();
}

void frmMain::Form_Activate() {
    common::Context& c = ctx();
    Ignora([&] {
        std::int32_t indice = c.GiocoCorrente == common::GiocoSuperEnalotto ? c.NumeroEstrazioniSuper
                                                                             : c.NumeroEstrazioni;
        int numero = c.GiocoCorrente == common::GiocoSuperEnalotto ? c.SuperEnalotto.Leggi(indice).Concorso
                                                                   : c.Estrazioni.Leggi(indice).NumeroAnno;
        lblUltimaEstrazione.SetCaption("n." + vb::Str(numero) + " del " + common::DataEstrazione(indice));
    });
    AggiornaDataOra();
    common::ImpostaColoriForm(*this);
}

// The panels show the minute, so the clock looks again as the next one begins, and a second
// before it too: a timer the system fires a little late on a long wait is then late on a
// short one only.
void frmMain::AggiornaDataOra() {
    Ignora([&] {
        std::string data, ora;
        DataOra(data, ora);
        sbStatusBar.SetPanelText(4, data);
        sbStatusBar.SetPanelText(5, ora);
    });
    using namespace std::chrono;
    constexpr long long minuto = 60000;
    const long long ms = duration_cast<milliseconds>(ui::app().platform().Now().time_since_epoch()).count();
    const auto resto = static_cast<int>(minuto - (ms % minuto + minuto) % minuto);
    tmrDataOra.SetInterval(resto > 2000 ? resto - 1000 : resto);
}

void frmMain::Form_Resize() {
    if (WindowState() == 1) return;
    if (Width() < 9300) {
        Move(Left(), Top(), 9300);
        return;
    }
    const int centro = vb::CLng((Width() - 3950) / 2.0);
    Picture1.Move(centro - 840, Picture1.Top());
    Picture2.Move(centro - 840, Picture2.Top());
    fraGiochi.Move(centro - 500, fraGiochi.Top());
}

// ---- Game switch and panel buttons ------------------------------------------------------

void frmMain::cboGioco_Click() {
    if (InCaricamento) return;
    // An archive being written or downloaded keeps the game it belongs to.
    if (ctx().ArchivioInAggiornamento > 0) {
        InCaricamento = true;
        cboGioco.SetListIndex(ctx().GiocoCorrente);
        InCaricamento = false;
        return;
    }
    if (RimandaDopoCalcolo(*this, [this] { CambiaGioco(); })) return;
    CambiaGioco();
}

void frmMain::CambiaGioco() {
    common::Context& c = ctx();
    Ignora([&] { ScaricaAltreFinestre(); });
    Ignora([&] { ImpostaGioco(cboGioco.Text()); });
    Ignora([&] { ScriviIni(App, "Options", "Gioco", std::to_string(c.GiocoCorrente)); });
    Ignora([&] {
        common::SettaRestrizioni();
        VerificaRestrizioni();
    });
    Ignora([&] { RicoloraFinestre(); });
    Ignora([&] {
        common::ImpostaColoriForm(*this);
        MenuPerGioco();
    });
    Ignora([&] { ApriFinestra("frmDati", ui::vbModeless, this); });
    Ignora([&] { Form_Activate(); });
}

void frmMain::cmdCambiaImpostazioniRestrizione_Click() { ApriFinestra("frmOpzioni", ui::vbModal, nullptr); }

void frmMain::cmdScarica_Click(int) {
    ApriFinestra(ctx().GiocoCorrente == common::GiocoSuperEnalotto ? "frmAggiornaSuperInternet" : "frmAggiornaInternet",
                 ui::vbModeless, this);
}

void frmMain::SetTopmostWindow(ui::Form& window, bool sopra) { window.SetTopMost(sopra); }

void frmMain::mnuStrumentiWeb_Click() { VisitaSitoWeb(); }

void frmMain::mnuHelpContents_Click() { ctx().Guida.DisplayTOC(); }

void frmMain::mnuHelpSearchForHelpOn_Click() { ctx().Guida.DisplaySearch(); }


// ---- Closing -----------------------------------------------------------------------------

void frmMain::ScaricaAltreFinestre() {
    auto finestre = ui::app().Forms();
    for (auto it = finestre.rbegin(); it != finestre.rend(); ++it)
        if (*it != this) Ignora([&] { (*it)->Unload(); });
}

void frmMain::Form_QueryUnload(int& cancel, int unloadMode) {
    if (Terminato()) return;
    const bool dallUtente = unloadMode == ui::vbFormControlMenu || unloadMode == ui::vbAppTaskManager;
    // A download is the exception: the close cancels it, and the program ends after it; so
    // is a job that takes the close as its stop.
    if (ctx().ElaborazioneInCorso() && dallUtente && ctx().ArchivioInAggiornamento == 0 &&
        !common::ChiusuraPrincipaleFerma::Attiva()) {
        cancel = 1;
        return;
    }
    // A calculation still yielding in another window is stopped first; the program ends
    // once it has returned.
    if (RimandaDopoCalcolo(*this, [this, unloadMode] { Unload(unloadMode); })) cancel = 1;
}

void frmMain::Form_Unload(int&) {
    if (Terminato()) return;
    common::Context& c = ctx();
    Ignora([&] { ScaricaAltreFinestre(); });
    Ignora([&] {
        c.FormCorrente = nullptr;
        c.Guida = common::cHtmlHelp{};
    });
    Ignora([&] {
        if (WindowState() == 1 || FinestraRidotta) return;
        common::ScriviImpostazioni("Forms", {{"MainLeft", std::to_string(Left())},
                                             {"MainTop", std::to_string(Top())},
                                             {"MainWidth", std::to_string(Width())},
                                             {"MainHeight", std::to_string(Height())}});
    });
    Ignora([&] { ScriviIni(App, "Options", "Gioco", std::to_string(c.GiocoCorrente)); });
    Ignora([&] {
        c.Estrazioni.Chiudi();
        c.Anni.Chiudi();
        c.SuperEnalotto.Chiudi();
    });
    ProgrammaChiuso();
}

} // namespace shell

#pragma once
// The main window: start-up and shutdown of the program, the game selector, the menus
// of the current game (built from the menu table), the archive panel with the last
// stored draw, the restriction summary panel and the status bar with its tools.
#include "shell/MenuTable.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Menu.h"
#include "ui/PictureBox.h"

#include <memory>
#include <string>
#include <vector>

namespace shell {

class frmMain : public ui::Form {
public:
    static constexpr const char* FormName = "frmMain";
    // The designed size of the window, in twips.
    static constexpr int LarghezzaProgetto = 11300;
    static constexpr int AltezzaProgetto = 8000;

    // commandLine: the program's arguments joined by blanks ("-debug" turns the trace on).
    explicit frmMain(std::string commandLine = {});

    // Makes the window stay above the others, or puts it back in the normal order.
    void SetTopmostWindow(ui::Form& window, bool sopra);
    // The menu entry of that name (menu-bar menus included), or nullptr.
    ui::Menu* Voce(std::string_view name) const;

    // The reduced mode of the status bar: position and size are not saved while it is on.
    bool FinestraRidotta = false;

    // Game selector
    ui::Frame fraGiochi{*this, "fraGiochi", {3175, 120, 4650, 735}};
    ui::Label Label3{&fraGiochi, "Label3", {120, 300, 1700, 255}, "Mostra funzioni per"};
    ui::ComboBox cboGioco{&fraGiochi, "cboGioco", {1850, 240, 2000, 315}};
    ui::Image imgGioco{&fraGiochi, "imgGioco", {3950, 120, 600, 500}};
    ui::ControlArray<ui::Image> imgLogo{ui::Range(0, 2), [this](int i) {
        return std::make_unique<ui::Image>(*this, "imgLogo", ui::Rect{0, 0, 600, 500}, i);
    }};

    // Archive panel
    ui::PictureBox Picture1{*this, "Picture1", {2835, 960, 5535, 855}};
    ui::Label Label4{&Picture1, "Label4", {120, 100, 2500, 255}, "Ultima estrazione memorizzata :"};
    ui::Label lblUltimaEstrazione{&Picture1, "lblUltimaEstrazione", {2640, 100, 2700, 255}};
    ui::ControlArray<ui::CommandButton> cmdScarica{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::CommandButton>(&Picture1, "cmdScarica", ui::Rect{120, 420, 375, 375}, "", i);
    }};
    ui::Label lblDescrizioneDownload{&Picture1, "lblDescrizioneDownload", {600, 480, 4800, 255},
                                     "Scarica aggiornamento archivio Lotto da internet..."};

    // Restriction summary panel, laid out by VerificaRestrizioni
    ui::PictureBox Picture2{*this, "Picture2", {1800, 1920, 5535, 1215}};
    ui::Label Label1{&Picture2, "Label1", {240, 156, 3900, 255}, "Restrizioni attive in ricerche statistiche:"};
    ui::Label lblNessuna{&Picture2, "lblNessuna", {4320, 156, 900, 255}, "Nessuna"};
    ui::ControlArray<ui::Label> lblRestrizioni{ui::Range(0, 4), [this](int i) {
        static const char* const testi[] = {"-  Su uno o più numeri", "-  Su uno o più giorni estrazione",
                                            "-  Su uno o più mesi", "-  Periodo dell'anno definito",
                                            "-  Sui giorni del mese"};
        auto l = std::make_unique<ui::Label>(&Picture2, "lblRestrizioni", ui::Rect{1200, 510 + 280 * i, 3500, 255},
                                             testi[i], i);
        l->SetFontBold(true);
        return l;
    }};
    ui::CommandButton cmdCambiaImpostazioniRestrizione{&Picture2, "cmdCambiaImpostazioniRestrizione",
                                                       {2160, 590, 1260, 435}, "Cambia..."};

    ui::StatusBar sbStatusBar{*this, "sbStatusBar", 5};
    // Keeps the status bar's date and time panels current.
    ui::Timer tmrDataOra{*this, "tmrDataOra"};

    // The wheel pictures, plain and yellow, that windows with graphical wheel boxes copy.
    ui::ControlArray<ui::PictureBox> picRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::PictureBox>(*this, "picRuota", ui::Rect{0, 0, 495, 495}, i);
    }};
    ui::ControlArray<ui::PictureBox> picRuotaGialla{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::PictureBox>(*this, "picRuotaGialla", ui::Rect{0, 0, 495, 495}, i);
    }};

    // Handlers, public so that tests and other windows reach them as the menus do.
    void cboGioco_Click();
    void cmdCambiaImpostazioniRestrizione_Click();
    void cmdScarica_Click(int index);
    void sbStatusBar_PanelClick();
    void AggiornaDataOra();
    void mnuStrumentiChiudiTutto_Click();
    void mnuStrumentiPannello_Click();
    void mnuStrumentiRipristinoImpostazioni_Click();
    void mnuStrumentiWeb_Click();
    void mnuHelpContents_Click();
    void mnuHelpSearchForHelpOn_Click();

private:
    void Form_Initialize();
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Form_QueryUnload(int& cancel, int unloadMode);
    void Form_Unload(int& cancel);

    void Avvio();
    void TracciaPasso();
    void Passo(int numero);
    bool ApriArchivi();
    void ImpostaGioco(const std::string& testo);
    void MenuPerGioco();
    void CostruisciMenu();
    void EseguiVoce(const MenuEntry& voce);
    void CambiaGioco();
    void ChiudiTutto();
    void RipristinoPannelli();
    void RipristinoImpostazioni();
    void ModalitaRidotta(bool ridotta);
    // Unloads every loaded window but this one, from the last loaded to the second.
    void ScaricaAltreFinestre();

    std::string commandLine_;
    bool ModoDebug = false;
    int PassoAvvio = 0;
    bool InCaricamento = false;

    struct VoceCostruita {
        const MenuEntry* voce; // nullptr for a menu-bar menu
        const MenuBarEntry* barra;
        std::unique_ptr<ui::Menu> menu;
    };
    std::vector<VoceCostruita> menu_;
};

} // namespace shell

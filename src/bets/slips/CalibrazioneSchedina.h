#pragma once
// The design the five slip calibration windows share: spinners bound to value labels for
// the measures of one slip layout, two boxes for the slip's size, a preview of the dot,
// and the buttons that save, restore the defaults, print a test slip, show help and close.
// Each window declares its own controls and binds them here; the window tells how its
// test slip is set up and marked.
#include "bets/slips/modStampaSchedina.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/PictureBox.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bets {

class CalibrazioneSchedina : public ui::Form {
public:
    // Writes every measure of the window's layout: the value labels and the two sizes.
    void SalvaParametri();
    // The measures as the window would save them, in the order it saves them.
    std::vector<std::pair<Misura, std::string>> ValoriInVista() const;
    // The dot preview: a disc five times the dot size.
    void DisegnaPunto();
    // The slip in place of its picture: the page and a box on every place the test slip
    // marks, as the measures the window shows put them.
    void DisegnaSchedina();
    ui::PictureBox picSchedina{*this, "picSchedina", {}};

protected:
    struct Controlli {
        ui::TextBox& txtAltezzaScheda;
        ui::TextBox& txtLarghezzaScheda;
        ui::Label& lblLarghezzaPunto;
        ui::PictureBox& Picture1;
        ui::CommandButton& cmdReimposta;
        ui::CommandButton& cmdOk;
        ui::CommandButton& cmdProva;
        ui::CommandButton& cmdHelp;
        ui::CommandButton& cmdEsci;
    };

    CalibrazioneSchedina(const char* name, Schedina schedina, int helpContext);

    // Binds the window's controls; the derived constructor calls it once its controls exist.
    void Collega(const Controlli& controlli);
    // Binds a spinner to its value label and its measure; the order of the calls is the
    // order in which the measures are saved.
    void Spinner(Misura misura, ui::UpDown& spinner, ui::Label& valore, int minimo, int massimo, int iniziale,
                 int passo = 1);

    // The test slip: runs the layout's set-up and marks every box, setting riga to the
    // step under way for the error message.
    virtual void StampaProva(int& riga) = 0;

    void Form_Load();
    void Form_Resize();
    void Form_Activate();
    void Form_Unload(int& Cancel);
    void cmdOk_Click();
    void cmdReimposta_Click();
    void cmdProva_Click();
    void cmdEsci_Click();
    void cmdHelp_Click();
    void lblLarghezzaPunto_Change();
    // A measure changed: the slip is drawn again and OK no longer says it is saved.
    void ValoriCambiati();

private:
    struct Legame {
        Misura misura;
        ui::UpDown* spinner;
        ui::Label* valore;
    };
    // The dot size the test print uses: the preview label's number, or the layout's
    // default when it lies outside 5 to 100.
    int LarghezzaPunto() const;

    Schedina schedina_;
    int helpContext_;
    std::vector<Legame> legami_;
    std::unique_ptr<Controlli> c_;
};

} // namespace bets

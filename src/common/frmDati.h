#pragma once
// The analysis-period panel: the start and end draw of the current game's period,
// shown at once as sliders, date pickers and index boxes, with step buttons, a lock
// that keeps the period's length and a bar that shows where the period lies in the
// archive. The period is kept per game in the settings and, while its end is on the
// newest draw, follows new draws. The analysis windows read it from these controls.
#include "common/Context.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>
#include <optional>

namespace common {

// What a window says of a count typed past the draws of the panel's period.
inline constexpr const char* OltreIlPannello =
    "Non è possibile oltrepassare il n. estrazioni selezionate nel pannello impostazioni";

class frmDati : public ui::Form {
public:
    static constexpr const char* FormName = "frmDati";
    frmDati();

    ui::Slider SliderDal{*this, "SliderDal", {1170, 120, 4350, 310}};
    ui::Slider SliderAl{*this, "SliderAl", {1170, 780, 4350, 310}};
    // The period bar, moved and sized by the panel.
    ui::Control Picture1{*this, ui::Kind::PictureBox, "Picture1", {1400, 525, 4000, 180}};
    ui::DatePicker dtpDataInizio{*this, "dtpDataInizio", {7035, 120, 1335, 375}};
    ui::DatePicker dtpDataFine{*this, "dtpDataFine", {7035, 735, 1335, 375}};
    ui::TextBox txtNumEstrazioneInizio{*this, "txtNumEstrazioneInizio", {8565, 120, 600, 375}};
    ui::TextBox txtNumEstrazioneFine{*this, "txtNumEstrazioneFine", {8565, 735, 600, 375}};
    ui::ControlArray<ui::CommandButton> cmdCambioData{ui::Range(1, 12), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdCambioData", PostoPulsante(i), DidascaliaPulsante(i), i);
    }};
    // The lock beside the dates it holds, where its caption reads whole on one line: under the
    // step buttons the period bar starts where a caption of one word ends.
    ui::CheckBox chkLock{*this, "chkLock", {6660, 495, 240, 240}};
    ui::Label Label3{*this, "Label3", {6930, 510, 1500, 210}, "Blocca intervallo"};
    ui::Label lblQuanteEstrazioni{*this, "lblQuanteEstrazioni", {5580, 510, 1000, 210}};
    ui::ControlArray<ui::Label> Label2{ui::Range(0, 3), [this](int i) {
        static const char* testi[] = {"dal", "al", "n.", "n."};
        static const ui::Rect posti[] = {{6660, 165, 330, 210}, {6660, 780, 330, 210},
                                         {8385, 165, 180, 210}, {8385, 780, 180, 210}};
        return std::make_unique<ui::Label>(*this, "Label2", posti[i], testi[i], i);
    }};
    ui::Label Label1{*this, "Label1", {0, 0, 0, 0}};

    // Twips of bar per draw.
    double ScalaBarra() const { return scalaBarra_; }

    // The draw the start or end box names, rounded as the panel takes it when the box is left and
    // held to the archive's draws, whatever the box still holds as typed: a box is read by other
    // windows before it has lost the focus.
    std::int32_t Indice(bool inizio) const;

    // What AggiornaUltimaEstrazione asks of the panel once a draw has been stored:
    // the end on the new last draw when the period follows it, then the panel loaded
    // again from the settings.
    static void SeguiUltimaEstrazione(const std::optional<Context::UltimaEstrazione>& ultima);

private:
    void ColoraPannello();
    static ui::Rect PostoPulsante(int indice);
    static std::string DidascaliaPulsante(int indice);

    void Form_Load();
    void AggiornaPeriodo(bool inizioMosso);
    void SalvaPeriodo();
    void CercaData(ui::DatePicker& picker, bool inizio, bool& guardia);
    void cmdCambioData_Click(int Index);
    void txtNumEstrazione_LostFocus(ui::TextBox& box, ui::Slider& slider);

    // The game's draw count, the sliders' minimum and the first draw of the bar.
    std::int32_t Conta() const;
    std::int32_t Minimo() const;
    // A value brought into the slider's range, then set.
    static void Porta(ui::Slider& slider, double valore);

    std::int32_t LunghezzaBlocco = 0;
    double scalaBarra_ = 0;
    bool InAggiornamento = false;
    bool PeriodoInCaricamento = false;
    bool guardiaFineChange_ = false, guardiaFineClick_ = false, guardiaInizioChange_ = false;
};

} // namespace common

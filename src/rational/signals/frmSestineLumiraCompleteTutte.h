#pragma once
// "Quintara - Tabulato sestine Lumira (con i 90 n.)" on several wheels or a drawing seat: the Lotto
// book of the 90 numbers by Lumira sestina on a set of wheels, with its summary of signals for the
// numbers one wheel drew at the end date (shown over the lists, printed, written to a text file).
#include "common/RigheMostrate.h"
#include "rational/books/FinestraLibro.h"
#include "rational/signals/RiepilogoSegnalazioni.h"
#include "ui/Controls.h"
#include "ui/ListView.h"

namespace rational::segnali {

class frmSestineLumiraCompleteTutte : public libri::FinestraLibro {
public:
    static constexpr const char* FormName = "frmSestineLumiraCompleteTutte";
    frmSestineLumiraCompleteTutte();

    ui::CommandButton cmdRiepilogo;
    ui::Label lblPercentualeRiepilogo;
    ui::ComboBox cboPercentualeRiepilogo;
    ui::Label lblEstrazioneRiepilogo;
    ui::ComboBox cboRuota;
    ui::Frame fraRiepilogo;
    ui::ListView ListViewRiepilogo;
    ui::CommandButton cmdStampaRiepilogo, cmdTxtRiepilogo, cmdChiudi;
    // The "Segnalati" column as the window opens; a longer row widens it.
    static constexpr int LarghezzaSegnalati = 5600;

private:
    void CaricaComboRuote();
    void AggiornaEtichetta();
    void cmdRiepilogo_Click();
    void cmdStampaRiepilogo_Click();
    void cmdTxtRiepilogo_Click();
    std::string Titolo() const;

    common::RigheMostrate<RigaSegnalati> riepilogo_;
    std::string estrazioneRiepilogo_; // the draw line shown beside the summary's wheel
};

} // namespace rational::segnali

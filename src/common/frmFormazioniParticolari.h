#pragma once
// The editor of the personal formations: formations are created, renamed and deleted,
// elements added and deleted, the formations printed; the file is written back when
// the window closes and before the delays and frequencies window opens. The lists in
// memory are the working copy while the window is open.
#include "common/FormazioniPersonali.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>
#include <vector>

namespace common {

class frmFormazioniParticolari : public ui::Form {
public:
    static constexpr const char* FormName = "frmFormazioniParticolari";
    frmFormazioniParticolari();

    ui::Frame fraFormazioni{*this, "fraFormazioni", {120, 120, 3600, 4800}, "Formazioni in archivio"};
    ui::ListView ListViewFormazioni{*this, "ListViewFormazioni", {240, 420, 3360, 3600}};
    // The first caption is the longest: the three share the frame's width by what they hold.
    ui::CommandButton cmdNuovaFormazione{
        &fraFormazioni, "cmdNuovaFormazione", {120, 4020, 1560, 375}, "Nuova formazione"};
    ui::CommandButton cmdModificaFormazione{
        &fraFormazioni, "cmdModificaFormazione", {1740, 4020, 840, 375}, "Rinomina"};
    ui::CommandButton cmdCancellaFormazione{&fraFormazioni, "cmdCancellaFormazione", {2640, 4020, 840, 375}, "Elimina"};

    ui::Frame fraElementi{*this, "fraElementi", {3840, 120, 4080, 4800}, "Elementi della formazione selezionata"};
    ui::Label lblFormazione{&fraElementi, "lblFormazione", {120, 300, 3840, 255}};
    ui::ListView ListViewElementi{*this, "ListViewElementi", {3960, 720, 3840, 3300}};
    ui::CommandButton cmdNuovoElemento{&fraElementi, "cmdNuovoElemento", {120, 4020, 1800, 375}, "Nuovo elemento"};
    ui::CommandButton cmdCancellaElemento{&fraElementi, "cmdCancellaElemento", {2160, 4020, 1800, 375}, "Elimina"};

    ui::ControlArray<ui::OptionButton> optFormazione{ui::Range(0, 1), [this](int i) {
        static const char* testi[] = {"Solo la formazione attuale", "Tutte le formazioni"};
        return std::make_unique<ui::OptionButton>(*this, "optFormazione", ui::Rect{120, 5340 - 300 * i, 2400, 255},
                                                  testi[i], i);
    }};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {3840, 5100, 1100, 450}, "Stampa"};
    ui::CommandButton cmdRiFre{*this, "cmdRiFre", {5040, 5100, 1800, 450}, "Ritardi - Frequenze - Storici"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {6960, 5100, 960, 450}, "?"};

    // The name box, for a new formation or a rename.
    ui::Frame fraInputFormazione{*this, "fraInputFormazione", {1800, 1800, 4500, 1500}};
    ui::Label lblDescrizioneOperazione{&fraInputFormazione, "lblDescrizioneOperazione", {120, 240, 4260, 255},
                                       "Inserisci il nome della nuova formazione"};
    ui::TextBox txtNuovaFormazione{&fraInputFormazione, "txtNuovaFormazione", {120, 600, 4260, 315}};
    ui::CommandButton cmdOk{&fraInputFormazione, "cmdOk", {1000, 1020, 1100, 375}, "Ok"};
    ui::CommandButton cmdAnnulla{&fraInputFormazione, "cmdAnnulla", {2400, 1020, 1100, 375}, "Annulla"};

    // The element box.
    ui::Frame fraNuovoElemento{*this, "fraNuovoElemento", {1200, 1800, 5700, 1800}};
    ui::Label Label3{&fraNuovoElemento, "Label3", {120, 240, 3000, 255}, "Inserisci il nuovo elemento"};
    ui::Label Label4{&fraNuovoElemento, "Label4", {120, 660, 300, 255}, "ID"};
    ui::TextBox txtId{&fraNuovoElemento, "txtId", {480, 600, 500, 315}};
    ui::ControlArray<ui::TextBox> txtNumero{ui::Range(0, 9), [this](int i) {
        return std::make_unique<ui::TextBox>(&fraNuovoElemento, "txtNumero", ui::Rect{1100 + 440 * i, 600, 400, 315},
                                             "", i);
    }};
    ui::CommandButton cmdOkElemento{&fraNuovoElemento, "cmdOkElemento", {1800, 1200, 1000, 375}, "Ok"};
    ui::CommandButton cmdEsciElemento{&fraNuovoElemento, "cmdEsciElemento", {3000, 1200, 1000, 375}, "Esci"};

    // The record list: every element of every formation, in name order; the file is
    // written from it.
    const std::vector<RigaFormazione>& Righe() const;

private:
    struct Riga {
        RigaFormazione r;
        int chiave; // tells apart elements that look alike
    };

    void Form_Load();
    void Form_QueryUnload(int& Cancel, int UnloadMode);
    // Rewrites the file; false (after a message) when it could not be written.
    bool SalvaFormazioniPersonali();
    void RendiCorrente(const std::string& nome);
    void RiempiElementi();
    void SelezionaFormazione(const std::string& nome);
    int RigaSelezionata() const;
    void Ordina();
    void MostraNumeroElemento();

    void cmdNuovaFormazione_Click();
    void cmdModificaFormazione_Click();
    void cmdCancellaFormazione_Click();
    void cmdOk_Click();
    void ListViewFormazioni_Click();
    void cmdNuovoElemento_Click();
    void cmdOkElemento_Click();
    void cmdCancellaElemento_Click();
    void cmdStampa_Click();
    void cmdRiFre_Click();

    std::vector<Riga> righe_;
    // The formation made current, as lblFormazione shows it: its elements, new elements
    // and the printout take it.
    std::string corrente_;
    mutable std::vector<RigaFormazione> vista_;
    int prossimaChiave_ = 1;
    bool rinomina_ = false;
    // The file could not be read: the window closes without ever writing it.
    bool rifiutata_ = false;
    // What the formations file held when this window last read or wrote it.
    ContenutoLetto letto_;
    // The rows as the file last gave them or took them: a close that finds them so has nothing of the
    // user's to save, whatever order or alignment the file's bytes have.
    std::vector<RigaFormazione> salvate_;
};

} // namespace common

#pragma once
// The SuperEnalotto bet window: bets of one or two panels of six to ten numbers with their
// superstars, kept in a list and stored in a bet file (*.gis); the bets print on the two
// SuperEnalotto slips and as a list.
#include "bets/wagers/RecordGiocataSuper.h"
#include "common/Giornale.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <span>
#include <string>
#include <vector>

namespace bets {

class frmGiocateSuper : public ui::Form {
public:
    static constexpr const char* FormName = "frmGiocateSuper";
    frmGiocateSuper();

    ui::Frame fraPannelloA{*this, "fraPannelloA", {120, 60, 4800, 735}, "Pannello A"};
    ui::Frame fraPannelloB{*this, "fraPannelloB", {120, 855, 4800, 735}, "Pannello B"};
    // 1 to 10 panel A, 11 to 20 panel B.
    ui::ControlArray<ui::TextBox> txtEstratto{ui::Range(1, 20), [this](int i) {
        ui::Frame* f = i <= 10 ? &fraPannelloA : &fraPannelloB;
        return std::make_unique<ui::TextBox>(f, "txtEstratto", ui::Rect{120 + 465 * ((i - 1) % 10), 300, 420, 315},
                                             "", i);
    }};
    ui::Label lblSuperA{*this, "lblSuperA", {5040, 120, 1200, 255}, "Superstar A"};
    ui::Label lblSuperB{*this, "lblSuperB", {5040, 915, 1200, 255}, "Superstar B"};
    ui::ControlArray<ui::TextBox> txtSuper{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::TextBox>(*this, "txtSuper", ui::Rect{5160, 360 + 795 * i, 420, 315}, "", i);
    }};

    ui::CommandButton cmdAggiungi{*this, "cmdAggiungi", {6360, 120, 495, 495}};
    ui::CommandButton cmdCancella{*this, "cmdCancella", {6900, 120, 495, 495}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {7440, 120, 495, 495}};
    ui::Label lblSchedina{*this, "lblSchedina", {6360, 780, 2040, 255}, "Stampa su schedina"};
    ui::ComboBox cboSchedina{*this, "cboSchedina", {6360, 1050, 735, 315}};
    ui::CommandButton cmdVediSchedina{*this, "cmdVediSchedina", {7200, 1020, 1200, 375}, "Vedi schedina"};

    ui::Label lblNomeArchivio{*this, "lblNomeArchivio", {120, 1680, 6600, 255}};
    ui::Frame fraElenco{*this, "fraElenco", {120, 1950, 6840, 4215}, "Elenco giocate in archivio"};
    ui::ListView ListView1{*this, "ListView1", {240, 2220, 6600, 3825}};

    ui::CommandButton cmdNuovo{*this, "cmdNuovo", {7080, 2040, 495, 495}};
    ui::CommandButton cmdApri{*this, "cmdApri", {7620, 2040, 495, 495}};
    ui::CommandButton cmdSalva{*this, "cmdSalva", {8160, 2040, 495, 495}};
    ui::CommandButton cmdAzzeraElenco{*this, "cmdAzzeraElenco", {7080, 2580, 495, 495}};
    ui::CommandButton cmdCancellaElenco{*this, "cmdCancellaElenco", {7620, 2580, 495, 495}};
    ui::CommandButton cmdStampaBollette{*this, "cmdStampaBollette", {7080, 3120, 495, 495}};
    ui::CommandButton cmdStampaTabulato{*this, "cmdStampaTabulato", {7620, 3120, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {8160, 3120, 495, 495}};

    // The bet last double-clicked in the list.
    ui::Frame fraDettaglio{*this, "fraDettaglio", {1200, 2520, 5400, 2400}, "Dettaglio giocata"};
    ui::Label lblIndex{&fraDettaglio, "lblIndex", {120, 300, 600, 255}};
    ui::ControlArray<ui::Label> lblDettaglioNumero{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(&fraDettaglio, "lblDettaglioNumero", ui::Rect{120, 660 + 360 * i, 5100, 255},
                                           i == 0 ? "Numeri (A):" : "Numeri (B):", i);
    }};
    ui::ControlArray<ui::Label> lblSuperstar{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(&fraDettaglio, "lblSuperstar", ui::Rect{120, 1380 + 300 * i, 2400, 255},
                                           i == 0 ? "Superstar (A):" : "Superstar (B):", i);
    }};
    ui::CommandButton cmdCancellaGiocata{&fraDettaglio, "cmdCancellaGiocata", {3000, 1860, 495, 495}};
    ui::CommandButton cmdStampaBollettainArchivio{&fraDettaglio, "cmdStampaBollettainArchivio", {3600, 1860, 495, 495}};
    ui::CommandButton cmdEsci{&fraDettaglio, "cmdEsci", {4200, 1860, 495, 495}};

    ui::ListBox lstOrdin{*this, "lstOrdin", {0, 0, 100, 100}};
    // The slip range of the range dialog: first and last row.
    ui::Label lblStampaDalla{*this, "lblStampaDalla", {0, 0, 100, 100}};
    ui::Label lblStampaAlla{*this, "lblStampaAlla", {0, 0, 100, 100}};

    // The check of the bet in the boxes, with its message and focus on failure.
    bool ValidaGiocata();
    // Sorts each panel ascending into its leading boxes.
    void OrdinaNumeri();
    // The current bet file, or the placeholder for none.
    const std::string& FileGiocate() const { return fileGiocate_; }
    bool ElencoModificato() const { return elencoModificato_; }
    // The list as bet records, in list order.
    std::vector<RecordGiocataSuper> Giocate() const;

private:
    void Form_Load();
    void Form_QueryUnload(int& Cancel, int UnloadMode);
    void Form_Unload(int& Cancel);
    void cmdAggiungi_Click();
    void cmdCancella_Click();
    void cmdNuovo_Click();
    void cmdApri_Click();
    void cmdSalva_Click();
    void cmdAzzeraElenco_Click();
    void cmdCancellaElenco_Click();
    void cmdCancellaGiocata_Click();
    void ListView1_DblClick();
    void cmdStampa_Click();
    void cmdStampaBollettainArchivio_Click();
    void cmdStampaBollette_Click();
    void cmdStampaTabulato_Click();
    void cmdVediSchedina_Click();

    // 0 empty file, 1 bets present, 2 file refused, 4 a text file's name: nothing read.
    int ApriFileGiocate(const std::string& path, FileGiocateSuper& letto);
    void LeggiRecords(const FileGiocateSuper& letto);
    // 0 nothing written (nothing to save, a text file's name, or an empty list), 1 written,
    // 2 cancelled or failed.
    int SalvaGiocate(std::string path);
    // Asks to save pending changes; false when the user cancelled or the save failed.
    bool ChiediSalvataggio();
    // No bet file in use: none chosen yet, or a text file's name, which is never read,
    // written or deleted.
    bool Segnaposto() const;
    void AggiungiRiga(const std::string& numero, const RecordGiocataSuper& r, const char* senzaSuperstar);
    void AbilitaStampe(bool abilita);
    void ImpostaModificato(bool modificato);
    void FuocoCasella(ui::TextBox& box);

    std::string fileGiocate_;
    // What the list's file held when it was last read or written by this window.
    common::ContenutoLetto lettoDalFile_;
    bool elencoModificato_ = false;
    // The list's name as its label shows it, and the list position the detail panel shows
    // (0 before any): the question to save, the tabulato heading and the detail's slip read these.
    void MostraNomeElenco(const std::string& nome);
    std::string nomeElenco_;
    int indiceDettaglio_ = 0;
};

// What the play buttons of the SuperEnalotto analysis windows do: show the bet window (its
// single instance, brought back when open).
frmGiocateSuper& MostraGiocateSuper();
// The play of the weighted scoring window: shows the bet window and writes the numbers into
// panel A, box by box; a place holding no number (0 or less) leaves its box as it is.
frmGiocateSuper& GiocaNumeriSuper(std::span<const int> numeri);

} // namespace bets

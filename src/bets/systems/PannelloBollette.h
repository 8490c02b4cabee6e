#pragma once
// The bet panel picStampaBollette of the two system windows: it turns the window's list
// of schede into Lotto bets, one a scheda, with the wheels ticked in the panel and the
// stakes, and either prints a range of them on the Lotto slip (layout C, one slip a page)
// or saves them all as a bet file (*.gio) that the Lotto bet window opens.
//
// The reduced-system window (frmSistemi) carries six stake boxes in the panel, the same
// on every slip; the orthogonal window (frmSistemiOrtogonali) has none: each of its
// schede brings its own Ambo stake. The panel reads the list only through ElencoBollette,
// so a list of millions of schede is never copied.
//
// A window declares it as a member after its own controls, fills Elenco, sets
// SistemaSalvato, calls Suggerimenti() after ImpostaColoriForm, and hands the clicks of
// its cmdStampaBollette and cmdSalva to MostraPerStampa and MostraPerSalvataggio. The
// panel's controls register with the window under their own names (chkRuota, txtDalla,
// ...); picStampaBollette stands at a place of its own that the window may Move.
#include "bets/slips/Importo.h"
#include "bets/wagers/RecordGiocata.h"
#include "common/Giornale.h"

#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/PictureBox.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace bets {

// The window the panel sits in.
enum class FinestraSistema {
    Ridotti,    // frmSistemi: stake boxes, the full bet check
    Ortogonali, // frmSistemiOrtogonali: a stake per scheda on the Ambo row, a wheel check
};

// One scheda as the panel reads it.
struct SchedaBolletta {
    // Up to ten numbers 1 to 90 in the list's order; 0 after the last.
    std::array<std::uint8_t, 10> Numeri{};
    int Quanti = 0;
    // The stake of each sorte, slots 1 to 11 as RecordGiocata numbers them (0 unused).
    // frmSistemi leaves them 0: its stakes are the panel's boxes.
    std::array<Importo, 12> Importi{};
};

// How the panel reads the window's list. Schede are numbered from 1.
struct ElencoBollette {
    std::function<std::int32_t()> Quante;
    std::function<void(std::int32_t n, SchedaBolletta& scheda)> Scheda;
    // The numbers a scheda of the listed development holds (3 to 6): which sorti the
    // stakes of frmSistemi may play. Unset: no sorte is refused for it.
    std::function<int()> Sviluppo;
    // The middle of the proposed bet-file name: development and guarantee for frmSistemi
    // ("TerzineAmbo"), the count of numbers and "Numeri" for the orthogonal window
    // ("15Numeri").
    std::function<std::string()> NomeSistema;
};

class PannelloBollette {
public:
    PannelloBollette(ui::Form& finestra, FinestraSistema tipo);
    PannelloBollette(const PannelloBollette&) = delete;
    PannelloBollette& operator=(const PannelloBollette&) = delete;

    FinestraSistema Tipo() const { return tipo_; }

    ElencoBollette Elenco;
    // Run after a bet file was written: the window disables its cmdSalva.
    std::function<void()> SistemaSalvato;

    // --- Controls ------------------------------------------------------------------
private:
    ui::Form& finestra_;
    FinestraSistema tipo_;
    bool Ridotti() const { return tipo_ == FinestraSistema::Ridotti; }

public:
    ui::PictureBox picStampaBollette;
    std::unique_ptr<ui::Label> Label4; // "Ruote" (orthogonal window)
    std::unique_ptr<ui::Label> Label5; // "Impostazione della giocata" (frmSistemi)
    std::unique_ptr<ui::Label> Label6; // the note that every slip carries the same wheels and stakes
    ui::ControlArray<ui::CheckBox> chkRuota;
    std::unique_ptr<ui::Frame> Frame2; // "Puntata" (frmSistemi)
    ui::ControlArray<ui::Label> lblSorte;
    ui::ControlArray<ui::TextBox> txtImporto;
    std::unique_ptr<ui::CommandButton> cmdCancellaImporti;
    std::unique_ptr<ui::Label> lblTotale;
    std::unique_ptr<ui::TextBox> txtImportoTotale;
    ui::Label lblStampaDalla;
    ui::TextBox txtDalla;
    ui::Label lblStampaAlla;
    ui::TextBox txtAlla;
    ui::CommandButton cmdOk;
    ui::CommandButton cmdSalvaInArchivio;
    ui::CommandButton cmdEsci;

    // The panel's own tooltips, set again after the window's ImpostaColoriForm (which
    // gives cmdOk and cmdEsci the common ones).
    void Suggerimenti();

    // --- The window's two buttons ----------------------------------------------------

    // cmdStampaBollette: the panel in print mode, the range 1 to the number of schede.
    void MostraPerStampa();
    // cmdSalva: the panel in save mode.
    void MostraPerSalvataggio();
    bool InStampa() const { return inStampa_; }

    // --- Checks ----------------------------------------------------------------------

    // frmSistemi: stakes, sorti against the development, wheels; false after the message.
    bool ValidaGiocataSistema();
    // The orthogonal window: a wheel ticked, and the stake of every scheda from dalla to
    // alla a bet the slip rules allow; false after the message.
    bool ControllaGiocataOrtogonale(std::int32_t dalla, std::int32_t alla);
    // The codes of the ticked wheels in index order ("TuNZ", "BANA"), as run by the last
    // ValidaGiocataSistema in frmSistemi.
    std::string RuoteScelte() const;
    // The eleven wheel flags of the bet file, Bari to Nazionale.
    std::string CodiceRuote() const;
    // The amount of stake box i, from either of its forms ("1.5" typed, "1,50" rewritten).
    Importo ImportoBox(int i) const;
    // The proposed name of the bet file, without extension.
    std::string NomeFilePredefinito() const;

    // --- Output ----------------------------------------------------------------------

    // The slip of scheda n on the page set up; nothing (and no page) for an empty scheda.
    void StampaBollettaSistema(std::int32_t n);
    // Writes every scheda to the file through a temporary file, held and only while the file is still
    // what the user confirmed replacing (confermato); false when it could not.
    bool ScriviArchivio(const std::filesystem::path& file, const common::ContenutoLetto& confermato);

    // --- Handlers ----------------------------------------------------------------------
    void cmdOk_Click();
    void cmdSalvaInArchivio_Click();
    void cmdEsci_Click();
    void cmdCancellaImporti_Click();
    void chkRuota_Click(int i);

private:
    void txtImporto_KeyPress(int i, int& KeyAscii);
    void txtImporto_LostFocus(int i);
    void AggiornaTotale();
    // The stakes every slip of frmSistemi carries, slots 1 to 11.
    std::array<Importo, 12> ImportiBox() const;
    // Scheda n with the stakes it is played with: in frmSistemi the boxes' stakes, read
    // once by the caller (ImportiBox) for a whole range.
    SchedaBolletta LeggiScheda(std::int32_t n, const std::array<Importo, 12>& importiBox) const;
    std::int32_t QuanteSchede() const;
    bool RuotaSpuntata(int i) const;
    // The range boxes; false after "Valore errato!".
    bool LeggiIntervallo(std::int32_t& dalla, std::int32_t& alla);
    // Every stake of the schede from dalla to alla can be marked on the slip.
    bool ImportiStampabili(std::int32_t dalla, std::int32_t alla);

    bool inStampa_ = false;
    bool FormattazioneInCorso = false;
    std::string ruoteScelte_;
};

// --- The wheels field and the record of one scheda -----------------------------------

// The wheels field: "11111111110" with Tutte ticked ("11111111111" with Nazionale too),
// else one "0"/"1" flag a wheel from Bari to Nazionale. spuntate: boxes 0 to 11.
std::string CodiceRuoteGiocata(const std::array<bool, 12>& spuntate);
// The bet record of a scheda: the numbers, the wheels field, and each stake slot of
// giocate written as its amount ("7,50") or eight spaces when not above 0; every other
// slot stays zero bytes.
RecordGiocata RecordScheda(const SchedaBolletta& scheda, std::string_view codiceRuote,
                           std::span<const int> giocate);

} // namespace bets

#pragma once
// The win-verification window of the three games, one implementation with the game as a
// parameter: the bet file and its list, the draw to check with its stepping buttons, the
// check, the list of wins and the two printed lists. frmVerifica (Lotto),
// frmVerificaSuperenalotto and frmVerifica10eLotto are this window with their game and the
// labels of totals their game shows.
#include "bets/wagers/GiocateLette.h"
#include "bets/wagers/StampaVerifica.h"
#include "bets/wagers/VerificaBollette.h"
#include "common/RigheMostrate.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bets {

// What sets the windows of the three games apart in their layout and settings.
struct AspettoVerifica {
    const char* Titolo;
    int Larghezza, Altezza; // the client area
    int LarghezzaElenco;    // the frame of the bet list, the list 240 narrower
    int LarghezzaNomeArchivio;
    int LarghezzaEstrazione; // the draw's text
    std::array<int, 5> XCambioData;
    ui::Rect Verifica, Vincite, StampaVincite; // cmdVerifica, ListView2, cmdStampaVincite
    const char* ChiaveFile;                    // the setting that keeps the bet file between sessions
    const char* ChiaveApri;                    // the setting a file chosen with cmdApri is written to
    const char* FileIniziale;                  // the bet file before any was chosen, under the program folder
    const char* Filtro;                        // of the open-file dialog
    int Guida;                                 // the help page
};
const AspettoVerifica& AspettoDi(std::int16_t gioco);

// A row of the bet list: its cells ("N." first) and, for the SuperEnalotto, the bet the
// check takes.
struct GiocataElencata {
    std::vector<std::string> Celle;
    GiocataSuper Super;
};

class FinestraVerifica : public ui::Form {
public:
    const std::int16_t Gioco;
    const AspettoVerifica& Aspetto;
    ui::Frame fraElenco{*this, "fraElenco", {120, 60, Aspetto.LarghezzaElenco, 3660}, "Elenco giocate in archivio"};
    ui::CommandButton cmdHelp{&fraElenco, "cmdHelp", {120, 300, 480, 420}};
    ui::CommandButton cmdApri{&fraElenco, "cmdApri", {660, 300, 480, 420}};
    ui::CommandButton cmdStampaTabulato{&fraElenco, "cmdStampaTabulato", {1200, 300, 480, 420}};
    ui::Label lblNomeArchivio{&fraElenco, "lblNomeArchivio", {1800, 360, Aspetto.LarghezzaNomeArchivio, 300}};
    ui::ListView ListView1{*this, "ListView1", {240, 840, Aspetto.LarghezzaElenco - 240, 2760}};
    ui::Label Label1{*this, "Label1", {120, 3840, 2000, 300}, "Estrazione da verificare"};
    ui::Label lblEstrazione{*this, "lblEstrazione", {2160, 3840, Aspetto.LarghezzaEstrazione, 300}};
    ui::ControlArray<ui::CommandButton> cmdCambioData{
        ui::Range(0, 4), [this](int i) {
            return std::make_unique<ui::CommandButton>(
                *this, "cmdCambioData", ui::Rect{Aspetto.XCambioData[static_cast<std::size_t>(i)], 3780, 460, 380}, "",
                i);
        }};
    ui::CommandButton cmdVerifica{*this, "cmdVerifica", Aspetto.Verifica};
    ui::ListView ListView2{*this, "ListView2", Aspetto.Vincite};
    ui::CommandButton cmdStampaVincite{*this, "cmdStampaVincite", Aspetto.StampaVincite};

    // Fills the bet list from the bet file just read.
    void LeggiRecords();
    std::int32_t IndiceEstrazione = 0;
    std::string PercorsoArchivio;

protected:
    FinestraVerifica(const char* nome, std::int16_t gioco);
    // The labels of totals a game's window shows: the total staked (Lotto, 10eLotto; the
    // 10eLotto never writes it) and the grand total won (Lotto).
    void Totali(ui::Label* totaleGiocate, ui::Label* vincitaTotale);

private:
    bool Lotto() const;
    void Form_Load();
    void CaricaElenco();
    // No bet file listed: the setting named none, or one the bet windows' rule refused.
    bool SenzaFile() const;
    void MostraEstrazione();
    void MostraNomeArchivio(const std::string& nome);
    void MostraVincitaTotale(const std::string& testo);
    void AggiornaTotaleElenco();
    void cmdApri_Click();
    // The check of the bets against the draw in hand, the wins listed.
    void Verifica();
    // The bets and the draw of the check, the list of wins emptied; nothing when there is
    // nothing to check.
    std::optional<ParametriVerifica> LeggiVerifica();
    // The rows of a check, once the user has said what to do about the bets that failed.
    void MostraVincite(EsitoVerificaBollette esito);
    void StampaGiocate() const;
    void StampaVincite() const;

    ui::Label* totaleGiocate_ = nullptr;
    ui::Label* vincitaTotale_ = nullptr;
    // The rows the two lists show, which their printouts take; the captions the headers name.
    common::RigheMostrate<GiocataElencata> giocate_;
    common::RigheMostrate<RigaVerifica> vincite_;
    TestiVerifica testi_;
    std::vector<GiocataElencata> letti_;
};

} // namespace bets

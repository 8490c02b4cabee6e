#pragma once
// The win-verification window of the three games, one implementation: the bet file and
// its list, the draw to check with its stepping buttons, the list of wins and the two
// printed lists. Each game's window names its layout and settings and does its own check.
#include "bets/wagers/GiocateLette.h"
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

// What sets the windows of the three games apart, besides their checks.
struct AspettoVerifica {
    const char* NomeForm;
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

class FinestraVerifica : public ui::Form {
public:
    explicit FinestraVerifica(const AspettoVerifica& aspetto);

    const AspettoVerifica Aspetto;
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

    // Fills the bet list from the file in use.
    void LeggiRecords();
    std::int32_t IndiceEstrazione = 0;
    std::string PercorsoArchivio;

protected:
    // Checks the bets against the draw in hand and lists the wins.
    virtual void Verifica() = 0;
    // The bet file as the list shows it; nothing leaves the list as it is.
    virtual std::optional<ElencoGiocate> LeggiElenco(const std::string& percorso) = 0;
    // One bet list row from its cells.
    virtual void AggiungiGiocata(const std::vector<std::string>& celle) = 0;
    virtual std::int32_t UltimaEstrazione() const = 0;
    // "n. 12 di martedì 01/02/2005" for draw i of the game.
    virtual std::string TestoEstrazioneGioco(std::int32_t i) const = 0;
    // The printed bet list and list of wins: row i and the header of a page.
    virtual std::string RigaTabulato(int i) const = 0;
    virtual std::vector<std::string> TestataTabulato(int pagina) const = 0;
    virtual std::string RigaVincite(int i) const = 0;
    virtual std::vector<std::string> TestataVincite(int pagina) const = 0;

    // What a game adds: whether the window can open, the tooltips of its own controls,
    // and what follows loading the window, reading the bet list and opening a file.
    virtual bool Disponibile() { return true; }
    virtual void SuggerimentiGioco() {}
    virtual void DopoCaricamento() {}
    virtual void DopoElenco() {}
    virtual void DopoApertura() {}

private:
    void Form_Load();
    void CaricaElenco();
    void MostraEstrazione();
    void cmdApri_Click();
    void StampaElenco(const ui::ListView& lista, bool vincite) const;

    std::vector<std::vector<std::string>> righeElenco_;
};

} // namespace bets

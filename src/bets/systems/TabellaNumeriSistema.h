#pragma once
// The table of the 90 numbers that both system windows develop from: a click selects or
// deselects a number, and three sources add numbers to the selection: the chosen-numbers
// files that the statistics windows leave ("Frequenze.dat", "Ritardi.dat",
// "Simpatici.dat"), and the classic formations (decine, cadenze, figure...). A window
// declares one as a member; its controls register with the window under their own names.
//
// The limit tells the two windows apart: 40 behaves as the reduced-system window
// (source buttons act only for the chosen option, numbers in play kept as text, its own
// tooltips), 30 as the orthogonal one.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Palette.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bets {

// The groups of a formation kind ("Decina Naturale" .. "Gemelli") as the list shows them:
// three-character fields, each a number right-aligned. Empty for any other text.
std::vector<std::string> GruppiFormazione(std::string_view tipo);

class TabellaNumeriSistema {
public:
    static constexpr ui::Color Selezionato = ui::Giallo, TestoSelezionato = ui::Rosso;
    static constexpr ui::Color Libero = ui::CianoChiaro, TestoLibero = ui::BluScuro;
    static constexpr const char* TipiFormazione[] = {"Decina Naturale", "Decina Cabalistica", "Cadenza", "Figura",
                                                     "Cifra Pura", "Cifra Impura", "Radicali", "Gemelli"};

    // The controls stand in a frame at (left, top) of the window, 5400 x 5880 twips.
    TabellaNumeriSistema(ui::Form& finestra, int limite, int left = 120, int top = 120);

    ui::Form& Finestra;

    ui::Frame fraNumeri;
    ui::ControlArray<ui::Label> lblTabella;
    ui::Label lblTestoSelezionati;
    ui::Label lblSelezionati;
    ui::CommandButton cmdCancella;
    ui::ControlArray<ui::OptionButton> optNumeri;
    ui::ControlArray<ui::ComboBox> cboNumeroNumeri;
    ui::ControlArray<ui::Label> lblDescrizioneNumeri;
    ui::ControlArray<ui::CommandButton> cmdInserisci;
    ui::ComboBox cboTipoNumeri;
    ui::ComboBox cboFormazione;
    ui::CommandButton cmdAggiorna;

    // What the window does on the table's behalf; each may be left empty.
    // Its own clearing of the built list: after a click on a cell and after cmdCancella.
    std::function<void()> AzzeraSviluppo;
    // Its part of AzzeraTabella (output buttons disabled, list and counts emptied).
    std::function<void()> TabellaAzzerata;
    // After every recount, with the count: the window enables its build button.
    std::function<void(int quanti)> Ricontato;

    int Limite() const { return limite_; }
    // The selected numbers, ascending, read from the cells' colours.
    std::vector<int> NumeriSelezionati() const;
    bool NumeroScelto(int numero) const;
    // Selects a number 1 to 90 (already selected stays so); no recount.
    void Seleziona(int numero);
    // The selected numbers, each right-aligned in two characters, joined by ",";
    // kept by every recount.
    const std::string& NumeriInGioco() const { return numeriInGioco_; }
    // The count lblSelezionati shows, and the description lblDescrizioneNumeri(k) shows
    // (k 1 to 3): what the last recount and the last file read wrote there.
    int Selezionati() const { return selezionati_; }
    const std::string& DescrizioneNumeri(int k) const { return descrizioni_.at(static_cast<std::size_t>(k)); }

    // The recount that ends every change of the table: the count in lblSelezionati,
    // NumeriInGioco, the window told; a count beyond the limit is reported.
    int AggiornaSelezionati();
    // Every cell unselected, count "0", descriptions empty, the window's part done.
    void AzzeraTabella();

    // Handlers, named after their control and event.
    void lblTabella_Click(int i);
    void optNumeri_Click(int k);
    void cmdInserisci_Click(int k);
    void cboTipoNumeri_Click();
    void cmdAggiorna_Click();
    void cmdCancella_Click();

private:
    bool Sistemi() const { return limite_ == 40; }
    // Reads file k (1 frequent, 2 delayed, 3 lucky) and shows its description in
    // lblDescrizioneNumeri(k); false, after the message, when it is missing or short.
    bool LeggiFile(int k, std::vector<int>& numeri, bool perInserire);
    void MancaFile(int k, bool perInserire);

    void MostraSelezionati(int quanti);
    void MostraDescrizione(int k, const std::string& descrizione);

    int limite_;
    std::string numeriInGioco_;
    int selezionati_ = 0;
    std::array<std::string, 4> descrizioni_{};
};

} // namespace bets

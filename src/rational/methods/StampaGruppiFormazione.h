#pragma once
// The printouts of the formation-group windows: every grid character at its own place in
// twips, under the two ruler rows, so the 90 number columns line up in any font.
#include "rational/methods/GruppiEstrazione.h"
#include "rational/methods/GruppiFormazione.h"

#include <string>
#include <vector>

namespace ui {
class Printer;
}

namespace rational::metodi {

// The slot of number n (1..90) on the ruler: a blank slot after every ten.
int SlotNumero(int n);
std::string RigaRighello(bool unita); // "0000000001 1111111112 ..." or "1234567890 1234567890 ..."

struct TestataGruppi {
    std::string Quante;   // the text of the occurrence box
    std::string Ruota;    // the wheel's padded name
    std::string DataFine; // the summary's end date
    std::string Font = "Arial Narrow";
    double Size = 9;
    int RighePagina = 72;
};

// The list of draw lines and highlight lines.
void StampaListaGruppi(ui::Printer& p, const TestataGruppi& t, const std::vector<RigaGruppi>& righe);
// The summary grid: presence characters of numbers reaching the minimum in red, underlined.
void StampaRiepilogoGruppi(ui::Printer& p, const TestataGruppi& t, const RiepilogoGruppi& r, int minimo);
// The grid of a whole draw or of one number.
void StampaGruppiEstrazione(ui::Printer& p, const std::string& descrizione, const std::string& volte,
                            const std::string& font, double size, const std::vector<RigaGriglia>& righe);
// A grid of decina cells under the description and a second heading line (the cinquina
// statistics print theirs this way too).
void StampaGrigliaDecine(ui::Printer& p, const std::string& descrizione, const std::string& seconda,
                         const std::string& font, double size, const std::vector<RigaGriglia>& righe);

} // namespace rational::metodi

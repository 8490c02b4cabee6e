#pragma once
// The game wheels of the spy methods: the windows that watch spies on some wheels and play what
// they find on others carry a second row of wheel boxes, whose choice both windows share through
// one settings key, and take their search period from the settings when they open.
#include <cstdint>
#include <string>

namespace ui {
class CheckBox;
class DatePicker;
class Form;
class TextBox;
}

namespace forecast::metodospia {

// What a spy-method window shows the module: its game-wheel boxes chkRuotaG(0..11) and the date
// controls it has (a window lacking one answers nullptr).
class FinestraRuoteSpia {
public:
    virtual ~FinestraRuoteSpia() = default;
    virtual ui::Form& Finestra() = 0;
    virtual ui::CheckBox& RuotaGioco(int indice) = 0; // 0 "Tutte", 1..11 the wheels
    virtual ui::TextBox* TestoDataInizio() { return nullptr; }
    virtual ui::DatePicker* DataDa() { return nullptr; }
    virtual ui::TextBox* TestoDataFine() { return nullptr; }
    virtual ui::DatePicker* DataA() { return nullptr; }
};

// Stored for "Tutte" without and with Nazionale, and when the key is missing.
inline const std::string RuoteGiocoTutte = "YYYYYYYYYYN";
inline const std::string RuoteGiocoTutteNz = "YYYYYYYYYYY";
inline const std::string RuoteGiocoPredefinite = "YNNNNNNNNNN";

// The click rule of box indice of chkRuotaG, then the choice stored in Settings/"RuoteConNzGioco".
// Does nothing while settings are being loaded into controls, or when called again from a click
// that the rule itself fires.
void SalvaRuoteSpia(FinestraRuoteSpia& finestra, int indice);
// The game wheels from Settings/"RuoteConNzGioco" and the Lotto search period from
// "InizioRicerca"/"FineRicerca" into the window; the boxes' clicks store nothing meanwhile.
void CaricaRuoteSpia(FinestraRuoteSpia& finestra);

// The flags 1..11 of a stored game-wheel choice: "Tutte" stands for Bari to Venezia.
struct RuoteGiocoLette {
    bool Tutte = false;
    bool Ruote[12] = {}; // 1..10 as ticked; 11 Nazionale
};
RuoteGiocoLette LeggiRuoteGioco(const std::string& bandiere);

} // namespace forecast::metodospia

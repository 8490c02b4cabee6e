/*
 * Turns a typed date into a serial number or into the message that says why it is refused.
 * LeggiDataDigitata trims blanks, reads the text as bare digits or as three fields cut at
 * separators, and asks the calendar about the day only once Cifre has accepted the fields.
 */
#include "ui/DataDigitata.h"

#include "vb/vb.h"

#include <string>

namespace ui {

// The hint speaks of the date as typed, not of any operating system's settings.
const char* const MessaggioFormatoData =
    "Inserire la data nel formato GG/MM/AAAA !\r"
    "Se la data viene mostrata automaticamente con 2 sole cifre dell'anno,\r"
    "\xC3\xA8 necessario scriverla per intero nel formato <gg/MM/aaaa>";
const char* const MessaggioDataErrata = "Data errata !";

bool SeparatoreData(char c) { return c == '/' || c == '.' || c == '-'; }

namespace {

// The callers allow at most four digits, so valore cannot overflow. A refusal can leave a partial
// number in it.
bool Cifre(std::string_view s, std::size_t minimo, std::size_t massimo, int& valore) {
    if (s.size() < minimo || s.size() > massimo) return false;
    valore = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        valore = valore * 10 + (c - '0');
    }
    return true;
}

} // namespace

DataDigitata LeggiDataDigitata(std::string_view testo) {
    while (!testo.empty() && testo.front() == ' ') testo.remove_prefix(1);
    while (!testo.empty() && testo.back() == ' ') testo.remove_suffix(1);
    int giorno = 0, mese = 0, anno = 0;
    bool letta = false;
    // An empty text also comes this way, and the length test refuses it.
    if (testo.find_first_not_of("0123456789") == std::string_view::npos) {
        letta = testo.size() == 8 && Cifre(testo.substr(0, 2), 2, 2, giorno) && Cifre(testo.substr(2, 2), 2, 2, mese) &&
                Cifre(testo.substr(4), 4, 4, anno);
    } else {
        std::size_t primo = 0;
        while (primo < testo.size() && !SeparatoreData(testo[primo])) ++primo;
        // For "1/2/2024" primo is 1 and secondo 3. Without separators secondo passes the end, so
        // the size test fails before any field is cut. A third separator stays in the year, where
        // Cifre refuses it.
        std::size_t secondo = primo + 1;
        while (secondo < testo.size() && !SeparatoreData(testo[secondo])) ++secondo;
        letta = secondo < testo.size() && Cifre(testo.substr(0, primo), 1, 2, giorno) &&
                Cifre(testo.substr(primo + 1, secondo - primo - 1), 1, 2, mese) &&
                Cifre(testo.substr(secondo + 1), 4, 4, anno);
    }
    if (!letta) return {.messaggio = MessaggioFormatoData};
    // The years before 100 are none of the calendar's dates.
    if (anno < 100 || giorno < 1 || giorno > vb::DaysInMonth(anno, mese)) return {.messaggio = MessaggioDataErrata};
    return {.valida = true, .serial = vb::DateSerial(anno, mese, giorno)};
}

} // namespace ui

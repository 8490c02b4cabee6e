#pragma once
// The formations file of the "Metodo Quarnel": a title section that names the elaborations
// (display name, block tag, hits required) and tagged blocks of formations grouped under
// titles. The reader works on the file's lines; the window picks and opens the file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace forecast::quarnel {

// One title line "TITOLO,name,tag,hits".
struct TitoloFormazioni {
    std::string Nome;      // the item of the elaboration list
    std::string Etichetta; // the blocks' tag, without the angle brackets
    std::int16_t Punti = 0;
};

struct TitoliLetti {
    std::vector<TitoloFormazioni> Titoli; // in file order, those read before a fault
    // A title line of four fields whose hits are not a 16-bit whole number: the reading
    // stopped there.
    bool NonValido = false;
};

enum class TipoRigaQuarnel { Separatore, Gruppo, Formazione };

// A row of the formations list: its text as the list shows it (a title with three
// trailing blanks, a formation line with one), the line counter the row was made at and
// the formation's element count.
struct RigaQuarnel {
    TipoRigaQuarnel Tipo = TipoRigaQuarnel::Formazione;
    std::string Testo;
    std::int32_t Contatore = 0;
    std::int32_t Elementi = 0;
    bool Selezionabile() const { return Tipo == TipoRigaQuarnel::Formazione; }
};

// The file's bytes as lines (CR LF, CR or LF end a line; UTF-8 or Windows-1252 text).
std::vector<std::string> RigheFileFormazioni(std::string_view bytes);
// The title entries, up to the first line holding "TITOLO\".
TitoliLetti LeggiTitoliFormazioni(const std::vector<std::string>& righe);
// The rows of every block whose header names <etichetta>, in file order; contatore, when
// given, gets the count of lines read inside those blocks (0: no block, or only a header).
std::vector<RigaQuarnel> LeggiBloccoFormazioni(const std::vector<std::string>& righe, std::string_view etichetta,
                                               std::int32_t* contatore = nullptr);

// The numbers of a formation text split at "-": each part to the nearest whole number;
// parts that do not read as 1 to 90 (an empty part, a letter) are left out.
std::vector<int> NumeriFormazione(std::string_view testo);
// A whole number written alone (blanks around it allowed, decimals rounded half to even),
// as a 16-bit conversion of the text reads it; false for anything else or out of range.
bool LeggiIntero16(std::string_view testo, std::int16_t& valore);

// The key filter of the number-group boxes: control keys, "-" and the digits stay; 0
// drops every other key.
int FiltraTastoGruppo(int tasto);

} // namespace forecast::quarnel

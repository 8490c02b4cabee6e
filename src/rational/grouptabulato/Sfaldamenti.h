#pragma once
// How a group opens up (sfaldamento) after one of its members came out, on a pool of wheels up
// to an end draw: the first later draw bringing any member of the group, the member itself
// included. Walked over the draws as they stand; each search reads back from the end draw over
// a member's last outings only.
#include "common/TabellaEstrazioni.h"
#include "rational/grouptabulato/TabulatoGruppi.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rational::tabulatogruppi {

// One line of a member's sfaldamento list: the outing, then where the group came out next.
struct RigaSfaldamento {
    std::int32_t Uscita = 0;     // draw of the outing
    std::string RuoteUscita;     // "BA NA ": the codes of the wheels n came out on, each with a blank
    std::int32_t Sfaldamento = 0; // draw of the sfaldamento, 0 while it is still open ("In corso")
    int Ruota = 0;                // the wheel of this line
    std::array<int, 5> Posti{};   // members drawn at positions 1..5 of that wheel, 0 elsewhere
};

// The lines of member n over its last `volte` counted outings (an open outing is listed but not
// counted), oldest first; within a draw one line per wheel that brought the group.
std::vector<RigaSfaldamento> SfaldamentoDelNumero(const common::TabellaEstrazioni& t, const std::vector<int>& ruote,
                                                  Famiglia f, int n, std::int32_t fine, int volte);
// The ten fields of the lines as the result window lists them: the outing's date and wheels once,
// on its first line; the sfaldamento's date or "In corso", wheel code, "3' colpo", the positions.
std::vector<std::array<std::string, 10>> CampiSfaldamento(const std::vector<RigaSfaldamento>& righe,
                                                          const std::function<std::string(std::int32_t)>& data);

// A list line on paper and in the text file: 78 columns with the fields at fixed columns.
std::string RigaStampaSfaldamento(const std::array<std::string, 10>& campi);
inline constexpr const char* IntestazioneSfaldamento =
    "Data spia     Ruota/e   Data sfald.  Ruota  Colpo       1   2   3   4   5";

// The members of group g whose last `sortite` outings (counted per wheel, open ones too) were each
// followed by the group within `colpi` draws, at least one of them decided; ascending.
std::vector<int> NumeriSfaldati(const common::TabellaEstrazioni& t, const std::vector<int>& ruote, Famiglia f, int g,
                                std::int32_t fine, int colpi, int sortite);

// The same-seat check: the outings of the spy number on its own wheel, each judged on every wheel
// of the seat by the first later draw bringing its group there (within the colpi limit); every
// checked number drawn in that draw is a hit of that wheel.
struct LineaSede {
    std::int32_t Uscita = 0, Sfaldamento = 0;
    int Ruota = 0, Numero = 0;
};
struct EsitoSede {
    std::vector<LineaSede> Righe;
    std::array<std::array<std::int32_t, 6>, 12> Totali{}; // [wheel][slot]
};
struct ParametriSede {
    int RuotaSpia = 1;
    std::vector<int> Ruote;          // the wheels of the spy wheel's seat
    Famiglia Tipo = Famiglia::Decine;
    int Spia = 0;
    std::array<int, 6> Controllati{}; // 0 for a slot not checked
    std::int32_t Fine = 0;
    int Volte = 27;
    int LimiteColpi = 0;
};
EsitoSede SfaldamentiInSede(const common::TabellaEstrazioni& t, const ParametriSede& p);

} // namespace rational::tabulatogruppi

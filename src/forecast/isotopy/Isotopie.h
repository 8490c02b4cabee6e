#pragma once
// The two isotopy methods of the pack. An ambo isotopy: two adjacent positions of a wheel
// whose numbers share a class (cadenza, decina, figura), with at least one number of that
// class at the same positions of the neighbouring wheel. An isotopy at internal distance:
// two positions of a wheel whose numbers have the same internal distance, matched at the same
// positions of another wheel. Each finds its isotopies in one draw, counts the cases of one
// isotopy over a period and tallies the numbers and ambi of the two wheels in the draws that
// follow each case.
#include "common/Periodo.h"
#include "forecast/isotopy/modAurelan.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace forecast::isotopy {

// What came out on the isotopy's wheels after its cases.
struct SortiteIsotopia {
    std::array<std::int32_t, 91> Numero{};
    std::int32_t MaxNumero = 0;
    std::vector<std::int32_t> Ambi = std::vector<std::int32_t>(91 * 91); // both orders kept equal
    std::int32_t MaxAmbo = 0;
    std::int32_t Casi = 0;

    std::int32_t Ambo(int a, int b) const { return Ambi[static_cast<std::size_t>(a * 91 + b)]; }
};

// Adds the outings of draws primo .. primo + colpi - 1 (never past the archive's last draw)
// on the wheels ticked in ruote (1 to 10). A missing number ends that wheel's draw: the
// numbers before it count, its ambi do not.
void ContaSortiteSuccessive(Estrazioni a, std::int32_t primo, int colpi, const std::array<bool, 12>& ruote,
                            SortiteIsotopia& s);

// The six most frequent numbers with count from minimo up, those that ammesso accepts: the
// cells " " + Str(n), the count, the whole percentage of the cases followed by " %".
std::vector<Riga> NumeriFrequenti(const SortiteIsotopia& s, std::int32_t minimo, bool (*ammesso)(int n, int d) = nullptr,
                                  int d = 0);
// The six most frequent ambi "@@-@@" with their count, and the percentage when asked.
std::vector<Riga> AmbiFrequenti(const SortiteIsotopia& s, bool percento);
// The smallest of the most frequent numbers (1 when nothing came out) and its 89 partners
// by count, highest first: "@@-@@" and the count.
int Capogioco(const SortiteIsotopia& s);
std::vector<Riga> AccoppiamentiCapogioco(const SortiteIsotopia& s);

// --- Ambo isotopy on consecutive wheels ---

// The ten pairs of consecutive wheels, Bari - Cagliari to Venezia - Bari.
struct CoppiaRuote {
    const char* Testo; // "Bari - Cagliari"
    int Prima, Seconda;
    const char* Sigla; // "BA-CA"
};
extern const std::array<CoppiaRuote, 10> CoppieConsecutive;
// The pair whose text or code is given; nothing for any other text.
std::optional<int> CoppiaDaTesto(const std::string& testo);
std::optional<int> CoppiaDaSigla(const std::string& sigla);

// The kinds' texts as the window lists them and as the detection writes them.
extern const std::array<const char*, 3> TipiFormazione;       // "cadenza", "decina ", "figura "
extern const std::array<const char*, 3> NomiTipiFormazione;   // "cadenze", "decine", "figure"

// "Isotopia in cadenza 5 su BA-CA", one line per isotopy of the draw, every kind, both
// neighbours of each wheel; "Nessuna isotopia rilevata" when there is none.
std::vector<std::string> RilevaIsotopieAmbiche(const common::RecordEstrazione& r);

struct ParametriIsotopiaAmbica {
    common::Periodo Periodo;
    int Tipo = 0;      // 0 cadenza, 1 decina, 2 figura
    int Classe = -1;   // the class value, -1 for all
    int Colpi = 9;     // 1 to 18
    int Coppia = 0;    // 0 to 9
};
SortiteIsotopia CalcolaIsotopiaAmbica(Estrazioni a, const ParametriIsotopiaAmbica& p);
// "Casi di isotopia ambica in tutte le cadenze :  12" or "... in cadenza 5 :  12".
std::string TestoCasiAmbica(int tipo, int classe, std::int32_t casi);

// --- Isotopy of the ambo at internal distance ---

// "Isotopia ambo in distanza 4 su BA-RO", each isotopy of the draw once, from the wheel that
// comes first; "Nessuna isotopia rilevata" alone when there is none.
std::vector<std::string> RilevaIsotopieDistanza(const common::RecordEstrazione& r);

struct ParametriIsotopiaDistanza {
    common::Periodo Periodo;
    int Distanza = 0;
    std::array<bool, 12> Ruote{}; // the two wheels, 1 to 10
    int Colpi = 9;
};
// The distance and the wheels of a detected entry (characters 27, 32-33 and 35-36).
ParametriIsotopiaDistanza LeggiVoceIsotopia(const std::string& voce);
// Every 50 draws of the period avanzamento, when given, is told how many are done, and then
// stop is asked: a true answer ends the count there, with the cases found so far.
SortiteIsotopia CalcolaIsotopiaDistanza(Estrazioni a, const ParametriIsotopiaDistanza& p,
                                        const std::function<void(std::int32_t fatte)>& avanzamento = {},
                                        const std::function<bool()>& stop = {});
// The six most frequent numbers of the isotopy's distance, those never drawn filling the list.
std::vector<Riga> NumeriStessaDistanza(const SortiteIsotopia& s, int distanza);
std::string TestoCasiDistanza(const std::string& voce, std::int32_t casi);

} // namespace forecast::isotopy

#pragma once
// The Lotto draws the rational forecasting tools read: one wheel's numbers by draw index (0 for
// a missing number), the draw dates, and the follow-up engine's indexes of that wheel (each
// number's outings, the next and previous draw holding a decina), built once per archive and wheel.
#include "common/RecordEstrazione.h"
#include "forecast/spies/UsciteSpia.h"
#include "rational/followup/Seguito.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rational::metodi {

// One wheel of the archive, with its indexes.
struct Ruota {
    std::span<const common::RecordEstrazione> Archivio;
    const forecast::spie::TabellaSpie* Tabella = nullptr;
    const seguito::Indici* Decine = nullptr; // groups 0..8: decina 1..9
    int Numero = 1;                           // 1 Bari .. 11 Nazionale

    std::int32_t Ultima() const { return Tabella->Fine; }
    bool Contiene(std::int32_t d) const { return d >= 1 && d <= Tabella->Fine; }
    // The five numbers of the wheel in draw d (1..Ultima()), in drawing order.
    const std::uint8_t* Numeri(std::int32_t d) const { return Tabella->Ruota(d, Numero); }
    // Whether draw d holds n on the wheel.
    bool Esce(std::int32_t d, int n) const;
    // The draw's date as dd/mm/yyyy, or dd/mm/yy.
    std::string Data(std::int32_t d, bool annoBreve = false) const;
    // The same as yyyymmdd.
    std::string DataChiave(std::int32_t d) const;
};

// The archive's wheels, each built when first asked for. It keeps its own copy of the draws, so
// it outlives a reload of the archive it was made from.
class ArchivioRuote {
public:
    explicit ArchivioRuote(std::span<const common::RecordEstrazione> archivio);
    ArchivioRuote(const ArchivioRuote&) = delete;
    ArchivioRuote& operator=(const ArchivioRuote&) = delete;
    ~ArchivioRuote();

    const Ruota& DiRuota(int ruota) const; // 1..11 (anything else is Bari)
    bool Uguale(std::span<const common::RecordEstrazione> archivio) const;
    std::int32_t Ultima() const { return tabella_.Fine; }

private:
    struct Indici;
    std::vector<common::RecordEstrazione> archivio_;
    forecast::spie::TabellaSpie tabella_;
    mutable std::array<std::unique_ptr<Indici>, 12> ruote_;
};

// The members of a group in ascending order: decina g (0..8) holds 10g+1..10g+10, Lumira
// sestina s (1..15) s, s+15, ..., s+75.
enum class Raggruppamento { Decine, Sestine };
std::vector<int> MembriGruppo(Raggruppamento tipo, int gruppo);
// The group of n (the decina 0..8 or the sestina 1..15); -1 for a number out of 1..90.
int GruppoDi(Raggruppamento tipo, int n);

} // namespace rational::metodi

#pragma once
// The Lotto draws the rational forecasting tools read: one wheel's numbers by draw index (0 for
// a missing number), the draw dates, and the follow-up engine's indexes of that wheel (each
// number's outings, the next and previous draw holding a decina), built once per archive state and
// wheel and kept with the state (rational/followup/StatoArchivio.h).
#include "common/RecordEstrazione.h"
#include "common/TabellaEstrazioni.h"
#include "rational/followup/Seguito.h"
#include "rational/followup/StatoArchivio.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rational::metodi {

// One wheel of the archive, with its indexes.
struct Ruota {
    std::span<const common::RecordEstrazione> Archivio;
    const common::TabellaEstrazioni* Tabella = nullptr;
    const seguito::Indici* Decine = nullptr; // groups 0..8: decina 1..9
    int Numero = 1;                           // 1 Bari .. 11 Nazionale
    std::shared_ptr<const seguito::StatoArchivio> Stato; // keeps the draws and indexes above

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

// Wheel ruota (1..11; anything else is Bari) of a state of the Lotto archive.
Ruota RuotaDi(std::shared_ptr<const seguito::StatoArchivio> stato, int ruota);

// The wheels of one state of the Lotto archive, each view made when first asked for.
class ArchivioRuote {
public:
    // A state of its own, made of a copy of the draws.
    explicit ArchivioRuote(std::span<const common::RecordEstrazione> archivio);
    explicit ArchivioRuote(std::shared_ptr<const seguito::StatoArchivio> stato);

    const Ruota& DiRuota(int ruota) const; // 1..11 (anything else is Bari)
    std::int32_t Ultima() const { return stato_->Tabella().Fine; }

private:
    std::shared_ptr<const seguito::StatoArchivio> stato_;
    mutable std::array<std::optional<Ruota>, 12> ruote_;
};

// The members of a group in ascending order: decina g (0..8) holds 10g+1..10g+10, Lumira
// sestina s (1..15) s, s+15, ..., s+75.
enum class Raggruppamento { Decine, Sestine };
std::vector<int> MembriGruppo(Raggruppamento tipo, int gruppo);
// The group of n (the decina 0..8 or the sestina 1..15); -1 for a number out of 1..90.
int GruppoDi(Raggruppamento tipo, int n);

} // namespace rational::metodi

/*
 * Keeps a copy of an archive's draws with the table made from them, and builds follow-up indexes
 * over that table on demand. IndiciDi searches the indexes already built before it makes one, and
 * UsciteTutteLeRuote goes through it with an empty family. The indexes point into the table held
 * here, so they are valid only while the state lives.
 */
#include "rational/followup/StatoArchivio.h"
#include "common/SoloCalcolo.h"

#include "common/Filtro.h"

#include <algorithm>
#include <cstring>

namespace rational::seguito {

namespace {

template <typename Record>
bool Stessi(std::span<const Record> a, const std::vector<Record>& b) {
    // Compares raw bytes, so order matters too; the empty case returns before memcmp could get a
    // null pointer.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Record)) == 0);
}

} // namespace

StatoArchivio::StatoArchivio(std::span<const common::RecordEstrazione> lotto)
    : tabella_(common::TabellaLotto(lotto, 1, static_cast<std::int32_t>(lotto.size()), common::Filtro{})),
      lotto_(lotto.begin(), lotto.end()) {}

StatoArchivio::StatoArchivio(std::span<const common::RecordSuperEnalotto> super)
    : tabella_(
          common::TabellaSuperEnalotto(super, 1, static_cast<std::int32_t>(super.size()), common::Filtro{})),
      super_(super.begin(), super.end()) {}

StatoArchivio::StatoArchivio(common::TabellaEstrazioni tabella) : tabella_(std::move(tabella)) {}

StatoArchivio::~StatoArchivio() = default;

// Wheel order is part of the match, so {1, 2} and {2, 1} get separate indexes; labels are not
// compared.
const Indici& StatoArchivio::IndiciDi(const std::vector<int>& scelte, const Gruppi& famiglia) const {
    // The wheels as the indexes keep them, so that the same request finds the same indexes.
    std::vector<int> ruote = scelte;
    std::erase_if(ruote, [&](int r) { return r < 1 || r > tabella_.Ruote; });
    for (const auto& ix : indici_) {
        const Gruppi& f = ix->Famiglia();
        if (f.Tipo == famiglia.Tipo && f.Membri == famiglia.Membri && std::ranges::equal(ix->Ruote(), ruote))
            return *ix;
    }
    // Each index sits behind its own pointer, so references handed out earlier survive growth of
    // the vector.
    return *indici_.emplace_back(std::make_unique<Indici>(tabella_, std::move(ruote), famiglia));
}

const Indici& StatoArchivio::UsciteTutteLeRuote() const {
    std::vector<int> ruote;
    for (int r = 1; r <= tabella_.Ruote; ++r) ruote.push_back(r);
    return IndiciDi(ruote, GruppiLiberi({}));
}

bool StatoArchivio::Uguale(std::span<const common::RecordEstrazione> lotto) const {
    // Two empty lists say nothing about the game, so the wheel count decides then.
    return super_.empty() && Stessi(lotto, lotto_) && (!lotto.empty() || tabella_.Ruote == 11);
}

bool StatoArchivio::Uguale(std::span<const common::RecordSuperEnalotto> super) const {
    return lotto_.empty() && Stessi(super, super_) && (!super.empty() || tabella_.Ruote == 1);
}

} // namespace rational::seguito

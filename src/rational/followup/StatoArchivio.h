#pragma once
// One state of a game's archive as the windows built on the follow-up engine read it: a copy of
// its draws, their table (every draw, no restriction applied) and the engine's indexes asked of
// it, each built at its first request and kept with the state while the indexes kept fit in
// LimiteIndici (the least recently asked go first). A state never changes: when the draws change
// a new one is made (rational/followup/ArchiviAperti.h), and whoever still holds the old one reads
// the draws as they were when its calculation began.
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"
#include "common/TabellaEstrazioni.h"
#include "rational/followup/Seguito.h"

#include <cstddef>
#include <list>
#include <memory>
#include <span>
#include <vector>

namespace rational::seguito {

class StatoArchivio {
public:
    // The Lotto draws: 11 wheels of 5 numbers.
    explicit StatoArchivio(std::span<const common::RecordEstrazione> lotto);
    // The SuperEnalotto draws: one wheel of the six main numbers (never the jolly or the superstar).
    explicit StatoArchivio(std::span<const common::RecordSuperEnalotto> super);
    // A table made elsewhere, with no draws of its own to compare or date.
    explicit StatoArchivio(common::TabellaEstrazioni tabella);
    StatoArchivio(const StatoArchivio&) = delete;
    StatoArchivio& operator=(const StatoArchivio&) = delete;
    ~StatoArchivio();

    const common::TabellaEstrazioni& Tabella() const { return tabella_; }
    // The Lotto draws the state was made of (empty for the other kinds).
    std::span<const common::RecordEstrazione> Lotto() const { return lotto_; }
    // The indexes of the wheels named (a wheel named twice counts twice) over a family of groups,
    // built at the first request for that pair. An index dropped from the cache stays whole for
    // whoever holds it.
    std::shared_ptr<const Indici> IndiciDi(const std::vector<int>& ruote, const Gruppi& famiglia) const;
    // Only the outing lists of every wheel of the table (no groups).
    std::shared_ptr<const Indici> UsciteTutteLeRuote() const;
    // The 2,047 wheel sets by the families would hold gigabytes on a long archive.
    static constexpr std::size_t LimiteIndici = std::size_t{64} << 20;
    // The indexes kept now, the most recently asked first, and the bytes they take.
    std::vector<std::shared_ptr<const Indici>> IndiciTenuti() const { return {indici_.begin(), indici_.end()}; }
    std::size_t ByteIndici() const { return byte_; }

    // Whether the state holds exactly these draws.
    bool Uguale(std::span<const common::RecordEstrazione> lotto) const;
    bool Uguale(std::span<const common::RecordSuperEnalotto> super) const;

private:
    common::TabellaEstrazioni tabella_;
    std::vector<common::RecordEstrazione> lotto_;
    std::vector<common::RecordSuperEnalotto> super_;
    mutable std::list<std::shared_ptr<const Indici>> indici_;
    mutable std::size_t byte_ = 0;
};

} // namespace rational::seguito

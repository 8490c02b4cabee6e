#pragma once
// One state of a game's archive as the windows built on the follow-up engine read it: a copy of
// its draws, their table (every draw, no restriction applied) and the engine's indexes asked of
// it, each built at its first request and kept with the state. A state never changes: when the
// draws change a new one is made (rational/followup/ArchiviAperti.h), and whoever still holds the
// old one reads the draws as they were when its calculation began.
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"
#include "common/TabellaEstrazioni.h"
#include "rational/followup/Seguito.h"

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
    // built at the first request for that pair.
    const Indici& IndiciDi(const std::vector<int>& ruote, const Gruppi& famiglia) const;
    // Only the outing lists of every wheel of the table (no groups).
    const Indici& UsciteTutteLeRuote() const;

    // Whether the state holds exactly these draws.
    bool Uguale(std::span<const common::RecordEstrazione> lotto) const;
    bool Uguale(std::span<const common::RecordSuperEnalotto> super) const;

private:
    common::TabellaEstrazioni tabella_;
    std::vector<common::RecordEstrazione> lotto_;
    std::vector<common::RecordSuperEnalotto> super_;
    mutable std::vector<std::unique_ptr<Indici>> indici_;
};

} // namespace rational::seguito

#pragma once
// Small SuperEnalotto and 10eLotto archives in a fresh program folder, the game set.
#include "ArchiviProva.h"

#include "common/Context.h"
#include "common/Windows.h"
#include "stats/Windows.h"
#include "vb/vb.h"

#include <filesystem>
#include <random>
#include <set>
#include <sstream>

namespace giochiprova {

// Records before 04/01/1947 are never analysed: filler, incomplete so that no scan counts them.
inline std::vector<common::RecordSuperEnalotto> ConRiempitivo(std::vector<common::RecordSuperEnalotto> d) {
    std::vector<common::RecordSuperEnalotto> tutti(common::EstrazioneInizio1947 - 1,
                                                   prova::Super("01/01/1900", {0, 0, 0, 0, 0, 0}));
    tutti.insert(tutti.end(), d.begin(), d.end());
    return tutti;
}

// Draws 3966..3971: sestina, jolly, superstar; the last one incomplete.
inline std::vector<common::RecordSuperEnalotto> SeiEstrazioni() {
    return ConRiempitivo({prova::Super("02/01/2020", {1, 2, 3, 4, 5, 6}, 7, 0),
                          prova::Super("04/01/2020", {1, 10, 11, 12, 13, 14}, 0, 8),
                          prova::Super("07/01/2020", {20, 21, 22, 23, 24, 25}, 7, 8),
                          prova::Super("09/01/2020", {2, 30, 31, 32, 33, 34}, 0, 0),
                          prova::Super("11/01/2020", {1, 40, 41, 42, 43, 44}, 9, 0),
                          prova::Super("14/01/2020", {45, 0, 46, 47, 48, 49}, 50, 51)});
}

// A Lotto draw whose ten regional wheels give firsts and seconds from primo on: the
// 10eLotto draw primo..primo+19 (numbers past 90 wrap round).
inline common::RecordEstrazione Lotto10(std::string_view data, int primo, int numeroAnno) {
    std::vector<prova::Ruota> ruote;
    for (int w = 0; w < 10; ++w)
        ruote.push_back({(primo + 2 * w - 1) % 90 + 1, (primo + 2 * w) % 90 + 1, 1, 2, 3});
    return prova::Estrazione(data, ruote, numeroAnno);
}

// count draws on consecutive days from 02/01/2020, six distinct numbers of 1..massimo each
// in random order; with incomplete, every 17th from the 6th misses its fourth number.
inline std::vector<common::RecordSuperEnalotto> SuperCasuale(int count, int massimo, unsigned seme,
                                                             bool incomplete = false) {
    std::mt19937 rng(seme);
    std::vector<common::RecordSuperEnalotto> d;
    const std::int32_t giorno = vb::DateSerial(2020, 1, 2);
    for (int i = 0; i < count; ++i) {
        std::set<int> s;
        while (s.size() < 6) s.insert(static_cast<int>(rng() % static_cast<unsigned>(massimo)) + 1);
        std::array<int, 6> n{};
        std::copy(s.begin(), s.end(), n.begin());
        std::shuffle(n.begin(), n.end(), rng);
        if (incomplete && i % 17 == 5) n[3] = 0;
        d.push_back(prova::Super(vb::FormatData(giorno + i), n));
    }
    return d;
}

// The lines of a text report, without their CR LF.
inline std::vector<std::string> Linee(const std::filesystem::path& file) {
    std::vector<std::string> linee;
    std::istringstream in(testsupport::ReadFile(file));
    for (std::string r; std::getline(in, r, '\n');) linee.push_back(r.substr(0, r.size() - 1));
    return linee;
}

class Cartella : public prova::Cartella {
protected:
    void Gioca(std::int16_t gioco) {
        common::ctx().GiocoCorrente = gioco;
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
    }
};

} // namespace giochiprova

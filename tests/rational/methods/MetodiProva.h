#pragma once
// Small random archives for the rational forecasting tools and the literal walks of their loops,
// reading the draws one record at a time as the windows' loops do.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/Lotto.h"
#include "common/Windows.h"
#include "rational/Windows.h"
#include "rational/methods/Sorgente.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace metodiprova {

using Archivio = std::vector<common::RecordEstrazione>;

// count draws; every wheel draws five distinct numbers out of 1..pool, Bari sometimes not
// drawn at all (a whole wheel of zeros) and sometimes missing its last numbers.
inline Archivio Casuale(int count, int pool, unsigned seme, std::string_view primaData = "01/01/2000") {
    Archivio a = prova::ArchivioCasuale(count, primaData, seme);
    std::mt19937 rng(seme * 7919u + 1u);
    std::vector<int> tutti(static_cast<std::size_t>(pool));
    std::iota(tutti.begin(), tutti.end(), 1);
    for (auto& r : a)
        for (int w = 0; w < 11; ++w) {
            std::shuffle(tutti.begin(), tutti.end(), rng);
            for (int q = 0; q < 5; ++q) r.Ruote[w][q] = static_cast<std::uint8_t>(tutti[static_cast<std::size_t>(q)]);
            const unsigned caso = rng() % 40;
            if (w == 0 && caso == 0) std::fill(std::begin(r.Ruote[w]), std::end(r.Ruote[w]), 0);
            if (w == 0 && caso == 1) r.Ruote[w][3] = r.Ruote[w][4] = 0;
        }
    return a;
}

inline int Num(const Archivio& a, std::int32_t d, int w, int q) { return a[static_cast<std::size_t>(d - 1)].Ruote[w - 1][q]; }
inline bool Esce(const Archivio& a, std::int32_t d, int w, int n) {
    for (int q = 0; q < 5; ++q)
        if (Num(a, d, w, q) == n) return true;
    return false;
}
inline bool HaDecina(const Archivio& a, std::int32_t d, int w, int decina) {
    for (int q = 0; q < 5; ++q)
        if (common::Decina(Num(a, d, w, q)) == decina) return true;
    return false;
}

// A program folder on the archive with every window of the area registered.
class Finestre : public prova::Cartella {
protected:
    void Apri(const Archivio& archivio) {
        prova::Cartella::SetUp();
        Lotto(archivio);
        common::CaricaNomiRuote();
        common::RegisterCommonWindows();
        rational::RegisterRationalWindows();
    }
};

} // namespace metodiprova

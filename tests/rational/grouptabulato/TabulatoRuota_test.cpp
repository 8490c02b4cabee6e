// The group tabulato on one wheel, as the single-wheel windows count it, against the calculation's
// loops walked draw by draw on small random archives.
#include "ArchivioRuotaProva.h"
#include "rational/grouptabulato/TabulatoGruppi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using rational::seguito::Famiglia;
using common::TabellaEstrazioni;
using namespace prova_ruota;

// The counting as the calculate button walks it: per number back from the end, per outing forward
// with the colpo counter and the admitted colpi.
struct Parametri {
    int Ruota = 1;
    std::int32_t Fine = 0;
    int Volte = 27, LimiteColpi = 0;
    Famiglia Tipo = Famiglia::Decine;
};
std::vector<std::int32_t> Letterale(const TabellaEstrazioni& t, const Parametri& p) {
    std::vector<std::int32_t> tab(91 * 91, 0);
    const std::int32_t e = p.Fine;
    for (int r = 1; r <= 90; ++r) {
        const int g = Gruppo(p.Tipo, r);
        int contate = 0;
        for (std::int32_t j = e; j >= 1; --j) {
            if (contate >= p.Volte) break;
            const auto* v = t.Ruota(j, p.Ruota);
            if (std::find(v, v + 5, r) == v + 5) continue;
            if (j == e) continue;
            int colpo = 0;
            for (std::int32_t k = j + 1; k <= e; ++k) {
                if (p.LimiteColpi > 0) {
                    ++colpo;
                    if (colpo > 3) {
                        ++contate;
                        break;
                    }
                    if (colpo > p.LimiteColpi) continue;
                }
                bool colpito = false;
                for (int q = 0; q < 5; ++q) {
                    const int m = t.Ruota(k, p.Ruota)[q];
                    if (Gruppo(p.Tipo, m) == g) {
                        ++tab[static_cast<std::size_t>(r * 91 + m)];
                        colpito = true;
                    }
                }
                if (colpito) {
                    ++contate;
                    break;
                }
            }
        }
    }
    return tab;
}

// The group tabulato on one wheel, as the single-wheel windows ask it.
std::vector<std::int32_t> Conta(const TabellaEstrazioni& t, int ruota, std::int32_t fine, int volte, int limite, Famiglia f) {
    const rational::tabulatogruppi::SorgenteTabulato s(t);
    return rational::tabulatogruppi::CalcolaTabulato(s, {{ruota}, f, fine, volte, limite, false}).Conteggi;
}

TEST(TabulatoRuota, CountsMatchTheLiteralWalk) {
    std::mt19937 rng(6304);
    for (int prova = 0; prova < 24; ++prova) {
        const TabellaEstrazioni t = Casuale(rng, 40 + 4 * prova, prova % 2 ? 90 : 35);
        for (Famiglia f : {Famiglia::Decine, Famiglia::Cadenze, Famiglia::Figure, Famiglia::SestineLumira}) {
            Parametri p;
            p.Ruota = 1 + prova % 11;
            p.Fine = t.Fine - prova % 4;
            p.Volte = prova % 3 == 0 ? 2 : 27;
            p.LimiteColpi = prova % 4;
            p.Tipo = f;
            SCOPED_TRACE(testing::Message() << "prova " << prova);
            EXPECT_EQ(Conta(t, p.Ruota, p.Fine, p.Volte, p.LimiteColpi, f), Letterale(t, p));
        }
    }
}

} // namespace

/*
 * Counts how often numbers, ambi or decine occur in a list of text entries and returns the rows
 * ready to show. VerificaCinquine sorts each entry, updates the one counter its type needs, then
 * writes that counter out in ascending order. The two header functions choose by the same type, so
 * texts and rows have to be changed together.
 */
#include "common/SoloCalcolo.h"
#include "archive/browser/VerificaCinquine.h"

#include "common/GruppiNumeri.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace archive {

namespace {

std::string Due(int n) { return vb::ADestra(n, 2); }

std::string Conteggio(long long n) {
    return " " + vb::ADestra(n, 3);
}

// The numbers of one entry in ascending order.
std::vector<int> Ordinati(const std::string& cinquina) {
    std::vector<int> numeri;
    std::istringstream parti(cinquina);
    for (std::string parte; parti >> parte;) numeri.push_back(vb::ValTroncato(parte, vb::LimiteLng));
    // Sorting puts the smaller number of a pair first, so 23 and 5 are counted in the same cell as
    // 5 and 23.
    std::sort(numeri.begin(), numeri.end());
    return numeri;
}

bool Valido(int n) { return n >= 1 && n <= 90; }

} // namespace

std::pair<std::string, std::string> IntestazioniVerifica(int tipo) {
    switch (tipo) {
    case VerificaAmbiInDecina: return {"Decina", "Ambi"};
    case VerificaEstratti: return {"Estratto", "Presenze"};
    case VerificaEstrattiInDecina: return {"Decina", "Estratti"};
    default: return {"Ambo", "Presenze"};
    }
}

std::string IntestazioneBloccoVerifica(int tipo) {
    switch (tipo) {
    case VerificaAmbiInDecina: return "|  Decina     Ambi  |";
    case VerificaEstratti: return "| Estratto Presenze |";
    case VerificaEstrattiInDecina: return "|  Decina  Estratti |";
    default: return "|  Ambo    Presenze |";
    }
}

std::vector<RigaVerifica> VerificaCinquine(const std::vector<std::string>& cinquine, int tipo) {
    // Sized 91 so that a number is its own index; row and column 0 stay unused.
    std::vector<std::array<long long, 91>> ambi(91);
    std::array<long long, 91> estratti{};
    std::array<long long, 10> decine{};
    for (const std::string& c : cinquine) {
        const auto x = Ordinati(c);
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (!Valido(x[i])) continue;
            // Here the decine count from 1, so 1-10 is 1 and 81-90 is 9, and slot 0 of decine
            // stays empty.
            const auto di = static_cast<std::size_t>(common::EtichettaDi(common::TipoGruppi::DecinaNaturale, x[i], 1));
            if (tipo == VerificaEstratti) ++estratti[static_cast<std::size_t>(x[i])];
            if (tipo == VerificaEstrattiInDecina) ++decine[di];
            // Starting after i takes each pair once, ten for five numbers. In "3 8 15 41 90" only
            // 3 and 8 share a decina.
            for (std::size_t j = i + 1; j < x.size(); ++j) {
                if (!Valido(x[j])) continue;
                if (tipo == VerificaAmbi) ++ambi[static_cast<std::size_t>(x[i])][static_cast<std::size_t>(x[j])];
                if (tipo == VerificaAmbiInDecina && static_cast<std::size_t>(common::EtichettaDi(common::TipoGruppi::DecinaNaturale, x[j], 1)) == di) ++decine[di];
            }
        }
    }
    std::vector<RigaVerifica> righe;
    switch (tipo) {
    case VerificaAmbi:
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b)
                if (const long long n = ambi[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]; n > 0)
                    righe.push_back({Due(a) + " - " + Due(b), Conteggio(n)});
        break;
    case VerificaEstratti:
        for (int n = 1; n <= 90; ++n)
            if (estratti[static_cast<std::size_t>(n)] > 0)
                righe.push_back({Due(n) + "   ", Conteggio(estratti[static_cast<std::size_t>(n)])});
        break;
    default:
        // The decina types list all nine rows, zero counts included, and show the decina from 0:
        // slot 1 prints as " 0   ".
        for (int d = 1; d <= 9; ++d) righe.push_back({Due(d - 1) + "   ", Conteggio(decine[static_cast<std::size_t>(d)])});
        break;
    }
    return righe;
}

} // namespace archive

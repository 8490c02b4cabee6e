#include "common/SoloCalcolo.h"

#include "rational/grouptabulato/RapportoTabulatoRuota.h"

#include "rational/followup/Prodotti.h"

#include <cstdio>

namespace rational::grouptabulato {

using seguito::Famiglia;

namespace {

// A whole number with the blank that stands for the sign of a non-negative one.
std::string ConSegno(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

std::string_view Parole(Famiglia f) {
    switch (f) {
    case Famiglia::Cadenze: return "cadenza";
    case Famiglia::Figure: return "figura";
    case Famiglia::SestineLumira: return "sestina Lumira";
    default: return "decina";
    }
}

} // namespace

std::string TitoloPaginaTabulato(Famiglia f, int gruppo, std::string_view ruota, int limiteColpi) {
    static constexpr std::string_view kDecine[] = {"",         " 1 a 10 ", "11 a 20 ", "21 a 30 ", "31 a 40 ",
                                                   "41 a 50 ", "51 a 60 ", "61 a 70 ", "71 a 80 ", "81 a 90 "};
    std::string t(ruota);
    switch (f) {
    case Famiglia::Decine:
        t += "   Probabilità d'uscita dei numeri da ";
        if (gruppo >= 1 && gruppo <= 9) t += kDecine[gruppo];
        break;
    case Famiglia::SestineLumira: t += "   Probabilità d'uscita dei numeri in sestina " + ConSegno(gruppo); break;
    default: t += "   Probabilità d'uscita dei numeri in " + std::string(Parole(f)) + " " + ConSegno(gruppo); break;
    }
    if (limiteColpi >= 1 && limiteColpi <= 3) t += " (entro il " + std::to_string(limiteColpi) + "' colpo)";
    return t;
}

std::vector<std::string> RapportoTabulatoRuota(std::span<const std::int32_t> tabella91, const seguito::Gruppi& famiglia,
                                               std::string_view ruota, std::string_view data) {
    std::vector<std::string> righe;
    righe.reserve(92);
    righe.push_back(std::string(ruota) + " probabilità di uscita dei numeri in " + std::string(Parole(famiglia.Tipo)) +
                    " al " + std::string(data));
    righe.emplace_back(10, ' ');
    char buf[16];
    for (int r = 1; r <= 90; ++r) {
        std::snprintf(buf, sizeof buf, "Num.%3d : ", r);
        std::string riga = buf;
        const int g = famiglia.Proprio[static_cast<std::size_t>(r)];
        if (g >= 0)
            for (int c : famiglia.Membri[static_cast<std::size_t>(g)]) {
                const std::int32_t v = tabella91[static_cast<std::size_t>(r) * 91 + static_cast<std::size_t>(c)];
                if (v <= 0) {
                    riga += "  S   ";
                } else {
                    std::snprintf(buf, sizeof buf, "%3d   ", static_cast<int>(seguito::PercentualeTabulato(v)));
                    riga += buf;
                }
            }
        righe.push_back(std::move(riga));
    }
    return righe;
}

std::string FileTabulatoRuota(std::string_view sigla, std::string_view data) {
    std::string f(sigla);
    f += data.substr(0, 2);
    if (data.size() > 3) f += data.substr(3, 2);
    if (data.size() >= 2) f += data.substr(data.size() - 2);
    return f;
}

} // namespace rational::grouptabulato

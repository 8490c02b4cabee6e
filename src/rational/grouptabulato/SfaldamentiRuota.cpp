/*
 * Selects the numbers of a group that the group followed in time on one wheel, reads the signalled
 * numbers off a grid row and composes the texts of the result windows. The selection takes the
 * members and their sfaldamenti from tabulatogruppi and applies the limit of draws itself. The
 * other functions work on their arguments alone, and nothing is kept between calls.
 */
#include "common/SoloCalcolo.h"

#include "rational/grouptabulato/SfaldamentiRuota.h"

#include "rational/grouptabulato/Sfaldamenti.h"

namespace rational::grouptabulato {

namespace {

// A negative number gets no blank, because its minus already fills the sign's place: 3 gives " 3"
// and -3 gives "-3".
std::string ConSegno(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

} // namespace

std::vector<int> SfaldatiDellaRuota(const common::TabellaEstrazioni& t, int ruota, seguito::Famiglia f, int gruppo,
                                    std::int32_t fine, int colpi, int sortite) {
    std::vector<int> out;
    if (colpi < 1 || sortite < 1) return out;
    // One late outing is enough to exclude a number, and so is having no completed outing at all:
    // entro starts true, so esaminata has to rule that case out.
    for (int n : tabulatogruppi::MembriDi(f, gruppo)) {
        bool esaminata = false, entro = true;
        for (const auto& r : tabulatogruppi::SfaldamentoDelNumero(t, {ruota}, f, n, fine, sortite))
            if (r.Sfaldamento != 0) {
                esaminata = true;
                // With Uscita 100 and Sfaldamento 103 the wait is 3 draws: it passes with colpi 3
                // and fails with colpi 2.
                entro = entro && r.Sfaldamento - r.Uscita <= colpi;
            }
        if (esaminata && entro) out.push_back(n);
    }
    return out;
}

std::vector<int> NumeriSegnalati(const tabulatogruppi::GrigliaGruppo& g, int riga) {
    std::vector<int> out;
    if (riga < 0 || riga >= 10) return out;
    // Rows of the grid are ten cells wide whatever the group's size, so the test against Membri
    // keeps a column beyond a shorter group from being read as a number.
    for (std::size_t c = 0; c < 10 && out.size() < 6; ++c)
        if (g.Evidenziate[static_cast<std::size_t>(riga) * 10 + c] && c < g.Membri.size()) out.push_back(g.Membri[c]);
    return out;
}

TitoliSfaldamento TitoliDelNumero(seguito::Famiglia f, int gruppo, int n, std::string_view ruota) {
    using seguito::Famiglia;
    const std::string parola = f == Famiglia::Cadenze  ? "cadenza"
                               : f == Famiglia::Figure ? "figura"
                               : f == Famiglia::Decine ? "decina"
                                                       : "sestina Lumira";
    return {"Sfaldamento " + parola + " " + ConSegno(gruppo) + " - n. " + ConSegno(n),
            "Analisi n." + std::to_string(n) + " in " + parola + " su " + std::string(ruota)};
}

ElencoSfaldati ElencoNumeriSfaldati(seguito::Famiglia f, std::string_view gruppo, std::string_view ruota, int colpi,
                                    int sortite) {
    return {"Numeri sfaldati in " + std::string(gruppo) + " su " + std::string(ruota),
            "nelle ultime " + ConSegno(sortite) + " sortite entro " + ConSegno(colpi) + " colpi",
            f != seguito::Famiglia::Figure};
}

} // namespace rational::grouptabulato

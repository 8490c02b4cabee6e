/*
 * Looks for draws in which a group of the spy type comes out on a wheel, then counts how often
 * each outcome group reaches its minimum on that wheel in the draws around them.
 * CercaFormazioniSpia fills its counters in one pass over the period and only afterwards writes
 * the non-zero ones as candidate lines, which MiglioriCandidati can rank and cut. DescrizioneSpia
 * words the search settings and shares no state with the search. Draw numbers start at 1, so the
 * archive index is one less.
 */
#include "forecast/ambata/FormazioniSpia.h"

#include "vb/vb.h"

#include <algorithm>
#include <string_view>

namespace forecast {

std::vector<std::string> MiglioriCandidati(std::vector<Candidato> candidati, std::size_t quante) {
    // Comparing the text on equal keys makes the order, and so the cut at quante, independent of
    // the order in which candidates were added.
    std::sort(candidati.begin(), candidati.end(), [](const Candidato& a, const Candidato& b) {
        return a.Chiave != b.Chiave ? a.Chiave > b.Chiave : a.Testo > b.Testo;
    });
    std::vector<std::string> righe;
    for (std::size_t i = 0; i < candidati.size() && i < quante; ++i) righe.push_back(candidati[i].Testo);
    return righe;
}

namespace {

// Members of a group as a look-up by number.
using Membri = std::array<bool, 91>;

Membri MembriDi(const std::vector<std::int32_t>& gruppo) {
    Membri m{};
    // Slot 0 stays false, so a position stored as 0 adds nothing when conta looks it up.
    for (std::int32_t n : gruppo)
        if (n >= 1 && n <= 90) m[static_cast<std::size_t>(n)] = true;
    return m;
}

} // namespace

RisultatoSpia CercaFormazioniSpia(std::span<const common::RecordEstrazione> archivio, const ParametriSpia& p,
                                  const std::function<bool(std::int32_t)>& fermo) {
    RisultatoSpia r;
    const std::int32_t fine = std::min(p.Fine, static_cast<std::int32_t>(archivio.size()));
    const std::int32_t inizio = std::max<std::int32_t>(p.Inizio, 1);
    const common::GruppiEtichette spia = common::GruppiClassici(p.TipoSpia);
    std::array<std::array<Membri, 11>, 9> esiti{};
    std::array<std::array<bool, 11>, 9> usati{};
    for (std::size_t m = 0; m < 9; ++m) {
        const common::GruppiEtichette g = common::GruppiClassici(static_cast<int>(m));
        for (std::size_t h = 0; h < 11; ++h) {
            esiti[m][h] = MembriDi(g[h]);
            // Unused labels are remembered because an empty group would otherwise count as reached
            // whenever MinimoEsito is 0.
            usati[m][h] = !g[h].empty();
        }
    }
    std::array<Membri, 11> membriSpia{};
    for (std::size_t g = 0; g < 11; ++g) membriSpia[g] = MembriDi(spia[g]);
    std::vector<std::size_t> posizioni;
    // Positions are kept zero-based, as the archive stores them.
    for (std::size_t q = 1; q <= 5; ++q)
        if (p.Posizioni[q]) posizioni.push_back(q - 1);

    // Counts by [direction 0 preceding, 1 following][wheel][spy group][type][group].
    using Esiti = std::array<std::array<std::int64_t, 11>, 9>;
    std::vector<Esiti> conteggi(2 * 12 * 11);
    // The three outer indexes are flattened into one: direction 1, wheel 2, group 3 is (12 + 2) *
    // 11 + 3 = 157 of 264.
    auto esito = [&](int verso, std::size_t w, std::size_t g) -> Esiti& { return conteggi[(static_cast<std::size_t>(verso) * 12 + w) * 11 + g]; };
    std::array<std::array<std::int64_t, 11>, 12> eventi{};

    auto conta = [&](const common::RecordEstrazione& e, std::size_t w, const Membri& membri) {
        std::int32_t k = 0;
        for (std::size_t q : posizioni) k += membri[e.Ruote[w - 1][q]];
        return k;
    };
    auto verifica = [&](const common::RecordEstrazione& e, std::size_t w, std::size_t g, int verso) {
        // A wheel without numbers in this draw is passed over, yet the draw still uses up one
        // place of the window.
        if (e.Ruote[w - 1][0] == 0) return;
        for (std::size_t m = 0; m < 9; ++m) {
            if (!p.Esiti[m]) continue;
            for (std::size_t h = 0; h < 11; ++h)
                if (usati[m][h] && conta(e, w, esiti[m][h]) >= p.MinimoEsito) ++esito(verso, w, g)[m][h];
        }
    };

    for (std::int32_t i = inizio; i <= fine; ++i) {
        const auto& e = archivio[static_cast<std::size_t>(i - 1)];
        // The filter and the month restrict the spy draws only; the draws before and after are
        // examined whatever their date.
        if (!p.Filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana)) continue;
        if (!p.Mese.empty() && std::string_view(e.Data + 2, 2) != p.Mese) continue;
        // No candidate exists yet at this point, so stopping returns an empty list marked
        // Interrotta.
        if (fermo && fermo(i)) {
            r.Interrotta = true;
            return r;
        }
        for (std::size_t w = 1; w <= 11; ++w) {
            if (!p.Ruote[w] || i < p.PrimaEstrazioneRuota[w] || e.Ruote[w - 1][0] == 0) continue;
            for (std::size_t g = 0; g < 11; ++g) {
                if (spia[g].empty() || conta(e, w, membriSpia[g]) < p.MinimoSpia) continue;
                // One event is counted per draw, wheel and spy group, however many members beyond
                // the minimum came out.
                ++eventi[w][g];
                // Following draws stop at the end of the period: with i = 100, four draws and fine
                // = 102, only 101 and 102 are examined. Preceding draws may go back before inizio,
                // as far as draw 1.
                for (std::int32_t c = i + 1; c <= std::min(i + p.Successive, fine); ++c)
                    verifica(archivio[static_cast<std::size_t>(c - 1)], w, g, 1);
                for (std::int32_t d = i - 1; d >= std::max(i - p.Precedenti, 1); --d)
                    verifica(archivio[static_cast<std::size_t>(d - 1)], w, g, 0);
            }
        }
    }

    // Type 8 is named without a group number, here as a spy and below as an outcome.
    const bool gemelliSpia = p.TipoSpia == 8;
    for (int verso : {0, 1}) {
        if ((verso == 0 ? p.Precedenti : p.Successive) <= 0) continue;
        for (std::size_t w = 1; w <= 11; ++w) {
            if (!p.Ruote[w]) continue;
            for (std::size_t g = 0; g < 11; ++g)
                for (std::size_t m = 0; m < 9; ++m) {
                    if (!p.Esiti[m]) continue;
                    for (std::size_t h = 0; h < 11; ++h) {
                        const std::int64_t n = esito(verso, w, g)[m][h];
                        if (n <= 0) continue;
                        // A positive n implies at least one event, so the division below has no
                        // zero divisor. Since n counts draws and s counts spies, the percentage
                        // can pass 100: 15 hits on 10 spies show as 150.
                        const std::int64_t s = eventi[w][g];
                        std::string t = vb::ADestra(n, 4) + " volte su " + std::to_string(s) + " (" +
                                        vb::Format(static_cast<double>(n) / static_cast<double>(s) * 100, "##0.0", true) +
                                        "%): " + p.NomeSpia;
                        if (!gemelliSpia) t += " " + std::to_string(g);
                        t += verso == 0 ? " <--- " : " ---> ";
                        t += common::NomiFormazioniClassiche[m];
                        if (m != 8) t += " " + std::to_string(h);
                        t += " su " + std::string(common::SigleRuoteLotto[w]);
                        r.Candidati.push_back({n, std::move(t)});
                    }
                }
        }
    }
    return r;
}

std::string DescrizioneSpia(std::int32_t minimoSpia, const std::string& tipo, std::int32_t minimoEsito,
                            const std::optional<std::string>& successive, const std::optional<std::string>& precedenti) {
    static const char* const spie[] = {"", " ambata ", " ambo ", " terno ", " quat.", " cinq."};
    static const char* const esiti[] = {"", " ambate ", " ambi ", " terni ", " quat.", " cinq."};
    std::string t = "Min.";
    // A minimum outside 1 to 5 leaves its word out instead of reading past the table.
    if (minimoSpia >= 1 && minimoSpia <= 5) t += spie[minimoSpia];
    t += "in " + vb::Trim(tipo) + ". Ricerca di";
    if (minimoEsito >= 1 && minimoEsito <= 5) t += esiti[minimoEsito];
    t += "nelle ";
    // With 2 and 2 as minimums, "Figura", "4" and "3", the text reads "Min. ambo in Figura.
    // Ricerca di ambi nelle 4 successive e 3 precedenti". With neither direction it ends after
    // "nelle ".
    if (successive) {
        t += *successive + " successive";
        if (precedenti) t += " e " + *precedenti + " precedenti";
    } else if (precedenti) {
        t += *precedenti + " precedenti";
    }
    return t;
}

} // namespace forecast

/*
 * Searches the draws for the moment a group reappears after one of its members came out. The
 * searches walk outings back from the end draw, while the look for the group runs forward from
 * each outing and never passes that end draw. SfaldamentoDelNumero lists the history of one
 * number, which CampiSfaldamento and then RigaStampaSfaldamento turn into text; NumeriSfaldati
 * filters a whole group by the same forward search. SfaldamentiInSede has its own forward loop
 * because it judges wheel by wheel and can limit the colpi.
 */
#include "common/SoloCalcolo.h"
#include "rational/grouptabulato/Sfaldamenti.h"

#include "common/RecordEstrazione.h"

#include <algorithm>

namespace rational::tabulatogruppi {

namespace {

// Counts per wheel, not per draw: a number drawn on two of the wheels in draw d gives 2.
int Volte(const common::TabellaEstrazioni& t, const std::vector<int>& ruote, std::int32_t d, int n) {
    int c = 0;
    for (int r : ruote)
        for (int p = 0; p < t.Posizioni; ++p) c += t.Ruota(d, r)[p] == n;
    return c;
}

// The first draw after i, up to fine, bringing a member of group g on the wheels; 0 for none.
std::int32_t Sfalda(const common::TabellaEstrazioni& t, const std::vector<int>& ruote, Famiglia f, int g,
                    std::int32_t i, std::int32_t fine) {
    // Starting at i + 1 keeps the outing from counting as its own sfaldamento.
    for (std::int32_t j = i + 1; j <= fine; ++j)
        for (int r : ruote)
            for (int p = 0; p < t.Posizioni; ++p)
                if (const int x = t.Ruota(j, r)[p]; x != 0 && GruppoDi(f, x) == g) return j;
    return 0;
}

// Wheel numbers index the table directly, so those out of range are dropped before any read.
std::vector<int> Valide(const common::TabellaEstrazioni& t, std::vector<int> ruote) {
    std::erase_if(ruote, [&](int r) { return r < 1 || r > t.Ruote; });
    return ruote;
}

} // namespace

std::vector<RigaSfaldamento> SfaldamentoDelNumero(const common::TabellaEstrazioni& t, const std::vector<int>& scelte,
                                                  Famiglia f, int n, std::int32_t fine, int volte) {
    std::vector<RigaSfaldamento> righe;
    const std::vector<int> ruote = Valide(t, scelte);
    const int g = GruppoDi(f, n);
    if (g < 0) return righe;
    fine = std::min(fine, t.Fine);
    int uscite = 0;
    for (std::int32_t i = fine; i >= 1 && uscite < volte; --i) {
        RigaSfaldamento base;
        base.Uscita = i;
        int m = 0;
        for (int r : ruote)
            for (int p = 0; p < t.Posizioni; ++p)
                if (t.Ruota(i, r)[p] == n) {
                    ++m;
                    base.RuoteUscita += std::string(common::SigleRuoteLotto[static_cast<std::size_t>(r)]) + " ";
                }
        if (m == 0) continue;
        const std::int32_t j = Sfalda(t, ruote, f, g, i, fine);
        std::vector<RigaSfaldamento> uscita;
        if (j == 0) {
            uscita.push_back(base); // still open: listed, not counted
        } else {
            // Outings are added per wheel, so the total can pass volte: at 2 of 3, a draw with the
            // number on two wheels makes 4 and ends the walk.
            uscite += m;
            for (int r : ruote) {
                RigaSfaldamento riga = base;
                riga.Sfaldamento = j;
                riga.Ruota = r;
                bool trovata = false;
                for (int p = 0; p < t.Posizioni && p < 5; ++p)
                    if (const int x = t.Ruota(j, r)[p]; x != 0 && GruppoDi(f, x) == g) {
                        riga.Posti[static_cast<std::size_t>(p)] = x;
                        trovata = true;
                    }
                if (trovata) uscita.push_back(riga);
            }
        }
        // The walk goes back in time, so each older outing is put in front. The reverse iterators
        // also turn the wheels round within one outing: lines found for wheels 1 and 3 are stored
        // as 3, then 1.
        righe.insert(righe.begin(), uscita.rbegin(), uscita.rend());
    }
    return righe;
}

std::vector<std::array<std::string, 10>> CampiSfaldamento(const std::vector<RigaSfaldamento>& righe,
                                                          const std::function<std::string(std::int32_t)>& data) {
    std::vector<std::array<std::string, 10>> campi;
    std::string ultima;
    for (const auto& r : righe) {
        std::array<std::string, 10> c;
        c.fill(" ");
        const std::string d = data(r.Uscita);
        // Lines of one outing are adjacent, so comparing with the last date shown is enough to
        // leave the repeats blank.
        if (d != ultima) {
            c[0] = d;
            c[1] = r.RuoteUscita;
            ultima = d;
        }
        if (r.Sfaldamento == 0) {
            c[2] = "In corso";
        } else {
            c[2] = data(r.Sfaldamento);
            c[3] = std::string(common::SigleRuoteLotto[static_cast<std::size_t>(r.Ruota)]);
            // The colpo is the distance in draws: an outing at draw 100 and a sfaldamento at 103
            // give "3' colpo".
            c[4] = std::to_string(r.Sfaldamento - r.Uscita) + "' colpo";
            for (std::size_t p = 0; p < 5; ++p)
                if (const int x = r.Posti[p]; x != 0) c[5 + p] = (x < 10 ? " " : "") + std::to_string(x);
        }
        campi.push_back(std::move(c));
    }
    return campi;
}

std::string RigaStampaSfaldamento(const std::array<std::string, 10>& campi) {
    static constexpr std::size_t colonne[] = {3, 17, 27, 42, 47, 58, 62, 66, 70, 74};
    std::string riga(78, ' ');
    for (std::size_t i = 0; i < 10; ++i) {
        std::string c = campi[i];
        if (i >= 5 && c.size() < 2) c.insert(0, 2 - c.size(), ' ');
        // The column table counts from 1. Exactly as many characters are replaced as are written,
        // clipped at the right edge, so the line stays 78 long.
        const std::size_t da = colonne[i] - 1;
        riga.replace(da, std::min(c.size(), riga.size() - da), c.substr(0, riga.size() - da));
    }
    return riga;
}

std::vector<int> NumeriSfaldati(const common::TabellaEstrazioni& t, const std::vector<int>& scelte, Famiglia f, int g,
                                std::int32_t fine, int colpi, int sortite) {
    std::vector<int> trovati;
    const std::vector<int> ruote = Valide(t, scelte);
    fine = std::min(fine, t.Fine);
    for (int n : MembriDi(f, g)) {
        bool sfaldato = false;
        int uscite = 0;
        for (std::int32_t i = fine; i >= 1 && uscite < sortite; --i) {
            const int m = Volte(t, ruote, i, n);
            if (m == 0) continue;
            uscite += m;
            const std::int32_t j = Sfalda(t, ruote, f, g, i, fine);
            // An open outing has used up part of sortite but decides nothing; a member with open
            // outings only is left out.
            if (j == 0) continue;
            // One late sfaldamento rejects the member: with colpi = 3, distances 2 and 3 pass,
            // while 2 and 5 fail at the 5.
            sfaldato = j - i <= colpi;
            if (!sfaldato) break;
        }
        if (sfaldato) trovati.push_back(n);
    }
    return trovati;
}

EsitoSede SfaldamentiInSede(const common::TabellaEstrazioni& t, const ParametriSede& p) {
    EsitoSede e;
    const int g = GruppoDi(p.Tipo, p.Spia);
    if (g < 0 || p.RuotaSpia < 1 || p.RuotaSpia > t.Ruote) return e;
    const std::int32_t fine = std::min(p.Fine, t.Fine);
    const std::vector<int> spia{p.RuotaSpia};
    for (int w : Valide(t, p.Ruote)) {
        // Each wheel counts its own decided outings, so two wheels may read back over different
        // stretches of draws.
        int decise = 0;
        for (std::int32_t c = fine; c >= 1 && decise < p.Volte; --c) {
            // The end draw has no later draw to judge it by, and only outings on the spy's own
            // wheel count.
            if (c == fine || Volte(t, spia, c, p.Spia) == 0) continue;
            int colpo = 0;
            for (std::int32_t k = c + 1; k <= fine; ++k) {
                if (p.LimiteColpi > 0) {
                    // With a limit of 2, draws 1 and 2 are examined, draw 3 is skipped and draw 4
                    // closes the outing. If the draws run out before the fourth, the outing stays
                    // undecided and is not counted. A limit of 0 searches on to the end draw.
                    if (++colpo == 4) {
                        ++decise; // decided without a hit
                        break;
                    }
                    if (colpo > p.LimiteColpi) continue;
                }
                bool gruppo = false;
                for (int q = 0; q < t.Posizioni; ++q) {
                    const int x = t.Ruota(k, w)[q];
                    if (x == 0 || GruppoDi(p.Tipo, x) != g) continue;
                    gruppo = true;
                    // x is nonzero here, so an unchecked slot holding 0 cannot match.
                    for (std::size_t d = 0; d < 6; ++d)
                        if (p.Controllati[d] == x) {
                            e.Righe.push_back({c, k, w, x});
                            ++e.Totali[static_cast<std::size_t>(w)][d];
                        }
                }
                // Tested after all positions are read, so several checked numbers in one draw are
                // all recorded. The group closes the outing even when none of its drawn members
                // was checked.
                if (gruppo) {
                    ++decise;
                    break;
                }
            }
        }
    }
    return e;
}

} // namespace rational::tabulatogruppi

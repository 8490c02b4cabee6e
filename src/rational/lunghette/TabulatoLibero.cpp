/*
 * Counts how often the numbers of a free horizontal group followed those of a free vertical group,
 * and turns the counts into captions, maxima and report lines. Groups are arrays of 16 with
 * positions 1 to 15 in use and 0 for an empty box; results keep those positions, so a row or
 * column in the table is a box on the form. The usual path is LeggiGruppo or NumeriDellaVoce, then
 * CalcolaTabulatoLibero, then CaptionTabulato and MassimiTabulato or RigheTabulatoLibero. The last
 * functions make the pairing lists from the same follow-up engine, by decine. Indexes are built
 * apart from the counting, so a caller can reuse them.
 */
#include "rational/lunghette/TabulatoLibero.h"
#include "common/SoloCalcolo.h"

#include "common/GruppiNumeri.h"
#include "common/RecordEstrazione.h"
#include "common/SediEstrazionali.h"
#include "rational/followup/Prodotti.h"
#include "rational/followup/Seguito.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::lunghette {

namespace seg = rational::seguito;

namespace {

// Box 0 stands for all wheels and is not read here: the single boxes decide which wheels are
// counted.
std::vector<int> RuoteScelte(const std::array<bool, 12>& ruote) {
    std::vector<int> v;
    for (int w = 1; w <= 11; ++w)
        if (ruote[static_cast<std::size_t>(w)]) v.push_back(w);
    return v;
}

// Packs the filled boxes together and so loses their positions; a caller that needs the position
// must go back to the array.
std::vector<int> Presenti(const std::array<int, 16>& posti) {
    std::vector<int> v;
    for (int i = 1; i <= 15; ++i)
        if (posti[static_cast<std::size_t>(i)] > 0) v.push_back(posti[static_cast<std::size_t>(i)]);
    return v;
}

} // namespace

namespace {

// The boxes 1..11 ticked, and how many.
int Spuntate(const std::array<bool, 12>& caselle) {
    return static_cast<int>(std::count(caselle.begin() + 1, caselle.end(), true));
}

// Box 0 is cleared in the copy, so only the wheels themselves are compared with the sedi.
int SedeDi(const std::array<bool, 12>& caselle) {
    std::array<bool, 12> ruote = caselle;
    ruote[0] = false;
    return common::SedeDelleRuote(ruote);
}

} // namespace

// The first case that fits wins: one wheel by its full name, a whole sede, all wheels, else the
// abbreviations, each followed by a blank. With box 0 ticked the single boxes no longer matter,
// apart from 11, which adds "NZ".
std::string DescrizioneRuoteScelte(const std::array<bool, 12>& caselle, const std::array<std::string, 12>& nomi) {
    if (!caselle[0] && Spuntate(caselle) == 1)
        for (int w = 1; w <= 11; ++w)
            if (caselle[static_cast<std::size_t>(w)]) return nomi[static_cast<std::size_t>(w)];
    if (!caselle[0]) {
        const int sede = SedeDi(caselle);
        if (sede >= 0)
            return "Sede di " +
                   std::string(common::InizializzaSedi()[static_cast<std::size_t>(sede)].Nome);
    }
    if (caselle[0]) return caselle[11] ? "Tutte + NZ" : "Tutte";
    std::string d;
    for (int w = 1; w <= 11; ++w)
        if (caselle[static_cast<std::size_t>(w)])
            d += std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]) + " ";
    return d;
}

// True in just the cases where DescrizioneRuoteScelte names one wheel or one sede; the two tests
// must change together.
bool RuoteSingolaOSede(const std::array<bool, 12>& caselle) {
    return !caselle[0] && (Spuntate(caselle) == 1 || SedeDi(caselle) >= 0);
}

// The position in this list is the voce that NumeriDellaVoce decodes: 0 free choice, 1 to 9
// decine, 10 to 15 quindicine, 16 to 30 sestine. A change of order or number here needs the same
// change there.
std::vector<std::string> VociGruppi() {
    std::vector<std::string> v{"Scelta libera"};
    for (int d = 0; d <= 8; ++d) v.push_back("Decina naturale " + std::to_string(d));
    for (int q = 1; q <= 6; ++q) v.push_back("Quindicina " + std::to_string(q));
    for (int s = 1; s <= 15; ++s) v.push_back("Sestina Lumira " + std::to_string(s));
    return v;
}

// Voce 12 gives quindicina 12 - 9 = 3, voce 1 gives decina 0. The free choice and any voce outside
// 1 to 30 leave every box at 0. Members are sorted and fill the boxes from 1 on.
std::array<int, 16> NumeriDellaVoce(int voce) {
    std::array<int, 16> n{};
    std::vector<int> membri;
    if (voce >= 1 && voce <= 9) membri = common::GruppoDi(common::TipoGruppi::DecinaNaturale, voce - 1);
    else if (voce >= 10 && voce <= 15) membri = common::GruppoDi(common::TipoGruppi::Quindicina, voce - 9);
    else if (voce >= 16 && voce <= 30) membri = common::GruppoDi(common::TipoGruppi::SestinaLumira, voce - 15);
    std::sort(membri.begin(), membri.end());
    for (std::size_t i = 0; i < membri.size() && i < 15; ++i) n[i + 1] = membri[i];
    return n;
}

// Stops at the first error and reports its box in Posto. Numeri is then only partly checked, so
// Errore must be read first.
LetturaGruppo LeggiGruppo(const std::array<std::string, 16>& testi) {
    LetturaGruppo l;
    for (int i = 1; i <= 15; ++i) {
        int v = 0;
        try {
            v = vb::ValArrotondato(testi[static_cast<std::size_t>(i)], 1e9);
        } catch (...) {
            // A text that cannot be converted becomes -1 and falls under the same range error as
            // 91.
            v = -1;
        }
        if (v < 0 || v > 90) {
            l.Errore = 1;
            l.Posto = i;
            return l;
        }
        l.Numeri[static_cast<std::size_t>(i)] = v;
    }
    // Empty boxes may repeat, numbers may not. If boxes 2 and 5 both hold 17, Posto is 5, the
    // later one.
    for (int j = 1; j <= 14; ++j)
        for (int k = j + 1; k <= 15; ++k) {
            const int a = l.Numeri[static_cast<std::size_t>(j)], b = l.Numeri[static_cast<std::size_t>(k)];
            if (a != 0 && a == b) {
                l.Errore = 2;
                l.Posto = k;
                return l;
            }
        }
    if (Presenti(l.Numeri).empty()) l.Errore = 3;
    return l;
}

// Depends on the wheels and the horizontal numbers only. The same indexes serve other vertical
// numbers, final draws, volte and colpi limits, but a change of wheels or horizontals needs new
// ones.
seg::Indici IndiciTabulatoLibero(const common::TabellaEstrazioni& t, const std::array<bool, 12>& ruote,
                                 const std::array<int, 16>& orizzontali) {
    const auto colonne = Presenti(orizzontali);
    // An empty horizontal group stands as a group of no number the draws can hold.
    return seg::Indici(
        t, RuoteScelte(ruote),
        seg::GruppiLiberi(colonne.empty() ? std::vector<std::vector<int>>{} : std::vector<std::vector<int>>{colonne}));
}

TabulatoLiberoCalcolato CalcolaTabulatoLibero(const common::TabellaEstrazioni& t, const ParametriTabulatoLibero& p) {
    return CalcolaTabulatoLibero(IndiciTabulatoLibero(t, p.Ruote, p.Orizzontali), p);
}

// The indexes must come from IndiciTabulatoLibero with the same wheels and horizontals as p:
// p.Ruote is not read here, so a mismatch of wheels would go unnoticed. An empty group on either
// side, or indexes with other than one group, gives back the default result.
TabulatoLiberoCalcolato CalcolaTabulatoLibero(const seg::Indici& ix, const ParametriTabulatoLibero& p) {
    TabulatoLiberoCalcolato c;
    const auto colonne = Presenti(p.Orizzontali);
    const auto righe = Presenti(p.Verticali);
    if (colonne.empty() || righe.empty() || ix.Famiglia().Quanti() != 1) return c;
    seg::Parametri sp;
    sp.Fine = p.Fine;
    sp.Soggetti = righe;
    // The one group is the horizontal one, and a vertical number need not belong to it, so the
    // count must not be tied to the subject's own group.
    sp.OgniGruppo = true;
    sp.Volte = p.Volte;
    sp.LimiteColpi = p.LimiteColpi;
    const seg::Risultato r = seg::ContaSeguiti(ix, sp);
    // Brings the packed results back to the boxes: with verticals in boxes 2 and 7 only, rows 2
    // and 7 are filled. The subject is looked up by its number, so the order in which the engine
    // returns them does not matter.
    for (int rp = 1; rp <= 15; ++rp) {
        const int v = p.Verticali[static_cast<std::size_t>(rp)];
        if (v <= 0) continue;
        const auto s = static_cast<int>(std::find(r.Soggetti.begin(), r.Soggetti.end(), v) - r.Soggetti.begin());
        if (s >= static_cast<int>(r.Soggetti.size())) continue;
        c.Contate[static_cast<std::size_t>(rp)] = r.Contate[static_cast<std::size_t>(s)];
        for (int cp = 1; cp <= 15; ++cp) {
            const int x = p.Orizzontali[static_cast<std::size_t>(cp)];
            if (x > 0)
                c.Conteggi[static_cast<std::size_t>(rp)][static_cast<std::size_t>(cp)] = r.Conteggio(ix, s, 0, x);
        }
    }
    return c;
}

// Three kinds of caption: empty where the row or column has no number, "S" where the number never
// followed, else the percentage of the count.
std::array<std::array<std::string, 16>, 16> CaptionTabulato(const ParametriTabulatoLibero& p,
                                                            const TabulatoLiberoCalcolato& c) {
    std::array<std::array<std::string, 16>, 16> t{};
    for (int r = 1; r <= 15; ++r)
        for (int k = 1; k <= 15; ++k) {
            if (p.Verticali[static_cast<std::size_t>(r)] < 1 || p.Orizzontali[static_cast<std::size_t>(k)] < 1)
                continue;
            const std::int32_t v = c.Conteggi[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
            t[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] =
                v < 1 ? std::string("S") : std::to_string(seg::PercentualeTabulato(v));
        }
    return t;
}

// Works on the captions, so different counts that show the same percentage tie. orizzontale looks
// for the maximum along each row, otherwise down each column.
std::array<std::array<bool, 16>, 16> MassimiTabulato(const std::array<std::array<std::string, 16>, 16>& caption,
                                                     bool orizzontale) {
    std::array<std::array<bool, 16>, 16> m{};
    const auto valore = [&](int r, int k) {
        return vb::Val(caption[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]);
    };
    for (int a = 1; a <= 15; ++a) {
        // "S" and empty captions read as 0, so a line without any percentage marks nothing. In a
        // line of "40", "S", "70", "70" both 70s are marked.
        double massimo = 0;
        for (int b = 1; b <= 15; ++b) massimo = std::max(massimo, orizzontale ? valore(a, b) : valore(b, a));
        if (massimo <= 0) continue;
        for (int b = 1; b <= 15; ++b) {
            const int r = orizzontale ? a : b, k = orizzontale ? b : a;
            if (valore(r, k) == massimo) m[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = true;
        }
    }
    return m;
}

// Two opening lines, then four for each vertical number: the horizontal numbers, dashes, the
// percentages and a blank line.
std::vector<std::string> RigheTabulatoLibero(const ParametriTabulatoLibero& p, const TabulatoLiberoCalcolato& c,
                                             const std::string& descrizione) {
    // Holds box positions, not numbers, because both the number and its count are looked up by
    // position.
    std::vector<int> colonne;
    for (int k = 1; k <= 15; ++k)
        if (p.Orizzontali[static_cast<std::size_t>(k)] > 0) colonne.push_back(k);
    const std::size_t kk = colonne.size();
    // Five characters for the row number with its bracket and blanks, four for each column: three
    // columns give 17.
    const std::string spaziatura(5 + 4 * kk, ' ');
    std::vector<std::string> righe{descrizione + " - probabilità d'uscita dei numeri:", spaziatura};
    for (int r = 1; r <= 15; ++r) {
        const int v = p.Verticali[static_cast<std::size_t>(r)];
        if (v <= 0) continue;
        std::string numeri = vb::ADestra(std::to_string(v), 2) + ")  ";
        std::string valori = "    ";
        for (int k : colonne) {
            numeri += vb::ADestra(std::to_string(p.Orizzontali[static_cast<std::size_t>(k)]), 2) + "  ";
            valori += seg::CellaTabulato(c.Conteggi[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]);
        }
        std::string trattini = "     ";
        for (std::size_t i = 0; i < kk; ++i) trattini += "--  ";
        righe.push_back(numeri);
        righe.push_back(trattini);
        righe.push_back(valori + " %");
        righe.push_back(spaziatura);
    }
    return righe;
}

std::string IntestazioneTabulatoLibero(const std::string& nomeRuota, const std::string& volte, const std::string& data,
                                       int limiteColpi) {
    std::string t = nomeRuota + ": Ricerca alla -" + volte + " al " + data;
    if (limiteColpi >= 1 && limiteColpi <= 3) t += " (entro il " + std::to_string(limiteColpi) + "' colpo) ";
    return t;
}

// Takes characters 1-2, 4-5 and the last two of the date, so dd/mm/yyyy becomes ddmmyy without
// separators.
std::string NomeRapportoTabulatoLibero(const std::string& descrizione, const std::string& data) {
    // substr throws when the start lies beyond the end, so a short date gives an empty piece
    // instead.
    const auto pezzo = [&](std::size_t da, std::size_t n) {
        return da < data.size() ? data.substr(da, n) : std::string();
    };
    return descrizione + pezzo(0, 2) + pezzo(3, 2) + (data.size() >= 2 ? data.substr(data.size() - 2) : data);
}

// Depends on the wheels alone, so one set of indexes serves any final draw, volte and colpi limit.
seg::Indici IndiciAbbinamenti(const common::TabellaEstrazioni& t, const std::array<bool, 12>& ruote) {
    return seg::Indici(t, RuoteScelte(ruote), seg::GruppiDi(seg::Famiglia::Decine));
}

// Counts followers in every decina, not just the number's own, and spreads the result over a 91 by
// 91 table for ElencoAbbinamenti.
std::vector<std::int32_t> ConteggiAbbinamenti(const seg::Indici& ix, std::int32_t fine, int volte, int limiteColpi) {
    seg::Parametri p;
    p.Fine = fine;
    p.OgniGruppo = true;
    p.Volte = volte;
    p.LimiteColpi = limiteColpi;
    return seg::Tabella91(ix, seg::ContaSeguiti(ix, p));
}

// Builds the indexes anew on each call; for repeated counts on the same wheels the overload above
// avoids that work.
std::vector<std::int32_t> ConteggiAbbinamenti(const common::TabellaEstrazioni& t, const std::array<bool, 12>& ruote,
                                              std::int32_t fine, int volte, int limiteColpi) {
    return ConteggiAbbinamenti(IndiciAbbinamenti(t, ruote), fine, volte, limiteColpi);
}

std::string ElencoAbbinamenti(const std::vector<std::int32_t>& conteggi, int n, int classe) {
    std::string s;
    // A table with fewer than 91 * 91 = 8281 entries, such as one not yet counted, or a number
    // outside 1 to 90 gives an empty text instead of a read out of bounds.
    if (conteggi.size() < 91 * 91 || n < 1 || n > 90) return s;
    for (int m : seg::AbbinamentiAmbata(conteggi, n, classe)) s += std::to_string(m) + " ";
    return s;
}

} // namespace rational::lunghette

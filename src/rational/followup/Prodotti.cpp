/*
 * Turns follow-up counts into what the windows show: percentages and cell texts, pairings of
 * numbers, the sums of a grid and the short tendency report. The counts travel in a flat table of
 * 91 by 91 that Tabella91 fills and that the ambata, Richiami and tendency functions read through
 * Di. PercentualeTabulato puts them on the scale that Richiami and TendenzaBreve compare with
 * their thresholds. The grid functions take a Griglia instead, whose percentages lie row after
 * row.
 */
#include "common/SoloCalcolo.h"
#include "rational/followup/Prodotti.h"

#include "common/Lotto.h"

#include <algorithm>
#include <array>
#include <set>

namespace rational::seguito {

// The cell of a subject and a number x sits at subject * 91 + x, so subject 5 and x 12 give 467.
// The count is the one for x's own group; an x without such a group keeps 0 in each row.
std::vector<std::int32_t> Tabella91(const Indici& ix, const Risultato& r) {
    std::vector<std::int32_t> t(91 * 91, 0);
    for (int x = 1; x <= 90; ++x) {
        const int g = ix.Famiglia().Proprio[static_cast<std::size_t>(x)];
        if (g < 0) continue;
        for (std::size_t s = 0; s < r.Soggetti.size(); ++s)
            t[static_cast<std::size_t>(r.Soggetti[s] * 91 + x)] = r.Conteggio(ix, static_cast<int>(s), g, x);
    }
    return t;
}

// Counts 1 to 9 give 10 to 90, then each further count adds one: 10 gives 91, 18 gives 99, 19
// gives 100. A higher count thus never reads lower than a smaller one.
std::int32_t PercentualeTabulato(std::int64_t c) {
    if (c <= 0) return 0;
    if (c <= 9) return static_cast<std::int32_t>(c * 10);
    return static_cast<std::int32_t>(std::min<std::int64_t>(c + 81, INT32_MAX));
}

// The cell is four characters wide as long as the percentage has at most three digits: a count of
// 3 gives " 30 ", a count of 19 gives "100 ".
std::string CellaTabulato(std::int64_t c) {
    if (c < 1) return "  S ";
    std::string v = std::to_string(PercentualeTabulato(c));
    if (v.size() < 3) v.insert(0, 3 - v.size(), ' ');
    return v + " ";
}

// Undoes PercentualeTabulato for counts 1 to 18: 40 gives 4 and 95 gives 14. Other values, such as
// 45 or 100, give 0, which AbbinamentiAmbata treats as a class of 1.
int ClasseDellaSoglia(int percentuale) {
    if (percentuale >= 10 && percentuale <= 90 && percentuale % 10 == 0) return percentuale / 10;
    if (percentuale >= 91 && percentuale <= 99) return percentuale - 81;
    return 0;
}

namespace {

// Numbers outside 0..90 and a table shorter than 91 by 91 read as 0, so the callers make no range
// checks of their own.
std::int32_t Di(std::span<const std::int32_t> t, int n, int x) {
    if (n < 0 || n > 90 || x < 0 || x > 90 || t.size() < 91 * 91) return 0;
    return t[static_cast<std::size_t>(n * 91 + x)];
}

} // namespace

// The class is compared with the raw count, not with the percentage. A class below 1 is raised to
// 1, so a number with no count is never listed.
std::vector<int> AbbinamentiAmbata(std::span<const std::int32_t> tabella, int n, int classe) {
    std::vector<int> con;
    for (int x = 1; x <= 90; ++x)
        if (Di(tabella, n, x) >= std::max(classe, 1)) con.push_back(x);
    return con;
}

// Only a count equal to massimo is taken, so ties all come back in the order given. A massimo no
// higher than minimo gives an empty list.
std::vector<Ambo> AbbinamentiAmbo(std::span<const Ambo> ambi, std::int32_t massimo, std::int32_t minimo) {
    std::vector<Ambo> migliori;
    if (massimo <= minimo) return migliori;
    for (const Ambo& a : ambi)
        if (a.Volte == massimo) migliori.push_back(a);
    return migliori;
}

std::vector<int> Richiami(std::span<const std::int32_t> tabella, int n, std::span<const int> gruppo, int soglia) {
    std::vector<int> con;
    for (int x : gruppo) {
        if (x == n) continue;
        // Each direction has its own count: 3 one way and 2 the other read as 30 and 20, which
        // pass a threshold of 20 but not one of 30.
        const std::int32_t andata = PercentualeTabulato(Di(tabella, n, x)), ritorno = PercentualeTabulato(Di(tabella, x, n));
        // A count of 0 one way is never a richiamo, whatever the threshold.
        if (andata > 0 && ritorno > 0 && andata >= soglia && ritorno >= soglia) con.push_back(x);
    }
    std::sort(con.begin(), con.end());
    return con;
}

// For each row, takes the columns that hold its highest or second value, then, unless
// SestineLumira is set, adds the other rows that reach such a column's peak. Rows and columns
// whose number is 0 or less are passed over, and each companion enters once, in the order found.
std::vector<AbbinamentoProbabile> AbbinamentiProbabili(const Griglia& g, const OpzioniProbabili& o) {
    std::vector<AbbinamentoProbabile> righe;
    const std::size_t colonne = g.Colonne.size();
    auto cella = [&](std::size_t r, std::size_t c) {
        const std::size_t i = r * colonne + c;
        return i < g.Percentuali.size() ? std::max(g.Percentuali[i], 0) : 0;
    };
    for (std::size_t r = 0; r < g.Righe.size(); ++r) {
        if (g.Righe[r] <= 0) continue;
        AbbinamentoProbabile a;
        a.Numero = g.Righe[r];
        std::int32_t massimo = 0;
        for (std::size_t c = 0; c < colonne; ++c) massimo = std::max(massimo, cella(r, c));
        // The floor for the second value: a row of 90, 70 and 40 starts at 60 and settles on 70,
        // while a row of 80 and 40 stays at 50 and so matches only its 80. With SestineLumira the
        // floor itself is the second value.
        std::int32_t secondo = massimo < 90 ? 50 : 60;
        if (!o.SestineLumira)
            for (std::size_t c = 0; c < colonne; ++c)
                if (cella(r, c) != massimo && cella(r, c) > secondo) secondo = cella(r, c);
        auto presente = [&](int k) { return std::find(a.Con.begin(), a.Con.end(), k) != a.Con.end(); };
        for (std::size_t c = 0; c < colonne; ++c) {
            const int k = g.Colonne[c];
            const std::int32_t d = cella(r, c);
            // A column whose number has already come in as another row's is skipped whole, so its
            // rows are not looked at either.
            if (k <= 0 || presente(k) || (d != massimo && d != secondo)) continue;
            a.Con.push_back(k);
            std::int32_t alto = 0;
            if (!o.SestineLumira)
                for (std::size_t r2 = 0; r2 < g.Righe.size(); ++r2) alto = std::max(alto, cella(r2, c));
            for (std::size_t r2 = 0; r2 < g.Righe.size(); ++r2)
                if (r2 != r && g.Righe[r2] > 0 && cella(r2, c) == alto && !presente(g.Righe[r2]))
                    a.Con.push_back(g.Righe[r2]);
        }
        if (!a.Con.empty()) righe.push_back(std::move(a));
    }
    return righe;
}

// The number 12 with companions 5 and 40 gives "12: 5,40".
std::string RigaProbabile(const AbbinamentoProbabile& a) {
    if (a.Con.empty()) return {};
    std::string riga = std::to_string(a.Numero) + ": ";
    for (std::size_t i = 0; i < a.Con.size(); ++i) riga += (i ? "," : "") + std::to_string(a.Con[i]);
    return riga;
}

// Sums run in 64 bits and are clamped to 32 only when stored; the total adds the unclamped ones.
// Cells missing from the percentages count as 0, so a short list still gives one sum for each
// column and row.
SommeGriglia SommeDellaGriglia(const Griglia& g, std::int32_t riferimento) {
    SommeGriglia s;
    const std::size_t colonne = g.Colonne.size(), righe = g.Righe.size();
    auto cella = [&](std::size_t r, std::size_t c) {
        const std::size_t i = r * colonne + c;
        return i < g.Percentuali.size() ? std::int64_t{g.Percentuali[i]} : 0;
    };
    auto entro = [](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); };
    std::int64_t totale = 0;
    for (std::size_t c = 0; c < colonne; ++c) {
        std::int64_t somma = 0;
        for (std::size_t r = 0; r < righe; ++r) somma += cella(r, c);
        s.Colonne.push_back(entro(somma));
        totale += somma;
    }
    if (colonne > 0) {
        // Half to the even neighbour, as the runtime rounds.
        const auto n = static_cast<std::int64_t>(colonne);
        std::int64_t q = totale / n, resto = totale % n;
        // Division truncates toward zero, so a negative total is moved down to the floor and one
        // test then serves both signs. With two columns, 25 gives 12 and a remainder of 1, a tie
        // that stays at the even 12, while 27 goes from 13 to 14.
        if (resto < 0) {
            --q;
            resto += n;
        }
        if (2 * resto > n || (2 * resto == n && q % 2 != 0)) ++q;
        s.Media = entro(q);
    }
    for (std::size_t r = 0; r < righe; ++r) {
        std::int64_t somma = 0;
        for (std::size_t c = 0; c < colonne; ++c) somma += cella(r, c);
        s.Righe.push_back(entro(somma));
        // A row that sums to 270 against a reference of 274 gives -4.
        s.Scarti.push_back(entro(somma - riferimento));
    }
    const std::int32_t minimo = s.Colonne.empty() ? 0 : *std::min_element(s.Colonne.begin(), s.Colonne.end());
    // Columns tied at the minimum are all marked.
    for (std::int32_t v : s.Colonne) s.ColonneMinime.push_back(v == minimo);
    return s;
}

namespace {

// Each number's group of a kind as an index in the kind's order (-1 for none).
std::array<int, 91> GruppoDiOgni(common::TipoGruppi tipo) {
    std::array<int, 91> g;
    g.fill(-1);
    const auto& tabella = common::TabellaGruppi(tipo);
    // The test for a negative entry keeps the first group that lists a number; a later group
    // cannot take it over.
    for (std::size_t i = 0; i < tabella.size(); ++i)
        for (int n : tabella[i])
            if (n >= 1 && n <= 90 && g[static_cast<std::size_t>(n)] < 0) g[static_cast<std::size_t>(n)] = static_cast<int>(i);
    return g;
}

std::string Destra(int v, std::size_t w) {
    std::string s = std::to_string(v);
    if (s.size() < w) s.insert(0, w - s.size(), ' ');
    return s;
}

} // namespace

// For each number drawn at fine, picks its strongest partners from the table, then goes back to
// its two latest earlier outings and checks whether a partner, or a lateral of one, came out
// within three draws. The hits become dated lines, and the numbers hit are gathered for the
// closing summary. A wheel or end draw outside the table gives an empty result, while a valid one
// without hits still gets a line saying so.
std::vector<std::string> TendenzaBreve(std::span<const std::int32_t> tabella, const common::TabellaEstrazioni& t,
                                       int ruota, std::int32_t fine, const OpzioniTendenza& o,
                                       const std::function<std::string(std::int32_t)>& data) {
    std::vector<std::string> righe;
    if (ruota < 1 || ruota > t.Ruote || !t.Contiene(fine)) return righe;
    const std::uint8_t* estratti = t.Ruota(fine, ruota);
    const int posti = std::clamp(o.Estratti, 0, t.Posizioni);
    const auto laterali = GruppoDiOgni(o.GruppoLaterali), sommari = GruppoDiOgni(o.Sommario),
               propri = GruppoDiOgni(o.GruppoProprio);
    // A number without a group matches nothing, not even itself. The bounds let callers pass
    // neighbours such as 0 or 91.
    auto stesso = [](const std::array<int, 91>& g, int a, int b) {
        return a >= 1 && a <= 90 && b >= 1 && b <= 90 && g[static_cast<std::size_t>(a)] >= 0 &&
               g[static_cast<std::size_t>(a)] == g[static_cast<std::size_t>(b)];
    };
    std::set<int> segnati;
    std::string ultima;
    int prodotte = 0;
    for (int i = 0; i < posti; ++i) {
        const int n = estratti[i];
        if (n < 1 || n > 90) continue;
        // The first pass finds the highest percentage at or above the threshold, the second
        // collects the partners tied at it. Since the search starts from 0, a partner with no
        // count never qualifies, even with a threshold of 0.
        int migliore = 0;
        std::vector<int> elencati;
        for (int x = 1; x <= 90; ++x) {
            if (o.SoloDecina && !stesso(propri, x, n)) continue;
            const int p = PercentualeTabulato(Di(tabella, n, x));
            if (p >= o.Soglia && p > migliore) migliore = p;
        }
        if (migliore == 0) continue;
        for (int x = 1; x <= 90; ++x)
            if ((!o.SoloDecina || stesso(propri, x, n)) && PercentualeTabulato(Di(tabella, n, x)) == migliore)
                elencati.push_back(x);
        // Held back until the first hit, so a number without hits leaves no heading.
        std::string testata = " " + std::to_string(n) + " -->";
        for (std::size_t k = 0; k < elencati.size(); ++k) testata += (k ? " e " : " ") + std::to_string(elencati[k]);
        testata += " al " + std::to_string(migliore) + "%";
        // With three or more tied partners the number is left out of the report.
        if (elencati.size() > 2) continue;
        std::array<int, 2> slot{elencati[0], elencati.size() > 1 ? elencati[1] : 0};
        // A partner drawn in this same draw is struck out; 0 marks an empty slot.
        for (int& sl : slot)
            for (int k = 0; k < posti; ++k)
                if (k != i && estratti[k] == sl) sl = 0;
        bool testataScritta = false;
        int trovate = 0;
        // Reads never go below draw 1 or past the end draw.
        for (std::int32_t e = fine - 1; e >= std::max(t.Inizio, 1) && trovate < 2; --e) {
            const std::uint8_t* v = t.Ruota(e, ruota);
            if (std::find(v, v + posti, n) == v + posti) continue;
            ++trovate;
            // With fine at 100, an outing at 99 is followed for one draw only, one at 97 for all
            // three.
            for (int colpo = 1; colpo <= 3 && e + colpo <= fine; ++colpo) {
                const std::uint8_t* w = t.Ruota(e + colpo, ruota);
                bool ultimo = false;
                for (int k = 0; k < posti; ++k) {
                    const int x = w[k];
                    if (x == 0) continue;
                    if (o.SoloDecina) {
                        if (!stesso(propri, x, n)) continue;
                        // With SoloDecina, any number of n's own group ends the following after
                        // this draw, hit or not; otherwise only a hit does. The remaining
                        // positions of the draw are still read first, so one draw can give several
                        // lines.
                        ultimo = true;
                    }
                    for (std::size_t sl = 0; sl < 2; ++sl) {
                        const int s = slot[sl];
                        if (s == 0) continue;
                        const bool esatto = x == s;
                        // With Laterali on, 9 and 11 stand in for 10 only if GruppoLaterali puts
                        // them in the group of 10.
                        const bool laterale = o.Laterali && (x == s - 1 || x == s + 1) && stesso(laterali, x, s);
                        if (!esatto && !laterale) continue;
                        if (!o.SoloDecina) ultimo = true;
                        if (!testataScritta) {
                            righe.push_back(" ");
                            righe.push_back(testata);
                            testataScritta = true;
                        }
                        const std::string riga = data(e) + ":" + Destra(x, 3) + " al " + std::to_string(colpo) + "' colpo ";
                        // The SuperEnalotto books leave out a first line of the second slot.
                        if (sl == 0 || ((prodotte > 0 || o.PrimaDelSecondo) && riga != ultima)) righe.push_back(riga);
                        // Updated for a line left out as well. With slots 12 and 14, a 13 that is
                        // lateral to both gives the same line twice: the second is dropped but
                        // still counted in prodotte.
                        ultima = riga;
                        ++prodotte;
                        segnati.insert(x);
                    }
                }
                if (ultimo) break;
            }
        }
    }
    righe.push_back(" ");
    if (prodotte == 0) {
        righe.push_back("Nessuna tendenza a breve");
        return righe;
    }
    righe.push_back("Evoluzioni:");
    righe.push_back(" ");
    std::set<int> sommario;
    // Neighbours join according to the Sommario grouping, whether or not Laterali is set. The set
    // keeps each number once and in ascending order.
    for (int x : segnati) {
        sommario.insert(x);
        if (stesso(sommari, x - 1, x)) sommario.insert(x - 1);
        if (stesso(sommari, x + 1, x)) sommario.insert(x + 1);
    }
    const std::size_t gruppi = common::TabellaGruppi(o.Sommario).size();
    // One line for each group, in the order of the group table; a group without numbers gives
    // none.
    for (std::size_t g = 0; g < gruppi; ++g) {
        std::string riga;
        for (int x : sommario)
            if (sommari[static_cast<std::size_t>(x)] == static_cast<int>(g)) riga += Destra(x, 3) + " ";
        if (!riga.empty()) righe.push_back(riga);
    }
    return righe;
}

} // namespace rational::seguito

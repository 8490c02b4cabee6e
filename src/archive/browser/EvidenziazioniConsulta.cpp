/*
 * Runs one analysis over the consultation grid, 55 boxes in 11 rows of 5, and returns the marks
 * for the boxes and, for some analyses, report lines. EseguiAnalisi copies the caller's starting
 * colours and passes the result to the routine for the chosen kind. Class and relation analyses
 * only mark boxes; repeats, comparisons, signs, parity and sums also write text. Position p of row
 * r is box 5 * (r - 1) + p, and 0 means an empty box. Several routines take a coloured box as
 * already used, so the starting colours can change what they mark.
 */
#include "archive/browser/EvidenziazioniConsulta.h"

#include "archive/browser/SommeDistanze.h"
#include "common/GruppiNumeri.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstdlib>

namespace archive {

// The number of pairs must match the modulus in Contatore. Colours hold red in the low byte:
// 0x0000FF is the one the parity report calls red.
const std::array<CoppiaColori, 13> ColoriAnalisi{{
    {0x000000, 0x00FFFF}, {0x0000FF, 0x00FFFF}, {0xFF0000, 0x00FFFF}, {0x00FFFF, 0x000000},
    {0x00FF00, 0x000000}, {0x000080, 0xFFFFFF}, {0x404040, 0xFFFFFF}, {0xFFFFFF, 0x000000},
    {0x800080, 0x00FFFF}, {0x0080FF, 0xFF0000}, {0xC0C0FF, 0x000000}, {0x80FFFF, 0x000000},
    {0x008080, 0xFFFFFF},
}};

// Rounds up to the row: boxes 1 to 5 give (5 + 4) / 5 = 1 at most, box 6 gives 2 and box 55 gives
// 11. Any other index gives 0.
int RigaCasella(int indice) { return indice >= 1 && indice <= 55 ? (indice + 4) / 5 : 0; }

namespace {

using Colori = std::array<std::optional<CoppiaColori>, 55>;

// Index 0..54 of box b (1..55).
std::size_t I(int b) { return static_cast<std::size_t>(b - 1); }

// The colour counter: from 12 back to 0.
struct Contatore {
    int k = 0;
    const CoppiaColori& Coppia() const { return ColoriAnalisi[static_cast<std::size_t>(k)]; }
    // A fourteenth group takes the first pair again, so equal colours do not prove that two boxes
    // belong together.
    void Avanti() { k = (k + 1) % 13; }
};

// True when two boxes hold the same position in their rows: boxes 3 and 18 differ by 15. Two
// different boxes of one row differ by at most 4 and so do not qualify.
bool Isotopi(int b, int c) { return (c - b) % 5 == 0; }

// The leading space parts the number from a heading such as "--->", which has none of its own.
std::string Conta(int n) { return " " + std::to_string(n); }

// "99" + the line: the lines of the most repeated first, the same count in text order.
void Ordina(std::vector<std::string>& ordin) { std::sort(ordin.begin(), ordin.end()); }

// Classes: every number that passes the test gets the standard mark.
template <class Test>
void Classe(const GrigliaConsulta& g, EsitoAnalisi& e, Test test) {
    // A match replaces any starting colour; the other boxes keep theirs. Empty boxes are left out
    // before the test, so it need not handle 0.
    for (int b = 1; b <= 55; ++b)
        if (g[I(b)] != 0 && test(g[I(b)])) e.Colori[I(b)] = MarcaStandard;
}

auto NelGruppo(common::TipoGruppi tipo, int etichetta) {
    return [tipo, etichetta](int n) { return common::EtichettaDi(tipo, n) == etichetta; };
}

// Relations within each row: the positions the rule flags get the standard mark.
template <class Regola>
void Relazioni(const GrigliaConsulta& g, EsitoAnalisi& e, Regola regola) {
    // Each row is judged alone, on a copy of its five values. Empty boxes reach the rule as 0, so
    // the rule itself must keep them from matching.
    for (int r = 1; r <= 11; ++r) {
        std::array<int, 5> v{};
        for (int p = 0; p < 5; ++p) v[static_cast<std::size_t>(p)] = g[I(5 * (r - 1) + p + 1)];
        std::array<bool, 5> flag{};
        regola(v, flag);
        for (int p = 0; p < 5; ++p)
            if (flag[static_cast<std::size_t>(p)]) e.Colori[I(5 * (r - 1) + p + 1)] = MarcaStandard;
    }
}

// Builds a row rule from a test on two numbers. The test receives them in position order, which
// matters when it is not symmetric, as for the vertibili.
template <class Coppia>
auto Coppie(Coppia test) {
    return [test](const std::array<int, 5>& v, std::array<bool, 5>& flag) {
        for (std::size_t i = 0; i < 5; ++i)
            for (std::size_t j = i + 1; j < 5; ++j)
                if (v[i] != 0 && v[j] != 0 && test(v[i], v[j])) flag[i] = flag[j] = true;
    };
}

// Groups of numbers: a row with two or more members of one group marks them.
auto Gruppi(std::vector<std::vector<int>> gruppi) {
    // The groups are captured by value because the returned rule outlives this function's
    // parameter.
    return [gruppi](const std::array<int, 5>& v, std::array<bool, 5>& flag) {
        for (const auto& gruppo : gruppi) {
            std::array<bool, 5> presi{};
            int quanti = 0;
            for (std::size_t p = 0; p < 5; ++p)
                if (v[p] != 0 && std::find(gruppo.begin(), gruppo.end(), v[p]) != gruppo.end()) presi[p] = true, ++quanti;
            // A row 5, 12, 50, 59, 80 has three members of the group 5, 50, 55, 59, so those three
            // are marked. The "or" keeps marks made by earlier groups.
            if (quanti >= 2)
                for (std::size_t p = 0; p < 5; ++p) flag[p] = flag[p] || presi[p];
        }
    };
}

// Swaps the digits: 12 gives 21 and 30 gives 3. A one-digit number gives 0, which matches no drawn
// number.
int Rovescio(int a) { return a <= 9 ? 0 : (a % 10) * 10 + a / 10; }

// Works in two passes: the first counts and lists the repeats, the second colours them. They are
// separate because the list ignores colours, while the colouring depends on those already present.
void NumeriRipetuti(const GrigliaConsulta& g, const ParametriAnalisi& par, EsitoAnalisi& e) {
    e.Titolo = e.Rapporto = true;
    std::array<bool, 55> flag{};
    std::vector<std::string> ordin;
    for (int b = 1; b <= 54; ++b) {
        const int n = g[I(b)];
        // A box counted under an earlier one must not start a second line. With isotopic repeats
        // only boxes in the same position are flagged, so the same number in another position can
        // still start its own group.
        if (n == 0 || flag[I(b)]) continue;
        std::string riga = std::to_string(n);
        if (par.TutteLeRuote) riga += " : " + par.EtichetteRighe[static_cast<std::size_t>(RigaCasella(b))];
        int conta = 1;
        for (int c = b + 1; c <= 55; ++c) {
            if (g[I(c)] != n || (par.Isotopi && !Isotopi(b, c))) continue;
            ++conta;
            flag[I(c)] = true;
            if (par.TutteLeRuote) riga += "," + par.EtichetteRighe[static_cast<std::size_t>(RigaCasella(c))];
        }
        // The three-digit prefix makes a plain text sort put the highest count first: 3 repeats
        // give 097 and 2 give 098. It is cut off again when the line is reported.
        if (conta >= 2) ordin.push_back(vb::Format(100 - conta, "000") + riga);
    }
    Ordina(ordin);
    if (!ordin.empty()) {
        e.Righe.push_back("--->" + Conta(static_cast<int>(ordin.size())) +
                          (par.Isotopi ? " numeri isotopi ripetuti" : " numeri ripetuti") + " <---");
        e.Righe.push_back(" ");
        for (const auto& s : ordin) e.Righe.push_back(s.substr(3));
    }
    // One colour per number: a box already coloured keeps its colour.
    Contatore k;
    for (int b = 1; b <= 54; ++b) {
        const int n = g[I(b)];
        if (n == 0) continue;
        bool colorato = false;
        for (int c = b + 1; c <= 55; ++c) {
            // Only the later box is tested for a colour. For a number in boxes 3, 20 and 41, box 3
            // colours all of them; box 20 then finds 41 taken, so the counter does not move again.
            if (g[I(c)] != n || (par.Isotopi && !Isotopi(b, c)) || e.Colori[I(c)]) continue;
            e.Colori[I(b)] = e.Colori[I(c)] = k.Coppia();
            colorato = true;
        }
        if (colorato) k.Avanti();
    }
}

// Lists every pair of positions in every row, then compares each pair with the later ones. Both
// orders of the text are kept, so 5 and 12 match 12 and 5.
void AmbiRipetuti(const GrigliaConsulta& g, const ParametriAnalisi& par, EsitoAnalisi& e) {
    e.Titolo = e.Rapporto = true;
    struct Ambo {
        int a, b, riga;
        std::string testo, rovescio;
    };
    std::vector<Ambo> ambi;
    for (int r = 1; r <= 11; ++r)
        for (const auto& cp : CoppiePosizioni) {
            const int a = g[I(5 * (r - 1) + cp.p)], b = g[I(5 * (r - 1) + cp.q)];
            // Padding to two characters keeps the texts equally wide, so the report lines align
            // and single digits sort before the tens.
            const std::string ta = vb::FormatText(std::to_string(a), "@@"), tb = vb::FormatText(std::to_string(b), "@@");
            ambi.push_back({a, b, r, ta + "-" + tb, tb + "-" + ta});
        }
    std::vector<bool> flag(ambi.size(), false);
    std::vector<std::string> ordin;
    Contatore k;
    for (std::size_t x = 0; x < ambi.size(); ++x) {
        const Ambo& a = ambi[x];
        if (a.a == 0) continue;
        std::string riga = a.testo;
        if (par.TutteLeRuote) riga += " : " + par.EtichetteRighe[static_cast<std::size_t>(a.riga)];
        int conta = 1;
        for (std::size_t y = x + 1; y < ambi.size(); ++y) {
            const Ambo& c = ambi[y];
            // A pair already counted under an earlier one finds no matches and stays at 1, so a
            // pair seen in rows 1, 4 and 9 gives one line with count 3.
            if (flag[x] || (c.testo != a.testo && c.rovescio != a.testo)) continue;
            // Each row contributes ten pairs in the same order, so a distance that is a multiple
            // of 10 means the same two positions: entries 3 and 23 are two rows apart.
            if (par.Isotopi && (y - x) % 10 != 0) continue;
            ++conta;
            if (par.TutteLeRuote) riga += "," + par.EtichetteRighe[static_cast<std::size_t>(c.riga)];
            // Every row holding both numbers, isotopic or not, takes the next colour.
            for (int r = 1; r <= 11; ++r) {
                int conA = 0, conB = 0;
                for (int p = 1; p <= 5; ++p) {
                    if (g[I(5 * (r - 1) + p)] == a.a) conA = 5 * (r - 1) + p;
                    if (g[I(5 * (r - 1) + p)] == a.b) conB = 5 * (r - 1) + p;
                }
                if (conA && conB) e.Colori[I(conA)] = e.Colori[I(conB)] = k.Coppia();
            }
            // The counter moves at each match, not once for each pair. A pair found three times
            // has two matches, and its rows end in the second colour.
            k.Avanti();
            flag[y] = true;
        }
        if (conta >= 2) ordin.push_back(vb::Format(100 - conta, "000") + riga);
    }
    Ordina(ordin);
    // Unlike the repeated numbers, this analysis reports an empty result in words.
    if (ordin.empty()) {
        e.Righe.push_back(std::string(par.Isotopi ? "---> nessun ambo isotopo ripetuto" : "---> nessun ambo ripetuto") +
                          " <---");
        return;
    }
    e.Righe.push_back("--->" + Conta(static_cast<int>(ordin.size())) +
                      (par.Isotopi ? " ambo/i isotopi ripetuti" : " ambo/i ripetuti") + " <---");
    e.Righe.push_back(" ");
    for (const auto& s : ordin) e.Righe.push_back(s.substr(3));
}

// Sorts the numbers 1 to 90 by whether they are in this draw and, for two of the kinds, in the
// previous one. It needs the whole grid: for a single wheel only the title is set.
void ConfrontoNovanta(int tipo, const GrigliaConsulta& g, const ParametriAnalisi& par, EsitoAnalisi& e) {
    e.Titolo = true;
    if (!par.TutteLeRuote) return;
    e.Rapporto = true;
    std::array<bool, 91> presente{};
    for (int v : g)
        if (v >= 1 && v <= 90) presente[static_cast<std::size_t>(v)] = true;
    // On the archive's first draw there is no previous draw: nothing was drawn before it.
    const std::array<bool, 91> nessuno{};
    // With no previous draw, the numbers also drawn last time are none and those not drawn last
    // time are all the present ones.
    const auto& precedente = par.Precedente ? *par.Precedente : nessuno;
    std::array<bool, 91> scelto{};
    int m = 0;
    for (std::size_t n = 1; n <= 90; ++n) {
        switch (tipo) {
        case AnalisiUsciti: scelto[n] = presente[n]; break;
        case AnalisiNonUsciti: scelto[n] = !presente[n]; break;
        case AnalisiUscitiScorsa: scelto[n] = presente[n] && precedente[n]; break;
        default: scelto[n] = presente[n] && !precedente[n]; break;
        }
        m += scelto[n];
    }
    if (m > 0) {
        static const char* intestazioni[][2] = {{"---> Sono usciti ", " numeri <---"},
                                                 {"---> Non sono usciti ", " numeri <---"},
                                                 {"Usciti la scorsa estrazione :", " numeri"},
                                                 {"Non usciti la scorsa estrazione :", " numeri"}};
        // The index relies on the four kinds having consecutive values in the order of the
        // headings.
        const auto& h = intestazioni[tipo - AnalisiUsciti];
        e.Righe.push_back(h[0] + Conta(m) + h[1]);
        e.Righe.push_back(" ");
    }
    const bool ancheVuote = tipo == AnalisiUsciti || tipo == AnalisiNonUsciti;
    std::string riga;
    for (int n = 1; n <= 90; ++n) {
        if (scelto[static_cast<std::size_t>(n)]) riga += std::to_string(n) + ",";
        // One line for each ten numbers. The first two kinds keep empty lines, so they give nine
        // lines; the other two drop empty ones except the last, which is written at 90 whatever it
        // holds.
        if (n % 10 == 0 && (n == 90 || ancheVuote || !riga.empty())) {
            e.Righe.push_back(riga);
            riga.clear();
        }
    }
    // The first two kinds only list numbers; just the comparisons with the previous draw mark
    // boxes.
    if (tipo == AnalisiUscitiScorsa || tipo == AnalisiNonUscitiScorsa)
        for (int b = 1; b <= 55; ++b)
            if (g[I(b)] >= 1 && g[I(b)] <= 90 && scelto[static_cast<std::size_t>(g[I(b)])]) e.Colori[I(b)] = MarcaStandard;
}

// Writes a sign into each filled box instead of a colour. The three totals are reported even when
// they are 0.
void Segni(const GrigliaConsulta& g, EsitoAnalisi& e) {
    e.Titolo = e.Rapporto = true;
    int c1 = 0, cx = 0, c2 = 0;
    for (int b = 1; b <= 55; ++b) {
        const int n = g[I(b)];
        if (n >= 1 && n <= 30) e.Segni[I(b)] = "1", ++c1;
        else if (n >= 31 && n <= 60) e.Segni[I(b)] = "X", ++cx;
        else if (n >= 61 && n <= 90) e.Segni[I(b)] = "2", ++c2;
    }
    e.Righe = {"Totale segni 1 :" + Conta(c1), "Totale segni X :" + Conta(cx), "Totale segni 2 :" + Conta(c2)};
}

void PariDispari(const GrigliaConsulta& g, EsitoAnalisi& e) {
    e.Titolo = e.Rapporto = true;
    int pari = 0, dispari = 0;
    // The Nazionale row is neither coloured nor counted.
    for (int b = 1; b <= 50; ++b) {
        const int n = g[I(b)];
        if (n == 0) continue;
        if (n % 2 == 0) e.Colori[I(b)] = CoppiaColori{0x0000FF, 0x00FFFF}, ++pari;
        else e.Colori[I(b)] = CoppiaColori{0xFF0000, 0x00FFFF}, ++dispari;
    }
    // An empty grid gets the title but no lines, rather than two zero counts.
    if (pari == 0 && dispari == 0) return;
    e.Righe = {"Sono usciti " + Conta(pari) + " numeri pari (in rosso)",
               "Sono usciti " + Conta(dispari) + " numeri dispari (in blu)"};
}

// Finds the pairs of boxes whose sum or distance equals the target, reports each and gives linked
// boxes a shared colour where it can.
void SommaDistanza(int tipo, const GrigliaConsulta& g, const ParametriAnalisi& par, EsitoAnalisi& e) {
    e.Titolo = e.Rapporto = true;
    const int t = par.Obiettivo;
    e.Righe.push_back((tipo == AnalisiSomma ? "Somma " : "Distanza ") + std::to_string(t) +
                      (par.Isotopi ? " di numeri isotopi" : ""));
    e.Righe.push_back(" ");
    auto relazione = [&](int a, int b) {
        if (tipo == AnalisiDistanza) return std::abs(a - b);
        const int s = a + b;
        // With the option on, 70 + 50 = 120 counts as 30, while a sum of exactly 90 stays 90. With
        // it off, 120 is compared as it is.
        return s > 90 && par.Fuori90 ? s - 90 : s;
    };
    Contatore k;
    for (int b = 1; b <= 54; ++b) {
        if (g[I(b)] == 0) continue;
        bool colpito = false;
        for (int c = b + 1; c <= 55; ++c) {
            if (g[I(c)] == 0 || relazione(g[I(b)], g[I(c)]) != t || (par.Isotopi && !Isotopi(b, c))) continue;
            // A free later box takes the current colour together with b; a coloured one passes its
            // colour to b. For distance 10 over 20, 30 and 40, the first pair takes one colour,
            // then 30 is recoloured along with 40, and 20 keeps the first.
            if (!e.Colori[I(c)]) {
                e.Colori[I(b)] = e.Colori[I(c)] = k.Coppia();
                colpito = true;
            } else {
                e.Colori[I(b)] = e.Colori[I(c)];
            }
            // Marks a row that holds both numbers of a pair. Isotopic pairs lie in different rows,
            // so they set no asterisk.
            if (RigaCasella(b) == RigaCasella(c)) e.Asterisco[static_cast<std::size_t>(RigaCasella(b))] = true;
            e.Righe.push_back(std::to_string(g[I(b)]) + " " + par.EtichetteRighe[static_cast<std::size_t>(RigaCasella(b))] +
                              ", " + std::to_string(g[I(c)]) + " " +
                              par.EtichetteRighe[static_cast<std::size_t>(RigaCasella(c))]);
        }
        if (colpito) k.Avanti();
    }
}

// Looks for two rows with the same sum or distance at the same two positions. It writes no report,
// only colours.
void ValoriUgualiIsotopi(int tipo, const GrigliaConsulta& g, EsitoAnalisi& e) {
    // V(r, i, j), 0 where a box of the pair is empty.
    auto valore = [&](int r, int i, int j) {
        const int a = g[I(5 * (r - 1) + i)], b = g[I(5 * (r - 1) + j)];
        if (a == 0 || b == 0) return 0;
        if (tipo == AnalisiDistanzeUguali) return std::abs(a - b);
        // Sums above 90 are reduced here without an option: 70 + 40 gives 20, equal to 5 + 15.
        return a + b > 90 ? a + b - 90 : a + b;
    };
    auto libera = [&](int r, int p) { return !e.Colori[I(5 * (r - 1) + p)]; };
    Contatore k;
    for (int r1 = 1; r1 <= 10; ++r1)
        for (int r2 = r1 + 1; r2 <= 11; ++r2)
            for (int i = 1; i <= 4; ++i) {
                bool colpito = false;
                for (int j = i + 1; j <= 5; ++j) {
                    const int v = valore(r1, i, j);
                    // Value 0 stands for an incomplete pair, so two empty pairs must not count as
                    // equal.
                    if (v == 0 || v != valore(r2, i, j)) continue;
                    // All four boxes must be free, so the first match in row order keeps them. It
                    // also means that, for one i and one pair of rows, a match rules out the later
                    // values of j.
                    if (!libera(r1, i) || !libera(r1, j) || !libera(r2, i) || !libera(r2, j)) continue;
                    for (int box : {5 * (r1 - 1) + i, 5 * (r1 - 1) + j, 5 * (r2 - 1) + i, 5 * (r2 - 1) + j})
                        e.Colori[I(box)] = k.Coppia();
                    colpito = true;
                }
                if (colpito) k.Avanti();
            }
}

} // namespace

EsitoAnalisi EseguiAnalisi(int tipo, const GrigliaConsulta& g, const ParametriAnalisi& par) {
    EsitoAnalisi e;
    // Must come before the switch, since the routines both read and write these colours.
    e.Colori = par.ColoriIniziali;
    const int d = par.Cifra;
    switch (tipo) {
    case AnalisiDecina: Classe(g, e, NelGruppo(common::TipoGruppi::DecinaNaturale, d)); break;
    case AnalisiCadenza: Classe(g, e, NelGruppo(common::TipoGruppi::Cadenza, d)); break;
    case AnalisiFigura: Classe(g, e, NelGruppo(common::TipoGruppi::Figura, d)); break;
    case AnalisiQuindicina: Classe(g, e, NelGruppo(common::TipoGruppi::Quindicina, d)); break;
    case AnalisiComplementari: Relazioni(g, e, Coppie([](int a, int b) { return a + b == 90; })); break;
    case AnalisiSimmetrici: Relazioni(g, e, Coppie([](int a, int b) { return std::abs(a - b) == 45; })); break;
    case AnalisiGemelli:
        Relazioni(g, e, [](const std::array<int, 5>& v, std::array<bool, 5>& flag) {
            // The lower limit also keeps out empty boxes, as 0 % 11 is 0. One such number is
            // enough: no partner in the row is needed.
            for (std::size_t p = 0; p < 5; ++p) flag[p] = v[p] >= 11 && v[p] <= 88 && v[p] % 11 == 0;
        });
        break;
    case AnalisiVertibili:
        Relazioni(g, e, [](const std::array<int, 5>& v, std::array<bool, 5>& flag) {
            // A row with even one empty box is skipped whole, not just that box.
            if (std::find(v.begin(), v.end(), 0) != v.end()) return;
            // Only the earlier number is reversed: 30 then 3 is a pair, 3 then 30 is not.
            Coppie([](int a, int b) { return b == Rovescio(a); })(v, flag);
        });
        break;
    case AnalisiRadicali: {
        std::vector<std::vector<int>> gruppi;
        // For r = 1 the group is 1, 10, 11, 19 and for r = 8 it is 8, 80, 88, 89. A ninth would
        // contain 99, beyond the 90 numbers.
        for (int r = 1; r <= 8; ++r) gruppi.push_back({r, 10 * r, 11 * r, 10 * r + 9});
        Relazioni(g, e, Gruppi(gruppi));
        break;
    }
    case AnalisiTerzine: {
        std::vector<std::vector<int>> gruppi;
        // The thirty groups, from 1, 31, 61 to 30, 60, 90, place each number in exactly one.
        for (int c = 1; c <= 30; ++c) gruppi.push_back({c, c + 30, c + 60});
        Relazioni(g, e, Gruppi(gruppi));
        break;
    }
    case AnalisiNumeriRipetuti: NumeriRipetuti(g, par, e); break;
    case AnalisiAmbiRipetuti: AmbiRipetuti(g, par, e); break;
    case AnalisiUsciti:
    case AnalisiNonUsciti:
    case AnalisiUscitiScorsa:
    case AnalisiNonUscitiScorsa: ConfrontoNovanta(tipo, g, par, e); break;
    case Analisi1X2:
        // For a single wheel nothing runs, so the starting colours come back without even a title.
        if (par.TutteLeRuote) Segni(g, e);
        break;
    case AnalisiPariDispari:
        if (par.TutteLeRuote) PariDispari(g, e);
        break;
    case AnalisiSomma:
    case AnalisiDistanza: SommaDistanza(tipo, g, par, e); break;
    case AnalisiSommeUguali:
    case AnalisiDistanzeUguali: ValoriUgualiIsotopi(tipo, g, e); break;
    // An unknown kind is no error: the result carries just the starting colours.
    default: break;
    }
    return e;
}

} // namespace archive

/*
 * Turns the texts and counts of one lunghetta, and of a compared one when given, into rows of
 * text, colour and bold ready to show. VisualizzaRisultati drives the work: it fills the two
 * number lists first, then builds the summary grid from the counts per number, which Complementi
 * joins in pairs and Somme totals by group. Nothing is kept between calls and the input is left
 * unchanged. Grid rows carry no type, only a position, and the printout picks rows 2 and 7 by
 * index, so the order in which rows are appended must hold.
 */
#include "rational/lunghette/Riepiloghi.h"
#include "common/SoloCalcolo.h"

#include <algorithm>

namespace rational::lunghette {

namespace {

// Sets Colorata, so the given colour counts. Semplice leaves it false, and its black is then only
// a filler: the list's own colour applies.
CellaMostrata Cella(std::string testo, std::uint32_t colore, bool grassetto = false) {
    return {std::move(testo), colore, grassetto, true};
}

CellaMostrata Semplice(std::string testo) { return {std::move(testo), Nero, false, false}; }

// Works on a copy, so the lunghetta keeps its full texts and a changed option needs only a new
// view, not a new run.
std::string Senza(std::string testo, char via, bool tieni) {
    if (!tieni) std::erase(testo, via);
    return testo;
}

// The complement sums K(n): n and 90 - n share theirs, 45 and 90 theirs.
std::array<std::int64_t, 91> Complementi(const std::array<std::int32_t, 91>& s) {
    // Slot 0 stays 0. With s[10] = 3 and s[80] = 4, both k[10] and k[80] become 7. One addend is
    // widened to 64 bits first, so two large 32-bit counts cannot overflow.
    std::array<std::int64_t, 91> k{};
    // Stops at 44 because 45 is its own complement to 90 and would be added to itself; the line
    // after the loop pairs it with 90 instead.
    for (int n = 1; n <= 44; ++n)
        k[static_cast<std::size_t>(n)] = k[static_cast<std::size_t>(90 - n)] =
            std::int64_t{s[static_cast<std::size_t>(n)]} + s[static_cast<std::size_t>(90 - n)];
    k[45] = k[90] = std::int64_t{s[45]} + s[90];
    return k;
}

// Totals by group, indexed from 1: S adds the plain counts, C the complement sums.
struct SommeGruppi {
    std::vector<std::int64_t> S, C;
};

// A pair's sum enters C once for each of its two numbers, so over all groups C adds up to twice S.
// If 10 and 80 share a sum of 7, the group of 10 gets 7 and so does the group of 80.
SommeGruppi Somme(const std::array<std::int32_t, 91>& s, const std::array<std::int64_t, 91>& k, int w) {
    SommeGruppi g;
    const int gruppi = 90 / w;
    g.S.assign(static_cast<std::size_t>(gruppi + 1), 0);
    g.C.assign(static_cast<std::size_t>(gruppi + 1), 0);
    for (int n = 1; n <= 90; ++n) {
        const auto i = static_cast<std::size_t>(GruppoDi(n, w));
        g.S[i] += s[static_cast<std::size_t>(n)];
        g.C[i] += k[static_cast<std::size_t>(n)];
    }
    return g;
}

std::string ConSegno(std::int64_t v) { return (v >= 1 ? "+" : "") + std::to_string(v); }

// The cells of a grid row: one text per group, made of the character of each member.
template <typename F>
std::vector<CellaMostrata> PerGruppo(int w, std::uint32_t colore, bool colorata, bool grassetto, F&& carattere) {
    // Group g runs from (g - 1) * w + 1 to g * w: at width 15 group 2 is 16 to 30. The function
    // passed in must give exactly one character per number, or the later members slip out of line
    // with the digits of the heading rows.
    std::vector<CellaMostrata> celle;
    for (int g = 1; g <= 90 / w; ++g) {
        std::string t;
        for (int n = (g - 1) * w + 1; n <= g * w; ++n) t += carattere(n);
        celle.push_back({std::move(t), colore, grassetto, colorata});
    }
    return celle;
}

} // namespace

// Pads on the left only, so the result may be shorter than w. At w = 15 a text of 8 characters
// leaves 7, half is 3, odd, so 4 blanks go in front; a text of 10 leaves 5 and gets 2. A remainder
// of 1 or 2 is not halved, and a text wider than w comes back whole.
std::string CentraSomme(const std::string& testo, int w) {
    int l = w - static_cast<int>(testo.size());
    if (l > 2) {
        // Half of an odd width goes to the even neighbour.
        const int basso = l / 2;
        l = l % 2 == 0 ? basso : (basso % 2 == 0 ? basso : basso + 1);
    }
    return std::string(static_cast<std::size_t>(std::max(l, 0)), ' ') + testo;
}

std::vector<std::string> ColonneRiepilogo(int ampiezza) {
    std::vector<std::string> c{"Data"};
    if (ampiezza == 10)
        for (int d = 0; d <= 8; ++d) c.push_back("Decina " + std::to_string(d));
    else
        for (int q = 1; q <= 6; ++q) c.push_back("Quindicina " + std::to_string(q));
    c.push_back("Ripet./Ruote");
    c.push_back("N.tab./%");
    return c;
}

// The width must be 10 or 15 here, since it goes unchecked into a division. Read downwards, the
// two rows spell each number: 7 is "0" over "7", 90 is "9" over "0". These rows hold group cells
// only, without the two closing columns.
std::vector<RigaRiepilogo> IntestaRiepiloghi(int ampiezza) {
    std::vector<RigaRiepilogo> righe(2);
    for (int riga = 0; riga < 2; ++riga) {
        righe[static_cast<std::size_t>(riga)].Testo = Semplice(" ");
        righe[static_cast<std::size_t>(riga)].Celle = PerGruppo(ampiezza, Nero, false, false, [&](int n) {
            return static_cast<char>('0' + (riga == 0 ? n / 10 : n % 10));
        });
    }
    return righe;
}

// A null confronto means no comparison: the compared cells turn blank and the grid ends after five
// rows instead of eight.
VistaLunghetta VisualizzaRisultati(const DatiLunghetta& c, const DatiLunghetta* confronto, const OpzioniVista& o) {
    VistaLunghetta v;
    // Any width other than 10 counts as 15, so the divisions below and those of the print code
    // that reads v.Ampiezza get a valid value.
    const int w = o.Ampiezza == 10 ? 10 : 15;
    v.Ampiezza = w;
    v.Intestazioni = {"N.",
                      "Omnia",
                      confronto ? confronto->DataRicerca : "",
                      "Tabulati",
                      confronto ? confronto->DataTabulato : "",
                      "Tab.Sort."};
    for (int n = 1; n <= 90; ++n) {
        const auto i = static_cast<std::size_t>(n);
        auto& lista = v.Liste[n <= 45 ? 0 : 1];
        RigaNumero r;
        r.Numero = Cella(std::to_string(n), Blu, true);
        r.Celle[0] = Cella(Senza(c.Testi.Omnia[i], '0', o.Correlati), VerdeScuro);
        r.Celle[1] = confronto ? Cella(Senza(confronto->Testi.Omnia[i], '0', o.Correlati), VerdeScuro) : Semplice(" ");
        r.Celle[2] = Cella(Senza(c.Testi.Tabulati[i], 'S', o.Scompensati), VerdeScuro);
        r.Celle[3] =
            confronto ? Cella(Senza(confronto->Testi.Tabulati[i], 'S', o.Scompensati), VerdeScuro) : Semplice(" ");
        r.Celle[4] = Semplice(c.Testi.EstrattiOmnia[i]);
        // The texts are compared after filtering, so marks hidden by the options cause no red. On
        // the Omnia side only the length matters: "11" against "22" stays green. On the tabulato
        // side any differing character turns both cells red.
        if (confronto) {
            if (r.Celle[0].Testo.size() != r.Celle[1].Testo.size()) r.Celle[0].Colore = r.Celle[1].Colore = Rosso;
            if (r.Celle[2].Testo != r.Celle[3].Testo) r.Celle[2].Colore = r.Celle[3].Colore = Rosso;
        }
        lista.push_back(std::move(r));
        // No separator follows 45 or 90, where the lists end. Width 15 gives 47 rows per list and
        // width 10 gives 49; at width 10 the separators of the two lists do not line up, as the
        // right one starts at 46 and breaks after 50.
        if (n % w == 0 && n != 45 && n != 90) {
            RigaNumero s;
            s.Separatore = true;
            s.Numero = Semplice(" ");
            lista.push_back(std::move(s));
        }
    }

    const auto& s = c.Testi.Segnalazioni;
    const auto k = Complementi(s);
    const auto somme = Somme(s, k, w);
    v.Colonne = ColonneRiepilogo(w);
    v.Riepilogo = IntestaRiepiloghi(w);
    const int gruppi = 90 / w;

    // Row 2 of the grid: the plain total of the group, then the complement total in brackets.
    RigaRiepilogo sommeRiga;
    sommeRiga.Testo = Semplice(" ");
    for (int g = 1; g <= gruppi; ++g)
        sommeRiga.Celle.push_back(Cella(CentraSomme(std::to_string(somme.S[static_cast<std::size_t>(g)]) + " (" +
                                                        std::to_string(somme.C[static_cast<std::size_t>(g)]) + ")",
                                                    w),
                                        Rosso, true));
    v.Riepilogo.push_back(std::move(sommeRiga));

    RigaRiepilogo corrente;
    corrente.Testo = Cella(c.DataRicerca, Blu, true);
    corrente.Celle =
        PerGruppo(w, Nero, false, false, [&](int n) { return CarattereConteggio(s[static_cast<std::size_t>(n)]); });
    corrente.Celle.push_back(Cella(c.NumeroVolte + "(" + c.NumeroRuoteTesto + ")", Blu));
    corrente.Celle.push_back(Cella(c.NumeroTabulati + "/" + c.PercMinima + "%", Blu));
    v.Riepilogo.push_back(std::move(corrente));

    // Same layout as the row above it, but each character codes the count of the number plus that
    // of its complement, so both numbers of a pair show the same one.
    RigaRiepilogo complementi;
    complementi.Testo = Cella("(+ compl.)", Blu, true);
    complementi.Celle =
        PerGruppo(w, Nero, false, false, [&](int n) { return CarattereConteggio(k[static_cast<std::size_t>(n)]); });
    complementi.Celle.push_back(Cella("T " + c.DataTabulato, Blu));
    complementi.Celle.push_back(c.UsaLibro ? Cella("(libro)", Blu) : Semplice(""));
    v.Riepilogo.push_back(std::move(complementi));

    if (confronto) {
        const auto& s2 = confronto->Testi.Segnalazioni;
        const auto k2 = Complementi(s2);
        const auto somme2 = Somme(s2, k2, w);
        // Current minus compared, on complement sums. The next two rows show only the positive
        // values.
        std::array<std::int64_t, 91> d{};
        for (int n = 1; n <= 90; ++n)
            d[static_cast<std::size_t>(n)] = k[static_cast<std::size_t>(n)] - k2[static_cast<std::size_t>(n)];

        RigaRiepilogo segni;
        segni.Testo = Semplice(" ");
        segni.Celle =
            PerGruppo(w, Nero, false, false, [&](int n) { return d[static_cast<std::size_t>(n)] >= 1 ? "^" : " "; });
        v.Riepilogo.push_back(std::move(segni));

        // Carries the compared date and parameters, but its characters are the increases, not the
        // compared counts. The blank for values below 1 also keeps the alignment, because
        // CarattereConteggio returns an empty text for negative values.
        RigaRiepilogo confrontata;
        confrontata.Testo = Cella(confronto->DataRicerca, Blu, true);
        confrontata.Celle = PerGruppo(w, Nero, false, false, [&](int n) {
            const std::int64_t x = d[static_cast<std::size_t>(n)];
            return x >= 1 ? CarattereConteggio(x) : std::string(" ");
        });
        confrontata.Celle.push_back(Cella(confronto->NumeroVolte + "(" + confronto->NumeroRuoteTesto + ")", Blu));
        confrontata.Celle.push_back(Cella(confronto->NumeroTabulati + "/" + confronto->PercMinima + "%", Blu));
        v.Riepilogo.push_back(std::move(confrontata));

        // Row 7 runs the other way, compared minus current, with the complement total first and
        // the plain total in brackets. Complement totals of 40 now and 47 in the compared
        // lunghetta give "+7".
        RigaRiepilogo differenze;
        differenze.Testo = Semplice(" ");
        for (int g = 1; g <= gruppi; ++g) {
            const auto i = static_cast<std::size_t>(g);
            differenze.Celle.push_back(Cella(
                CentraSomme(ConSegno(somme2.C[i] - somme.C[i]) + " (" + ConSegno(somme2.S[i] - somme.S[i]) + ")", w),
                Rosso, true));
        }
        differenze.Celle.push_back(Cella("T " + confronto->DataTabulato, Rosso, true));
        differenze.Celle.push_back(confronto->UsaLibro ? Cella("(libro)", Rosso) : Semplice(""));
        v.Riepilogo.push_back(std::move(differenze));
    }
    return v;
}

} // namespace rational::lunghette

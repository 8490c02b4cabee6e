/*
 * Counts which classes follow a number's outings and turns the counts into grid text. ContaBlocchi
 * does the search, going back through the source's outing list; CercaSeguiti9_18_27 runs it for
 * the 90 numbers, ConfrontaSeguiti9_18_27 twice for one number. RigheGriglia, SommeSegnati and
 * CellaDi only read the resulting Blocchi. Counts are stored by class value, while ClassiInOrdine
 * gives the screen order, so code that fills columns must go through it.
 */
#include "common/SoloCalcolo.h"
#include "rational/probtables/Ricerca9_18_27.h"

#include "common/GruppiNumeri.h"

#include <algorithm>
#include <cstdlib>

namespace rational::probtables {

using common::PresenzaPesata;
using common::TabellaEstrazioni;

// Class 0 comes last for the cadenze, so the numbers 1 to 10 of a row fall in columns one to ten.
std::vector<int> ClassiInOrdine(Disposizione d) {
    if (d == Disposizione::Decine) return {1, 2, 3, 4, 5, 6, 7, 8, 9};
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
}

int ClasseDi(int numero, Disposizione d) {
    // The decine counted from 1 (1-10 is decina 1), the cadenze from 0.
    return d == Disposizione::Decine ? common::EtichettaDi(common::TipoGruppi::DecinaNaturale, numero, 1)
                                     : common::EtichettaDi(common::TipoGruppi::Cadenza, numero);
}

std::int32_t Blocchi::Totale(int classe) const {
    if (classe < 0 || classe > 9) return 0;
    const auto k = static_cast<std::size_t>(classe);
    return Conteggi[0][k] + Conteggi[1][k] + Conteggi[2][k];
}

// The member order matters: stato_ is declared before indici_, so it is already set when the
// second initializer reads the lists through it.
Fonte9_18_27::Fonte9_18_27(std::shared_ptr<const seguito::StatoArchivio> stato)
    // Only the outing lists are read: no group index is needed.
    : stato_(std::move(stato)), indici_(stato_->UsciteTutteLeRuote()) {}

Fonte9_18_27::Fonte9_18_27(TabellaEstrazioni tabella)
    : Fonte9_18_27(std::make_shared<const seguito::StatoArchivio>(std::move(tabella))) {}

namespace {

// The wheels of the source named, once each, in wheel order; none named: all of them.
std::vector<int> Ruote(const Fonte9_18_27& fonte, std::span<const int> scelte) {
    std::vector<int> v;
    for (int r = 1; r <= fonte.Tabella().Ruote; ++r)
        if (scelte.empty() || std::find(scelte.begin(), scelte.end(), r) != scelte.end()) v.push_back(r);
    return v;
}

} // namespace

std::vector<int> ElencoRuote(const std::array<bool, 12>& ruote) {
    std::vector<int> v;
    for (int r = 1; r <= 11; ++r)
        if (ruote[static_cast<std::size_t>(r)]) v.push_back(r);
    return v;
}

Blocchi ContaBlocchi(const Fonte9_18_27& fonte, std::span<const int> scelte, int n, std::int32_t fine, Disposizione d,
                     int salta) {
    Blocchi b;
    const TabellaEstrazioni& t = fonte.Tabella();
    const std::vector<int> ruote = Ruote(fonte, scelte);
    // An end draw past the table is pulled back to its last one, which also keeps the later read
    // of draw e + 1 inside the table.
    fine = std::min(fine, t.Fine);
    const auto uscite = fonte.Indici().Uscite(n);
    // The draws holding n up to the end draw, walked from the most recent.
    auto u = std::upper_bound(uscite.begin(), uscite.end(), fine,
                              [](std::int32_t e, const PresenzaPesata& p) { return e < p.Estrazione; });
    int saltate = 0;
    // The counts of the block being gathered: they reach the table only when its ninth outing
    // is found, so a block left incomplete at the first draw leaves nothing.
    std::array<std::int32_t, 10> blocco{};
    while (u != uscite.begin() && b.Uscite < UsciteCercate) {
        --u;
        const std::int32_t e = u->Estrazione;
        for (int r : ruote) {
            const std::uint8_t* v = t.Ruota(e, r);
            // The list covers every wheel, so a draw may hold n only on wheels that were not
            // chosen; the row itself decides.
            if (std::find(v, v + t.Posizioni, n) == v + t.Posizioni) continue;
            // Outings are left out per wheel, not per draw: two chosen wheels holding n in one
            // draw use up two.
            if (saltate < salta) {
                ++saltate;
                continue;
            }
            ++b.Uscite;
            // An outing in the end draw has no next draw within the search, yet it still fills a
            // place in its block.
            if (e < fine) {
                // Flags rather than counts: a class is marked once however many of its numbers
                // come out. In the Decine layout 12, 15, 33, 41 and 90 add one each to classes 2,
                // 4, 5 and 9.
                std::array<bool, 10> presenti{};
                const std::uint8_t* dopo = t.Ruota(e + 1, r);
                for (int p = 0; p < t.Posizioni; ++p)
                    if (dopo[p] > 0) presenti[static_cast<std::size_t>(ClasseDi(dopo[p], d))] = true;
                for (std::size_t k = 0; k < 10; ++k) blocco[k] += presenti[k];
            }
            if (b.Uscite % UsciteBlocco == 0) {
                // Blocks fill from the newest: outing 9 closes block 3 - 1 = 2, outing 18 block 1
                // and outing 27 block 0.
                b.Conteggi[static_cast<std::size_t>(3 - b.Uscite / UsciteBlocco)] = blocco;
                blocco = {};
            }
            // Without this, further wheels of the same draw could take the count past 27, and a
            // fourth full block would index below 0.
            if (b.Uscite == UsciteCercate) break;
        }
    }
    return b;
}

std::array<Blocchi, 91> CercaSeguiti9_18_27(const Fonte9_18_27& fonte, const ParametriRicerca9_18_27& p,
                                             const std::function<bool()>& fermo) {
    std::array<Blocchi, 91> t{};
    const std::vector<int> ruote = Ruote(fonte, p.Ruote);
    for (int n = 1; n <= 90; ++n) {
        // An empty fermo is never called; after a stop, the remaining numbers keep zero counts.
        if (fermo && fermo()) break;
        t[static_cast<std::size_t>(n)] = ContaBlocchi(fonte, ruote, n, p.Periodo.Fine, p.Classi);
    }
    return t;
}

Comparativa ConfrontaSeguiti9_18_27(const Fonte9_18_27& fonte, const ParametriComparativa& p) {
    Comparativa c;
    if (p.Numero < 1 || p.Numero > 90) return c;
    const std::vector<int> ruote = Ruote(fonte, p.Ruote);
    c.Attuale = ContaBlocchi(fonte, ruote, p.Numero, p.Periodo.Fine, p.Classi);
    // Both runs start from the same end draw: with D = 3 the first covers outings 1 to 27 and this
    // one 4 to 30. A negative D counts as 0.
    c.Precedente = ContaBlocchi(fonte, ruote, p.Numero, p.Periodo.Fine, p.Classi, std::max(0, p.Differenza));
    return c;
}

char CarattereConteggio(std::int32_t v) {
    if (v <= 9) return static_cast<char>('0' + std::max(v, 0));
    // Anything above 35 stays Z, so a count always takes one character and the columns line up; 12
    // gives C.
    return static_cast<char>('A' + std::min(v, 35) - 10);
}

std::vector<std::string> TitoliColonne(Disposizione d) {
    std::vector<std::string> t;
    for (int c : ClassiInOrdine(d)) {
        t.push_back(" ");
        t.push_back(d == Disposizione::Decine ? "Decina " + std::to_string(c - 1) : "Cadenza " + std::to_string(c));
    }
    return t;
}

namespace {

// A count string: one character per class in screen order.
std::string Stringa(const Blocchi& b, Disposizione d, int blocco, int minimo) {
    std::string s;
    for (int c : ClassiInOrdine(d)) {
        if (blocco >= 0) {
            s += CarattereConteggio(b.Conteggi[static_cast<std::size_t>(blocco)][static_cast<std::size_t>(c)]);
        } else {
            const std::int32_t v = b.Totale(c);
            s += v < minimo ? '.' : CarattereConteggio(v);
        }
    }
    return s;
}

std::string DueCifre(int n) { return (n < 10 ? " " : "") + std::to_string(n); }

} // namespace

std::vector<RigaGriglia> RigheGriglia(const std::array<Blocchi, 91>& t, Disposizione d, int minimo) {
    const int classi = static_cast<int>(ClassiInOrdine(d).size());
    // Class columns sit at even indexes with a narrow column between neighbours, so 9 classes need
    // 17 cells and 10 need 19.
    const int celle = 2 * classi - 1;
    std::vector<RigaGriglia> righe;
    RigaGriglia testa{" ", {}};
    const std::string cifre = d == Disposizione::Decine ? "012345678" : "1234567890";
    for (int i = 1; i <= celle; ++i) testa.Celle.push_back(i % 2 ? cifre : " ");
    righe.push_back(testa);
    righe.push_back({" ", std::vector<std::string>(static_cast<std::size_t>(celle), " ")});

    // A group: Decine u, u+10, ..., u+80 (one per decina); Cadenze 10g+1 .. 10g+10.
    const int gruppi = d == Disposizione::Decine ? 10 : 9;
    for (int g = 0; g < gruppi; ++g) {
        std::vector<int> numeri;
        // For g = 2 the Decine group holds 3, 13 and so on up to 83, and the Cadenze group 21 to
        // 30.
        for (int j = 0; j < classi; ++j) numeri.push_back(d == Disposizione::Decine ? g + 1 + 10 * j : 10 * g + 1 + j);
        const std::string etichetta = d == Disposizione::Decine ? (g + 1 < 10 ? "0" : "") + std::to_string(g + 1)
                                                                 : DueCifre(10 * g + 1);
        for (int riga = 0; riga < 4; ++riga) {
            RigaGriglia r{riga == 0 ? etichetta : "  ", std::vector<std::string>(static_cast<std::size_t>(celle))};
            for (int j = 0; j < classi; ++j) {
                const Blocchi& b = t[static_cast<std::size_t>(numeri[static_cast<std::size_t>(j)])];
                r.Celle[static_cast<std::size_t>(2 * j)] = Stringa(b, d, riga < 3 ? riga : -1, minimo);
                // The narrow column names the number on its right; the first number is named by
                // the row's text instead.
                if (j > 0 && riga == 0) r.Celle[static_cast<std::size_t>(2 * j - 1)] = DueCifre(numeri[static_cast<std::size_t>(j)]);
            }
            righe.push_back(std::move(r));
        }
        righe.push_back({"  ", std::vector<std::string>(static_cast<std::size_t>(celle), "  ")});
    }
    return righe;
}

std::vector<std::int32_t> SommeSegnati(const std::array<Blocchi, 91>& t, Disposizione d,
                                       const std::array<bool, 91>& segnati) {
    std::vector<std::int32_t> somme;
    for (int c : ClassiInOrdine(d)) {
        std::int32_t s = 0;
        for (int n = 1; n <= 90; ++n)
            if (segnati[static_cast<std::size_t>(n)]) s += t[static_cast<std::size_t>(n)].Totale(c);
        somme.push_back(s);
    }
    return somme;
}

CellaComparativa CellaDi(const Comparativa& c, VistaComparativa vista, int riga, int classe) {
    const auto valore = [&](const Blocchi& b) {
        return riga == 3 ? b.Totale(classe)
                         : b.Conteggi[static_cast<std::size_t>(std::clamp(riga, 0, 2))][static_cast<std::size_t>(classe)];
    };
    const std::int32_t a = valore(c.Attuale), p = valore(c.Precedente);
    const std::int32_t v = vista == VistaComparativa::Confronto ? a - p : vista == VistaComparativa::Attuale ? a : p;
    CellaComparativa cella;
    // Zero is a lone dash with Segno 0, whereas a difference of -3 reads "-3" with Segno -1.
    if (v == 0) {
        cella.Testo = "-";
        return cella;
    }
    if (vista == VistaComparativa::Confronto) {
        cella.Segno = v > 0 ? 1 : -1;
        cella.Testo = v > 0 ? "+" : "-";
    }
    cella.Testo += CarattereConteggio(std::abs(v));
    return cella;
}

} // namespace rational::probtables

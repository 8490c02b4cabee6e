/*
 * Works out the formation group of a draw and presents it as 90-character rows. GruppoFormazione
 * does the counting: in each decina it finds the latest draw, steps back r outings for the numbers
 * drawn there and counts what followed. The list repeats this over a period and adds highlight
 * rows; the summary repeats it over 27 draws and counts how many groups each number belongs to. In
 * these strings number n sits at index n - 1, so rows line up under the column key.
 */
#include "common/SoloCalcolo.h"
#include "rational/methods/GruppiFormazione.h"

#include "common/GruppiNumeri.h"

#include <algorithm>

namespace rational::metodi {

namespace {

// The draw holding n on the wheel r outings before draw n0 (n0 itself an outing of n); 0 when
// fewer earlier outings exist.
std::int32_t UscitaPrecedente(const Ruota& ruota, int n, std::int32_t n0, int r) {
    const auto uscite = ruota.Decine->Uscite(n);
    const auto qui = std::lower_bound(uscite.begin(), uscite.end(), n0,
                                      [](const common::PresenzaPesata& u, std::int32_t d) { return u.Estrazione < d; });
    // The count of outings before n0 is also n0's own index. With outings at draws 10, 25, 40 and
    // 60, n0 = 60 and r = 2, prima is 3 and the answer is uscite[1], draw 25.
    const auto prima = qui - uscite.begin();
    return prima >= r ? uscite[static_cast<std::size_t>(prima - r)].Estrazione : 0;
}

bool RuotaEstratta(const Ruota& ruota, std::int32_t d) { return ruota.Contiene(d) && ruota.Numeri(d)[0] != 0; }

} // namespace

Ripetizioni GruppoFormazione(const Ruota& ruota, std::int32_t p, int r) {
    Ripetizioni rip{};
    // r has to be at least 1 so that the earlier outing lies strictly before the decina's latest
    // draw.
    if (!ruota.Contiene(p) || r < 1) return rip;
    for (int d = 0; d < 9; ++d) {
        const auto& indice = ruota.Decine->Gruppo(d);
        const std::int32_t n = indice.Precedente(p);
        // One decina without a draw empties the whole group, dropping the counts already gathered
        // for the decine before it.
        if (n < 1) return Ripetizioni{};
        const std::uint8_t* numeri = ruota.Numeri(n);
        for (int pos = 0; pos < 5; ++pos) {
            const int x = numeri[pos];
            // The draw was found through decina d but also holds numbers of other decine, which
            // are handled in their own turn.
            if (x < 1 || common::EtichettaDi(common::TipoGruppi::DecinaNaturale, x) != d) continue;
            const std::int32_t c = UscitaPrecedente(ruota, x, n, r);
            if (c < 1) continue;
            // A following draw always exists: c is before n, and n itself holds the decina, so m
            // is at most n and nothing after p is read.
            const std::int32_t m = indice.Prossima(c + 1);
            const std::uint8_t* seguito = ruota.Numeri(m);
            for (int q = 0; q < 5; ++q)
                if (seguito[q] >= 1 && common::EtichettaDi(common::TipoGruppi::DecinaNaturale, seguito[q]) == d) ++rip[seguito[q]];
        }
    }
    return rip;
}

std::string TestoGruppo(const Ripetizioni& g) {
    std::string s(180, '.');
    for (int n = 1; n <= 90; ++n) {
        const int v = g[static_cast<std::size_t>(n)];
        s[static_cast<std::size_t>(n - 1)] = v > 0 ? static_cast<char>('0' + n % 10) : '.';
        // The counts fill the second half, at indexes 90 to 179, and are capped at 9 to stay one
        // character. For n = 37 with count 2, index 36 gets '7' and index 126 gets '2'.
        s[static_cast<std::size_t>(89 + n)] = static_cast<char>('0' + std::min(v, 9));
    }
    return s;
}

std::string GruppoEstrazione(const Ruota& ruota, std::int32_t p, int r) { return TestoGruppo(GruppoFormazione(ruota, p, r)); }

std::string RigaDecine() {
    std::string s;
    for (int n = 1; n <= 90; ++n) s += static_cast<char>('0' + (n / 10) % 10);
    return s;
}

std::string RigaUnita() {
    std::string s;
    for (int n = 1; n <= 90; ++n) s += static_cast<char>('0' + n % 10);
    return s;
}

std::vector<RigaGruppi> ListaGruppi(const Ruota& ruota, const ParametriGruppi& p,
                                    const std::function<bool(std::int32_t)>& avanza) {
    std::vector<RigaGruppi> righe;
    const std::int32_t inizio = std::max(p.Periodo.Inizio, 1), fine = std::min(p.Periodo.Fine, ruota.Ultima());
    std::array<bool, 91> sortiti{};
    // Taken once from the end of the period, so every listed draw is compared with the same set,
    // even those older than it.
    if (p.Evidenzia == Evidenziazione::Sortiti)
        for (std::int32_t d = fine; d > fine - p.UltimeSortite && d >= 1; --d)
            for (int q = 0; q < 5; ++q) sortiti[ruota.Numeri(d)[q]] = true;
    sortiti[0] = false;
    for (std::int32_t i = inizio; i <= fine; ++i) {
        // Called before the check for an undrawn wheel, so the place told counts skipped draws as
        // well.
        if (avanza && avanza(i - inizio + 1)) break;
        if (!RuotaEstratta(ruota, i)) continue;
        const Ripetizioni g = GruppoFormazione(ruota, i, p.Quante);
        RigaGruppi riga;
        riga.Data = ruota.Data(i, true);
        riga.Griglia = TestoGruppo(g).substr(0, 90);
        for (int q = 0; q < 5; ++q) riga.Numeri[static_cast<std::size_t>(q)] = ruota.Numeri(i)[q];
        riga.Estrazione = true;
        righe.push_back(std::move(riga));
        // Adds a row of X under the draw line just pushed, or nothing when no number qualifies.
        auto evidenza = [&](auto&& segna) {
            RigaGruppi e;
            e.Data = " ";
            e.Griglia.assign(90, ' ');
            bool una = false;
            for (int n = 1; n <= 90; ++n)
                if (segna(n)) {
                    e.Griglia[static_cast<std::size_t>(n - 1)] = 'X';
                    una = true;
                }
            if (una) righe.push_back(std::move(e));
        };
        if (p.Evidenzia == Evidenziazione::Ripetuti) {
            // Five is the ceiling, since a decina's latest draw gives at most five numbers and
            // each adds one at most. A level gets a row when some count equals it exactly, but the
            // row marks higher counts too: with counts 1, 2 and 3 there are rows for 2 and 3, and
            // the number at 3 is marked in both.
            for (int j = 2; j <= 5; ++j)
                if (std::find(g.begin() + 1, g.end(), j) != g.end())
                    evidenza([&](int n) { return g[static_cast<std::size_t>(n)] >= j; });
        } else if (p.Evidenzia == Evidenziazione::Sortiti) {
            evidenza([&](int n) { return g[static_cast<std::size_t>(n)] > 0 && sortiti[static_cast<std::size_t>(n)]; });
        }
    }
    return righe;
}

char CaratterePresenza(int presenze) {
    if (presenze <= 0) return '.';
    if (presenze <= 9) return static_cast<char>('0' + presenze);
    // 55 + 10 is 65, the code of 'A'; the cap at 126 keeps the character printable.
    return static_cast<char>(std::min(55 + presenze, 126));
}

RiepilogoGruppi Riepilogo(const Ruota& ruota, std::int32_t fine, int minimo) {
    RiepilogoGruppi r;
    for (std::int32_t i = fine - 26; i <= fine; ++i) {
        if (!RuotaEstratta(ruota, i)) continue;
        const Ripetizioni g = GruppoFormazione(ruota, i, 27);
        // A number gains one presence per group whatever its repetition count, so a presence can't
        // pass 27.
        for (int n = 1; n <= 90; ++n)
            if (g[static_cast<std::size_t>(n)] > 0) r.Massimo = std::max(r.Massimo, ++r.Presenze[static_cast<std::size_t>(n)]);
    }
    // Level 1 comes first, so a number with 3 presences shows an x in the first three rows, like a
    // bar hanging from the top.
    for (int livello = 1; livello <= r.Massimo; ++livello) {
        std::string s(90, '.');
        for (int n = 1; n <= 90; ++n)
            if (r.Presenze[static_cast<std::size_t>(n)] >= livello) s[static_cast<std::size_t>(n - 1)] = 'x';
        r.Righe.push_back(std::move(s));
    }
    std::string presenze(90, '.');
    for (int n = 1; n <= 90; ++n) presenze[static_cast<std::size_t>(n - 1)] = CaratterePresenza(r.Presenze[static_cast<std::size_t>(n)]);
    r.Righe.push_back(std::move(presenze));
    for (int n = 1; n <= 90; ++n)
        if (r.Presenze[static_cast<std::size_t>(n)] >= minimo) r.Risultato += " " + std::to_string(n) + "  ";
    return r;
}

} // namespace rational::metodi

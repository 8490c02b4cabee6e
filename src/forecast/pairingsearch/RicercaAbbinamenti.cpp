/*
 * Counts the numbers left over when an earlier draw shares enough numbers with a reference draw,
 * for Lotto wheels and for the SuperEnalotto, and answers queries on the result. Each
 * CercaAbbinamenti stores the reference numbers in the result it returns, then walks back through
 * the draws and adds to symmetric 91 x 91 tables. Both forms of Compagni read those tables, while
 * NumeriRecenti needs the archive alone. Draws are numbered from 1 and the archive is indexed from
 * 0, hence the - 1 at its accesses.
 */
#include "common/SoloCalcolo.h"
#include "forecast/pairingsearch/RicercaAbbinamenti.h"

#include <algorithm>

namespace forecast::pairingsearch {

namespace {

// Points at the five bytes of wheel w in draw d. Nothing is checked here, so callers must keep d
// within the archive and w within 1..11.
const std::uint8_t* Cinquina(std::span<const common::RecordEstrazione> archivio, std::int32_t d, int w) {
    return archivio[static_cast<std::size_t>(d - 1)].Ruote[w - 1];
}

} // namespace

Scostamenti ScostamentiAnalizzati(int numeroRuote, const Scostamenti& caselle) {
    if (numeroRuote == 1) return caselle;
    return Scostamenti{true, true, true, true};
}

AbbinamentiTrovati CercaAbbinamenti(std::span<const common::RecordEstrazione> archivio, const ParametriAbbinamenti& p,
                                    const std::function<void()>& passo, const std::function<bool()>& stop) {
    AbbinamentiTrovati a;
    a.Analizzate = p.Analizzate;
    a.Inizio = p.Inizio;
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    // After this clamp the draws counted down from Riferimento need no upper test. With an empty
    // archive it is at most 0, so no reference is taken and the pass does not run.
    a.Riferimento = std::min(p.Riferimento, ultima);
    for (int w = 1; w <= 11; ++w)
        if (p.Ruote[static_cast<std::size_t>(w)]) a.ElencoRuote.push_back(w);
    const std::int32_t primo = std::max<std::int32_t>(p.Inizio, 1);

    // The reference cinquine, each with its set and, for the position-by-position count, how
    // many of its positions hold each number.
    struct Riferimento {
        bool Distinti = true;  // five different numbers of 1..90
        std::array<std::uint8_t, 91> Quante{};
        std::int32_t Estrazione = 0;
        // Start of the reference wheel's 91 x 91 block inside Conteggi. The pointer holds only
        // while that vector is not resized, so nothing may grow it during the pass.
        std::int32_t* Riga = nullptr;
    };
    std::vector<Riferimento> riferimenti;
    for (int w : a.ElencoRuote) {
        if (passo) passo();
        for (int k = 0; k <= 9; ++k) {
            const std::int32_t rk = a.Riferimento - k;
            if (!p.Analizzate[static_cast<std::size_t>(k)] || rk < 1) continue;
            auto& rif = a.Cinquine[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
            Riferimento r;
            const std::uint8_t* c0 = Cinquina(archivio, rk, w);
            for (int pos = 1; pos <= 5; ++pos) {
                rif[static_cast<std::size_t>(pos)] = c0[pos - 1];
                // A missing number (0) is counted as well, so a 0 in both cinquine counts as a
                // shared value in the position-by-position comparison.
                if (c0[pos - 1] <= 90) ++r.Quante[c0[pos - 1]];
            }
            // The range tests stand before the lookup because a byte over 90 would index past
            // Quante.
            for (int pos = 0; pos < 5; ++pos) r.Distinti = r.Distinti && c0[pos] >= 1 && c0[pos] <= 90 && r.Quante[c0[pos]] == 1;
            r.Estrazione = rk;
            r.Riga = a.Conteggi.data() + static_cast<std::size_t>(w) * 91 * 91;
            riferimenti.push_back(r);
        }
    }

    // One pass over the earlier draws, each cinquina met by every reference drawn after it.
    // A reference of five different numbers is reached through the numbers it holds, so a
    // cinquina only touches the references it shares a number with; any other reference
    // (missing or repeated numbers) is compared position by position, as the count is defined.
    std::stable_sort(riferimenti.begin(), riferimenti.end(),
                     [](const Riferimento& x, const Riferimento& y) { return x.Estrazione > y.Estrazione; });
    std::array<std::vector<std::size_t>, 91> perNumero;
    std::vector<std::size_t> altri, toccati;
    std::vector<int> condivisi(riferimenti.size(), 0);
    std::size_t attivi = 0;
    // Adds the pair left over by cinquina c to both mirrored cells of the reference wheel. With
    // reference 4, 18, 33, 57, 80 and c = 4, 12, 33, 61, 80 the free numbers are 12 and 61, so
    // cells 12 * 91 + 61 = 1153 and 61 * 91 + 12 = 5563 of the block go up by one.
    const auto conta = [](const Riferimento& r, const std::uint8_t* c) {
        int liberi[5];
        int nLiberi = 0;
        for (int q = 0; q < 5; ++q)
            if (r.Quante[c[q]] == 0 && nLiberi < 5) liberi[nLiberi++] = c[q];
        // Repeated numbers can give a shared count of 3 without leaving two numbers: reference 4,
        // 4, 33, 57, 80 against 4, 33, 12, 61, 70 sums to 3 but leaves three, and nothing is
        // counted.
        if (nLiberi != 2) return;
        ++r.Riga[liberi[0] * 91 + liberi[1]];
        ++r.Riga[liberi[1] * 91 + liberi[0]];
    };
    for (std::int32_t d = a.Riferimento - 1; d >= primo; --d) {
        // The question is asked before the first draw and then every 50. Counts added so far stay
        // in the result.
        if (stop && (a.Riferimento - 1 - d) % 50 == 0 && stop()) {
            a.Interrotto = true;
            return a;
        }
        // The references are sorted by falling draw number, so one cursor is enough. With
        // Riferimento 100, those of draw 100 become active at d = 99 and those of draw 99 at d =
        // 98; a reference therefore never meets its own draw or a later one.
        for (; attivi < riferimenti.size() && riferimenti[attivi].Estrazione > d; ++attivi) {
            const Riferimento& r = riferimenti[attivi];
            if (!r.Distinti) {
                altri.push_back(attivi);
                continue;
            }
            for (int n = 1; n <= 90; ++n)
                if (r.Quante[static_cast<std::size_t>(n)] != 0) perNumero[static_cast<std::size_t>(n)].push_back(attivi);
        }
        for (int u : a.ElencoRuote) {
            const std::uint8_t* c = Cinquina(archivio, d, u);
            // Quante and perNumero have 91 entries, so a cinquina with a byte over 90 must be left
            // out before it is used as an index.
            if (std::any_of(c, c + 5, [](std::uint8_t n) { return n > 90; })) continue;
            toccati.clear();
            for (int q = 0; q < 5; ++q)
                if (c[q] != 0)
                    for (std::size_t i : perNumero[c[q]])
                        if (condivisi[i]++ == 0) toccati.push_back(i);
            // condivisi is put back to 0 just for the references touched, which keeps it all zero
            // for the next cinquina without clearing the whole vector.
            for (std::size_t i : toccati) {
                if (condivisi[i] == 3) conta(riferimenti[i], c);
                condivisi[i] = 0;
            }
            for (std::size_t i : altri) {
                const Riferimento& r = riferimenti[i];
                int somma = 0;
                for (int q = 0; q < 5; ++q) somma += r.Quante[c[q]];
                if (somma == 3) conta(r, c);
            }
        }
    }
    return a;
}

std::array<bool, 91> Compagni(const AbbinamentiTrovati& a, std::span<const int> ruote, int n) {
    std::array<bool, 91> c{};
    if (n < 0 || n > 90) return c;
    for (int w : ruote)
        for (int m = 1; m <= 90; ++m)
            if (a.Conteggio(w, n, m) > 0) c[static_cast<std::size_t>(m)] = true;
    return c;
}

std::array<bool, 91> NumeriRecenti(std::span<const common::RecordEstrazione> archivio, std::int32_t riferimento,
                                   int ruota, const Scostamenti& scelte) {
    std::array<bool, 91> r{};
    if (ruota < 1 || ruota > 11) return r;
    for (int k = 0; k <= 9; ++k) {
        const std::int32_t d = riferimento - k;
        // The flag and both limits are tested before Cinquina, which reads the archive unchecked.
        if (!scelte[static_cast<std::size_t>(k)] || d < 1 || d > static_cast<std::int32_t>(archivio.size())) continue;
        for (int q = 0; q < 5; ++q) {
            const int n = Cinquina(archivio, d, ruota)[q];
            if (n >= 1 && n <= 90) r[static_cast<std::size_t>(n)] = true;
        }
    }
    return r;
}

namespace {

// The cast brings the value into 0..255, so it can index the 256 entries of quante even when the
// byte is damaged.
int NumeroSuper(const common::RecordSuperEnalotto& r, int i) { return static_cast<std::uint8_t>(r.Numeri[i]); }

} // namespace

std::array<bool, 91> AbbinamentiSuper::Compagni(int n) const {
    std::array<bool, 91> c{};
    if (n < 1 || n > 90) return c;
    for (int m = 1; m <= 90; ++m) c[static_cast<std::size_t>(m)] = Conteggio(n, m) > 0;
    return c;
}

AbbinamentiSuper CercaAbbinamenti(std::span<const common::RecordSuperEnalotto> archivio,
                                  const ParametriAbbinamentiSuper& p) {
    AbbinamentiSuper a;
    a.Analizzate = p.Analizzate;
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    a.Riferimento = std::min(p.Riferimento, ultima);
    a.Inizio = p.Inizio;
    const std::int32_t primo = std::max<std::int32_t>(p.Inizio, 1);
    const auto coppia = [&a](int x, int y) {
        // A missing number or a damaged byte never reaches a shown cell.
        if (x > 90) x = 0;
        if (y > 90) y = 0;
        ++a.Coppie[static_cast<std::size_t>(x * 91 + y)];
        ++a.Coppie[static_cast<std::size_t>(y * 91 + x)];
    };
    for (int e = 0; e <= 9; ++e) {
        const std::int32_t r = a.Riferimento - e;
        if (!p.Analizzate[static_cast<std::size_t>(e)] || r < 1) continue;
        auto& rif = a.Riferimenti[static_cast<std::size_t>(e)];
        // How many positions of the reference hold each byte value: the shared count of a
        // draw is the sum over its six numbers.
        std::array<std::uint8_t, 256> quante{};
        for (int i = 0; i < 6; ++i) {
            rif[static_cast<std::size_t>(i + 1)] = NumeroSuper(archivio[static_cast<std::size_t>(r - 1)], i);
            ++quante[static_cast<std::size_t>(rif[static_cast<std::size_t>(i + 1)])];
        }
        // Each reference makes its own pass back to primo, starting at the draw before it.
        for (std::int32_t h = r - 1; h >= primo; --h) {
            const auto& rec = archivio[static_cast<std::size_t>(h - 1)];
            int condivisi = 0, liberi[6], nLiberi = 0;
            for (int j = 0; j < 6; ++j) {
                const int n = NumeroSuper(rec, j);
                condivisi += quante[static_cast<std::size_t>(n)];
                if (quante[static_cast<std::size_t>(n)] == 0) liberi[nLiberi++] = n;
            }
            // Repeated values could make the count and the numbers left disagree: such a
            // draw pairs nothing.
            if (condivisi == 3 && nLiberi == 3) {
                // Three free numbers make three pairs. Reference 5, 12, 20, 41, 66, 90 against 3,
                // 5, 20, 48, 77, 90 shares three and counts 3-48, 3-77 and 48-77; against 3, 5,
                // 12, 20, 48, 90 it shares four and counts 3-48 alone. Other shared counts add
                // nothing.
                coppia(liberi[0], liberi[1]);
                coppia(liberi[0], liberi[2]);
                coppia(liberi[1], liberi[2]);
            } else if (condivisi == 4 && nLiberi == 2) {
                coppia(liberi[0], liberi[1]);
            }
        }
    }
    return a;
}

std::array<bool, 91> NumeriRecenti(std::span<const common::RecordSuperEnalotto> archivio, std::int32_t riferimento,
                                   const Scostamenti& scelte) {
    std::array<bool, 91> r{};
    for (int k = 0; k <= 9; ++k) {
        const std::int32_t d = riferimento - k;
        if (!scelte[static_cast<std::size_t>(k)] || d < 1 || d > static_cast<std::int32_t>(archivio.size())) continue;
        for (int i = 0; i < 6; ++i) {
            const int n = NumeroSuper(archivio[static_cast<std::size_t>(d - 1)], i);
            // The filter drops missing numbers and keeps damaged bytes from indexing past the 91
            // flags.
            if (n >= 1 && n <= 90) r[static_cast<std::size_t>(n)] = true;
        }
    }
    return r;
}

} // namespace forecast::pairingsearch

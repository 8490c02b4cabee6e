/*
 * Searches a draw for triangles of three chosen distances and derives from each one the numbers to
 * play. A triangle leads to its ambata, which then takes one of two paths: Abbinamenti counts what
 * came out with it, OrdineAbbinamenti ranks the counts and GiocataAbbinamenti takes the top four,
 * or GiocataLibera moves the ambata by four offsets. UsciteRuote must be built first, over the
 * same archive that Abbinamenti reads, because it stores draw numbers into that archive. The
 * remaining functions convert rows to text and back and check the user's distances and offsets.
 */
#include "common/SoloCalcolo.h"
#include "cyclometry/distances/DistanzeScelte.h"

#include "cyclometry/shared/ControlloEsiti.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace cyclometry::distances {

namespace {

int DistanzaScelta(int a, int b) {
    const int d = std::abs(a - b);
    return d >= 46 ? 90 - d : d;
}

std::string DueCifre(int n, char riempi) { return (n < 10 ? std::string(1, riempi) : std::string()) + std::to_string(n); }

} // namespace

std::vector<Triangolo> TrovaTriangoli(const common::RecordEstrazione& e, const std::array<int, 3>& d) {
    std::vector<Triangolo> out;
    // Counted over all wheels, incomplete ones included, so that a C repeated anywhere in the draw
    // is refused below.
    std::array<int, 91> presenze{};
    for (const auto& ruota : e.Ruote)
        for (const std::uint8_t n : ruota)
            if (n >= 1 && n <= 90) ++presenze[n];
    for (int w1 = 1; w1 <= 11; ++w1) {
        const auto& r1 = e.Ruote[w1 - 1];
        // Only the wheel of A and B must be complete; the wheel of C may have gaps, as its zeros
        // are skipped one by one.
        if (std::find(std::begin(r1), std::end(r1), 0) != std::end(r1)) continue;
        for (int p = 0; p < 4; ++p)
            for (int q = p + 1; q < 5; ++q) {
                const int a = r1[p], b = r1[q], g = DistanzaScelta(a, b);
                for (int k = 0; k < 3; ++k) {
                    if (d[static_cast<std::size_t>(k)] != g) continue;
                    // Picks the two distances other than k: k = 0 leaves d[1] and d[2], k = 1
                    // leaves d[0] and d[2], k = 2 leaves d[0] and d[1].
                    const int e1 = d[k == 0 ? 1u : 0u], e2 = d[k == 2 ? 1u : 2u];
                    for (int w2 = 1; w2 <= 11; ++w2) {
                        if (w2 == w1) continue;
                        for (const std::uint8_t c : e.Ruote[w2 - 1]) {
                            if (c == 0 || c > 90 || presenze[c] != 1) continue;
                            const int ac = DistanzaScelta(a, c), bc = DistanzaScelta(b, c);
                            // C may meet the two remaining distances either way round. With 18,
                            // 27, 45 chosen, A = 10 and B = 28 match 18; C = 55 is 45 from A and
                            // 27 from B, so the second alternative accepts it.
                            if ((ac == e1 && bc == e2) || (ac == e2 && bc == e1)) out.push_back({a, b, c, w1, w2});
                        }
                    }
                }
            }
    }
    return out;
}

std::string TestoTriangolo(const Triangolo& t) {
    return DueCifre(t.A, ' ') + " - " + DueCifre(t.B, ' ') + " - " + DueCifre(t.C, ' ');
}

std::string CodiceTriangolo(const Triangolo& t) { return DueCifre(t.R1, '0') + DueCifre(t.R2, '0'); }

bool LeggiTriangolo(std::string_view testo, std::string_view codice, Triangolo& t) {
    // Three numbers of two characters and two separators of three make 12, which puts the numbers
    // at offsets 0, 5 and 10.
    if (testo.size() != 12 || codice.size() != 4 || codice.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    // Blanks are skipped, so " 5" reads as 5. Two blanks give 0 and a foreign character gives -1,
    // and the range check below refuses both.
    const auto numero = [](std::string_view s) {
        int v = 0;
        for (const char c : s) {
            if (c == ' ') continue;
            if (c < '0' || c > '9') return -1;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    Triangolo l{numero(testo.substr(0, 2)), numero(testo.substr(5, 2)), numero(testo.substr(10, 2)),
                numero(codice.substr(0, 2)), numero(codice.substr(2, 2))};
    for (const int n : {l.A, l.B, l.C})
        if (n < 1 || n > 90) return false;
    if (l.R1 < 1 || l.R1 > 11 || l.R2 < 1 || l.R2 > 11) return false;
    t = l;
    return true;
}

int AmbataTriangolo(const Triangolo& t) {
    const std::array<int, 3> numeri{t.A, t.B, t.C};
    return Ambata(numeri);
}

// Each wheel takes 91 slots, for the numbers 0 to 90, and one closing slot ends the last list.
// Number 5 on the first wheel uses slot 5, and its list stops where slot 6 begins.
UsciteRuote::UsciteRuote(std::span<const common::RecordEstrazione> archivio) : inizio_(11 * 91 + 1, 0) {
    const auto completa = [](const auto& ruota) { return std::find(std::begin(ruota), std::end(ruota), 0) == std::end(ruota); };
    const auto chiave = [](int w, int n) { return static_cast<std::size_t>(w * 91 + n); };
    // Two passes: the count of each list first, so every list sits in one block.
    for (const auto& e : archivio)
        for (int w = 0; w < 11; ++w)
            if (completa(e.Ruote[w]))
                for (const std::uint8_t n : e.Ruote[w])
                    if (n <= 90) ++inizio_[chiave(w, n) + 1];
    // The running sum turns the counts, stored one slot up, into start offsets, and the last entry
    // becomes the total number of entries.
    for (std::size_t k = 1; k < inizio_.size(); ++k) inizio_[k] += inizio_[k - 1];
    draws_.resize(inizio_.back());
    std::vector<std::size_t> posto(inizio_.begin(), inizio_.end() - 1);
    // This pass must apply the same tests as the counting pass, or a list would run into its
    // neighbour. Walking the archive in order leaves each list ascending, which the binary
    // searches in Abbinamenti need.
    for (std::size_t d = 0; d < archivio.size(); ++d)
        for (int w = 0; w < 11; ++w)
            if (completa(archivio[d].Ruote[w]))
                for (const std::uint8_t n : archivio[d].Ruote[w])
                    if (n <= 90) draws_[posto[chiave(w, n)]++] = static_cast<std::int32_t>(d + 1);
}

// Invalid arguments give an empty list. The span looks into this object's storage, so it must not
// outlive the object.
std::span<const std::int32_t> UsciteRuote::Uscite(int ruota, int numero) const {
    if (ruota < 1 || ruota > 11 || numero < 0 || numero > 90) return {};
    const auto k = static_cast<std::size_t>((ruota - 1) * 91 + numero);
    return std::span<const std::int32_t>(draws_).subspan(inizio_[k], inizio_[k + 1] - inizio_[k]);
}

std::array<std::int32_t, 91> Abbinamenti(std::span<const common::RecordEstrazione> archivio, const UsciteRuote& uscite,
                                         std::int32_t primo, std::int32_t ultimo, int r1, int r2, int ambata) {
    std::array<std::int32_t, 91> conteggi{};
    ultimo = std::min(ultimo, static_cast<std::int32_t>(archivio.size()));
    // Cuts an ascending list to the draws from primo to ultimo, both included. When primo is past
    // ultimo, the second search stops at once and the range is empty.
    const auto entro = [primo, ultimo](std::span<const std::int32_t> lista) {
        const auto da = std::lower_bound(lista.begin(), lista.end(), primo);
        return std::span<const std::int32_t>(da, std::upper_bound(da, lista.end(), ultimo));
    };
    const auto conta = [&conteggi](const auto& ruota) {
        for (const std::uint8_t n : ruota)
            if (n <= 90) ++conteggi[n];
    };
    // Uscite lists only draws where that wheel is complete, so R1 needs no further test here,
    // while the R2 loop must still look at R1. A draw with the ambata on both wheels adds the
    // numbers of both.
    for (const std::int32_t d : entro(uscite.Uscite(r1, ambata))) conta(archivio[static_cast<std::size_t>(d - 1)].Ruote[r1 - 1]);
    for (const std::int32_t d : entro(uscite.Uscite(r2, ambata))) {
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        // A draw with a number missing on R1 counts for neither wheel.
        if (std::find(std::begin(e.Ruote[r1 - 1]), std::end(e.Ruote[r1 - 1]), 0) != std::end(e.Ruote[r1 - 1])) continue;
        conta(e.Ruote[r2 - 1]);
    }
    return conteggi;
}

std::vector<int> OrdineAbbinamenti(const std::array<std::int32_t, 91>& conteggi, int ambata) {
    std::vector<int> numeri;
    for (int n = 1; n <= 90; ++n)
        if (n != ambata) numeri.push_back(n);
    // The list starts in ascending order, so the stable sort keeps ties by number. Numbers with a
    // count of zero stay in, which leaves enough companions even for an ambata that never came
    // out.
    std::stable_sort(numeri.begin(), numeri.end(), [&conteggi](int x, int y) {
        return conteggi[static_cast<std::size_t>(x)] > conteggi[static_cast<std::size_t>(y)];
    });
    return numeri;
}

// For example 37 gives 73, 9 gives 90 and 90 gives 9, while 33 has equal digits and 19 would
// become 91, so both give 0.
int Vertibile(int n) {
    if (n < 1 || n > 90) return 0;
    const int decine = n / 10, unita = n % 10;
    if (decine == unita) return 0;
    const int v = unita * 10 + decine;
    return v > 90 ? 0 : v;
}

GiocataScelta GiocataAbbinamenti(int ambata, const std::vector<int>& ordine) {
    GiocataScelta g;
    g.Numeri[0] = ambata;
    for (std::size_t i = 1; i <= 4 && i <= ordine.size(); ++i) g.Numeri[i] = ordine[i - 1];
    g.Vertibile = Vertibile(ambata);
    // The sixth box is filled only when the vertibile is not already among the first five;
    // otherwise it keeps its initial 0. g.Vertibile holds the value in either case.
    if (std::find(g.Numeri.begin(), g.Numeri.begin() + 5, g.Vertibile) == g.Numeri.begin() + 5) g.Numeri[5] = g.Vertibile;
    return g;
}

// An input from 1 to 90 stays in that range: 45 gives 90 and 46 gives 1.
int Diametrale(int x) { return x + 45 > 90 ? x - 45 : x + 45; }

GiocataScelta GiocataLibera(const Triangolo& t, const std::array<int, 4>& scostamenti) {
    GiocataScelta g;
    g.Numeri[0] = AmbataTriangolo(t);
    for (std::size_t i = 1; i <= 4; ++i) g.Numeri[i] = Compagno(g.Numeri[0], scostamenti[i - 1]);
    // The diametral comes from B, not from the ambata, and Vertibile stays 0 on this path.
    const int d = Diametrale(t.B);
    if (std::find(g.Numeri.begin(), g.Numeri.begin() + 5, d) == g.Numeri.begin() + 5) g.Numeri[5] = d;
    return g;
}

std::string ControllaScostamentiScelti(const std::array<std::string, 4>& testi, const std::array<int, 4>& valori) {
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j) {
            // Equality is tested on the texts and before zero, so two labels reading "0" get the
            // message about equal numbers. Every offset belongs to some pair, so a single zero is
            // also found.
            if (testi[i] == testi[j]) return "Verificare le caselle +/- : non sono permessi numeri uguali!";
            if (valori[i] == 0 || valori[j] == 0) return "Verificare le caselle +/- : lo zero non è permesso!";
        }
    return {};
}

ControlloDistanze ControllaDistanze(const std::array<int, 3>& distanze) {
    // Zero is tested before the sum, so 0, 45, 45 is refused although it adds up to 90; 18, 27, 45
    // passes both tests.
    if (std::find(distanze.begin(), distanze.end(), 0) != distanze.end()) return ControlloDistanze::Zero;
    const int somma = std::accumulate(distanze.begin(), distanze.end(), 0);
    if (somma > 90) return ControlloDistanze::OltreNovanta;
    return somma < 90 ? ControlloDistanze::SottoNovanta : ControlloDistanze::Valide;
}

} // namespace cyclometry::distances

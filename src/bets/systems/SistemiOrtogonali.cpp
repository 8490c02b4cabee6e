/*
 * Splits up to 30 chosen numbers into schede of six down to two numbers so that each pair of them
 * (ambo) is played in exactly one scheda. The table file gives how many sestine, cinquine and
 * quartine to try for a given count of numbers; SviluppaOrtogonale then runs one greedy pass per
 * size, largest first. The passes share one matrix of played ambi, so each size builds only on
 * pairs the larger ones left free. The text functions turn the resulting counts and the stake into
 * the summary lines.
 */
#include "common/SoloCalcolo.h"
#include "bets/systems/SistemiOrtogonali.h"

#include "common/FileAtomico.h"
#include "vb/vb.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace bets {

std::optional<GruppiDaFormare> LeggiTabellaOrtogonali(const std::filesystem::path& file, int n, std::string& errore) {
    errore.clear();
    std::string bytes;
    if (!common::LeggiFileIntero(file, bytes)) {
        // A table of a few hundred lines: one beyond any size is damaged, and never read.
        std::error_code ec;
        // When file_size fails it returns the largest possible value, so without the test of ec a
        // missing file would be reported as damaged instead of impossible to open.
        const bool grande = std::filesystem::file_size(file, ec) > common::MassimoFileIntero && !ec;
        errore = grande ? "La tabella dei sistemi ortogonali " + file.string() + " è danneggiata !"
                        : "Impossibile aprire la tabella dei sistemi ortogonali " + file.string() + " !";
        return std::nullopt;
    }
    return RigaTabellaOrtogonali(bytes, n, file, errore);
}

std::optional<GruppiDaFormare> RigaTabellaOrtogonali(std::string_view testo, int n, const std::filesystem::path& file,
                                                     std::string& errore) {
    errore.clear();
    std::istringstream in{std::string(testo)};
    const int primaRiga = 3 * (n - MinNumeriOrtogonale);
    std::string riga;
    int letta = 0;
    GruppiDaFormare gruppi{};
    while (letta < primaRiga + 3 && std::getline(in, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (letta >= primaRiga) {
            try {
                gruppi[static_cast<std::size_t>(letta - primaRiga)] = vb::CInt(vb::Val(riga));
            } catch (const vb::Overflow&) {
                errore = "La tabella dei sistemi ortogonali " + file.string() + " è danneggiata !";
                return std::nullopt;
            }
        }
        ++letta;
    }
    if (letta < primaRiga + 3) {
        errore = "La tabella dei sistemi ortogonali " + file.string() + " è incompleta: mancano i dati per " +
                 std::to_string(n) + " numeri !";
        return std::nullopt;
    }
    return gruppi;
}

namespace {

class CostruttoreOrtogonale {
public:
    CostruttoreOrtogonale(std::span<const int> numeri, SistemaOrtogonale& s) : numeri_(numeri), n_(static_cast<int>(numeri.size())), s_(s) {}

    // Walks the subsets of k positions in lexicographic order, taking every one whose ambi
    // are all free, until obiettivo are taken (no limit when obiettivo < 0). A prefix that
    // already holds a played ambo is skipped whole: no subset beginning with it can be taken.
    int Forma(int k, int obiettivo) {
        // Only the size, the target and the count start afresh; giocati_ carries over from the
        // earlier calls, which keeps the sizes from repeating each other's ambi.
        k_ = k;
        obiettivo_ = obiettivo;
        presi_ = 0;
        if (n_ >= k_ && obiettivo_ != 0) Cammina(0, 0);
        return presi_;
    }

private:
    bool Fine() const { return obiettivo_ >= 0 && presi_ >= obiettivo_; }

    void Cammina(int d, int da) {
        // The bound leaves room for the positions still to choose: with 10 numbers in sestine the
        // first position stops at 4, leaving 5 to 9.
        for (int p = da; p <= n_ - k_ + d && !Fine(); ++p) {
            bool libero = true;
            for (int i = 0; i < d && libero; ++i) libero = !giocati_[pos_[static_cast<std::size_t>(i)]][p];
            if (!libero) continue;
            pos_[static_cast<std::size_t>(d)] = p;
            if (d == k_ - 1) Accetta();
            else Cammina(d + 1, p + 1);
            // This return is needed for correctness too: the test above checks only pairs that
            // include the new position. After taking positions 0-1-2 as a terzina, going on to 3
            // would find 0-3 and 1-3 free and play 0-1 twice. At depth 1 the next p opens a new
            // pair, so the flag is cleared there.
            if (risali_) {
                // The scheda just taken holds the ambo of the first two positions of this
                // prefix: nothing more that begins with them can be taken.
                if (d > 1) return;
                risali_ = false;
            }
        }
    }

    void Accetta() {
        SchedaOrtogonale scheda;
        scheda.Quanti = static_cast<std::uint8_t>(k_);
        for (int i = 0; i < k_; ++i) {
            int a = pos_[static_cast<std::size_t>(i)];
            scheda.Numeri[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(numeri_[static_cast<std::size_t>(a)]);
            // Positions ascend, so a pair is marked and looked up only as [smaller][larger]; a
            // sestina marks 15.
            for (int j = i + 1; j < k_; ++j) giocati_[a][pos_[static_cast<std::size_t>(j)]] = true;
        }
        s_.Schede.push_back(scheda);
        ++presi_;
        risali_ = true;
    }

    std::span<const int> numeri_;
    int n_;
    SistemaOrtogonale& s_;
    int k_ = 0, obiettivo_ = 0, presi_ = 0;
    bool risali_ = false;
    std::array<int, 6> pos_{};
    bool giocati_[MaxNumeriOrtogonale][MaxNumeriOrtogonale]{};
};

} // namespace

SistemaOrtogonale SviluppaOrtogonale(std::span<const int> numeri, const GruppiDaFormare& gruppi) {
    if (numeri.size() > static_cast<std::size_t>(MaxNumeriOrtogonale))
        throw std::invalid_argument("SviluppaOrtogonale: more than 30 numbers");
    for (std::size_t i = 0; i < numeri.size(); ++i)
        if (numeri[i] < 1 || numeri[i] > 90 || (i > 0 && numeri[i] <= numeri[i - 1]))
            throw std::invalid_argument("SviluppaOrtogonale: numbers must be ascending, 1 to 90");
    SistemaOrtogonale s;
    CostruttoreOrtogonale c(numeri, s);
    // A negative target in the table asks for none, as a zero does.
    auto obiettivo = [](int v) { return v > 0 ? v : 0; };
    // The order matters, and a target is an upper limit. Seven numbers with targets 1, 0, 0 have
    // 21 ambi: the sestina takes 15, no terzina fits, and the 6 left become ambi singoli.
    s.Sestine = c.Forma(6, obiettivo(gruppi[0]));
    s.Cinquine = c.Forma(5, obiettivo(gruppi[1]));
    s.Quartine = c.Forma(4, obiettivo(gruppi[2]));
    s.Terzine = c.Forma(3, -1);
    s.AmbiSingoli = c.Forma(2, -1);
    return s;
}

std::string TestoImportoSemplice(Importo importo, char separatore) {
    std::int64_t u = importo.Unita();
    std::string testo = u < 0 ? "-" : "";
    // Adding 1 before negating keeps the lowest 64-bit value from overflowing.
    std::uint64_t a = u < 0 ? static_cast<std::uint64_t>(-(u + 1)) + 1 : static_cast<std::uint64_t>(u);
    testo += std::to_string(a / 10000);
    std::uint64_t dec = a % 10000;
    if (dec != 0) {
        std::string d = std::to_string(dec);
        // The leading zeros hold the decimal place: 10500 units leave 500, padded to "0500" and
        // trimmed to "05", giving "1,05".
        d.insert(0, 4 - d.size(), '0');
        while (d.back() == '0') d.pop_back();
        testo += separatore;
        testo += d;
    }
    return testo;
}

std::array<std::string, 6> DescrizioneOrtogonale(const SistemaOrtogonale& s, Importo puntataAmbo) {
    std::array<std::string, 6> d;
    d[0] = std::to_string(s.TotaleAmbi()) + " ambi in gioco suddivisi in :";
    if (s.Sestine > 0) d[1] = std::to_string(s.Sestine) + " sestine - ";
    if (s.Cinquine > 0) d[1] += std::to_string(s.Cinquine) + " cinquine";
    if (s.Quartine > 0) d[2] = std::to_string(s.Quartine) + " quartine - ";
    if (s.Terzine > 0) d[2] += std::to_string(s.Terzine) + " terzine";
    if (s.AmbiSingoli > 0) d[3] = std::to_string(s.AmbiSingoli) + " ambi singoli";
    d[4] = std::to_string(s.Schede.size()) + " schede da compilare";
    // The decimal comma, as the list of slips beside it writes the amounts.
    d[5] =
        "Spesa totale : " + TestoImportoSemplice(puntataAmbo * s.TotaleAmbi(), ',') + " Euro";
    return d;
}

} // namespace bets

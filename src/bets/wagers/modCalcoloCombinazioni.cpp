/*
 * Lays out money amounts as fixed-width Italian text and counts combinations exactly. Both jobs
 * end in digit strings and share the helper that puts dots between thousands. An amount is rounded
 * once, into text, and then cut into whole part and decimals; a count is built in a big integer by
 * alternate multiplication and division, with no floating point.
 */
#include "common/SoloCalcolo.h"
#include "bets/wagers/modCalcoloCombinazioni.h"

#include "vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace bets {

namespace {

// "1234567" -> "1.234.567".
std::string Raggruppa(const std::string& cifre) {
    std::string testo;
    // The first group takes the odd digits: 7 digits give a first group of 1, while 6 give
    // remainder 0 and so a full group of 3.
    std::size_t primo = cifre.size() % 3;
    if (primo == 0) primo = 3;
    testo = cifre.substr(0, primo);
    for (std::size_t i = primo; i < cifre.size(); i += 3) {
        testo += '.';
        testo += cifre.substr(i, 3);
    }
    return testo;
}

// Whole numbers of any size, as base-10^9 limbs from the least significant.
class Intero {
public:
    explicit Intero(std::uint32_t v) : limbs_{v} {}

    void Moltiplica(std::uint32_t m) {
        std::uint64_t riporto = 0;
        for (auto& l : limbs_) {
            // Fits in 64 bits, since a limb is below 10^9 and m below 2^32. The last carry can
            // itself pass 10^9, so the loop below may append more than one limb.
            std::uint64_t x = static_cast<std::uint64_t>(l) * m + riporto;
            l = static_cast<std::uint32_t>(x % Base);
            riporto = x / Base;
        }
        while (riporto) {
            limbs_.push_back(static_cast<std::uint32_t>(riporto % Base));
            riporto /= Base;
        }
    }
    // Long division from the top limb down. The final remainder is dropped, so the division must
    // be exact, and d must not be 0.
    void Dividi(std::uint32_t d) {
        std::uint64_t resto = 0;
        for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it) {
            std::uint64_t x = resto * Base + *it;
            *it = static_cast<std::uint32_t>(x / d);
            resto = x % d;
        }
        while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();
    }
    std::string Cifre() const {
        std::string testo = std::to_string(limbs_.back());
        char blocco[16];
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            // Lower limbs need their leading zeros: limbs {5, 1} stand for 1000000005, not 15.
            std::snprintf(blocco, sizeof blocco, "%09u", static_cast<unsigned>(*it));
            testo += blocco;
        }
        return testo;
    }

private:
    static constexpr std::uint64_t Base = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

} // namespace

std::string FormattaImporto(double importo, bool senzaDecimali) {
    // The rounding of the "0.00" pattern decides the whole part and the decimals alike, so
    // 9.999 becomes 10,00 and never 9,100.
    std::string testo = vb::Format(std::fabs(importo), "0.00");
    std::size_t punto = testo.find('.');
    std::string p = testo.substr(0, punto);
    std::string d = senzaDecimali ? std::string() : "," + testo.substr(punto + 1);
    if (p.size() > 10 || std::stod(p) > std::numeric_limits<std::int32_t>::max())
        return vb::Format(importo, "#########0.00", true);

    std::string campo;
    if (p.size() <= 3) campo = std::string(10 - p.size(), ' ') + p;
    else if (p.size() <= 8) {
        campo = Raggruppa(p);
        campo = std::string(10 - std::min<std::size_t>(10, campo.size()), ' ') + campo;
    } else campo = std::string(13 - p.size(), ' ') + p;

    // An amount such as -0.001 rounds to "0.00" and gets no sign.
    bool negativo = importo < 0 && testo != "0.00";
    if (negativo) {
        // The "-" takes the blank just before the digits, so the text keeps its width.
        std::size_t cifra = campo.find_first_not_of(' ');
        if (cifra > 0) campo[cifra - 1] = '-';
        else campo.insert(0, 1, '-');
    }
    return campo + d;
}

std::string CalcolaCombinazioni(std::int32_t k, std::int32_t n) {
    if (k > 999 || n > 99999) return "Overflow";
    if (k <= 0) return "1";
    if (k > n) return "0";
    // C(n, k) equals C(n, n - k), so the shorter product is used: C(90, 88) takes two steps, 89 /
    // 1 and then 89 * 90 / 2 = 4005.
    std::int32_t kk = std::min(k, n - k);
    Intero c(1);
    // After step i, c is C(n - kk + i, i): every division is exact.
    for (std::int32_t i = 1; i <= kk; ++i) {
        c.Moltiplica(static_cast<std::uint32_t>(n - kk + i));
        c.Dividi(static_cast<std::uint32_t>(i));
    }
    std::string cifre = c.Cifre();
    return cifre.size() <= 3 ? cifre : Raggruppa(cifre);
}

} // namespace bets

#pragma once
// The search restrictions as one value: which draws and which numbers an analysis takes.
// A window takes the current game's (FiltroCorrente in modSettaggi.h) and hands it to the
// calculation in its parameter record, so a calculation never asks the program-wide state.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace common {

// The draw restrictions folded into two look-ups: a draw passes when its weekday byte and
// its day and month pass.
struct FiltroEstrazioni {
    bool Attivo = false;                               // any draw restriction on
    std::array<bool, 256> Giorno{};                    // by the weekday digit's byte
    std::array<std::array<bool, 32>, 13> GiornoMese{}; // [month][day]: day range, months and period together
};

struct Filtro {
    FiltroEstrazioni Estrazioni;
    std::array<bool, 91> Numeri = Tutti(); // 0..90, entry 0 answers like 90

    // Whether number n (0 to 90) passes the number restriction; numbers outside 0..90
    // never pass.
    bool NumeroConsentito(std::int32_t n) const {
        return static_cast<std::uint32_t>(n) <= 90u && Numeri[static_cast<std::size_t>(n)];
    }
    // Whether a draw passes the draw restrictions: data is the record's "ddmmyyyy", giorno
    // its weekday digit "1" to "7". A date that is not a calendar date, or a weekday digit
    // outside 1..7 under the weekday restriction, never passes.
    // Inline, and with one test for the eight digits: the delay and frequency passes ask it
    // of every draw of the archive.
    bool ValidaEstrazione(std::string_view data, char giorno) const {
        if (data.size() < 8) return false;
        unsigned d = 0, m = 0, y = 0;
        if (!DataInCifre(data.data(), d, m, y)) return false;
        if (d == 0 || m == 0 || m > 12 || y < 100) return false;
        if (d > GiorniDelMese(m, y)) return false;
        if (!Estrazioni.Attivo) return true;
        return Estrazioni.Giorno[static_cast<unsigned char>(giorno)] && Estrazioni.GiornoMese[m][d];
    }

private:
    // The day, month and year of "ddmmyyyy"; false when a byte is not a digit.
    static bool DataInCifre(const char* data, unsigned& d, unsigned& m, unsigned& y) {
        if constexpr (std::endian::native == std::endian::little) {
            std::uint64_t x = 0;
            std::memcpy(&x, data, 8);
            constexpr std::uint64_t k30 = 0x3030303030303030ULL, k46 = 0x4646464646464646ULL;
            // A byte below '0' sets its high bit in the difference, one above '9' in the sum;
            // the lowest such byte gets no borrow or carry from below, so it always shows.
            if (((x - k30) | (x + k46)) & 0x8080808080808080ULL) return false;
            const std::uint64_t cifre = x - k30;
            const std::uint64_t coppie = (cifre * 10 + (cifre >> 8)) & 0x00FF00FF00FF00FFULL; // "dd", "mm", "yy", "yy"
            d = static_cast<unsigned>(coppie & 0xFF);
            m = static_cast<unsigned>((coppie >> 16) & 0xFF);
            y = static_cast<unsigned>((coppie >> 32) & 0xFF) * 100 + static_cast<unsigned>((coppie >> 48) & 0xFF);
            return true;
        } else {
            unsigned c[8];
            for (std::size_t i = 0; i < 8; ++i) {
                c[i] = static_cast<unsigned>(static_cast<unsigned char>(data[i]) - '0');
                if (c[i] > 9) return false;
            }
            d = c[0] * 10 + c[1];
            m = c[2] * 10 + c[3];
            y = c[4] * 1000 + c[5] * 100 + c[6] * 10 + c[7];
            return true;
        }
    }
    static unsigned GiorniDelMese(unsigned m, unsigned y) {
        static constexpr std::array<unsigned char, 13> giorni{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool bisestile = m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0);
        return giorni[m] + (bisestile ? 1u : 0u);
    }
    static constexpr std::array<bool, 91> Tutti() {
        std::array<bool, 91> a{};
        a.fill(true);
        return a;
    }
};

} // namespace common

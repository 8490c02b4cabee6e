/*
 * Cuts text groups at their dashes, turns the pieces into numbers and, where the result is text,
 * joins the numbers again with dashes. LeggiGruppo checks no range, so Quadratura and
 * NumeriRicercati refuse numbers outside 1 to 90 themselves before using them. TrovaConvergenze
 * does its own reading, because it must tell which fault came first and in which group. Nothing is
 * kept between calls.
 */
#include "forecast/formationtables/GruppiNumeri.h"

#include "forecast/formationtables/FileFormazioni.h"
#include "vb/vb.h"

#include <vector>

namespace forecast::quarnel {

namespace {

// An empty text gives one empty piece, and so does a leading, trailing or doubled dash: "12--5"
// gives "12", "" and "5". Since a dash is always a separator, no minus sign ever reaches a number.
std::vector<std::string> Pezzi(std::string_view testo) {
    std::vector<std::string> pezzi;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t fine = testo.find('-', inizio);
        pezzi.emplace_back(testo.substr(inizio, fine == std::string_view::npos ? std::string_view::npos : fine - inizio));
        if (fine == std::string_view::npos) return pezzi;
        inizio = fine + 1;
    }
}

std::string Unisci(const std::vector<long long>& numeri) {
    std::string t;
    for (long long n : numeri) t += (t.empty() ? "" : "-") + std::to_string(n);
    return t;
}

bool InIntervallo(long long n) { return n >= 1 && n <= 90; }

} // namespace

std::optional<std::vector<long long>> LeggiGruppo(std::string_view gruppo) {
    std::vector<long long> numeri;
    for (const std::string& pezzo : Pezzi(gruppo)) {
        const auto n = vb::ValLng(pezzo);
        if (!n) return std::nullopt;
        numeri.push_back(*n);
    }
    return numeri;
}

std::optional<std::array<std::string, 3>> Quadratura(std::string_view base) {
    const auto numeri = LeggiGruppo(base);
    if (!numeri) return std::nullopt;
    std::vector<long long> complementi, diametrali, terzi;
    for (long long n : *numeri) {
        if (!InIntervallo(n)) return std::nullopt;
        // For n = 60 the sum 105 is above 90, so d is 15 and the boxes get 30, 15 and 75. For n =
        // 45 d is 90, and the third box gets 90 in place of 0.
        const long long d = n + 45 > 90 ? n - 45 : n + 45;
        complementi.push_back(n == 90 ? 90 : 90 - n);
        diametrali.push_back(d);
        terzi.push_back(d == 90 ? 90 : 90 - d);
    }
    return std::array<std::string, 3>{Unisci(complementi), Unisci(diametrali), Unisci(terzi)};
}

Convergenze TrovaConvergenze(std::string_view primo, std::string_view secondo) {
    Convergenze c;
    std::array<int, 91> conta{};
    for (int g = 0; g < 2; ++g) {
        // Begun afresh for each group, so a number standing in both groups is not taken for a
        // double.
        std::array<bool, 91> visto{};
        // Read piece by piece: the first fault met is the one told.
        for (const std::string& pezzo : Pezzi(g == 0 ? primo : secondo)) {
            const auto letto = vb::ValLng(pezzo);
            if (!letto) return {EsitoConvergenze::NonLeggibile, {}, 0, 0, 0};
            const long long n = *letto;
            // Must come before the number is used as an index: both arrays have elements 0 to 90
            // only.
            if (!InIntervallo(n)) return {g == 0 ? EsitoConvergenze::FuoriPrimo : EsitoConvergenze::FuoriSecondo, {}, 0, 0, 0};
            if (visto[static_cast<std::size_t>(n)])
                return {g == 0 ? EsitoConvergenze::DoppioPrimo : EsitoConvergenze::DoppioSecondo, {}, 0, 0, 0};
            visto[static_cast<std::size_t>(n)] = true;
            // Doubles within a group have already been refused, so a count of 2 means one presence
            // in each group.
            ++conta[static_cast<std::size_t>(n)];
            ++(g == 0 ? c.Primo : c.Secondo);
        }
    }
    std::vector<long long> comuni;
    for (int n = 1; n <= 90; ++n)
        if (conta[static_cast<std::size_t>(n)] > 1) comuni.push_back(n);
    c.Comuni = Unisci(comuni);
    c.Quante = static_cast<int>(comuni.size());
    return c;
}

std::optional<std::array<bool, 91>> NumeriRicercati(std::string_view gruppo) {
    const auto numeri = LeggiGruppo(gruppo);
    if (!numeri) return std::nullopt;
    std::array<bool, 91> flag{};
    for (long long n : *numeri) {
        if (!InIntervallo(n)) return std::nullopt;
        flag[static_cast<std::size_t>(n)] = true;
    }
    return flag;
}

std::string SpostaGruppo(std::string_view gruppo, int verso) {
    std::string risultato;
    bool primo = true;
    for (const std::string& pezzo : Pezzi(gruppo)) {
        std::int16_t v = 0;
        long long n = 0;
        if (!LeggiIntero16(pezzo, v)) {
            n = verso > 0 ? 1 : 90;
        } else {
            n = v + verso;
            // The range is restored after the step: 90 going up gives 91 and so 1, while 1 going
            // down gives 0 and so 90.
            if (n > 90) n = 1;
            if (n < 1) n = 90;
        }
        risultato += (primo ? "" : "-") + std::to_string(n);
        primo = false;
    }
    return risultato;
}

} // namespace forecast::quarnel

/*
 * Reads the chosen wheels' draws up to the end draw and turns them into one delay per number and
 * the rows that the selected rule accepts. One forward pass counts how often each number came out,
 * another measures the gaps between outings; the rule decides whether one or both of them run. A
 * walk back from the end draw then finds the current delays whatever the rule, and the last loop
 * compares them with the frequency, mean gap or prevalent gap. Number arrays have 91 elements so
 * that a number is its own index, with 0 standing for a wheel that did not draw.
 */
#include "common/SoloCalcolo.h"
#include "forecast/ambata/PrevisioneAmbate.h"

#include "vb/vb.h"

#include <algorithm>

namespace forecast {

namespace {

// Gaps of 250 or more share the last slot, which keeps the index within the 251 counters kept for
// each number.
constexpr std::int32_t UltimoIntervallo = 250;

std::int32_t Arrotonda(double v) { return static_cast<std::int32_t>(vb::Round(v)); }

} // namespace

std::int32_t EstrazioniDaCicli(double cicli, int ruote) {
    if (ruote <= 0) return 0;
    const double n = vb::Round(cicli * 18 / ruote);
    // The limits come before the cast because converting a double outside the int32 range is
    // undefined.
    return n > 2e9 ? 2000000000 : n < -2e9 ? -2000000000 : static_cast<std::int32_t>(n);
}

RisultatoPrevisioneAmbate CalcolaPrevisioneAmbate(std::span<const common::RecordEstrazione> archivio,
                                                  const ParametriPrevisioneAmbate& p,
                                                  const std::function<void(std::int32_t)>& avanzamento,
                                                  const std::function<bool()>& stop) {
    RisultatoPrevisioneAmbate r;
    // An end draw past the archive falls back to the last one held. With an empty archive fine is
    // 0, and the result returned has no rows and is not marked Interrotto.
    const std::int32_t fine = std::min(p.Fine, static_cast<std::int32_t>(archivio.size()));
    if (fine < 1) return r;
    // A period reaching before the first draw starts at it.
    r.Inizio = std::max<std::int32_t>(1, fine - p.Estrazioni + 1);
    // The flags count wheels from 1 and the records from 0, so flag 1 becomes index 0.
    std::vector<std::size_t> ruote;
    for (std::size_t w = 1; w <= 11; ++w)
        if (p.Ruote[w]) ruote.push_back(w - 1);
    const int scelte = static_cast<int>(ruote.size());
    auto estrazione = [&](std::int32_t d) -> const common::RecordEstrazione& {
        return archivio[static_cast<std::size_t>(d - 1)];
    };
    // The offset is taken from Inizio, so the first draw of a pass already reports 0. Mean delay
    // runs both passes, and its progress therefore starts again from 0 halfway.
    const auto fermata = [&](std::int32_t d) {
        if ((d - r.Inizio) % 50 != 0) return false;
        if (avanzamento) avanzamento(d - r.Inizio);
        return stop && stop();
    };
    // A stop returns this fresh result, not the half-filled r, so Inizio is left at its default of
    // 1.
    RisultatoPrevisioneAmbate interrotto;
    interrotto.Interrotto = true;

    std::array<std::int32_t, 91> frequenza{};
    if (p.Regola != RegolaAmbate::RitardoPrevalente)
        for (std::int32_t d = r.Inizio; d <= fine; ++d) {
            if (fermata(d)) return interrotto;
            for (std::size_t w : ruote)
                for (std::uint8_t n : estrazione(d).Ruote[w])
                    if (n != 0) ++frequenza[n];
        }

    // Gaps counted in wheel-draws: the step advances once per chosen wheel per draw.
    std::array<std::int64_t, 91> sommaIntervalli{};
    // With ultima starting at 0, the first gap of a number runs from the start of the period: an
    // outing at step 1 has gap 0.
    std::array<std::int32_t, 91> prevalente{}, conteggioPrevalente{}, ultima{};
    std::vector<std::array<std::int32_t, UltimoIntervallo + 1>> conteggi(91);
    if (p.Regola != RegolaAmbate::Ciclicita) {
        std::int32_t passo = 0;
        for (std::int32_t d = r.Inizio; d <= fine; ++d) {
            if (fermata(d)) return interrotto;
            for (std::size_t w : ruote) {
                for (std::size_t q = 0; q < 5; ++q) {
                    const std::uint8_t n = estrazione(d).Ruote[w][q];
                    // A wheel not drawn that day is passed over alone: the wheels that drew
                    // keep their numbers.
                    if (n == 0) break;
                    // Advancing on the first number only gives all five numbers of a wheel the
                    // same step.
                    if (q == 0) ++passo;
                    // With two wheels that both drew each time, an outing on the first wheel of
                    // draw 1 is step 1 and one on the second wheel of draw 3 is step 6, a gap of 6
                    // - 1 - 1 = 4.
                    const std::int32_t g = std::min(passo - ultima[n] - 1, UltimoIntervallo);
                    ultima[n] = passo;
                    sommaIntervalli[n] += g;
                    const std::int32_t c = ++conteggi[n][static_cast<std::size_t>(g)];
                    // The strict comparison leaves a tie with the gap that reached that count
                    // first.
                    if (c > conteggioPrevalente[n]) {
                        conteggioPrevalente[n] = c;
                        prevalente[n] = g;
                    }
                }
            }
        }
    }

    // Current delays, walking back from the end draw, in draws where a chosen wheel drew; the
    // check that every number was met comes after 30 draws, then every 10.
    std::array<bool, 91> trovato{};
    // letti counts the draws read and contati those in which a chosen wheel drew; only contati
    // becomes a delay. The walk is bounded by draw 1, not by Inizio, so a delay can be longer than
    // the period.
    std::int32_t letti = 0, contati = 0, controllo = 30;
    for (;;) {
        if (letti >= controllo) {
            if (std::all_of(trovato.begin() + 1, trovato.end(), [](bool t) { return t; })) break;
            controllo += 10;
            continue;
        }
        if (letti >= fine) break;
        int assenti = 0;
        for (std::size_t w : ruote) {
            for (std::uint8_t n : estrazione(fine - letti).Ruote[w]) {
                if (n == 0) {
                    ++assenti;
                    break;
                }
                // Going backwards, the first meeting is the latest outing, so later ones must not
                // overwrite it. contati moves on only after the whole draw, and a number met in
                // the end draw has delay 0.
                if (!trovato[n]) {
                    trovato[n] = true;
                    r.RitardoAttuale[n] = contati;
                }
            }
        }
        ++letti;
        if (assenti < scelte) ++contati;
    }
    for (std::size_t n = 1; n <= 90; ++n)
        if (!trovato[n]) r.RitardoAttuale[n] = contati;

    const double estrazioni = static_cast<double>(fine - r.Inizio + 1);
    for (std::int32_t n = 1; n <= 90; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const std::int32_t ritardo = r.RitardoAttuale[i];
        switch (p.Regola) {
        case RegolaAmbate::Ciclicita: {
            const std::int32_t q = frequenza[i];
            if (q <= 0 || ritardo <= 1) break;
            // 180 draws with 10 outings make a cycle of 18; at delay 15 the number is expected
            // within 3 draws and gets a row. Results outside 1 to 5 are dropped.
            const std::int32_t e = Arrotonda(estrazioni / q - ritardo);
            if (e >= 1 && e <= 5) r.Righe.push_back({n, q, ritardo, e});
            break;
        }
        case RegolaAmbate::RitardoMedio: {
            const std::int32_t q = frequenza[i];
            // No outings would mean dividing by zero; a zero sum means that every gap was 0, and
            // that gives no row either.
            if (q == 0 || sommaIntervalli[i] == 0) break;
            const std::int32_t m = Arrotonda(static_cast<double>(sommaIntervalli[i]) / q);
            // A sum of 85 over 10 outings is 8.5, rounded to the even 8: delays 7, 8 and 9 are
            // accepted, with 3, 2 and 1 draws left.
            if (ritardo >= m - 1 && ritardo <= m + 1) r.Righe.push_back({n, m, ritardo, m + 2 - ritardo});
            break;
        }
        case RegolaAmbate::RitardoPrevalente: {
            const std::int32_t pr = prevalente[i];
            if (ritardo >= pr - 1 && ritardo <= pr + 1) r.Righe.push_back({n, pr, ritardo, pr + 2 - ritardo});
            break;
        }
        }
    }
    return r;
}

std::string IntestazioneValore(RegolaAmbate r) {
    switch (r) {
    case RegolaAmbate::RitardoMedio: return "Rit. medio";
    case RegolaAmbate::RitardoPrevalente: return "Rit. prevalente";
    default: return "Frequenza";
    }
}

std::string TestoEntro(std::int32_t entro) {
    return vb::ADestra(entro, 2) + (entro <= 1 ? " estrazione" : " estrazioni");
}

} // namespace forecast

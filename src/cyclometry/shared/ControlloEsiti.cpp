/*
 * Looks for the played numbers in the draws around a given one and puts the outcome into words.
 * ControllaEsiti cleans the boxes with NumeriUnici, moves away from the starting draw one at a
 * time and collects rows, class counts and box flags, which TestoRigaEsito and TestoVincite turn
 * into text. The ambata functions stand apart: a sum, an offset and a search backwards. Draws
 * count from 1 and span elements from 0, so each access takes 1 off. Nothing is kept between
 * calls.
 */
#include "common/SoloCalcolo.h"
#include "cyclometry/shared/ControlloEsiti.h"

#include "vb/vb.h"

#include <algorithm>

namespace cyclometry {

namespace {

// The blank stands where a minus would: 45 gives " 45", -3 gives "-3".
std::string ConSegno(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

} // namespace

std::array<int, 6> NumeriUnici(const std::array<int, 6>& giocare) {
    std::array<int, 6> numeri{};
    for (std::size_t b = 0; b < 6; ++b) {
        const int n = giocare[b];
        if (n < 1 || n > 90) continue;
        // Only the boxes before b are searched, and the others keep their places: 7, 7, 0, 95, 12,
        // 7 gives 7, 0, 0, 0, 12, 0.
        if (std::find(giocare.begin(), giocare.begin() + static_cast<std::ptrdiff_t>(b), n) ==
            giocare.begin() + static_cast<std::ptrdiff_t>(b))
            numeri[b] = n;
    }
    return numeri;
}

EsitoControllo ControllaEsiti(std::span<const common::RecordEstrazione> archivio, std::int32_t indice, int colpi,
                              bool precedenti, std::span<const int> ruote, const std::array<int, 6>& giocare,
                              bool primaCompleta) {
    EsitoControllo esito;
    const std::array<int, 6> numeri = NumeriUnici(giocare);
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    for (int k = 1; k <= colpi; ++k) {
        const std::int32_t d = precedenti ? indice - k : indice + k;
        // d moves in one direction only, so once past the edge no later colpo can fall inside.
        if (d < 1 || d > ultima) break;
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        if (primaCompleta && !ruote.empty() && ruote[0] >= 1 && ruote[0] <= 11 && e.Ruote[ruote[0] - 1][0] == 0)
            continue;
        for (int w : ruote) {
            if (w < 1 || w > 11) continue;
            RigaEsito riga{k, w, {}};
            for (std::size_t b = 0; b < 6; ++b) {
                // Without this an empty box would match a position of the draw that holds 0.
                if (numeri[b] == 0) continue;
                for (int p = 0; p < 5; ++p)
                    if (e.Ruote[w - 1][p] == numeri[b]) {
                        riga.Colpiti.emplace_back(numeri[b], p + 1);
                        // Compared with the boxes as given, not with numeri, so both boxes of a
                        // repeated number are flagged.
                        for (std::size_t c = 0; c < 6; ++c)
                            esito.Caselle[c] = esito.Caselle[c] || giocare[c] == numeri[b];
                    }
            }
            if (riga.Colpiti.empty()) continue;
            // The class is the number of hits on this wheel, so two make an ambo. Distinct numbers
            // on five positions cannot pass 5; the limit only keeps the index within the array.
            ++esito.Classi[std::min<std::size_t>(riga.Colpiti.size(), 5)];
            esito.Righe.push_back(std::move(riga));
        }
    }
    return esito;
}

std::string TestoRigaEsito(const RigaEsito& riga, const std::string& nomeRuota, bool precedenti) {
    std::string s;
    // Hits 45 in position 2 and 7 in position 4 give " 45 in 2' pos  7 in 4' pos ".
    for (const auto& [n, p] : riga.Colpiti) s += ConSegno(n) + " in " + std::to_string(p) + "' pos ";
    return s + " su " + nomeRuota + TestoColpo(riga.Colpo, precedenti);
}

std::string TestoColpo(int colpo, bool precedenti) {
    // Before the draw shown: a blank, then the count with the blank of its sign.
    return precedenti ? "  " + vb::Quanti(colpo, "estrazione", "estrazioni") + " fa"
                      : " al" + ConSegno(colpo) + "' colpo";
}

std::string TestoVincite(const std::array<int, 6>& classi, bool precedenti) {
    // Indexed by class, with element 0 unused; the blanks inside the words are part of the line's
    // spacing.
    static const char* const singolare[] = {"", " ambata  ", " ambo", " terno", " quaterna", " cinquina"};
    static const char* const plurale[] = {"", " ambate  ", " ambi", " terni", " quaterne", " cinquine"};
    std::string s = precedenti ? "Usciti: " : "Vincite: ";
    bool qualcuna = false;
    for (std::size_t c = 1; c <= 5; ++c) {
        if (classi[c] <= 0) continue;
        qualcuna = true;
        s += ConSegno(classi[c]) + (classi[c] == 1 ? singolare[c] : plurale[c]);
    }
    if (!qualcuna) return precedenti ? "Nessuna uscita precedente" : "Nessuna vincita";
    return s;
}

int Ambata(std::span<const int> numeri) {
    int s = 0;
    for (int n : numeri) {
        s += n;
        // One subtraction a step is enough for numbers up to 90: 60, 50, 80 run 60, 20, 10. A sum
        // of exactly 90 stays 90, and no numbers give 0.
        if (s > 90) s -= 90;
    }
    return s;
}

int Compagno(int ambata, int scostamento) {
    // One correction brings every sum of an ambata and an offset of -89..89 within 1..90;
    // an offset stored out of that range still gives a number that can be played.
    int c = ambata + scostamento;
    // The second remainder is needed because % keeps the sign in C++: 10 moved by -15 is -5, which
    // goes through -6 and 84 to 85. A sum of 90 stays 90.
    c = ((c - 1) % 90 + 90) % 90 + 1;
    return c;
}

int UltimaUscita(std::span<const common::RecordEstrazione> archivio, std::int32_t indice, std::span<const int> ruote,
                 int ambata) {
    for (int d = 1; d <= 9; ++d) {
        const std::int32_t i = indice - d;
        // From indice 4 the draws 3, 2 and 1 are tried, then the search ends with 0.
        if (i < 1 || i > static_cast<std::int32_t>(archivio.size())) return 0;
        for (int w : ruote) {
            if (w < 1 || w > 11) continue;
            for (int p = 0; p < 5; ++p)
                if (archivio[static_cast<std::size_t>(i - 1)].Ruote[w - 1][p] == ambata) return d;
        }
    }
    return 0;
}

std::string TestoUltimaUscita(int ambata, int distanza) {
    if (distanza <= 0) return {};
    return "il " + ConSegno(ambata) + " è uscito " + vb::Quanti(distanza, "estrazione", "estrazioni") + " addietro";
}

ErroreScostamenti ControllaScostamenti(const std::array<int, 4>& s) {
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j) {
            // Within a pair equality comes first, and the first pair at fault decides: 0, 0, 5, 7
            // is Uguali, while 0, 5, 5, 7 is Zero.
            if (s[i] == s[j]) return ErroreScostamenti::Uguali;
            if (s[i] == 0 || s[j] == 0) return ErroreScostamenti::Zero;
        }
    return ErroreScostamenti::Nessuno;
}

const char* MessaggioScostamenti(ErroreScostamenti errore) {
    switch (errore) {
    case ErroreScostamenti::Uguali: return "Verificare le caselle +/- : numeri uguali non permessi!";
    case ErroreScostamenti::Zero: return "Verificare le caselle +/- : lo zero non è permesso!";
    case ErroreScostamenti::Nessuno: break;
    }
    return "";
}

} // namespace cyclometry

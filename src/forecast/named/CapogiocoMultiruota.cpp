/*
 * Counts how often a number's past appearances on one wheel were followed by the same number on
 * each wheel, and lays the lists of five numbers out as a fixed-width report. CalcolaCapogioco
 * makes the counts and RigheCapogioco turns them into sorted text rows. The report functions work
 * only on the ready texts in DatiCapogioco: PezziRigaCapogioco sets the columns and
 * RapportoCapogioco writes them into lines.
 */
#include "common/SoloCalcolo.h"
#include "forecast/named/CapogiocoMultiruota.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace forecast::named {

namespace {

bool SullaRuota(const common::RecordEstrazione& r, int ruota, int n) {
    const std::uint8_t* ru = r.Ruote[ruota - 1];
    return std::find(ru, ru + 5, n) != ru + 5;
}

} // namespace

EsitoCapogioco CalcolaCapogioco(std::span<const common::RecordEstrazione> a, const ParametriCapogioco& p, int numero) {
    EsitoCapogioco e;
    e.Numero = numero;
    e.Cicli = p.Cicli;
    const auto draw = [&](std::int32_t d) -> const common::RecordEstrazione& { return a[static_cast<std::size_t>(d - 1)]; };
    // Walks back from the draw before p.Estrazione, which may be at most the archive's size plus
    // one, until enough appearances or draw 1.
    for (std::int32_t b = p.Estrazione - 1; b >= 1 && e.Apparizioni < p.Cicli; --b) {
        if (!SullaRuota(draw(b), p.Ruota, numero)) continue;
        // One flag per wheel, so a wheel scores once per appearance however often the number
        // returns within the window.
        std::array<bool, 12> segnate{};
        // The window stops before p.Estrazione: with Estrazione 101 an appearance at draw 100 has
        // no following draw, yet still counts in Apparizioni.
        for (std::int32_t k = b + 1; k <= b + p.Colpi && k < p.Estrazione; ++k)
            for (int l = 1; l <= 11; ++l)
                if (SullaRuota(draw(k), l, numero)) segnate[static_cast<std::size_t>(l)] = true;
        for (int l = 1; l <= 11; ++l)
            if (segnate[static_cast<std::size_t>(l)]) ++e.Sortite[static_cast<std::size_t>(l)];
        ++e.Apparizioni;
    }
    return e;
}

std::vector<RigaCapogioco> RigheCapogioco(const EsitoCapogioco& e) {
    std::vector<RigaCapogioco> righe;
    for (int l = 1; l <= 11; ++l) {
        const std::int32_t c = e.Sortite[static_cast<std::size_t>(l)];
        const float p = c == 0 || e.Cicli <= 0 ? 0.0f : static_cast<float>(c) * 100.0f / static_cast<float>(e.Cicli);
        righe.push_back({std::string(common::SigleRuoteLotto[static_cast<std::size_t>(l)]),
                         vb::ADestra(vb::Format(static_cast<double>(p), "00.0", true), 6) + " %",
                         vb::ADestra(std::to_string(c) + " / " + std::to_string(e.Apparizioni), 8)});
    }
    // This compares texts, not numbers, so the order is right only while the percentages are
    // padded to one width.
    std::stable_sort(righe.begin(), righe.end(), [](const RigaCapogioco& x, const RigaCapogioco& y) { return x.Percentuale > y.Percentuale; });
    return righe;
}

int RientroCapogioco(const std::string& testo) {
    // Under the default rounding mode 20 characters give 37.5 and so 38 blanks, while 22 give 36.5
    // and so 36. A text over 95 gives 0.
    const double c = std::nearbyint((95.0 - static_cast<double>(vb::Len(testo))) / 2.0);
    return c > 0 ? static_cast<int>(c) : 0;
}

std::array<std::string, 3> TestataCapogioco() {
    const std::string trattini = "*------------------*------------------*------------------*------------------*------------------*";
    return {trattini, "| N. Ruota Sort.   | N. Ruota Sort.   | N. Ruota Sort.   | N. Ruota Sort.   | N. Ruota Sort.   |", trattini};
}

std::vector<PezzoCapogioco> PezziRigaCapogioco(const DatiCapogioco& d, int i) {
    std::vector<PezzoCapogioco> pezzi;
    for (std::size_t j = 0; j < 5; ++j) {
        const auto& lista = d.Liste[j];
        if (static_cast<int>(lista.size()) < i) continue;
        // Each box is 19 columns wide, as in the table head: the third one (j = 2) starts from 38,
        // with its fields at 42, 47 and 51.
        const std::size_t base = 19 * j;
        if (i == 1) pezzi.push_back({base + 4, vb::ADestra(d.Numeri[j], 2), true});
        const auto& riga = lista[static_cast<std::size_t>(i - 1)];
        pezzi.push_back({base + 9, riga.first, false});
        pezzi.push_back({base + 13, vb::Trim(riga.second), false});
    }
    return pezzi;
}

std::vector<std::string> RapportoCapogioco(const DatiCapogioco& d) {
    const std::string dieci(10, ' ');
    const auto centrata = [](const std::string& t) { return std::string(static_cast<std::size_t>(RientroCapogioco(t)), ' ') + t; };
    std::vector<std::string> r{dieci, centrata(d.Titoli[0]), dieci, centrata(d.Titoli[1]), centrata(d.Titoli[2]), dieci};
    // The leading blank puts the head's "N." over column 4, where the first number is written.
    for (const std::string& t : TestataCapogioco()) r.push_back(" " + t);
    r.push_back(dieci);
    for (int i = 1; i <= 11; ++i) {
        std::string riga(100, ' ');
        for (const PezzoCapogioco& p : PezziRigaCapogioco(d, i)) common::MettiInColonna(riga, p.Colonna, p.Testo);
        riga.resize(100); // the fields stop at the line's end
        r.push_back(std::move(riga));
    }
    return r;
}

} // namespace forecast::named

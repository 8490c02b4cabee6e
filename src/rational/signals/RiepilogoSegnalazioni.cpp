#include "common/SoloCalcolo.h"
#include "rational/signals/RiepilogoSegnalazioni.h"

#include "rational/followup/Prodotti.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::segnali {

namespace {

constexpr int Tetto = 120;

const RigaSegnalati Separatore{" ", " ", " "};

void Scrivi(std::string& riga, std::size_t colonna, const std::string& testo) {
    for (std::size_t i = 0; i < testo.size() && colonna - 1 + i < riga.size(); ++i) riga[colonna - 1 + i] = testo[i];
}

} // namespace

int SogliaRiepilogo(int indice) {
    const int l = indice + 1;
    return l <= 9 ? 10 * l : l + 81;
}

std::vector<RigaSegnalati> RigheRiepilogo(std::span<const std::int32_t> conteggi, const std::array<int, 5>& estratti,
                                          int soglia) {
    // [p][x]: the percentage of x after the number drawn at position p.
    std::array<std::array<int, 91>, 5> perc{};
    for (std::size_t p = 0; p < 5; ++p) {
        const int n = estratti[p];
        if (n < 1 || n > 90) continue;
        for (int x = 1; x <= 90; ++x) {
            const std::size_t i = static_cast<std::size_t>(n * 91 + x);
            const std::int32_t c = i < conteggi.size() ? conteggi[i] : 0;
            perc[p][static_cast<std::size_t>(x)] =
                static_cast<int>(std::min<std::int32_t>(seguito::PercentualeTabulato(c), Tetto));
        }
    }
    std::vector<RigaSegnalati> righe;
    bool separato = false;
    auto separa = [&] {
        if (!righe.empty() && !separato) {
            righe.push_back(Separatore);
            separato = true;
        }
    };
    for (std::size_t p = 0; p < 5; ++p) {
        for (int v = soglia; v <= Tetto; ++v) {
            std::string segnalati;
            for (int x = 1; x <= 90; ++x)
                if (perc[p][static_cast<std::size_t>(x)] == v) segnalati += vb::ADestra(x, 2) + " ";
            if (segnalati.empty()) continue;
            righe.push_back({std::to_string(estratti[p]), std::to_string(v), segnalati});
            separato = false;
        }
        separa();
    }
    for (int v = soglia; v <= Tetto; ++v) {
        std::string segnalati;
        for (int x = 1; x <= 90; ++x) {
            int k = 0;
            for (std::size_t p = 0; p < 5; ++p) k += perc[p][static_cast<std::size_t>(x)] == v;
            if (k >= 2) segnalati += vb::ADestra(x, 2) + "(" + std::to_string(k) + ") ";
            else if (k == 1) segnalati += vb::ADestra(x, 2) + " ";
        }
        if (!segnalati.empty()) {
            righe.push_back({"Tutti", std::to_string(v), segnalati});
            separato = false;
        }
        separa();
    }
    return righe;
}

std::string TitoloRiepilogo(const std::string& etichetta, const std::string& ruota, const std::string& soglia) {
    return "Riepilogo segnalazioni " + etichetta + ruota + " - Perc. minima: " + soglia + "%";
}

std::vector<std::string> RigheFileRiepilogo(const std::string& titolo, const std::vector<RigaSegnalati>& righe) {
    const std::string dieci(10, ' ');
    std::vector<std::string> file{dieci, titolo, dieci, " Numero  Perc.  Segnalati", dieci};
    for (const RigaSegnalati& r : righe) {
        std::string riga(100, ' ');
        Scrivi(riga, 3, r.Numero);
        Scrivi(riga, 11, r.Percentuale);
        Scrivi(riga, 18, r.Segnalati);
        file.push_back(riga);
    }
    return file;
}

std::string NomeFileRiepilogo(const std::string& soglia, const std::string& ruota) {
    return "Riepilogo_segnalati_al_" + soglia + "_su_" + ruota;
}

} // namespace rational::segnali

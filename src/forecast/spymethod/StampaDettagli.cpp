#include "common/SoloCalcolo.h"
#include "forecast/spymethod/StampaDettagli.h"

#include "forecast/spies/StampaSpie.h"
#include "vb/vb.h"

namespace forecast::metodospia {

namespace {

template <std::size_t N>
std::string RigaFissa(const std::array<std::string, N>& v, const std::array<std::size_t, N>& posizioni, std::size_t lunghezza) {
    std::string riga(lunghezza, ' ');
    for (std::size_t i = 0; i < N; ++i) spie::ScriviInColonna(riga, posizioni[i], i == 0 ? vb::Trim(v[i]) : v[i]);
    return riga;
}

} // namespace

std::vector<std::string> TestataRiepilogo(const DettagliSpiato& d, bool file) {
    std::string c = " Posizioni rintracciate  ";
    for (std::size_t p = 0; p < 5; ++p) c += " p" + std::to_string(p + 1) + ": " + vb::Trim(d.Posizioni[p]);
    c += " - Precursori presenti: " + d.Precursori;
    return {std::string(file ? " - Numero spiato: " : " Numero spiato: ") + vb::Trim(d.Spiato) + " - Presenze: " +
                vb::Trim(d.Valore),
            " %: " + d.Percentuale + " - Ritardo: " + vb::Trim(d.Ratt) + "   R1: " + vb::Trim(d.R1) + "   R2: " +
                vb::Trim(d.R2) + "   R3: " + vb::Trim(d.R3) + " - Scompenso: " + d.Scompenso,
            c,
            "*----*--------*-------*--------*-----*-----*-----*------*-----------------------------*",
            "|Abb.|Presenze| Perc. | R. att.| R 1 | R 2 | R 3 |Scomp.|Precursori                   |"};
}

std::vector<std::string> TestataSortite(const DettagliSpiato& d, bool file) {
    return {" Numero spia: " + vb::Trim(d.Spia),
            "*----------*--------------*----------------------*------------------------------------------*",
            file ? "   Data    | Ruota        | Esito ambata         | Esito abbinamenti                        |"
                 : "   Data    | Ruota/e      | Esito ambata         | Esito abbinamenti                        |"};
}

std::string RigaFileAbbinato(const ValoriAbbinato& v) { return RigaFissa(v, PosizioniAbbinati, 100); }

std::string RigaFileSortita(const ValoriSortita& v) { return RigaFissa(v, PosizioniSortite, 90); }

std::vector<std::string> RapportoRiepilogo(const DettagliSpiato& d, const std::vector<ValoriAbbinato>& righe) {
    const auto h = TestataRiepilogo(d, true);
    std::vector<std::string> out{h[0], h[1], h[2], spie::RigaVuotaSpie, h[3], h[4], h[3], spie::RigaVuotaSpie};
    for (const ValoriAbbinato& v : righe) out.push_back(RigaFileAbbinato(v));
    return out;
}

std::vector<std::string> RapportoSortite(const DettagliSpiato& d, const std::vector<ValoriSortita>& righe) {
    const auto h = TestataSortite(d, true);
    std::vector<std::string> out{h[0], spie::RigaVuotaSpie, h[1], h[2], h[1], spie::RigaVuotaSpie};
    for (const ValoriSortita& v : righe) out.push_back(RigaFileSortita(v));
    return out;
}

} // namespace forecast::metodospia

#include "common/SoloCalcolo.h"
#include "bets/wagers/SpoglioEstrazioni.h"

#include "common/GruppiNumeri.h"
#include "vb/vb.h"

namespace bets {

void AggiungiSortite(ContatoriSorte& c, int j) {
    switch (j) {
    case 2: c.Ambi += 1; break;
    case 3: c.Ambi += 3; c.Terni += 1; break;
    case 4: c.Ambi += 6; c.Terni += 4; c.Quaterne += 1; break;
    case 5: c.Ambi += 10; c.Terni += 10; c.Quaterne += 5; c.Cinquine += 1; break;
    default: break;
    }
}

int Colpiti(std::span<const std::uint8_t, 5> ruota, std::span<const std::int16_t> formazione) {
    int j = 0;
    for (std::uint8_t x : ruota)
        for (std::int16_t f : formazione) j += (x != 0 && x == f) ? 1 : 0;
    return j;
}

int Figura(int n) { return n <= 9 ? n : common::EtichettaDi(common::TipoGruppi::Figura, n); }

bool NellaClasse(int modo, int cifra, int n) {
    // The kinds of the digit buttons' modes, by their index.
    static constexpr common::TipoGruppi tipi[] = {common::TipoGruppi::Cadenza, common::TipoGruppi::DecinaNaturale,
                                                  common::TipoGruppi::Figura};
    return modo >= 0 && modo <= 2 && common::EtichettaDi(tipi[modo], n) == cifra;
}

int CampoFormazione(std::string_view campo) {
    try {
        return vb::ValArrotondato(campo, 2147483647.0);
    } catch (...) {
        return 0;
    }
}

std::optional<ListaFormazioni> LeggiListaFormazioniTesto(std::string_view testo) {
    if (testo.empty()) return std::nullopt;
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        std::string riga(testo.substr(inizio, fine == std::string_view::npos ? std::string_view::npos : fine - inizio));
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        righe.push_back(std::move(riga));
        if (fine == std::string_view::npos) break;
        inizio = fine + 1;
    }
    if (righe.size() < 2) return std::nullopt;
    ListaFormazioni lista;
    lista.Nome = " " + righe[0];
    if (righe[1].size() % 3 != 0 || righe[1].empty()) return std::nullopt;
    lista.NumeriPerFormazione = static_cast<int>(righe[1].size() / 3);
    const auto K = static_cast<std::size_t>(lista.NumeriPerFormazione);
    for (std::size_t k = 1; k < righe.size(); ++k) {
        const std::string& r = righe[k];
        if (r.size() % 3 != 0 || r.size() < 3 * K) return std::nullopt;
        std::vector<std::int16_t> f(K);
        for (std::size_t i = 0; i < K; ++i) {
            const int v = CampoFormazione(std::string_view(r).substr(3 * i, 3));
            if (v < 1 || v > 32767) return std::nullopt;
            f[i] = static_cast<std::int16_t>(v);
        }
        lista.Formazioni.push_back(std::move(f));
        lista.Voci.push_back(vb::FormatText(std::to_string(k), "@@@@") + "   : " + r);
    }
    return lista;
}

std::optional<ListaFormazioni> ListaDaGiocate(const std::vector<std::array<std::uint8_t, 10>>& numeri, std::string nome) {
    if (numeri.empty()) return std::nullopt;
    ListaFormazioni lista;
    lista.Nome = std::move(nome);
    lista.NumeriPerFormazione = 10;
    for (std::size_t r = 0; r < numeri.size(); ++r) {
        std::vector<std::int16_t> f(numeri[r].begin(), numeri[r].end());
        std::string voce;
        for (std::int16_t x : f)
            if (x > 0) voce += vb::FormatText(std::to_string(x), "@@") + " ";
        // A bet without numbers keeps its place but has no entry and never matches.
        if (!voce.empty()) lista.Voci.push_back(vb::FormatText(std::to_string(r + 1), "@@@@") + "   : " + voce);
        lista.Formazioni.push_back(std::move(f));
    }
    return lista;
}

} // namespace bets

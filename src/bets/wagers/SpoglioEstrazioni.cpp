#include "common/SoloCalcolo.h"
#include "bets/wagers/SpoglioEstrazioni.h"

#include "common/GruppiNumeri.h"
#include "vb/vb.h"

#include <algorithm>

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
    // Digits and blanks alone, as lists are written, read as the runtime reads them (blanks
    // ignored) without its general reading, which costs most of a long list's load.
    if (campo.size() <= 9 &&
        std::all_of(campo.begin(), campo.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); })) {
        int n = 0;
        for (char c : campo)
            if (c != ' ') n = n * 10 + (c - '0');
        return n;
    }
    try {
        return vb::ValArrotondato(campo, 2147483647.0);
    } catch (...) {
        return 0;
    }
}

std::string MessaggioTroppeFormazioni() {
    std::string quante = std::to_string(MassimoFormazioniTesto);
    for (std::size_t at = quante.size(); at > 3; at -= 3) quante.insert(at - 3, ".");
    return "L'archivio contiene più di " + quante + " formazioni, il massimo che la verifica può seguire: non viene caricato.";
}

std::optional<ListaFormazioni> LeggiListaFormazioniTesto(std::string_view testo, bool* troppe) {
    if (troppe) *troppe = false;
    if (testo.empty()) return std::nullopt;
    // The lines are walked in place, none copied: the list keeps only its table and its entries.
    std::size_t inizio = 0;
    const auto prossima = [&](std::string_view& riga) {
        if (inizio >= testo.size()) return false;
        const std::size_t fine = testo.find('\n', inizio);
        riga = testo.substr(inizio, fine == std::string_view::npos ? std::string_view::npos : fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        inizio = fine == std::string_view::npos ? testo.size() : fine + 1;
        return true;
    };
    std::string_view riga;
    prossima(riga);
    ListaFormazioni lista;
    lista.Nome = " " + std::string(riga);
    const std::size_t dopoNome = inizio;
    if (!prossima(riga) || riga.size() % 3 != 0 || riga.empty()) return std::nullopt;
    const std::string_view resto = testo.substr(inizio);
    const std::size_t righe = 1 + static_cast<std::size_t>(std::count(resto.begin(), resto.end(), '\n')) +
                              (!resto.empty() && resto.back() != '\n' ? 1 : 0);
    if (righe > MassimoFormazioniTesto) {
        if (troppe) *troppe = true;
        return std::nullopt;
    }
    lista.NumeriPerFormazione = static_cast<int>(riga.size() / 3);
    const auto K = static_cast<std::size_t>(lista.NumeriPerFormazione);
    // Every formation takes three characters a number, so the text bounds the table whatever the
    // count of lines: a long second line over many short ones is refused by its lines, never held.
    lista.Numeri.reserve(std::min(righe * K, testo.size() / 3));
    lista.Voci.reserve(righe);
    // The formation in which each number was last met: a repeat is found in one look, however
    // many numbers a line holds.
    std::vector<std::uint32_t> vista(32768, 0);
    inizio = dopoNome;
    for (std::size_t k = 1; prossima(riga); ++k) {
        if (riga.size() % 3 != 0 || riga.size() < 3 * K) return std::nullopt;
        for (std::size_t i = 0; i < K; ++i) {
            const int v = CampoFormazione(riga.substr(3 * i, 3));
            if (v < 1 || v > 32767) return std::nullopt;
            if (vista[static_cast<std::size_t>(v)] == k) return std::nullopt;
            vista[static_cast<std::size_t>(v)] = static_cast<std::uint32_t>(k);
            lista.Numeri.push_back(static_cast<std::int16_t>(v));
        }
        lista.Voci.push_back(vb::FormatText(std::to_string(k), "@@@@") + "   : " + std::string(riga));
    }
    return lista;
}

std::optional<ListaFormazioni> ListaDaGiocate(const std::vector<std::array<std::uint8_t, 10>>& numeri, std::string nome) {
    if (numeri.empty()) return std::nullopt;
    ListaFormazioni lista;
    lista.Nome = std::move(nome);
    lista.NumeriPerFormazione = 10;
    lista.Numeri.reserve(numeri.size() * 10);
    for (std::size_t r = 0; r < numeri.size(); ++r) {
        std::string voce;
        for (std::uint8_t x : numeri[r])
            if (x > 0) voce += vb::FormatText(std::to_string(x), "@@") + " ";
        // A bet without numbers keeps its place but has no entry and never matches.
        if (!voce.empty()) lista.Voci.push_back(vb::FormatText(std::to_string(r + 1), "@@@@") + "   : " + voce);
        lista.Numeri.insert(lista.Numeri.end(), numeri[r].begin(), numeri[r].end());
    }
    return lista;
}

} // namespace bets

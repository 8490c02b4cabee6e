#include "RitardiMultilivelloRiferimento.h"

#include "common/modSettaggi.h"

#include <algorithm>
#include <string_view>

namespace riferimento {

using stats::GruppoRitardo;
using stats::ModoRuoteMultilivello;

namespace {

// 0 not drawn, 1 drawn at a used position, 2 the draw is refused; cell 0 is 1 when the wheel
// drew (holds a number anywhere) in an accepted draw.
using Riga = std::array<std::uint8_t, 91>;

// The level-L delay of group g on wheels ruote, from the end draw back to the oldest one.
// False when a wheel set with the Nazionale needs a draw before its first one.
bool Cammina(const std::vector<Riga>& cella, std::int32_t inizio, std::int32_t fine, const std::vector<int>& ruote,
             const std::array<std::uint8_t, 3>& g, int livello, bool nazionale, std::int32_t inizioNazionale,
             std::int32_t& ritardo) {
    ritardo = 0;
    int uscite = 0;
    for (std::int32_t m = fine; m >= inizio; --m) {
        if (uscite == livello) break;
        if (nazionale && m < inizioNazionale) return false;
        const auto* riga = &cella[static_cast<std::size_t>(m - inizio) * 12];
        bool esclusa = false, uscito = false, tirata = false;
        for (int w : ruote) {
            tirata = tirata || riga[w][0] == 1;
            for (auto n : g) {
                if (n == 0) continue;
                if (riga[w][n] == 2) esclusa = true;
                else if (riga[w][n] == 1) uscito = true;
            }
        }
        if (esclusa) continue;
        if (uscito) {
            ++uscite;
            if (uscite > 1) ++ritardo;
        } else if (tirata) { // a draw none of the wheels drew lengthens no delay
            ++ritardo;
        }
    }
    return true;
}

} // namespace

stats::RisultatoMultilivello RitardiMultilivello(std::span<const common::RecordEstrazione> archivio,
                                                 const stats::ParametriMultilivello& p,
                                                 const std::function<bool(int, int)>& avanza) {
    stats::RisultatoMultilivello ris;
    ris.Liste.resize(p.Livelli.size());
    std::vector<int> scelte;
    for (int w = 1; w <= 11; ++w)
        if (p.Ruote[static_cast<std::size_t>(w)]) scelte.push_back(w);
    const bool pooled = p.Modo == ModoRuoteMultilivello::Tutte;
    if (!pooled && static_cast<int>(scelte.size()) < static_cast<int>(p.Modo)) {
        ris.Esito = stats::EsitoMultilivello::RuoteInsufficienti;
        return ris;
    }
    const int k = static_cast<int>(scelte.size());
    auto sigla = [&](int i) { return static_cast<std::uint8_t>(scelte[static_cast<std::size_t>(i)]); };
    switch (p.Modo) {
    case ModoRuoteMultilivello::Tutte: ris.Combinazioni.push_back({0, 0, 0}); break;
    case ModoRuoteMultilivello::Una:
        for (int a = 0; a < k; ++a) ris.Combinazioni.push_back({sigla(a), 0, 0});
        break;
    case ModoRuoteMultilivello::Due:
        for (int a = 0; a < k; ++a)
            for (int b = a + 1; b < k; ++b) ris.Combinazioni.push_back({sigla(a), sigla(b), 0});
        break;
    case ModoRuoteMultilivello::Tre:
        for (int a = 0; a < k; ++a)
            for (int b = a + 1; b < k; ++b)
                for (int d = b + 1; d < k; ++d) ris.Combinazioni.push_back({sigla(a), sigla(b), sigla(d)});
        break;
    }
    const std::int32_t fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    // cella[(m - inizio) * 12 + w][n]; pooled: w = 0.
    const std::size_t span = fine >= inizio ? static_cast<std::size_t>(fine - inizio + 1) : 0;
    std::vector<Riga> cella(span * 12);
    for (std::int32_t m = inizio; m <= fine; ++m) {
        const auto& rec = archivio[static_cast<std::size_t>(m - 1)];
        auto* riga = &cella[static_cast<std::size_t>(m - inizio) * 12];
        if (!common::FiltroCorrente().ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) {
            for (int w = 0; w <= 11; ++w) riga[w].fill(2);
            continue;
        }
        for (int w : scelte)
            for (int q = 1; q <= 5; ++q) {
                if (rec.Ruote[w - 1][q - 1] != 0) riga[pooled ? 0 : w][0] = 1;
                if (!p.Posizioni[static_cast<std::size_t>(q)]) continue;
                const int n = rec.Ruote[w - 1][q - 1];
                if (n >= 1 && n <= 90 && common::FiltroCorrente().NumeroConsentito(n)) riga[pooled ? 0 : w][n] = 1;
            }
    }
    std::vector<std::array<std::uint8_t, 3>> gruppi;
    for (int a = 1; a <= 90; ++a) {
        if (p.Quanti == 1) {
            gruppi.push_back({static_cast<std::uint8_t>(a), 0, 0});
            continue;
        }
        for (int b = a + 1; b <= 90; ++b) {
            if (p.Quanti == 2) {
                gruppi.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), 0});
                continue;
            }
            for (int c = b + 1; c <= 90; ++c)
                gruppi.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c)});
        }
    }
    std::erase_if(gruppi, [](const auto& g) {
        for (auto n : g)
            if (n != 0 && !common::FiltroCorrente().NumeroConsentito(n)) return true;
        return false;
    });

    if (pooled) {
        // Every group on every list; a step per first number.
        int totale = 0;
        for (std::size_t i = 0; i < gruppi.size(); ++i)
            if (i == 0 || gruppi[i][0] != gruppi[i - 1][0]) ++totale;
        int fatti = 0;
        const std::vector<int> tutte{0};
        for (std::size_t i = 0; i < gruppi.size(); ++i) {
            for (std::size_t li = 0; li < p.Livelli.size(); ++li) {
                std::int32_t ritardo = 0;
                Cammina(cella, inizio, fine, tutte, gruppi[i], p.Livelli[li], false, p.InizioNazionale, ritardo);
                ris.Liste[li].push_back({gruppi[i], 0, ritardo});
            }
            if (i + 1 == gruppi.size() || gruppi[i + 1][0] != gruppi[i][0]) {
                if (avanza && avanza(++fatti, totale)) {
                    ris.Esito = stats::EsitoMultilivello::Interrotto;
                    break;
                }
            }
        }
    } else {
        // A wheel set is copied whole or not at all: a refusal or a stop keeps the sets before it.
        const int totale = static_cast<int>(ris.Combinazioni.size());
        for (std::size_t ci = 0; ci < ris.Combinazioni.size(); ++ci) {
            std::vector<int> ruote;
            for (auto w : ris.Combinazioni[ci])
                if (w != 0) ruote.push_back(w);
            const bool nazionale = ruote.back() == 11;
            std::vector<std::vector<GruppoRitardo>> copia(p.Livelli.size());
            bool rifiuto = false;
            for (std::size_t li = 0; li < p.Livelli.size() && !rifiuto; ++li) {
                std::vector<GruppoRitardo> righe;
                for (const auto& g : gruppi) {
                    std::int32_t ritardo = 0;
                    if (!Cammina(cella, inizio, fine, ruote, g, p.Livelli[li], nazionale, p.InizioNazionale, ritardo)) {
                        rifiuto = true;
                        break;
                    }
                    righe.push_back({g, static_cast<std::uint16_t>(ci), ritardo});
                }
                std::stable_sort(righe.begin(), righe.end(),
                                 [](const auto& x, const auto& y) { return x.Ritardo > y.Ritardo; });
                std::size_t tieni = std::min<std::size_t>(3, righe.size());
                while (tieni < righe.size() && righe[tieni].Ritardo == righe[tieni - 1].Ritardo) ++tieni;
                righe.resize(tieni);
                copia[li] = std::move(righe);
            }
            if (rifiuto) {
                ris.Esito = stats::EsitoMultilivello::RifiutoNazionale;
                break;
            }
            for (std::size_t li = 0; li < copia.size(); ++li)
                ris.Liste[li].insert(ris.Liste[li].end(), copia[li].begin(), copia[li].end());
            if (avanza && avanza(static_cast<int>(ci) + 1, totale)) {
                ris.Esito = stats::EsitoMultilivello::Interrotto;
                break;
            }
        }
    }
    for (auto& lista : ris.Liste) {
        if (p.PerNumero)
            std::stable_sort(lista.begin(), lista.end(), [](const auto& x, const auto& y) { return x.Numeri < y.Numeri; });
        else
            std::stable_sort(lista.begin(), lista.end(), [](const auto& x, const auto& y) { return x.Ritardo > y.Ritardo; });
    }
    return ris;
}

} // namespace riferimento

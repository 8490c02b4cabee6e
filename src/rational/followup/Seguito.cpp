#include "common/SoloCalcolo.h"
#include "rational/followup/Seguito.h"

#include "common/GruppiNumeri.h"

#include <algorithm>
#include <stdexcept>

namespace rational::seguito {

using forecast::spie::PresenzaPesata;
using forecast::spie::TabellaSpie;

namespace {

// The groups of a kind from the one table of the number groups; the Lotto decine are the
// natural decine shown as 1 to 9.
Gruppi Raggruppa(Famiglia f, common::TipoGruppi tipo, int primaEtichetta, int ultimaEtichetta, int spostamento) {
    Gruppi g;
    g.Tipo = f;
    g.Proprio.fill(-1);
    for (int e = primaEtichetta; e <= ultimaEtichetta; ++e) {
        const auto i = static_cast<std::int8_t>(g.Membri.size());
        std::vector<int> membri = common::GruppoDi(tipo, e);
        std::sort(membri.begin(), membri.end());
        for (int n : membri)
            if (n >= 1 && n <= 90) g.Proprio[static_cast<std::size_t>(n)] = i;
        g.Etichette.push_back(e + spostamento);
        g.Membri.push_back(std::move(membri));
    }
    return g;
}

std::vector<int> Da(int primo, int ultimo) {
    std::vector<int> v;
    for (int i = primo; i <= ultimo; ++i) v.push_back(i);
    return v;
}

} // namespace

Gruppi GruppiDi(Famiglia f) {
    using common::TipoGruppi;
    switch (f) {
    case Famiglia::Decine: return Raggruppa(f, TipoGruppi::DecinaNaturale, 0, 8, 1);
    case Famiglia::Cadenze: return Raggruppa(f, TipoGruppi::Cadenza, 0, 9, 0);
    case Famiglia::Figure: return Raggruppa(f, TipoGruppi::Figura, 1, 9, 0);
    case Famiglia::SestineLumira: return Raggruppa(f, TipoGruppi::SestinaLumira, 1, 15, 0);
    case Famiglia::Quindicine: return Raggruppa(f, TipoGruppi::Quindicina, 1, 6, 0);
    case Famiglia::Libere: break;
    }
    throw std::invalid_argument("GruppiDi: free groups are made by GruppiLiberi");
}

Gruppi GruppiLiberi(const std::vector<std::vector<int>>& gruppi) {
    Gruppi g;
    g.Tipo = Famiglia::Libere;
    g.Proprio.fill(-1);
    for (std::size_t i = 0; i < gruppi.size(); ++i) {
        std::vector<int> m = gruppi[i];
        std::sort(m.begin(), m.end());
        if (m.empty() || m.size() > 15 || m.front() < 1 || m.back() > 90 ||
            std::adjacent_find(m.begin(), m.end()) != m.end())
            throw std::invalid_argument("a free group holds 1 to 15 distinct numbers from 1 to 90");
        for (int n : m)
            if (g.Proprio[static_cast<std::size_t>(n)] < 0) g.Proprio[static_cast<std::size_t>(n)] = static_cast<std::int8_t>(i);
        g.Etichette.push_back(static_cast<int>(i) + 1);
        g.Membri.push_back(std::move(m));
    }
    return g;
}

int DecinaDelPasso(int quindicina, int passo) {
    static constexpr int decine[7][2] = {{0, 0}, {1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9}};
    if (quindicina < 1 || quindicina > 6 || passo < 1 || passo > 2) return 0;
    return decine[quindicina][passo - 1];
}

Indici::Indici(const TabellaSpie& tabella, std::vector<int> ruote, Gruppi famiglia)
    : tabella_(&tabella), ruote_(std::move(ruote)), famiglia_(std::move(famiglia)), presenze_(tabella, Da(1, 90)) {
    std::erase_if(ruote_, [&](int r) { return r < 1 || r > tabella.Ruote; });
    uscite_.resize(91);
    for (int n = 1; n <= 90; ++n) uscite_[static_cast<std::size_t>(n)] = forecast::spie::PresenzeInRuote(presenze_, ruote_, n);
    posto_.assign(static_cast<std::size_t>(famiglia_.Quanti()) * 91, -1);
    gruppi_.reserve(famiglia_.Membri.size());
    for (std::size_t g = 0; g < famiglia_.Membri.size(); ++g) {
        const auto& m = famiglia_.Membri[g];
        for (std::size_t i = 0; i < m.size(); ++i) posto_[g * 91 + static_cast<std::size_t>(m[i])] = static_cast<std::int8_t>(i);
        gruppi_.emplace_back(presenze_, ruote_, m);
    }
}

std::span<const PresenzaPesata> Indici::Uscite(int n) const {
    if (n < 1 || n > 90) return {};
    return uscite_[static_cast<std::size_t>(n)];
}

std::int32_t Risultato::Cella(const std::vector<std::int32_t>& v, const Indici& ix, int s, int g, int x) const {
    const int posto = ix.Posto(g, x);
    if (v.empty() || s < 0 || s >= static_cast<int>(Soggetti.size()) || posto < 0) return 0;
    return v[static_cast<std::size_t>(s) * static_cast<std::size_t>(Larghezza) +
             static_cast<std::size_t>(Inizio[static_cast<std::size_t>(g)] + posto)];
}

std::int32_t Risultato::Conteggio(const Indici& ix, int n, int x) const {
    const auto s = std::find(Soggetti.begin(), Soggetti.end(), n);
    if (s == Soggetti.end() || x < 1 || x > 90) return 0;
    const int g = ix.Famiglia().Proprio[static_cast<std::size_t>(x)];
    return g < 0 ? 0 : Conteggio(ix, static_cast<int>(s - Soggetti.begin()), g, x);
}

namespace {

// Adds every member of group g standing on the source in draw d to the row, once per position.
// Returns whether one stood there; salta leaves out that number (the outing's own draw).
template <typename Credito>
bool Membri(const Indici& ix, int g, std::int32_t d, int salta, Credito&& credita) {
    const TabellaSpie& t = ix.Tabella();
    bool trovato = false;
    for (int r : ix.Ruote()) {
        const std::uint8_t* v = t.Ruota(d, r);
        for (int p = 0; p < t.Posizioni; ++p) {
            const int posto = ix.Posto(g, v[p]);
            if (posto < 0 || v[p] == salta) continue;
            credita(posto);
            trovato = true;
        }
    }
    return trovato;
}

// The ambi of draw d on the source, wheel by wheel, into a 91 x 91 table of the subject (a < b).
void ContaAmbi(const Indici& ix, std::int32_t d, std::vector<std::int32_t>& tabella, std::vector<int>& toccate) {
    const TabellaSpie& t = ix.Tabella();
    if (!t.Contiene(d)) return;
    for (int r : ix.Ruote()) {
        const std::uint8_t* v = t.Ruota(d, r);
        for (int p = 0; p < t.Posizioni; ++p)
            for (int q = p + 1; q < t.Posizioni; ++q) {
                if (v[p] == 0 || v[q] == 0) continue;
                const int a = std::min(v[p], v[q]), b = std::max(v[p], v[q]);
                const int cella = a * 91 + b;
                if (tabella[static_cast<std::size_t>(cella)]++ == 0) toccate.push_back(cella);
            }
    }
}

} // namespace

Risultato ContaSeguiti(const Indici& ix, const Parametri& p) {
    const Gruppi& fam = ix.Famiglia();
    const TabellaSpie& t = ix.Tabella();
    const int quanti = fam.Quanti();
    Risultato ris;
    ris.Soggetti = p.Soggetti.empty() ? Da(1, 90) : p.Soggetti;
    std::erase_if(ris.Soggetti, [](int n) { return n < 1 || n > 90; });
    ris.Inizio.resize(static_cast<std::size_t>(quanti));
    for (int g = 0; g < quanti; ++g) {
        ris.Inizio[static_cast<std::size_t>(g)] = ris.Larghezza;
        ris.Larghezza += static_cast<int>(fam.Membri[static_cast<std::size_t>(g)].size());
    }
    const std::size_t soggetti = ris.Soggetti.size();
    ris.Conteggi.assign(soggetti * static_cast<std::size_t>(ris.Larghezza), 0);
    if (p.Differenza >= 0) ris.Confronto.assign(ris.Conteggi.size(), 0);
    ris.Contate.assign(soggetti * static_cast<std::size_t>(quanti), 0);
    ris.Ambi.resize(soggetti);
    ris.MassimoAmbo.assign(soggetti, 0);

    // Reads never go past the archive: an end draw beyond it is its last draw.
    const std::int32_t fine = std::min(p.Fine, t.Fine);
    const int limite = std::clamp(p.LimiteColpi, 0, 3);
    const bool confronto = p.Differenza >= 0;
    std::vector<std::int32_t> ambi(p.Ambi ? 91 * 91 : 0, 0);
    std::vector<int> toccate;

    for (std::size_t s = 0; s < soggetti; ++s) {
        const int n = ris.Soggetti[s];
        const auto uscite = ix.Uscite(n);
        // The outings before the end draw, newest first.
        const auto primaDellaFine =
            std::lower_bound(uscite.begin(), uscite.end(), fine,
                             [](const PresenzaPesata& u, std::int32_t d) { return u.Estrazione < d; });
        const auto recenti = std::span(uscite.begin(), primaDellaFine);
        toccate.clear();

        std::vector<int> bersagli;
        if (p.OgniGruppo)
            for (int g = 0; g < quanti; ++g) bersagli.push_back(g);
        else if (fam.Proprio[static_cast<std::size_t>(n)] >= 0)
            for (int g = 0; g < quanti; ++g)
                if (ix.Posto(g, n) >= 0) bersagli.push_back(g);

        if (p.Ambi && p.ContaAmbi == QuotaAmbi::UsciteIncontrate)
            for (std::size_t i = 0; i < recenti.size() && static_cast<int>(i) < p.Volte; ++i)
                ContaAmbi(ix, recenti[recenti.size() - 1 - i].Estrazione + 1, ambi, toccate);

        for (std::size_t b = 0; b < bersagli.size(); ++b) {
            const int g = bersagli[b];
            const auto& prossima = ix.Gruppo(g);
            std::int32_t* riga = ris.Conteggi.data() + s * static_cast<std::size_t>(ris.Larghezza) +
                                 ris.Inizio[static_cast<std::size_t>(g)];
            std::int32_t* rigaConfronto =
                confronto ? ris.Confronto.data() + s * static_cast<std::size_t>(ris.Larghezza) +
                                ris.Inizio[static_cast<std::size_t>(g)]
                          : nullptr;
            const bool ambiQui = p.Ambi && p.ContaAmbi == QuotaAmbi::PrimoGruppo && b == 0;
            std::int64_t contate = 0;
            std::int64_t oltre = 0, incontrate = 0;
            bool completato = false;
            for (auto u = recenti.rbegin(); u != recenti.rend(); ++u) {
                if (contate >= p.Volte && (!confronto || (completato && oltre == p.Differenza))) break;
                const std::int32_t j = u->Estrazione;
                if (contate >= p.Volte) {
                    completato = true;
                    ++oltre;
                }
                contate += u->Volte;
                ++incontrate;
                if (ambiQui && !completato) ContaAmbi(ix, j + 1, ambi, toccate);
                if (p.EstrazioneZero && !completato) {
                    Membri(ix, g, j, n, [&](int posto) { ++riga[posto]; });
                    const std::int32_t d = prossima.Precedente(j - 1);
                    if (d >= 1 && (limite == 0 || d >= j - limite))
                        Membri(ix, g, d, 0, [&](int posto) { ++riga[posto]; });
                }
                const std::int32_t d = prossima.Prossima(j + 1);
                const bool colpito = d <= fine && (limite == 0 || d <= j + limite);
                if (colpito) {
                    Membri(ix, g, d, 0, [&](int posto) {
                        if (!completato) ++riga[posto];
                        if (confronto && incontrate > p.Differenza) ++rigaConfronto[posto];
                    });
                } else if (limite == 0 || j + 4 > fine) {
                    contate -= u->Volte; // too recent to be judged
                }
            }
            ris.Contate[s * static_cast<std::size_t>(quanti) + static_cast<std::size_t>(g)] =
                static_cast<std::int32_t>(std::min<std::int64_t>(contate, INT32_MAX));
        }

        if (p.Ambi) {
            std::sort(toccate.begin(), toccate.end());
            for (int cella : toccate) {
                std::int32_t& v = ambi[static_cast<std::size_t>(cella)];
                ris.Ambi[s].push_back({cella / 91, cella % 91, v});
                ris.MassimoAmbo[s] = std::max(ris.MassimoAmbo[s], v);
                v = 0;
            }
        }
    }
    return ris;
}

} // namespace rational::seguito

#include "common/SoloCalcolo.h"
#include "forecast/methods/Ammortizzatori.h"

#include "common/NumeroFile.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

namespace forecast::ammortizzatori {

namespace {

// NumeroEstrazione has five characters.
constexpr std::int32_t UltimaEstrazioneScrivibile = 99999;

template <std::size_t N>
void Sinistra(char (&campo)[N], long long valore) {
    std::memset(campo, ' ', N);
    const std::string t = std::to_string(valore);
    std::memcpy(campo, t.data(), std::min(N, t.size()));
}

template <std::size_t N>
void Destra(char (&campo)[N], long long valore) {
    const std::string t = vb::ADestra(valore, N);
    std::memcpy(campo, t.data() + (t.size() - N), N);
}

using Testo2 = std::array<char, 2>;

Testo2 Testo(const char (&campo)[2]) { return {campo[0], campo[1]}; }
Testo2 TestoValore(int v) {
    char c[2];
    Destra(c, v);
    return {c[0], c[1]};
}
int ValoreTesto(const Testo2& t) { return ValoreCampo(t.data(), 2); }

void RigaVuota(RigaAmmortizzatori& r) {
    std::memset(&r, ' ', sizeof r);
    r.Fine = '\r';
}

void Intestazione(RecordAmmortizzatori& r, std::span<const common::RecordEstrazione> archivio, std::int32_t n) {
    const std::string data = DataDi(archivio, n);
    std::memset(r.Data, ' ', sizeof r.Data);
    std::memcpy(r.Data, data.data(), std::min(sizeof r.Data, data.size()));
    Sinistra(r.NumeroEstrazione, n);
    r.Fine = '\r';
}

// Each wheel's outings by number, oldest first, and for the draw in hand the first outing
// inside the window and the first after the draw: both only move forward. Draws are counted
// among those the wheel drew: one it did not draw is no draw of that wheel, in the window
// and in every delay.
class Uscite {
public:
    Uscite(std::span<const common::RecordEstrazione> archivio, int ruota, std::int32_t fino)
        : tirate_(static_cast<std::size_t>(fino) + 1, 0) {
        std::int32_t c = 0;
        for (std::int32_t t = 1; t <= fino; ++t) {
            const auto& estrazione = archivio[static_cast<std::size_t>(t - 1)];
            if (common::RuotaEstratta(estrazione, ruota)) {
                ++c;
                for (const std::uint8_t n : estrazione.Ruote[ruota - 1]) {
                    // A missing number ends the wheel's draw, as a damaged one does.
                    if (n == 0 || n > 90) break;
                    draws_[n].push_back(c);
                }
            }
            tirate_[static_cast<std::size_t>(t)] = c;
        }
    }

    // Delay, capolista and RPD of the wheel at draw e, looking back over finestra of its draws.
    void Calcola(std::int32_t e, std::int32_t finestra, std::int32_t& massimo, std::int32_t& rpd,
                 std::vector<int>& capolista) {
        const std::int32_t o = tirate_[static_cast<std::size_t>(e)];
        const std::int32_t inizio = o - finestra;
        std::array<std::int32_t, 91> ritardo{};
        massimo = 0;
        for (int n = 1; n <= 90; ++n) {
            const auto& d = draws_[static_cast<std::size_t>(n)];
            auto& da = da_[static_cast<std::size_t>(n)];
            auto& a = a_[static_cast<std::size_t>(n)];
            while (da < d.size() && d[da] < inizio) ++da;
            while (a < d.size() && d[a] <= o) ++a;
            // No outing in the window counts as the last outing at draw 0.
            ritardo[static_cast<std::size_t>(n)] = o - (a > da ? d[a - 1] : 0);
            massimo = std::max(massimo, ritardo[static_cast<std::size_t>(n)]);
        }
        capolista.clear();
        for (int n = 1; n <= 90; ++n)
            if (ritardo[static_cast<std::size_t>(n)] == massimo) capolista.push_back(n);
        // Going back from o, the latest outing of another number whose previous outing in
        // the window came before the capolista's last one (o - massimo): that number had
        // waited longer than the capolista had at the time.
        const std::int32_t soglia = o - massimo;
        std::int32_t ultima = -1;
        for (int n = 1; n <= 90; ++n) {
            if (ritardo[static_cast<std::size_t>(n)] == massimo) continue;
            const auto& d = draws_[static_cast<std::size_t>(n)];
            const auto primo = d.begin() + static_cast<std::ptrdiff_t>(da_[static_cast<std::size_t>(n)]);
            const auto fine = d.begin() + static_cast<std::ptrdiff_t>(a_[static_cast<std::size_t>(n)]);
            const auto dopo = std::lower_bound(primo, fine, soglia);
            if (dopo == primo || dopo == fine) continue;
            ultima = std::max(ultima, *dopo);
        }
        rpd = ultima < 0 ? 0 : o - ultima;
    }

private:
    std::vector<std::int32_t> tirate_; // by draw: the draws the wheel drew up to it
    std::array<std::vector<std::int32_t>, 91> draws_;
    std::array<std::size_t, 91> da_{};
    std::array<std::size_t, 91> a_{};
};

struct Ruota {
    int Indice = 0;
    std::int32_t Rpd = 0, Ritardo = 0;
    std::vector<int> Capolista;
};

// Rank 1 is the wheel whose capolista leads for more draws, then the larger delay, then
// the larger wheel index, as the text keys "RPD delay wheel" sort.
void Classifica(std::vector<Ruota>& ruote) {
    std::sort(ruote.begin(), ruote.end(), [](const Ruota& x, const Ruota& y) {
        return std::tuple(x.Rpd, std::min(x.Ritardo, ValoreMassimoCampo), x.Indice) >
               std::tuple(y.Rpd, std::min(y.Ritardo, ValoreMassimoCampo), y.Indice);
    });
}

void ScriviRiga(RigaAmmortizzatori& riga, const Ruota& r) {
    RigaVuota(riga);
    Sinistra(riga.RPD, std::min(r.Rpd, ValoreMassimoCampo));
    Sinistra(riga.RitardoCronologico, std::min(r.Ritardo, ValoreMassimoCampo));
    Destra(riga.NumeroRuota, r.Indice);
    for (std::size_t i = 0; i < std::min(CapolistaInRiga, r.Capolista.size()); ++i)
        Sinistra(riga.NumeriCapolista[i], r.Capolista[i]);
}

// The scales of the new record r from those of the previous one p: uscito[u] tells the
// wheels whose capolista was just drawn (RPD 0).
void AggiornaScale(const RecordAmmortizzatori& p, RecordAmmortizzatori& r, int w, const std::array<bool, 12>& uscito,
                   std::int32_t o, std::vector<std::string>& avvisi) {
    std::array<int, 12> precedente{};
    for (int v = 1; v <= w; ++v) {
        const int u = Valore(p.Posizioni[v - 1].NumeroRuota);
        if (u >= 1 && u <= 11) precedente[static_cast<std::size_t>(u)] = v;
    }
    std::vector<Testo2> scalaA, scalaAPrecedente;
    int piene = 0;
    for (int v = 1; v <= w; ++v) {
        scalaA.push_back(Testo(p.Posizioni[v - 1].ScalaA));
        if (ValoreTesto(scalaA.back()) > 0) ++piene;
    }
    scalaAPrecedente = scalaA;
    const bool completaA = piene == w;

    // Each hit takes its rank's place out of scale A (or a blank place) and goes last.
    std::vector<Testo2> colpiti;
    for (int v = 1; v <= w; ++v) {
        const int u = Valore(r.Posizioni[v - 1].NumeroRuota);
        if (u < 1 || u > 11 || !uscito[static_cast<std::size_t>(u)]) continue;
        const int posto = precedente[static_cast<std::size_t>(u)];
        auto it = std::find_if(scalaA.begin(), scalaA.end(), [&](const Testo2& t) { return ValoreTesto(t) == posto; });
        if (it == scalaA.end())
            it = std::find_if(scalaA.begin(), scalaA.end(), [](const Testo2& t) { return ValoreTesto(t) == 0; });
        if (it != scalaA.end()) scalaA.erase(it);
        colpiti.push_back(TestoValore(posto));
    }
    std::vector<Testo2> postiB;
    for (const Testo2& h : colpiti) {
        scalaA.push_back(h);
        const auto it = std::find(scalaAPrecedente.begin(), scalaAPrecedente.end(), h);
        if (it != scalaAPrecedente.end()) postiB.push_back(TestoValore(static_cast<int>(it - scalaAPrecedente.begin()) + 1));
    }
    if (static_cast<int>(scalaA.size()) == w) {
        for (int v = 1; v <= w; ++v) std::memcpy(r.Posizioni[v - 1].ScalaA, scalaA[static_cast<std::size_t>(v - 1)].data(), 2);
    } else {
        avvisi.push_back("ListViewAppoggio contiene " + std::to_string(scalaA.size()) + " records all'estrazione " +
                         std::to_string(o));
    }

    if (!completaA) return;
    // Scale B moves the places of scale A the hits came from, the same way.
    std::vector<Testo2> scalaB;
    for (int v = 1; v <= w; ++v) scalaB.push_back(Testo(p.Posizioni[v - 1].ScalaB));
    if (!postiB.empty()) {
        for (const Testo2& h : postiB) {
            auto it = std::find(scalaB.begin(), scalaB.end(), h);
            if (it == scalaB.end()) it = scalaB.begin();
            if (it != scalaB.end()) scalaB.erase(it);
        }
        scalaB.insert(scalaB.end(), postiB.begin(), postiB.end());
    }
    if (static_cast<int>(scalaB.size()) == w) {
        for (int v = 1; v <= w; ++v) std::memcpy(r.Posizioni[v - 1].ScalaB, scalaB[static_cast<std::size_t>(v - 1)].data(), 2);
    } else {
        avvisi.push_back("ListViewAppoggio B contiene " + std::to_string(scalaB.size()) + " records all'estrazione " +
                         std::to_string(o));
    }
}

void Completa(RecordAmmortizzatori& r, int w, std::int32_t o, const std::vector<Completamento>& completamenti) {
    for (const Completamento& c : completamenti) {
        if (c.Estrazione != o) continue;
        auto campo = [&](int v) -> char(&)[2] {
            return c.ScalaB ? r.Posizioni[v - 1].ScalaB : r.Posizioni[v - 1].ScalaA;
        };
        if (Valore(campo(1)) != 0) continue;
        bool presente = false;
        for (int v = 2; v <= w; ++v) presente = presente || Valore(campo(v)) == c.Valore;
        if (!presente) Destra(campo(1), c.Valore);
    }
}

} // namespace

int ValoreCampo(const char* campo, std::size_t larghezza) {
    return common::NumeroFile(std::string_view(campo, larghezza), -2147483647 - 1, 2147483647).value_or(0);
}

ParametriAmmortizzatori ParametriInsieme(bool nazionale, std::int32_t fino) {
    ParametriAmmortizzatori p;
    p.Fino = fino;
    if (nazionale) {
        p.Ruote = 11;
        p.Primo = 7552;
        p.Completamenti = {{7577, false, 3}, {7631, true, 7}};
    } else {
        p.Ruote = 10;
        p.Primo = 3966;
        p.Completamenti = {{4007, false, 7}, {4044, true, 4}};
    }
    return p;
}

const char* NomeFileTabella(bool nazionale) { return nazionale ? "Ammortizzatori11.ind" : "Ammortizzatori10.ind"; }

std::string DataDi(std::span<const common::RecordEstrazione> archivio, std::int32_t n) {
    if (archivio.empty()) return {};
    const std::size_t i = static_cast<std::size_t>(std::clamp<std::int32_t>(n, 1, static_cast<std::int32_t>(archivio.size())) - 1);
    const char* d = archivio[i].Data;
    return std::string(d, 2) + "/" + std::string(d + 2, 2) + "/" + std::string(d + 4, 4);
}

RecordAmmortizzatori RecordRiempitivo(std::span<const common::RecordEstrazione> archivio, std::int32_t n) {
    RecordAmmortizzatori r;
    Intestazione(r, archivio, n);
    for (auto& riga : r.Posizioni) RigaVuota(riga);
    return r;
}

RisultatoAmmortizzatori CalcolaAmmortizzatori(std::span<const common::RecordEstrazione> archivio,
                                              const ParametriAmmortizzatori& p) {
    RisultatoAmmortizzatori ris;
    const int w = std::clamp(p.Ruote, 1, 11);
    const std::int32_t primo = std::max<std::int32_t>(1, p.Primo);
    const std::int32_t fino =
        std::min({p.Fino, static_cast<std::int32_t>(archivio.size()), UltimaEstrazioneScrivibile});
    ris.Raggiunta = primo - 1;
    if (fino < primo) return ris;
    std::vector<Uscite> uscite;
    uscite.reserve(static_cast<std::size_t>(w));
    for (int u = 1; u <= w; ++u) uscite.emplace_back(archivio, u, fino);
    ris.Record.reserve(static_cast<std::size_t>(fino - primo + 1));
    std::vector<Ruota> ruote(static_cast<std::size_t>(w));
    for (std::int32_t o = primo; o <= fino; ++o) {
        if (p.Stop && p.Stop(o)) {
            ris.Fermato = true;
            break;
        }
        for (int u = 1; u <= w; ++u) {
            Ruota& r = ruote[static_cast<std::size_t>(u - 1)];
            r.Indice = u;
            uscite[static_cast<std::size_t>(u - 1)].Calcola(o, p.Finestra, r.Ritardo, r.Rpd, r.Capolista);
        }
        std::vector<Ruota> classifica = ruote;
        Classifica(classifica);
        RecordAmmortizzatori rec = RecordRiempitivo(archivio, o);
        std::array<bool, 12> uscito{};
        for (int v = 1; v <= w; ++v) {
            const Ruota& r = classifica[static_cast<std::size_t>(v - 1)];
            ScriviRiga(rec.Posizioni[v - 1], r);
            if (r.Rpd == 0) uscito[static_cast<std::size_t>(r.Indice)] = true;
        }
        if (o > primo) {
            const RecordAmmortizzatori& prec = ris.Record.back();
            // A scale of the wrong length keeps the places it had.
            for (int v = 1; v <= w; ++v) {
                std::memcpy(rec.Posizioni[v - 1].ScalaA, prec.Posizioni[v - 1].ScalaA, 2);
                std::memcpy(rec.Posizioni[v - 1].ScalaB, prec.Posizioni[v - 1].ScalaB, 2);
            }
            AggiornaScale(prec, rec, w, uscito, o, ris.Avvisi);
        }
        Completa(rec, w, o, p.Completamenti);
        ris.Record.push_back(rec);
        ris.Raggiunta = o;
    }
    return ris;
}

std::string_view Bytes(const RecordAmmortizzatori& r) {
    return {reinterpret_cast<const char*>(&r), sizeof r};
}

std::vector<RecordAmmortizzatori> RecordDa(std::string_view bytes) {
    std::vector<RecordAmmortizzatori> r(bytes.size() / LunghezzaRecord);
    if (!r.empty()) std::memcpy(r.data(), bytes.data(), r.size() * LunghezzaRecord);
    return r;
}

} // namespace forecast::ammortizzatori

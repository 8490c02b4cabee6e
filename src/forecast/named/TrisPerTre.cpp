#include "common/SoloCalcolo.h"
#include "forecast/named/TrisPerTre.h"

#include "vb/vb.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <queue>

namespace forecast::named {

namespace {

using Parola = std::uint64_t;

// Presence of each (wheel, number) and the neutral draws of each wheel (refused by the
// filters, or the wheel silent), one bit per draw of the period, built once per run.
struct TabellaTris {
    std::size_t Parole = 0;
    Parola UltimaMaschera = ~Parola{0};
    std::vector<Parola> Presenze; // [(r * 91 + n) * Parole + w]
    std::vector<Parola> Neutre;   // [r * Parole + w]

    const Parola* Presenza(int r, int n) const {
        return Presenze.data() + (static_cast<std::size_t>(r) * 91 + static_cast<std::size_t>(n)) * Parole;
    }
    const Parola* Neutra(int r) const { return Neutre.data() + static_cast<std::size_t>(r) * Parole; }
    Parola Maschera(std::size_t w) const { return w + 1 == Parole ? UltimaMaschera : ~Parola{0}; }
};

int MeseDi(const common::RecordEstrazione& e) { return (e.Data[2] - '0') * 10 + (e.Data[3] - '0'); }

TabellaTris Marca(std::span<const common::RecordEstrazione> archivio, const ParametriTris& p, std::int32_t& valide) {
    TabellaTris t;
    const auto quante = static_cast<std::size_t>(p.Periodo.Fine - p.Periodo.Inizio + 1);
    t.Parole = (quante + 63) / 64;
    if (quante % 64 != 0) t.UltimaMaschera = (Parola{1} << (quante % 64)) - 1;
    t.Presenze.assign(12 * 91 * t.Parole, 0);
    t.Neutre.assign(12 * t.Parole, 0);
    valide = 0;
    for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d) {
        const auto i = static_cast<std::size_t>(d - p.Periodo.Inizio);
        const Parola bit = Parola{1} << (i % 64);
        const std::size_t w = i / 64;
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        const int mese = MeseDi(e);
        const int giorno = e.GiornoSettimana - '0';
        const bool ammessa = mese >= 1 && mese <= 12 && p.Mesi[static_cast<std::size_t>(mese)] &&
                             (giorno < 1 || giorno > 7 || p.Giorni[static_cast<std::size_t>(giorno)]);
        if (!ammessa) {
            for (int r = 1; r <= 11; ++r) t.Neutre[static_cast<std::size_t>(r) * t.Parole + w] |= bit;
            continue;
        }
        ++valide;
        bool tutteMute = true;
        for (int r = 1; r <= 11; ++r) {
            if (!p.Ruote[static_cast<std::size_t>(r)]) continue;
            const auto& numeri = e.Ruote[r - 1];
            if (numeri[0] == 0) {
                t.Neutre[static_cast<std::size_t>(r) * t.Parole + w] |= bit;
                continue;
            }
            tutteMute = false;
            for (int pos = 1; pos <= 5; ++pos) {
                const int n = numeri[pos - 1];
                if (p.Posizioni[static_cast<std::size_t>(pos)] && n >= 1 && n <= 90 && p.Numeri[static_cast<std::size_t>(n)])
                    t.Presenze[(static_cast<std::size_t>(r) * 91 + static_cast<std::size_t>(n)) * t.Parole + w] |= bit;
            }
        }
        if (tutteMute) --valide;
    }
    return t;
}

// A formation's cells: up to three presence rows and up to three neutral rows.
struct Celle {
    std::array<const Parola*, 3> Presenze{};
    std::array<const Parola*, 3> Neutre{};
    int QuantePresenze = 0, QuanteNeutre = 0;

    Parola Uscite(std::size_t w) const {
        Parola o = 0;
        for (int i = 0; i < QuantePresenze; ++i) o |= Presenze[static_cast<std::size_t>(i)][w];
        return o;
    }
    // Over several wheels a draw counts where one of them drew: it is neutral only where it
    // is neutral on every wheel (refused by the filters, or none of them drawn).
    Parola Neutro(std::size_t w) const {
        if (QuanteNeutre == 0) return 0;
        Parola n = ~Parola{0};
        for (int i = 0; i < QuanteNeutre; ++i) n &= Neutre[static_cast<std::size_t>(i)][w];
        return n;
    }
};

// Outings, current delay and maximum delay in one pass: a draw is an outing when a cell holds
// the number, neutral when it is not and the formation's draw is neutral, blank otherwise.
void Misura(const TabellaTris& t, const Celle& c, RigaTris& r) {
    std::int32_t corsa = 0, massimo = 0, uscite = 0;
    for (std::size_t w = 0; w < t.Parole; ++w) {
        Parola o = c.Uscite(w);
        Parola vuote = ~o & ~c.Neutro(w) & t.Maschera(w);
        while (o != 0) {
            const int b = std::countr_zero(o);
            const Parola sotto = (Parola{1} << b) - 1;
            corsa += std::popcount(vuote & sotto);
            massimo = std::max(massimo, corsa);
            corsa = 0;
            ++uscite;
            vuote &= ~sotto;
            o &= o - 1;
        }
        corsa += std::popcount(vuote);
    }
    r.Frequenza = uscite;
    r.RitardoAttuale = corsa;
    r.RitardoMassimo = massimo;
}

// Outings alone: the ranking by outings needs no more of a formation that does not enter.
std::int32_t SoloUscite(const TabellaTris& t, const Celle& c) {
    std::int32_t uscite = 0;
    for (std::size_t w = 0; w < t.Parole; ++w) uscite += std::popcount(c.Uscite(w));
    return uscite;
}

// The current delay alone, walking back to the last outing.
std::int32_t SoloRitardoAttuale(const TabellaTris& t, const Celle& c) {
    std::int32_t corsa = 0;
    for (std::size_t w = t.Parole; w-- > 0;) {
        const Parola o = c.Uscite(w);
        const Parola vuote = ~o & ~c.Neutro(w) & t.Maschera(w);
        if (o != 0) {
            const int alto = 63 - std::countl_zero(o);
            return corsa + std::popcount(alto == 63 ? Parola{0} : vuote >> (alto + 1));
        }
        corsa += std::popcount(vuote);
    }
    return corsa;
}

// Blank draws walking back from the end until the k-th outing.
std::int32_t Globale(const TabellaTris& t, const Celle& c, std::int32_t k) {
    std::int32_t g = 0, uscite = 0;
    for (std::size_t w = t.Parole; w-- > 0;) {
        const Parola o = c.Uscite(w);
        const Parola vuote = ~o & ~c.Neutro(w) & t.Maschera(w);
        for (int b = 63; b >= 0; --b) {
            const Parola bit = Parola{1} << b;
            if (o & bit) {
                if (++uscite == k) return g;
            } else if (vuote & bit) {
                ++g;
            }
        }
    }
    return g;
}

// One wheel's presences with the wheel's neutral draws squeezed out, so that a run of zeros
// is a run of blank draws. Single-wheel formations share the wheel's neutral draws.
struct RuotaCompatta {
    std::size_t Parole = 0;
    std::uint32_t Bit = 0;
    std::vector<Parola> Presenze; // [n * Parole + w]
    const Parola* Di(int n) const { return Presenze.data() + static_cast<std::size_t>(n) * Parole; }
};

RuotaCompatta Compatta(const TabellaTris& t, int r, const std::vector<int>& numeri) {
    RuotaCompatta c;
    std::vector<std::uint32_t> indice(t.Parole * 64, 0);
    for (std::size_t w = 0; w < t.Parole; ++w) {
        const Parola valide = ~t.Neutra(r)[w] & t.Maschera(w);
        for (int b = 0; b < 64; ++b)
            if (valide >> b & 1) indice[w * 64 + static_cast<std::size_t>(b)] = c.Bit++;
    }
    c.Parole = (c.Bit + 63) / 64;
    c.Presenze.assign(91 * std::max<std::size_t>(c.Parole, 1), 0);
    for (int n : numeri) {
        const Parola* da = t.Presenza(r, n);
        Parola* a = c.Presenze.data() + static_cast<std::size_t>(n) * c.Parole;
        for (std::size_t w = 0; w < t.Parole; ++w)
            for (Parola o = da[w]; o != 0; o &= o - 1) {
                const std::uint32_t k = indice[w * 64 + static_cast<std::size_t>(std::countr_zero(o))];
                a[k / 64] |= Parola{1} << (k % 64);
            }
    }
    return c;
}

// A run of blank draws of a pair: [Inizio, Inizio + Lunghezza), ended by an outing of the
// pair unless it is the run after the pair's last outing.
struct TrattoBianco {
    std::uint32_t Inizio, Lunghezza;
    bool Finale;
};

// The pair's runs of at least soglia blank draws.
void TrattiLunghi(const RuotaCompatta& c, const Parola* x, const Parola* y, std::int32_t soglia, std::vector<TrattoBianco>& tratti) {
    tratti.clear();
    std::int64_t ultima = -1;
    for (std::size_t w = 0; w < c.Parole; ++w)
        for (Parola o = x[w] | y[w]; o != 0; o &= o - 1) {
            const auto q = static_cast<std::int64_t>(w * 64) + std::countr_zero(o);
            if (q - ultima - 1 >= soglia)
                tratti.push_back({static_cast<std::uint32_t>(ultima + 1), static_cast<std::uint32_t>(q - ultima - 1), false});
            ultima = q;
        }
    const std::int64_t coda = static_cast<std::int64_t>(c.Bit) - ultima - 1;
    if (coda >= soglia) tratti.push_back({static_cast<std::uint32_t>(ultima + 1), static_cast<std::uint32_t>(coda), true});
}

// The longest stretch of a run that the third number's outings cut off and that ends with an
// outing; -1 when none does.
std::int32_t PezzoPiuLungo(const Parola* z, const TrattoBianco& t) {
    std::int32_t massimo = -1;
    std::uint32_t da = t.Inizio;
    const std::uint32_t fine = t.Inizio + t.Lunghezza;
    for (std::uint32_t w = t.Inizio / 64; w * 64 < fine; ++w) {
        Parola o = z[w];
        if (w == t.Inizio / 64) o &= ~Parola{0} << (t.Inizio % 64);
        if ((w + 1) * 64 > fine) o &= (Parola{1} << (fine % 64)) - 1;
        for (; o != 0; o &= o - 1) {
            const std::uint32_t q = w * 64 + static_cast<std::uint32_t>(std::countr_zero(o));
            massimo = std::max(massimo, static_cast<std::int32_t>(q - da));
            da = q + 1;
        }
    }
    if (!t.Finale) massimo = std::max(massimo, static_cast<std::int32_t>(fine - da));
    return massimo;
}

// The order of the ranked entries: value, then numbers, then wheels.
std::uint64_t ChiaveTris(const RigaTris& r, int ordinamento) {
    std::uint64_t k = static_cast<std::uint64_t>(ValoreTris(r, ordinamento));
    for (int n : r.Numeri) k = (k << 7) | static_cast<std::uint64_t>(n);
    for (int w : r.Ruote) k = (k << 4) | static_cast<std::uint64_t>(w);
    return k;
}

struct VoceTris {
    std::uint64_t Chiave;
    RigaTris Riga;
};

// The best V entries: a heap whose top is the worst entry kept.
class ClassificaTris {
public:
    ClassificaTris(std::size_t v, bool piuAlto) : v_(v), piuAlto_(piuAlto) {}
    // Whether an entry of this key would be kept.
    bool Entra(std::uint64_t chiave) const { return voci_.size() < v_ || Migliore(chiave, voci_.front().Chiave); }
    void Aggiungi(std::uint64_t chiave, const RigaTris& r) {
        if (!Entra(chiave)) return;
        voci_.push_back({chiave, r});
        std::push_heap(voci_.begin(), voci_.end(), Ordine());
        if (voci_.size() > v_) {
            std::pop_heap(voci_.begin(), voci_.end(), Ordine());
            voci_.pop_back();
        }
    }
    // The value of the worst entry kept, once the list is full: what a newcomer must match.
    std::optional<std::int32_t> Soglia(int ordinamento) const {
        if (voci_.size() < v_) return std::nullopt;
        return ValoreTris(voci_.front().Riga, ordinamento);
    }
    std::vector<VoceTris> Estrai() {
        std::sort(voci_.begin(), voci_.end(), [this](const VoceTris& a, const VoceTris& b) {
            return piuAlto_ ? a.Chiave > b.Chiave : a.Chiave < b.Chiave;
        });
        return std::move(voci_);
    }

private:
    bool Migliore(std::uint64_t a, std::uint64_t b) const { return piuAlto_ ? a > b : a < b; }
    struct Confronto {
        bool piuAlto;
        bool operator()(const VoceTris& a, const VoceTris& b) const { return piuAlto ? a.Chiave > b.Chiave : a.Chiave < b.Chiave; }
    };
    Confronto Ordine() const { return {piuAlto_}; }
    std::size_t v_;
    bool piuAlto_;
    std::vector<VoceTris> voci_;
};

} // namespace

std::int32_t ValoreTris(const RigaTris& r, int ordinamento) {
    return ordinamento == 0 ? r.Frequenza : ordinamento == 1 ? r.RitardoAttuale : r.RitardoMassimo;
}

RisultatoTris CalcolaTris(std::span<const common::RecordEstrazione> archivio, const ParametriTris& p,
                          const std::function<bool()>& ferma) {
    RisultatoTris ris;
    std::vector<int> ruote, numeri;
    for (int r = 1; r <= 11; ++r)
        if (p.Ruote[static_cast<std::size_t>(r)]) ruote.push_back(r);
    for (int n = 1; n <= 90; ++n)
        if (p.Numeri[static_cast<std::size_t>(n)]) numeri.push_back(n);
    for (int r : ruote) {
        if (p.Periodo.Inizio < std::max<std::int32_t>(1, p.PrimaEstrazioneRuota[static_cast<std::size_t>(r)])) {
            ris.Errore = ErroreTris::RuotaNonAttiva;
            ris.RuotaNonAttiva = r;
            return ris;
        }
    }
    ParametriTris q = p;
    q.Periodo.Fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    if (q.Periodo.Fine < q.Periodo.Inizio) return ris;

    const TabellaTris t = Marca(archivio, q, ris.EstrazioniValide);
    const auto W = ruote.size();
    if (p.Tipo == TipoTris::UnNumeroDueRuote && W < 2) {
        ris.Errore = ErroreTris::AlmenoDueRuote;
        return ris;
    }
    if (p.Tipo == TipoTris::UnNumeroTreRuote && W < 3) {
        ris.Errore = ErroreTris::AlmenoTreRuote;
        return ris;
    }

    ClassificaTris classifica(static_cast<std::size_t>(std::max<std::int32_t>(1, p.Risultati)), p.DalPiuAlto);
    const auto ferma_ = [&] { return ferma && ferma(); };
    const auto valuta = [&](std::initializer_list<int> ns, std::initializer_list<int> rs) {
        RigaTris riga;
        Celle c;
        for (int r : rs) {
            riga.Ruote[static_cast<std::size_t>(riga.QuanteRuote++)] = r;
            c.Neutre[static_cast<std::size_t>(c.QuanteNeutre++)] = t.Neutra(r);
        }
        for (int n : ns) riga.Numeri[static_cast<std::size_t>(riga.QuantiNumeri++)] = n;
        for (int r : rs)
            for (int n : ns) c.Presenze[static_cast<std::size_t>(c.QuantePresenze++)] = t.Presenza(r, n);
        // The rankings by outings and by current delay learn a formation's value cheaply and
        // measure the rest only for formations that enter the list.
        if (p.Ordinamento == 0 || p.Ordinamento == 1) {
            RigaTris prova = riga;
            if (p.Ordinamento == 0)
                prova.Frequenza = SoloUscite(t, c);
            else
                prova.RitardoAttuale = SoloRitardoAttuale(t, c);
            if (!classifica.Entra(ChiaveTris(prova, p.Ordinamento))) return;
        }
        Misura(t, c, riga);
        classifica.Aggiungi(ChiaveTris(riga, p.Ordinamento), riga);
    };

    const auto m = numeri.size();
    switch (p.Tipo) {
    case TipoTris::UnNumeroUnaRuota:
        for (int r : ruote)
            for (int n : numeri) valuta({n}, {r});
        break;
    case TipoTris::DueNumeriUnaRuota:
        for (int r : ruote) {
            if (ferma_()) goto fine;
            for (std::size_t i = 0; i < m; ++i)
                for (std::size_t j = i + 1; j < m; ++j) valuta({numeri[i], numeri[j]}, {r});
        }
        break;
    case TipoTris::TreNumeriUnaRuota:
        if (p.Ordinamento == 2) {
            // A terzina's blank runs are its pair's blank runs cut by the third number's
            // outings. Once the list is full with worst value T, only the pair's runs of at
            // least T blanks can give a maximum delay of T or more: when none of their pieces
            // reaches T the terzina's maximum is below T, otherwise it is their longest piece.
            std::vector<TrattoBianco> tratti;
            for (int r : ruote) {
                const RuotaCompatta c = Compatta(t, r, numeri);
                for (std::size_t i = 0; i < m; ++i) {
                    if (ferma_()) goto fine;
                    for (std::size_t j = i + 1; j < m; ++j) {
                        const auto soglia = classifica.Soglia(2);
                        if (!soglia || *soglia < 1) {
                            for (std::size_t k = j + 1; k < m; ++k) valuta({numeri[i], numeri[j], numeri[k]}, {r});
                            continue;
                        }
                        TrattiLunghi(c, c.Di(numeri[i]), c.Di(numeri[j]), *soglia, tratti);
                        for (std::size_t k = j + 1; k < m; ++k) {
                            std::int32_t massimo = -1;
                            for (const auto& tr : tratti) massimo = std::max(massimo, PezzoPiuLungo(c.Di(numeri[k]), tr));
                            if (massimo < *soglia) {
                                if (p.DalPiuAlto) continue; // below the worst kept
                                valuta({numeri[i], numeri[j], numeri[k]}, {r});
                                continue;
                            }
                            RigaTris prova;
                            prova.QuantiNumeri = 3;
                            prova.QuanteRuote = 1;
                            prova.Numeri = {numeri[i], numeri[j], numeri[k]};
                            prova.Ruote[0] = r;
                            prova.RitardoMassimo = massimo;
                            if (classifica.Entra(ChiaveTris(prova, 2))) valuta({numeri[i], numeri[j], numeri[k]}, {r});
                        }
                    }
                }
            }
            break;
        }
        for (int r : ruote)
            for (std::size_t i = 0; i < m; ++i) {
                if (ferma_()) goto fine;
                for (std::size_t j = i + 1; j < m; ++j)
                    for (std::size_t k = j + 1; k < m; ++k) valuta({numeri[i], numeri[j], numeri[k]}, {r});
            }
        break;
    case TipoTris::UnNumeroDueRuote:
        for (int n : numeri) {
            if (ferma_()) goto fine;
            for (std::size_t a = 0; a < W; ++a)
                for (std::size_t b = a + 1; b < W; ++b) valuta({n}, {ruote[a], ruote[b]});
        }
        break;
    case TipoTris::UnNumeroTreRuote:
        for (int n : numeri) {
            if (ferma_()) goto fine;
            for (std::size_t a = 0; a < W; ++a)
                for (std::size_t b = a + 1; b < W; ++b)
                    for (std::size_t c = b + 1; c < W; ++c) valuta({n}, {ruote[a], ruote[b], ruote[c]});
        }
        break;
    }
    goto conclusa;
fine:
    ris.Fermato = true;
conclusa:
    for (auto& v : classifica.Estrai()) {
        if (p.Globale >= 1) {
            Celle c;
            for (int i = 0; i < v.Riga.QuanteRuote; ++i) {
                const int r = v.Riga.Ruote[static_cast<std::size_t>(i)];
                c.Neutre[static_cast<std::size_t>(c.QuanteNeutre++)] = t.Neutra(r);
                for (int j = 0; j < v.Riga.QuantiNumeri; ++j)
                    c.Presenze[static_cast<std::size_t>(c.QuantePresenze++)] = t.Presenza(r, v.Riga.Numeri[static_cast<std::size_t>(j)]);
            }
            v.Riga.Globale = Globale(t, c, p.Globale);
        }
        ris.Righe.push_back(v.Riga);
    }
    return ris;
}

std::string CellaNumeriTris(const RigaTris& r) {
    if (r.QuanteRuote > 1) return vb::ADestra(r.Numeri[0], 7);
    std::string s;
    for (int i = 0; i < r.QuantiNumeri; ++i)
        s += i == 0 ? vb::ADestra(r.Numeri[0], 3) : " - " + vb::ADestra(r.Numeri[static_cast<std::size_t>(i)], 2);
    return s;
}

std::string CellaRuoteTris(const RigaTris& r) {
    std::string s;
    for (int i = 0; i < r.QuanteRuote; ++i) {
        s += common::SigleRuoteLotto[static_cast<std::size_t>(r.Ruote[static_cast<std::size_t>(i)])];
        if (r.QuanteRuote > 1) s += ' ';
    }
    return s;
}

std::string CampoTris(std::int32_t v) { return vb::ADestra(v, 5); }

std::string CellaGlobaleTris(const RigaTris& r) { return r.Globale < 0 ? std::string("  -") : CampoTris(r.Globale); }

std::string IntestazioneGlobaleTris(std::int32_t k) { return k < 1 ? std::string("Globale") : "Globale  " + std::to_string(k); }

} // namespace forecast::named

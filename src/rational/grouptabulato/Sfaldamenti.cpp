#include "common/SoloCalcolo.h"

#include "rational/grouptabulato/Sfaldamenti.h"

#include "common/SediEstrazionali.h"

#include <algorithm>

namespace rational::grouptabulato {

using forecast::spie::TabellaSpie;

namespace {

int GruppoDi(const seguito::Gruppi& f, int x) {
    return x >= 1 && x <= 90 ? f.Proprio[static_cast<std::size_t>(x)] : -1;
}

bool Uscito(const TabellaSpie& t, std::int32_t d, int ruota, int n) {
    if (!t.Contiene(d)) return false;
    const std::uint8_t* v = t.Ruota(d, ruota);
    return std::find(v, v + std::min(t.Posizioni, 5), n) != v + std::min(t.Posizioni, 5);
}

} // namespace

std::vector<UscitaSfaldata> SfaldamentiDelNumero(const TabellaSpie& t, int ruota, const seguito::Gruppi& famiglia,
                                                 int n, std::int32_t fine, int volte) {
    std::vector<UscitaSfaldata> out;
    const int g = GruppoDi(famiglia, n);
    if (g < 0 || ruota < 1 || ruota > t.Ruote) return out;
    fine = std::min(fine, t.Fine);
    const int posti = std::min(t.Posizioni, 5);
    int completate = 0;
    for (std::int32_t d = fine; d >= std::max<std::int32_t>(t.Inizio, 1) && completate < volte; --d) {
        if (!Uscito(t, d, ruota, n)) continue;
        UscitaSfaldata u;
        u.Uscita = d;
        for (std::int32_t k = d + 1; k <= fine; ++k) {
            const std::uint8_t* v = t.Ruota(k, ruota);
            bool colpito = false;
            for (int p = 0; p < posti; ++p)
                if (GruppoDi(famiglia, v[p]) == g) {
                    u.Membri[static_cast<std::size_t>(p)] = v[p];
                    colpito = true;
                }
            if (colpito) {
                u.Sfaldamento = k;
                ++completate;
                break;
            }
        }
        out.push_back(u);
    }
    return out;
}

std::vector<int> NumeriSfaldati(const TabellaSpie& t, int ruota, const seguito::Gruppi& famiglia, int etichetta,
                                std::int32_t fine, int colpi, int sortite) {
    std::vector<int> out;
    const auto it = std::find(famiglia.Etichette.begin(), famiglia.Etichette.end(), etichetta);
    if (it == famiglia.Etichette.end() || colpi < 1 || sortite < 1) return out;
    for (int n : famiglia.Membri[static_cast<std::size_t>(it - famiglia.Etichette.begin())]) {
        const auto storia = SfaldamentiDelNumero(t, ruota, famiglia, n, fine, sortite);
        bool esaminata = false, entro = true;
        for (const auto& u : storia)
            if (!u.InCorso()) {
                esaminata = true;
                entro = entro && u.Colpo() <= colpi;
            }
        if (esaminata && entro) out.push_back(n);
    }
    return out;
}

namespace {

std::string ConSegno(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

} // namespace

TitoliSfaldamento TitoliDelNumero(seguito::Famiglia f, int gruppo, int n, std::string_view ruota, bool lumiraMinuscolo) {
    using seguito::Famiglia;
    const std::string parola = f == Famiglia::Cadenze  ? "cadenza"
                               : f == Famiglia::Figure ? "figura"
                               : f == Famiglia::Decine ? "decina"
                               : lumiraMinuscolo       ? "sestina lumira"
                                                       : "sestina Lumira";
    return {"Sfaldamento " + parola + " " + ConSegno(gruppo) + " - n. " + ConSegno(n),
            "Analisi n." + std::to_string(n) + " in " + parola + " su " + std::string(ruota)};
}

ElencoSfaldati ElencoNumeriSfaldati(const std::vector<int>& numeri, seguito::Famiglia f, std::string_view gruppo,
                                    std::string_view ruota, int colpi, int sortite) {
    ElencoSfaldati e;
    for (int n : numeri) e.Righe.push_back(std::to_string(n));
    if (e.Righe.empty() && f != seguito::Famiglia::Figure) e.Righe.emplace_back("Nessun numero presente");
    e.Titolo = "Numeri sfaldati in " + std::string(gruppo) + " su " + std::string(ruota);
    e.Parametri = "nelle ultime " + ConSegno(sortite) + " sortite entro " + ConSegno(colpi) + " colpi";
    return e;
}

std::vector<std::array<std::string, 8>> RigheSfaldamento(const std::vector<UscitaSfaldata>& uscite,
                                                         const DataDi& data) {
    std::vector<std::array<std::string, 8>> righe;
    for (auto it = uscite.rbegin(); it != uscite.rend(); ++it) {
        std::array<std::string, 8> r;
        r[0] = data(it->Uscita);
        if (it->InCorso()) {
            r[1] = "In corso";
            righe.push_back(std::move(r));
            break; // only the newest outing can be open
        }
        r[1] = std::to_string(it->Colpo()) + "' colpo";
        for (std::size_t p = 0; p < 5; ++p) {
            const int x = it->Membri[p];
            r[p + 2] = x == 0 ? std::string(" ") : (x < 10 ? " " : "") + std::to_string(x);
        }
        r[7] = data(it->Sfaldamento);
        righe.push_back(std::move(r));
    }
    return righe;
}

std::vector<int> NumeriSegnalati(const tabulatogruppi::GrigliaGruppo& g, int riga) {
    std::vector<int> out;
    if (riga < 0 || riga >= 10) return out;
    for (std::size_t c = 0; c < 10 && out.size() < 6; ++c)
        if (g.Evidenziate[static_cast<std::size_t>(riga) * 10 + c] && c < g.Membri.size()) out.push_back(g.Membri[c]);
    return out;
}

RisultatoSede SfaldamentiInSede(const TabellaSpie& t, const seguito::Gruppi& famiglia, const ParametriSede& p) {
    RisultatoSede out;
    out.Ruote = common::RuoteDellaSedeDi(p.Ruota);
    out.Totali.assign(out.Ruote.size(), {});
    const int g = GruppoDi(famiglia, p.Spia);
    if (g < 0) return out;
    const std::int32_t fine = std::min(p.Fine, t.Fine);
    const int posti = std::min(t.Posizioni, 5);
    for (std::size_t iw = 0; iw < out.Ruote.size(); ++iw) {
        const int w = out.Ruote[iw];
        int contate = 0;
        for (std::int32_t c = fine; c >= std::max<std::int32_t>(t.Inizio, 1) && contate < p.Volte; --c) {
            if (c == fine || !Uscito(t, c, p.Ruota, p.Spia)) continue;
            for (std::int32_t k = c + 1; k <= fine; ++k) {
                if (p.LimiteColpi > 0) {
                    const std::int32_t colpo = k - c;
                    if (colpo > 3) {
                        ++contate;
                        break;
                    }
                    if (colpo > p.LimiteColpi) continue;
                }
                const std::uint8_t* v = t.Ruota(k, w);
                bool colpito = false;
                for (int q = 0; q < posti; ++q) {
                    const int x = v[q];
                    if (GruppoDi(famiglia, x) != g) continue;
                    colpito = true;
                    for (std::size_t d = 0; d < 6; ++d)
                        if (p.Segnalati[d] == x) {
                            out.Righe.push_back({c, k, w, x, static_cast<int>(d)});
                            ++out.Totali[iw][d];
                        }
                }
                if (colpito) {
                    ++contate;
                    break;
                }
            }
        }
    }
    return out;
}

} // namespace rational::grouptabulato

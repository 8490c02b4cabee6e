#include "rational/books/StampaLibro.h"

#include "common/CarattereStampa.h"
#include "common/GruppiNumeri.h"
#include "common/Lotto.h"
#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "rational/books/ListeLibro.h"
#include "vb/vb.h"

#include <algorithm>
#include <functional>
#include <span>

namespace rational::libri {

namespace {

constexpr ui::Color Bianco = 0xFFFFFF, Rosso = 255, Nero = 0;

// The forecast pages place their characters one by one in the grid's slots: the font is fitted to them.
void FontAColonne(ui::Printer& p, const FontStampa& font) { common::CarattereGriglia(p, font.Nome, font.Dimensione); }

// A number printed as a number: a blank in the sign's place and one after the digits.
std::string ComeNumero(long long v) { return vb::Str(static_cast<double>(v)) + " "; }

void Sposta(ui::Printer& p, double x, double y) { p.PSet(x, y, Bianco); }

void A(ui::Printer& p, double x, const std::string& testo) {
    p.CurrentX = x;
    p.PrintInline(testo);
}

void Titolo(ui::Printer& p, const std::string& titolo) {
    p.Font.Size += 3;
    p.Print();
    p.Font.Bold = true;
    p.Print(titolo);
    p.Font.Bold = false;
    p.Font.Size -= 3;
    p.Print();
}

void Data(ui::Printer& p, const std::string& data) {
    for (std::size_t k = 0; k < 8; ++k) A(p, 90.0 * static_cast<double>(k), k < data.size() ? data.substr(k, 1) : " ");
}

void Intestazione(ui::Printer& p, FamigliaLibro f, int ordinale, bool corto) {
    std::string uno = Righello(f, 1);
    if (corto && uno.ends_with(' ')) uno.pop_back();
    for (std::size_t i = 1; i <= uno.size(); ++i) A(p, 800 + 90.0 * static_cast<double>(i), uno.substr(i - 1, 1));
    if (f == FamigliaLibro::Quindicine || ordinale > 0) p.Print(ComeNumero(ordinale));
    else p.Print();
    const std::string& due = Righello(f, 2);
    for (std::size_t i = 1; i <= due.size(); ++i) A(p, 800 + 90.0 * static_cast<double>(i), due.substr(i - 1, 1));
    p.Print();
}

// Prints the map at its ruler columns, without ending the line.
void Mappa(ui::Printer& p, FamigliaLibro f, const std::string& mappa) {
    for (int v = 1; v <= 90; ++v)
        A(p, 800 + 90.0 * ColonnaMappa(f, v), mappa.substr(static_cast<std::size_t>(v - 1), 1));
}

// A group of six characters and the blank after it at the next columns of the line.
void Gruppo(ui::Printer& p, const std::string& gruppo, int& z, bool colore) {
    for (char c : gruppo) {
        ++z;
        if (colore && c != '.') p.ForeColor = Rosso;
        A(p, 800 + 90.0 * z, std::string(1, c));
        p.ForeColor = Nero;
    }
    ++z;
    A(p, 800 + 90.0 * z, " ");
}

// The drawn numbers' places after the groups, three columns each from column primo: a place
// that would end past the printable width goes on at the next line, from the first place again
// (a sestina's six places reach past a portrait sheet).
void Posti(ui::Printer& p, int primo, std::size_t quanti, const std::function<std::string(std::size_t)>& testo) {
    int colonna = primo;
    for (std::size_t g = 0; g < quanti; ++g) {
        if (g > 0 && 800 + 90.0 * (colonna + 2) > p.ScaleWidth() + 0.5) {
            p.Print();
            colonna = primo;
        }
        A(p, 800 + 90.0 * colonna, testo(g));
        A(p, 800 + 90.0 * (colonna + 1), " ");
        colonna += 3;
    }
}

// One row of the drawn pages at y: the numbers of a group and under each its value after n, with
// n in its box when the row starts a block.
void RigaPagina(ui::Printer& p, const Libro& l, int n, double y, const std::vector<int>& numeri, double fineRiga,
                bool scatola) {
    if (scatola) {
        p.Line(350, y + 1000, 350, y + 1500);
        p.Line(350, y + 1500, 850, y + 1500);
        p.Line(850, y + 1500, 850, y + 1000);
        p.Line(850, y + 1000, 350, y + 1000);
        p.Line(850, y + 1500, 1200, y + 1220);
        p.Line(1200, y + 1250, 850, y + 1000);
        Sposta(p, n < 10 ? 535 : 435, y + 1080);
        p.Font.Size = 16;
        p.Print(std::to_string(n));
        p.Font.Size = 11;
    }
    p.Line(1200, y + 1250, fineRiga, y + 1250);
    int k = 0;
    for (int m : numeri) {
        Sposta(p, 1500 + 600.0 * k, y + 920);
        p.Print(m < 10 ? "  " + std::to_string(m) : ComeNumero(m));
        Sposta(p, 1500 + 600.0 * k, y + 1300);
        const std::int32_t v = l.Conteggio(n, m);
        p.Print(v < 1 ? "  S" : ComeNumero(seguito::PercentualeTabulato(v)));
        ++k;
    }
    Sposta(p, fineRiga - 300, y + 1300);
    p.Print("%");
}

} // namespace

std::string SuffissoColpi(int limiteColpi) {
    return limiteColpi >= 1 && limiteColpi <= 3 ? " (entro il " + std::to_string(limiteColpi) + "' colpo)" : "";
}

std::vector<std::string> RigheTestataLibro(const TestataLibro& t) {
    const ParametriLibro& p = t.Parametri;
    const std::string parametri = "Primo sortito per " + std::to_string(p.Volte) + " volte - " +
                                  (p.LimiteColpi > 0 ? "entro il " + std::to_string(p.LimiteColpi) + "' colpo"
                                                     : std::string("nessun limite di colpi"));
    return common::TestataRapporto({{"Quintara - " + t.Titolo + " - " + t.Adesso},
                                    {t.Ruote.empty() ? t.Gioco : t.Gioco + " - " + t.Ruote, "Al " + t.DataFine,
                                     parametri}});
}

void StampaLista(ui::Printer& p, const std::string& titolo, const std::vector<std::string>& righe) {
    auto testata = [&] {
        p.Font.Size = 14;
        p.Print();
        p.Font.Bold = true;
        p.Tab(3);
        p.Print(titolo);
        p.Font.Bold = false;
        p.Font.Size = 11;
        p.Print();
    };
    p.Font.Name = "Courier New";
    testata();
    // A page ends when it is full, and the next one opens with the title block again.
    ui::PageHeadingScope testataPagine(p, [&](ui::Printer&) { testata(); });
    for (const std::string& riga : righe) {
        p.Tab(3);
        p.Print(riga);
    }
}

void StampaPagine(ui::Printer& p, const Libro& l, const std::vector<int>& gruppi, const std::string& suffisso,
                  const std::string& ruota) {
    const std::string nome = l.Famiglia == FamigliaLibro::Quindicine ? RuotaMaiuscola(ruota) : ruota;
    const bool quindicine = l.Famiglia == FamigliaLibro::Quindicine;
    const double fineRiga = quindicine ? 11000 : 8000;
    std::vector<int> numeri;
    for (int q : gruppi)
        for (int n : MembriDi(l.Famiglia, q)) numeri.push_back(n);
    int riga = 0, sullaPagina = 0;
    // The quindicine book draws two numbers a page; its rows stand at places counted from the
    // page's top, so every page begun, after two numbers or by the printer, counts them anew.
    common::RigheContate blocchi(p, 2, [&] { riga = sullaPagina = 0; });
    for (std::size_t k = 0; k < numeri.size(); ++k) {
        const int n = numeri[k];
        if (quindicine) {
            if (sullaPagina == 1)
                for (int i = 0; i < 4; ++i) p.Print();
        } else {
            // One number a page.
            if (k > 0) p.NewPage();
            riga = 0;
        }
        p.Print();
        p.Tab(4);
        p.Print((!nome.empty() ? nome + "   Probabilità d'uscita del numero: "
                 : quindicine  ? " Probabilità d'uscita del numero: "
                               : "SuperEnalotto -  Probabilità d'uscita del numero: ") +
                std::to_string(n) + suffisso);
        p.Print();
        for (int j = 1; j <= QuantiGruppi(l.Famiglia); ++j) {
            RigaPagina(p, l, n, 900.0 * riga, MembriDi(l.Famiglia, j), fineRiga, j == 1 || !quindicine);
            ++riga;
        }
        if (quindicine) {
            ++sullaPagina;
            riga += 2;
            blocchi.DopoRiga(k + 1 < numeri.size());
        }
    }
}

void StampaPagineQuindicine(ui::Printer& p, const Libro& l, const std::vector<int>& quindicine,
                            const std::string& ruota, const std::string& suffisso) {
    static const char* const intervalli[] = {"",         " 1 a 15 ", "16 a 30 ", "31 a 45 ",
                                             "46 a 60 ", "61 a 75 ", "76 a 90 "};
    bool prima = true;
    for (int q : quindicine) {
        if (q < 1 || q > 6) continue;
        if (!prima) p.NewPage();
        prima = false;
        p.Print();
        p.Tab(4);
        p.Print(RuotaMaiuscola(ruota) + "   Probabilità d'uscita dei numeri da " + intervalli[q] + suffisso);
        p.Print();
        int k = 0;
        for (int n : MembriDi(FamigliaLibro::Quindicine, q))
            RigaPagina(p, l, n, 900.0 * k++, MembriDi(FamigliaLibro::Quindicine, q), 11000, true);
    }
}

void StampaPrevisioni(ui::Printer& p, const Libro& l, const std::vector<EstrazioneStampata>& estrazioni, int minimo,
                      const FontStampa& font, const PaginaPrevisioni& pagina) {
    if (estrazioni.empty()) return;
    const ui::Font prima = p.Font;
    FontAColonne(p, font);
    const bool quindicine = l.Famiglia == FamigliaLibro::Quindicine;
    int ordinale = 0;
    const auto titolo = [&] {
        Titolo(p, !pagina.Titolo.empty() ? pagina.Titolo
                  : quindicine           ? "Libro SuperEnalotto"
                                         : "Sest. lumira SuperEnalotto");
    };
    titolo();
    // The page length counts 10 for the title and 8 for each draw: so many draws a page, fewer
    // where the sheet is full first, each page under the title and no draw split between two.
    common::RigheContate contate(p, std::max(1, (font.RighePagina - 10) / 8 + 1), titolo);
    for (std::size_t k = 0; k < estrazioni.size(); ++k) {
        const EstrazioneStampata& e = estrazioni[k];
        const auto quanti = static_cast<std::ptrdiff_t>(std::clamp(e.Quanti, 0, 6));
        contate.PrimaDiRiga(static_cast<int>(quanti) + 3);
        Intestazione(p, l.Famiglia, ++ordinale, pagina.RighelloCorto);
        std::array<int, 6> numeri = e.Numeri;
        std::sort(numeri.begin(), numeri.begin() + quanti);
        for (int n : std::span(numeri.begin(), numeri.begin() + quanti)) {
            p.CurrentX = 0;
            Data(p, e.Data);
            Mappa(p, l.Famiglia, MappaPrevisione(l, n, minimo));
            p.CurrentX = quindicine ? 9800 : l.Famiglia == FamigliaLibro::Decine ? 10070 : 10610;
            p.Print(vb::ADestra(n, 2));
        }
        p.Print();
        contate.DopoRiga(k + 1 < estrazioni.size());
    }
    p.Font.Name = prima.Name;
    p.Font.Size = prima.Size;
}

void StampaPrevisioniDettagliate(ui::Printer& p, const Libro& l, const EstrazioneStampata& e, int minimo,
                                 const FontStampa& font, const PaginaPrevisioni& pagina) {
    const ui::Font prima = p.Font;
    FontAColonne(p, font);
    const FamigliaLibro f = l.Famiglia;
    const bool decine = f == FamigliaLibro::Decine;
    const int lato = decine ? 10 : 6, gruppi = QuantiGruppi(f);
    std::vector<int> estratti(e.Numeri.begin(), e.Numeri.begin() + std::clamp(e.Quanti, 0, 6));
    if (!pagina.OrdineEstrazione) std::sort(estratti.begin(), estratti.end());
    // A missing number (0) brings no row; on a Lotto wheel it still marks its neighbours 1 and 90.
    std::array<bool, 91> segnati{};
    for (int n : estratti) {
        if (n < 0 || n > 90 || (n == 0 && !pagina.OrdineEstrazione)) continue;
        if (n >= 1) segnati[static_cast<std::size_t>(n)] = true;
        segnati[static_cast<std::size_t>(n == 90 ? 1 : n + 1)] = true;
        segnati[static_cast<std::size_t>(n <= 1 ? 90 : n - 1)] = true;
    }
    Titolo(p, !pagina.Titolo.empty() ? pagina.Titolo : "Sest. lumira SuperEnalotto");
    Intestazione(p, f, 0, false);

    // The drawn numbers' units digits at their places in their groups, then the numbers in slots.
    Data(p, e.Data);
    int z = 0;
    for (int g = 1; g <= gruppi; ++g) {
        std::string gruppo(static_cast<std::size_t>(lato), '.');
        for (int n : estratti)
            if (n >= 1 && n <= 90 && GruppoDi(f, n) == g)
                gruppo[static_cast<std::size_t>(decine ? (n - 1) % 10 : common::EtichettaDi(common::TipoGruppi::Quindicina, n, 0))] =
                    static_cast<char>('0' + n % 10);
        Gruppo(p, gruppo, z, true);
    }
    const int primoPosto = z + 2;
    p.PrintInline("  ");
    Posti(p, primoPosto, estratti.size(), [&](std::size_t g) { return vb::ADestra(estratti[g], 2); });
    p.Print();

    std::array<int, 91> conferme{};
    const auto& ordine = NumeriInOrdine(f);
    for (int i = 1; i <= 90; ++i) {
        if (!segnati[static_cast<std::size_t>(i)]) continue;
        std::string mappa(90, '.');
        Data(p, e.Data);
        for (int v = 1; v <= 90; ++v) {
            const std::int32_t c = l.Conteggio(i, ordine[static_cast<std::size_t>(v)]);
            if (seguito::PercentualeTabulato(c) >= minimo) {
                mappa[static_cast<std::size_t>(v - 1)] = CarattereMappa(c, minimo);
                ++conferme[static_cast<std::size_t>(v)];
            }
        }
        Mappa(p, f, mappa);
        p.PrintInline("%");
        if (std::find(estratti.begin(), estratti.end(), i) != estratti.end()) p.ForeColor = Rosso;
        Posti(p, primoPosto, estratti.size(), [&](std::size_t) { return vb::ADestra(i, 2); });
        p.Print();
        p.ForeColor = Nero;
    }
    p.Print();

    std::array<int, 16> totali{};
    Data(p, "Conf.tot");
    z = 0;
    for (int g = 1; g <= gruppi; ++g) {
        std::string gruppo(static_cast<std::size_t>(lato), '.');
        for (int j = 1; j <= lato; ++j) {
            const int t = conferme[static_cast<std::size_t>(lato * (g - 1) + j)];
            if (t <= 0) continue;
            gruppo[static_cast<std::size_t>(j - 1)] = std::to_string(t)[0];
            totali[static_cast<std::size_t>(g)] += t;
        }
        Gruppo(p, gruppo, z, false);
    }
    p.Print();
    Data(p, "Freq.tot");
    z = 0;
    for (int g = 1; g <= gruppi; ++g) {
        std::string gruppo =
            ("   " + vb::ADestra(totali[static_cast<std::size_t>(g)], 2)).substr(0, static_cast<std::size_t>(lato));
        gruppo.resize(static_cast<std::size_t>(lato), ' ');
        Gruppo(p, gruppo, z, false);
    }
    p.Print();
    p.Font.Name = prima.Name;
    p.Font.Size = prima.Size;
}

} // namespace rational::libri

#include "Fogli.h"

#include "ui/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <variant>

namespace stampe {

namespace {

// Rounding of the unit conversions, and the pen's own width at a rule's ends.
constexpr double Tolleranza = 1.0;

struct Area {
    double Larghezza;
    double Altezza;
};

Area AreaDi(const ui::PrintPage& page) {
    return {page.Width - 2 * ui::PrintMargin, page.Height - 2 * ui::PrintMargin};
}

// The part of an operation outside the area, told as text; empty when it stays inside.
std::string Fuori(const ui::DrawOp& op, const Area& a) {
    auto fuori = [&](double x1, double y1, double x2, double y2) {
        return std::min(x1, x2) < -Tolleranza || std::min(y1, y2) < -Tolleranza ||
               std::max(x1, x2) > a.Larghezza + Tolleranza || std::max(y1, y2) > a.Altezza + Tolleranza;
    };
    const ui::TextMeasurer& m = ui::PrintTextMeasurer();
    if (const auto* t = std::get_if<ui::TextOp>(&op)) {
        const double w = m.LineWidth(t->Text, t->Font), h = m.LineHeight(t->Font);
        if (fuori(t->X, t->Y, t->X + w, t->Y + h)) return "text \"" + t->Text + "\" at " + ui::DumpNumber(t->X) + "," +
                                                         ui::DumpNumber(t->Y) + " to " + ui::DumpNumber(t->X + w) + "," +
                                                         ui::DumpNumber(t->Y + h);
        return {};
    }
    if (const auto* l = std::get_if<ui::LineOp>(&op))
        return fuori(l->X1, l->Y1, l->X2, l->Y2) ? ui::Dump(op) : std::string();
    if (const auto* b = std::get_if<ui::BoxOp>(&op))
        return fuori(b->X1, b->Y1, b->X2, b->Y2) ? ui::Dump(op) : std::string();
    if (const auto* c = std::get_if<ui::CircleOp>(&op))
        return fuori(c->X - c->Radius, c->Y - c->Radius, c->X + c->Radius, c->Y + c->Radius) ? ui::Dump(op) : std::string();
    if (const auto* p = std::get_if<ui::PSetOp>(&op)) return fuori(p->X, p->Y, p->X, p->Y) ? ui::Dump(op) : std::string();
    if (const auto* p = std::get_if<ui::PictureOp>(&op))
        return fuori(p->X, p->Y, p->X + p->Width, p->Y + p->Height) ? ui::Dump(op) : std::string();
    return {};
}

struct Inchiostro {
    double X1, Y1, X2, Y2;
    const ui::TextOp* Testo;
};

// The box of a text's characters, its blanks at either end left out; nullopt for blanks alone.
std::optional<Inchiostro> InchiostroDi(const ui::TextOp& t) {
    const auto a = t.Text.find_first_not_of(' ');
    if (a == std::string::npos) return std::nullopt;
    const auto b = t.Text.find_last_not_of(' ');
    const ui::TextMeasurer& m = ui::PrintTextMeasurer();
    const double x = t.X + m.LineWidth(t.Text.substr(0, a), t.Font);
    return Inchiostro{x, t.Y, x + m.LineWidth(t.Text.substr(a, b - a + 1), t.Font), t.Y + m.LineHeight(t.Font), &t};
}

std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The word as a pattern that matches it alone.
std::string Letterale(const std::string& parola) {
    return std::regex_replace(parola, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

// The sheet's number after the word, when the sheet shows one.
std::optional<int> NumeroPagina(const std::vector<std::string>& linee, const std::string& parola) {
    const std::regex numero(Letterale(parola) + R"(\s*(\d+))");
    for (const std::string& l : linee) {
        std::smatch m;
        if (std::regex_search(l, m, numero)) return std::stoi(m[1]);
    }
    return std::nullopt;
}

// How many page labels the sheet shows: the word followed by a number, the word standing on
// its own (not the end of another, as "R.P." is not "P.").
int EtichettePagina(const std::vector<std::string>& linee, const std::string& parola) {
    const std::regex etichetta("(^|[^A-Za-z.])" + Letterale(parola) + R"(\s*\d+)");
    int quante = 0;
    for (const std::string& l : linee)
        quante += static_cast<int>(std::distance(std::sregex_iterator(l.begin(), l.end(), etichetta), std::sregex_iterator()));
    return quante;
}

// The texts that fit the line's width yet were broken at a blank onto the lines below, where
// moved left to end at the edge they would have covered nothing printed before them on their
// line. The pieces of one text stand at one column on lines that follow one another: a piece
// ends its line where the next word did not fit, and the next one starts its line.
std::vector<std::string> Spezzati(const ui::PrintPage& page) {
    const ui::TextMeasurer& m = ui::PrintTextMeasurer();
    const double larghezza = AreaDi(page).Larghezza;
    std::map<long, std::vector<const ui::TextOp*>> righe;
    for (const ui::DrawOp& op : page.Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op))
            if (!Trim(t->Text).empty()) righe[std::lround(t->Y)].push_back(t);
    // The texts on the line at y, give or take the rounding.
    auto sullaRiga = [&](double y, auto&& ciascuno) {
        for (auto r = righe.lower_bound(std::lround(y - Tolleranza)); r != righe.end() && r->first <= y + Tolleranza; ++r)
            for (const ui::TextOp* t : r->second) ciascuno(t);
    };
    auto fine = [&](const ui::TextOp* t) {
        return t->X + m.LineWidth(t->Text.substr(0, t->Text.find_last_not_of(' ') + 1), t->Font);
    };
    // The piece that goes on with a on the line below, if any. A break leaves no blank at the
    // end of the piece before it nor at the start of the one after.
    auto seguito = [&](const ui::TextOp* a) -> const ui::TextOp* {
        if (a->Text.back() == ' ') return nullptr;
        bool ultimo = true;
        sullaRiga(a->Y, [&](const ui::TextOp* t) { ultimo = ultimo && (t == a || t->X <= a->X); });
        if (!ultimo) return nullptr;
        const ui::TextOp* b = nullptr;
        bool primo = true;
        sullaRiga(a->Y + m.LineHeight(a->Font), [&](const ui::TextOp* t) {
            if (t->X < a->X - Tolleranza) primo = false;
            if (std::abs(t->X - a->X) <= Tolleranza && t->Font == a->Font) b = t;
        });
        if (!b || !primo || b->Text.front() == ' ') return nullptr;
        return a->X + m.LineWidth(a->Text + " " + b->Text.substr(0, b->Text.find(' ')), a->Font) > larghezza + Tolleranza
                   ? b
                   : nullptr;
    };
    std::map<const ui::TextOp*, const ui::TextOp*> seguiti;
    for (const auto& [y, testi] : righe)
        for (const ui::TextOp* t : testi)
            if (const ui::TextOp* b = seguito(t)) seguiti[t] = b;
    std::set<const ui::TextOp*> pezziSeguenti;
    for (const auto& [a, b] : seguiti) pezziSeguenti.insert(b);
    std::vector<std::string> out;
    for (const auto& [y, testi] : righe)
        for (const ui::TextOp* primo : testi) {
            if (!seguiti.count(primo) || pezziSeguenti.count(primo)) continue;
            // The blanks it starts with are printed, and count.
            std::string intero = primo->Text;
            int pezzi = 1;
            for (auto b = seguiti.find(primo); b != seguiti.end(); b = seguiti.find(b->second), ++pezzi)
                intero += " " + b->second->Text;
            double prima = 0; // where the texts before it on its line end
            sullaRiga(primo->Y, [&](const ui::TextOp* t) {
                if (t->X < primo->X) prima = std::max(prima, fine(t));
            });
            // A break drops the blanks around it, one or more: the text was at least as wide as to
            // pass the edge from its column.
            const double larga = std::max(m.LineWidth(intero, primo->Font), larghezza - primo->X);
            if (larga <= larghezza + Tolleranza && larghezza - larga >= prima - Tolleranza)
                out.push_back("\"" + intero + "\" at " + ui::DumpNumber(primo->X) + "," + ui::DumpNumber(primo->Y) +
                              " in " + std::to_string(pezzi) + " pieces");
        }
    return out;
}

} // namespace

std::vector<std::string> Linee(const ui::PrintPage& page) {
    std::map<long, std::vector<const ui::TextOp*>> righe;
    for (const ui::DrawOp& op : page.Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op))
            if (!Trim(t->Text).empty()) righe[std::lround(t->Y)].push_back(t);
    std::vector<std::string> out;
    for (auto& [y, testi] : righe) {
        std::stable_sort(testi.begin(), testi.end(), [](auto* a, auto* b) { return a->X < b->X; });
        std::string linea;
        for (const ui::TextOp* t : testi) linea += (linea.empty() ? "" : " ") + Trim(t->Text);
        out.push_back(linea);
    }
    return out;
}

std::vector<std::string> Difetti(const std::vector<ui::PrintDocument>& documenti, const Attese& attese) {
    std::vector<std::string> difetti;
    if (documenti.empty()) difetti.push_back("nothing was printed");
    int numeroDocumento = 0;
    for (const ui::PrintDocument& d : documenti) {
        ++numeroDocumento;
        const std::string doc = documenti.size() > 1 ? "document " + std::to_string(numeroDocumento) + ", " : "";
        std::vector<std::vector<std::string>> linee;
        for (const ui::PrintPage& page : d.Pages) linee.push_back(Linee(page));
        // Where each copy starts: at a sheet numbered 1, else in equal parts.
        std::vector<size_t> inizi{0};
        if (!attese.Pagina.empty()) {
            for (size_t i = 1; i < linee.size(); ++i)
                if (NumeroPagina(linee[i], attese.Pagina) == 1) inizi.push_back(i);
        } else if (attese.Copie > 1 && linee.size() % size_t(attese.Copie) == 0) {
            for (int c = 1; c < attese.Copie; ++c) inizi.push_back(linee.size() / size_t(attese.Copie) * size_t(c));
        }
        auto ultimaDellaCopia = [&](size_t i) {
            return i + 1 == linee.size() || std::find(inizi.begin(), inizi.end(), i + 1) != inizi.end();
        };
        size_t piene = 0;
        for (const auto& l : linee) piene = std::max(piene, l.size());
        int copia = 0, numero = 0;
        std::map<std::string, int> righe;
        auto chiudiCopia = [&] {
            if (!attese.Righe) return;
            int quante = 0;
            for (const auto& [riga, volte] : righe) {
                quante += volte;
                if (volte > 1)
                    difetti.push_back(doc + "copy " + std::to_string(copia) + ": the row \"" + riga + "\" printed " +
                                      std::to_string(volte) + " times");
            }
            if (attese.RigheCopia && quante != *attese.RigheCopia)
                difetti.push_back(doc + "copy " + std::to_string(copia) + ": " + std::to_string(quante) + " rows where " +
                                  std::to_string(*attese.RigheCopia) + " are listed");
            righe.clear();
        };
        for (size_t i = 0; i < d.Pages.size(); ++i) {
            const std::string foglio = doc + "sheet " + std::to_string(i + 1) + ": ";
            if (std::find(inizi.begin(), inizi.end(), i) != inizi.end()) {
                if (i > 0) chiudiCopia();
                ++copia;
                numero = 0;
            }
            ++numero;
            const Area area = AreaDi(d.Pages[i]);
            for (const ui::DrawOp& op : d.Pages[i].Ops) {
                const std::string f = Fuori(op, area);
                if (!f.empty()) difetti.push_back(foglio + "outside the printable area: " + f);
            }
            // A sheet of blank texts alone is as blank as one with nothing on it; a picture or a
            // rule is something.
            const bool disegni = std::any_of(d.Pages[i].Ops.begin(), d.Pages[i].Ops.end(),
                                             [](const ui::DrawOp& op) { return !std::holds_alternative<ui::TextOp>(op); });
            if (linee[i].empty() && !disegni) difetti.push_back(foglio + "blank");
            if (!attese.Testata.empty() &&
                std::none_of(linee[i].begin(), linee[i].end(),
                             [&](const std::string& l) { return l.find(attese.Testata) != std::string::npos; }))
                difetti.push_back(foglio + "no heading \"" + attese.Testata + "\"");
            for (const std::string& s : Spezzati(d.Pages[i]))
                difetti.push_back(foglio + "a text that fits the line broken at a blank: " + s);
            if (const int etichette = EtichettePagina(linee[i], attese.Pagina.empty() ? "Pag." : attese.Pagina);
                etichette > 1)
                difetti.push_back(foglio + std::to_string(etichette) + " page labels");
            if (!attese.Pagina.empty()) {
                const auto n = NumeroPagina(linee[i], attese.Pagina);
                if (n != numero)
                    difetti.push_back(foglio + (n ? "numbered " + std::to_string(*n) : "no number") + " where it is sheet " +
                                      std::to_string(numero) + " of copy " + std::to_string(copia));
            }
            // A sheet of a quarter of a full one, not its copy's last.
            if (!attese.FogliLiberi && !ultimaDellaCopia(i) && linee[i].size() * 4 < piene)
                difetti.push_back(foglio + "only " + std::to_string(linee[i].size()) + " lines between sheets of up to " +
                                  std::to_string(piene));
            if (attese.Righe)
                for (const std::string& l : linee[i])
                    if (std::regex_search(l, *attese.Righe)) ++righe[l];
        }
        chiudiCopia();
        if (attese.Copie > 1 && !attese.Pagina.empty() && copia != attese.Copie && documenti.size() == 1)
            difetti.push_back(doc + std::to_string(copia) + " copies where " + std::to_string(attese.Copie) + " were asked");
    }
    return difetti;
}

std::vector<std::string> Sovrapposti(const std::vector<ui::PrintDocument>& documenti) {
    std::vector<std::string> difetti;
    for (std::size_t d = 0; d < documenti.size(); ++d)
        for (std::size_t s = 0; s < documenti[d].Pages.size(); ++s) {
            std::vector<Inchiostro> testi;
            for (const auto& op : documenti[d].Pages[s].Ops)
                if (const auto* t = std::get_if<ui::TextOp>(&op))
                    if (auto i = InchiostroDi(*t)) testi.push_back(*i);
            std::sort(testi.begin(), testi.end(), [](const Inchiostro& a, const Inchiostro& b) { return a.X1 < b.X1; });
            for (std::size_t i = 0; i < testi.size(); ++i)
                for (std::size_t j = i + 1; j < testi.size() && testi[j].X1 < testi[i].X2 - Tolleranza; ++j) {
                    const Inchiostro &a = testi[i], &b = testi[j];
                    if (std::min(a.Y2, b.Y2) - std::max(a.Y1, b.Y1) <= Tolleranza) continue;
                    difetti.push_back("document " + std::to_string(d + 1) + ", sheet " + std::to_string(s + 1) + ": \"" +
                                      a.Testo->Text + "\" at " + ui::DumpNumber(a.Testo->X) + "," + ui::DumpNumber(a.Y1) +
                                      " under \"" + b.Testo->Text + "\" at " + ui::DumpNumber(b.Testo->X) + "," +
                                      ui::DumpNumber(b.Y1));
                }
        }
    return difetti;
}

} // namespace stampe

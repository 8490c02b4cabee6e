#include "ui/Help.h"

#include "ui/MotivoScrittura.h"
#include "vb/vb.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

namespace fs = std::filesystem;

// The help files that could not be read since they were last asked for, each told once.
std::vector<std::string>& Faults() {
    static std::vector<std::string> faults;
    return faults;
}

void Note(const std::string& text) {
    if (std::find(Faults().begin(), Faults().end(), text) == Faults().end()) Faults().push_back(text);
}

void NoteFault(const fs::path& path) { Note(path.string() + " (" + MotivoNonLeggibile(path, MaxHelpFile) + ")"); }

// A help file whole: a regular file of at most MaxHelpFile bytes. Opened without waiting (a
// pipe in a file's place never blocks the help) and measured once open, so that a pipe, a
// device or a file grown past any page is noted and read as nothing.
std::optional<std::string> ReadHelpFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) NoteFault(path);
        return std::nullopt;
    }
    struct stat st {};
    std::string text;
    bool whole = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) <= MaxHelpFile;
    if (whole) {
        // One byte past the size found tells a file that grew meanwhile.
        text.resize(static_cast<std::size_t>(st.st_size) + 1);
        std::size_t got = 0;
        for (ssize_t n = 0; got < text.size() && (n = ::read(fd, text.data() + got, text.size() - got)) != 0;) {
            if (n < 0) {
                if (errno == EINTR) continue;
                whole = false;
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        if (got > static_cast<std::size_t>(st.st_size)) whole = false;
        text.resize(std::min(got, text.size()));
    }
    ::close(fd);
    if (!whole) {
        NoteFault(path);
        return std::nullopt;
    }
    return text;
}

// Whether a page can be shown: a help file that reads.
bool PageReadable(const fs::path& path) { return ReadHelpFile(path).has_value(); }

// Whether the file a page names stays inside the help folder by its name: a relative name without
// "..". An absolute name ("/etc/hostname") is refused as a ".." is: the map and the pages name
// pages of the help only.
bool NamedInside(const std::string& file) {
    const fs::path name(file);
    if (name.empty() || name.has_root_name() || name.has_root_directory()) return false;
    return std::none_of(name.begin(), name.end(), [](const fs::path& part) { return part == ".."; });
}

// Whether a place lies inside the folder once the links on its way are followed: a link put among
// the pages ("doc" standing for "/") leads out of it, while the folder itself may be a link to
// where the help is installed.
bool LeadsInside(const fs::path& folder, const fs::path& place) {
    std::error_code ec;
    const fs::path root = fs::canonical(folder, ec);
    if (ec) return false;
    const fs::path real = fs::weakly_canonical(place, ec);
    if (ec) return false;
    const fs::path below = real.lexically_relative(root);
    return !below.empty() && *below.begin() != ".." && *below.begin() != ".";
}

// Whether a file a page or the map names is one of the folder's: by its name and where it leads.
bool InsideFolder(const fs::path& folder, const std::string& file) {
    return NamedInside(file) && LeadsInside(folder, folder / file);
}

// Why a page is not opened: it lies outside the help folder.
void NoteOutside(const std::string& where, const std::string& page) {
    Note(where + " (la pagina " + page + " è fuori dalla cartella della guida)");
}

// The page the folder's map gives the topic, "" when it lists none; line gets the map's line
// that names it.
std::string MappedPage(const fs::path& folder, const std::string& topic, int& line) {
    std::istringstream map(ReadHelpFile(folder / "argomenti.txt").value_or(""));
    std::string text;
    line = 0;
    while (std::getline(map, text)) {
        ++line;
        std::istringstream words(text);
        std::string key, page;
        if (!(words >> key >> page) || key[0] == '#') continue;
        if (key == topic) return page;
    }
    return "";
}

bool IsNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The page of the topic in one folder, "" when the folder has neither it nor the contents.
std::string PageIn(const fs::path& folder, const std::string& topic) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "";
    if (!topic.empty() && topic != "0") {
        int line = 0;
        const bool asPage = topic.find(".htm") != std::string::npos;
        std::string page = asPage ? topic : MappedPage(folder, topic, line);
        if (page.empty() && IsNumber(topic)) page = topic + ".html";
        const std::string file = page.substr(0, page.find('#'));
        // Named with the map's line that sends there, where a line does.
        const auto outside = [&] {
            NoteOutside(line > 0 ? (folder / "argomenti.txt").string() + ", riga " + std::to_string(line)
                                 : (folder / file).lexically_normal().string(),
                        file);
        };
        // What is no readable file is told as such first, wherever it leads.
        if (!file.empty() && !NamedInside(file)) outside();
        else if (!file.empty() && fs::exists(folder / file, ec) && PageReadable(folder / file)) {
            if (InsideFolder(folder, file)) return (folder / file).string() + page.substr(file.size());
            outside();
        }
    }
    if (!fs::exists(folder / "index.html", ec) || !PageReadable(folder / "index.html")) return "";
    if (!InsideFolder(folder, "index.html")) {
        NoteOutside((folder / "index.html").string(), "index.html");
        return "";
    }
    return (folder / "index.html").string();
}

// The help folders in the order they are asked: beside the help file, then the one
// installed with the program, which serves a program folder that has none of its own.
std::vector<fs::path> HelpFolders(const std::string& helpFile) {
    std::vector<fs::path> folders;
    std::string file = helpFile.substr(0, helpFile.find("::/"));
    file = vb::Trim(file.substr(0, file.find(" >")));
    if (!file.empty()) folders.push_back(fs::path(file).parent_path() / "Help");
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) folders.push_back(exe.parent_path() / "Help");
    return folders;
}

std::string ReadText(const fs::path& path) { return ReadHelpFile(path).value_or(""); }

// The text of a piece of a page: tags out, the entities the pages use turned into
// their characters, runs of blanks made one.
std::string PlainText(const std::string& html) {
    std::string out;
    bool inTag = false;
    for (size_t i = 0; i < html.size(); ++i) {
        const char c = html[i];
        if (inTag) {
            if (c == '>') inTag = false;
            continue;
        }
        if (c == '<') {
            inTag = true;
            out += ' ';
            continue;
        }
        if (c == '&') {
            static const std::pair<const char*, const char*> entities[] = {
                {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "},
                {"&#39;", "'"}, {"&rsaquo;", "\xE2\x80\xBA"}, {"&egrave;", "\xC3\xA8"}, {"&agrave;", "\xC3\xA0"}};
            bool done = false;
            for (const auto& [name, text] : entities)
                if (html.compare(i, std::string_view(name).size(), name) == 0) {
                    out += text;
                    i += std::string_view(name).size() - 1;
                    done = true;
                    break;
                }
            if (done) continue;
        }
        out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    }
    std::string squeezed;
    for (char c : out)
        if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += c;
    while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
    return squeezed;
}

// Lower case without accents, every character that is not a letter or a digit a blank:
// what the search compares.
std::string Folded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xC3 && i + 1 < text.size()) {
            const auto b = static_cast<unsigned char>(text[i + 1]) & 0xDF; // upper and lower case alike
            char base = 0;
            if (b >= 0x80 && b <= 0x85) base = 'a';
            else if (b >= 0x88 && b <= 0x8B) base = 'e';
            else if (b >= 0x8C && b <= 0x8F) base = 'i';
            else if (b >= 0x92 && b <= 0x96) base = 'o';
            else if (b >= 0x99 && b <= 0x9C) base = 'u';
            if (base) {
                out += base;
                ++i;
                continue;
            }
        }
        if (std::isalnum(c)) out += char(std::tolower(c));
        else if (c >= 0x80) out += char(c);
        else out += ' ';
    }
    return " " + out + " ";
}

// The words searched for: a word longer than four letters loses its last vowel, so that
// the singular finds the plural and back.
std::vector<std::string> SearchWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(Folded(text));
    std::string word;
    while (in >> word) {
        if (word.size() > 4 && std::string_view("aeiou").find(word.back()) != std::string_view::npos) word.pop_back();
        words.push_back(word);
    }
    return words;
}

bool HoldsAll(const std::string& folded, const std::vector<std::string>& words) {
    return std::all_of(words.begin(), words.end(),
                       [&](const std::string& w) { return folded.find(w) != std::string::npos; });
}

// How many times the words stand in the text.
size_t Occurrences(const std::string& folded, const std::vector<std::string>& words) {
    size_t n = 0;
    for (const std::string& w : words)
        for (size_t at = folded.find(w); at != std::string::npos; at = folded.find(w, at + w.size())) ++n;
    return n;
}

struct Section {
    std::string topic, title, text;
};

// A page cut at its headings that carry an id: the page's opening text (under its <h1>)
// first, then one section per such heading.
std::vector<Section> Sections(const std::string& page, const std::string& whole) {
    const size_t body = whole.find("<body");
    const std::string html = body == std::string::npos ? whole : whole.substr(body);
    static const std::regex heading(R"re(<h([1-6])([^>]*)>([\s\S]*?)</h\1>)re", std::regex::icase);
    static const std::regex idAttr(R"re(\bid\s*=\s*"([^"]*)")re", std::regex::icase);
    std::vector<Section> out;
    std::string pageTitle;
    out.push_back({page, "", ""});
    size_t from = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), heading); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const std::string title = PlainText(m[3].str());
        std::smatch id;
        const std::string attributes = m[2].str();
        out.back().text += " " + html.substr(from, size_t(m.position(0)) - from);
        from = size_t(m.position(0) + m.length(0));
        if (m[1].str() == "1" && pageTitle.empty()) {
            pageTitle = title;
            continue;
        }
        if (std::regex_search(attributes, id, idAttr)) {
            out.push_back({page + "#" + id[1].str(), title, ""});
        } else {
            out.back().text += " " + title;
        }
    }
    out.back().text += " " + html.substr(from);
    for (Section& s : out) {
        s.text = PlainText(s.text);
        s.title = s.title.empty() ? pageTitle : pageTitle + " \xE2\x80\xBA " + s.title;
    }
    return out;
}

// The pages of the folder in the order of the contents: the contents first, then the pages
// it links to, then any other page by name.
std::vector<std::string> PagesInOrder(const fs::path& folder) {
    std::vector<std::string> pages{"index.html"};
    static const std::regex link(R"re(href\s*=\s*"([^"#]+\.html)")re", std::regex::icase);
    const std::string index = ReadText(folder / "index.html");
    for (auto it = std::sregex_iterator(index.begin(), index.end(), link); it != std::sregex_iterator(); ++it)
        if (std::find(pages.begin(), pages.end(), (*it)[1].str()) == pages.end()) pages.push_back((*it)[1].str());
    std::vector<std::string> others;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".html") {
            const std::string name = entry.path().filename().string();
            if (std::find(pages.begin(), pages.end(), name) == pages.end()) others.push_back(name);
        }
    std::sort(others.begin(), others.end());
    pages.insert(pages.end(), others.begin(), others.end());
    // The search reads the folder's pages only: a link of the contents out of it, or a page that
    // is a link to a file elsewhere, is no page of the help.
    std::erase_if(pages, [&](const std::string& page) { return !InsideFolder(folder, page); });
    return pages;
}

} // namespace

std::string HelpPage(const std::string& helpFile, int context) { return HelpPage(helpFile, std::to_string(context)); }

std::string HelpPage(const std::string& helpFile, const std::string& topic) {
    for (const fs::path& folder : HelpFolders(helpFile))
        if (std::string page = PageIn(folder, topic); !page.empty()) return page;
    return "";
}

std::vector<HelpMatch> SearchHelp(const std::string& helpFile, const std::string& text) {
    const std::vector<std::string> words = SearchWords(text);
    if (words.empty()) return {};
    std::error_code ec;
    for (const fs::path& folder : HelpFolders(helpFile)) {
        if (!fs::exists(folder / "index.html", ec)) continue;
        struct Found {
            HelpMatch match;
            bool inTitle;
            size_t occurrences;
        };
        std::vector<Found> found;
        for (const std::string& page : PagesInOrder(folder)) {
            const std::string html = ReadText(folder / page);
            if (html.empty()) continue;
            for (const Section& s : Sections(page, html)) {
                const std::string all = Folded(s.title + " " + s.text);
                if (HoldsAll(all, words))
                    found.push_back({{s.topic, s.title}, HoldsAll(Folded(s.title), words), Occurrences(all, words)});
            }
        }
        // The sections named after the words first, then those that speak of them most.
        std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
            return a.inTitle != b.inTitle ? a.inTitle : a.occurrences > b.occurrences;
        });
        std::vector<HelpMatch> out;
        for (const Found& f : found) out.push_back(f.match);
        return out;
    }
    return {};
}

std::vector<std::string> HelpFaults() { return std::exchange(Faults(), {}); }

std::string HelpFaultsMessage(const std::vector<std::string>& faults) {
    if (faults.empty()) return "";
    std::string list;
    for (const std::string& f : faults) list += (list.empty() ? "" : ", ") + f;
    return (faults.size() == 1 ? "Impossibile leggere il file della guida "
                               : "Impossibile leggere i file della guida ") +
           list + ".";
}

std::string HelpLink(const std::string& fromPage, const std::string& href) {
    const std::string fromFile = fromPage.substr(0, fromPage.find('#'));
    fs::path folder = fs::path(fromFile).parent_path().lexically_normal();
    if (folder.filename().empty()) folder = folder.parent_path();
    const std::size_t hash = href.find('#');
    const std::string file = href.substr(0, hash), section = hash == std::string::npos ? "" : href.substr(hash);
    if (file.empty()) return fromFile + section;
    // Where the link leads, as the page's own folder places it: a window's browser hands a link
    // over already placed, so a place named in full is taken as it is, and held to the folder too.
    const fs::path place = (folder / file).lexically_normal();
    const fs::path below = place.lexically_relative(folder);
    if (below.empty() || *below.begin() == ".." || *below.begin() == ".") {
        NoteOutside(fromFile + ", collegamento " + href, file);
        return "";
    }
    if (!PageReadable(place)) return "";
    if (!LeadsInside(folder, place)) {
        NoteOutside(fromFile + ", collegamento " + href, file);
        return "";
    }
    return place.string() + section;
}

bool HelpWebLink(const std::string& fromPage, const std::string& url) {
    const std::size_t colon = url.find(':');
    std::string scheme = colon == std::string::npos ? "" : url.substr(0, colon);
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (scheme == "http" || scheme == "https" || scheme == "mailto") return true;
    Note(fromPage.substr(0, fromPage.find('#')) + ", collegamento " + url + " (un collegamento " + scheme +
         ": non si apre dalla guida)");
    return false;
}

std::string HelpSectionText(const std::string& pagePath, const std::string& section) {
    const std::string page = fs::path(pagePath).filename().string();
    const std::string topic = section.empty() ? page : page + "#" + section;
    for (const Section& s : Sections(page, ReadText(pagePath)))
        if (s.topic == topic) {
            // The section's own heading, without the page's title that the search puts before it.
            const size_t after = s.title.find(" \xE2\x80\xBA ");
            return vb::Trim((after == std::string::npos ? "" : s.title.substr(after + 5)) + " " + s.text);
        }
    return "";
}

} // namespace ui

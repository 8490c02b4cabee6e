#include "ui/Help.h"

#include "vb/vb.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ui {

namespace {

namespace fs = std::filesystem;

// The page the folder's map gives the topic, "" when it lists none.
std::string MappedPage(const fs::path& folder, int context) {
    std::ifstream map(folder / "argomenti.txt");
    std::string line;
    while (std::getline(map, line)) {
        std::istringstream words(line);
        std::string topic, page;
        if (!(words >> topic >> page) || topic[0] == '#') continue;
        if (topic == std::to_string(context)) return page;
    }
    return "";
}

// The page of the topic in one folder, "" when the folder has neither it nor the contents.
std::string PageIn(const fs::path& folder, int context) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "";
    if (context > 0) {
        std::string page = MappedPage(folder, context);
        if (page.empty()) page = std::to_string(context) + ".html";
        const std::string file = page.substr(0, page.find('#'));
        if (fs::is_regular_file(folder / file, ec)) return (folder / file).string() + page.substr(file.size());
    }
    return fs::is_regular_file(folder / "index.html", ec) ? (folder / "index.html").string() : "";
}

} // namespace

std::string HelpPage(const std::string& helpFile, int context) {
    std::string file = helpFile.substr(0, helpFile.find("::/"));
    file = vb::Trim(file.substr(0, file.find(" >")));
    if (!file.empty())
        if (std::string page = PageIn(fs::path(file).parent_path() / "Help", context); !page.empty()) return page;
    // The help installed with the program serves a program folder that has none of its own.
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : PageIn(exe.parent_path() / "Help", context);
}

} // namespace ui

// Reads a file through std::ifstream in the usual ways, and writes nothing: what this object links,
// built with the build's own flags, is what reading a file links there (cmake/CheckWrites.cmake).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

std::string SondaScritture(const std::filesystem::path& p, const std::string& s, const char* c) {
    std::ifstream a(p, std::ios::binary);
    std::ifstream b(s);
    std::ifstream d(c);
    std::ifstream e;
    e.open(p);
    std::string riga;
    std::getline(a, riga);
    std::ostringstream o;
    o << b.rdbuf();
    std::string tutto{std::istreambuf_iterator<char>(d), std::istreambuf_iterator<char>()};
    char pezzo[4] = {};
    e.read(pezzo, sizeof pezzo);
    return riga + o.str() + tutto + std::string(pezzo, static_cast<std::size_t>(e.gcount()));
}

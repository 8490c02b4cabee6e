// The help's files in the program folder's "Help" (the topic map "argomenti.txt", the
// contents "index.html" and a page) as F1 and the help search read them, whatever they
// hold. The input is the three files one after the other, parted by a 0x1E byte; a file
// the input does not reach is missing.
#include "Cartella.h"

#include "ui/Help.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto cartella = fuzz::Cartella() / "Help";
    std::error_code ec;
    std::filesystem::remove_all(cartella, ec);
    std::filesystem::create_directories(cartella);
    std::string_view parti = fuzz::Testo(data, size);
    for (const char* nome : {"Help/argomenti.txt", "Help/index.html", "Help/pagina.html"}) {
        if (parti.data() == nullptr) break;
        const std::size_t fine = parti.find('\x1e');
        fuzz::Scrivi(nome, parti.substr(0, fine));
        parti = fine == std::string_view::npos ? std::string_view() : parti.substr(fine + 1);
    }
    const std::string guida = (fuzz::Cartella() / "Quintara11.chm").string();
    fuzz::ComeUnaFinestra([&] {
        for (int contesto : {0, 1, 120, -1, 2147483647}) ui::HelpPage(guida, contesto);
        for (const char* argomento : {"", "frmMain", "pagina.html", "pagina.html#uno", "#", "../Fuori"})
            ui::HelpPage(guida, argomento);
        ui::HelpPage(guida + "::/120", 0);
        ui::HelpPage(guida + " >frmMain", 0);
        for (const char* testo : {"lunghetta ritardo", "a", "", "città"})
            for (const ui::HelpMatch& m : ui::SearchHelp(guida, testo)) {
                const std::size_t diesis = m.Topic.find('#');
                ui::HelpSectionText((cartella / m.Topic.substr(0, diesis)).string(),
                                    diesis == std::string::npos ? "" : m.Topic.substr(diesis + 1));
            }
        ui::HelpSectionText((cartella / "pagina.html").string(), "uno");
        // The links a page may hold, as the help window follows them.
        for (const char* link : {"index.html", "pagina.html#uno", "#uno", "", "/etc/hostname", "../Fuori.html", "a/../b.html"})
            ui::HelpLink((cartella / "pagina.html#uno").string(), link);
    });
    return 0;
}

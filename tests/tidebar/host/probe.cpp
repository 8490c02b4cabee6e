// A host window that knows the control only by its class identifier and its interface,
// as the program's windows do. Prints what it saw, one fact a line.
#include "tidebar/_TidebarCtl.h"
#include "ui/App.h"
#include "ui/Form.h"
#include "ui/RasterCanvas.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

bool TidebarMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("/libTidebar.so") != std::string::npos) return true;
    return false;
}

} // namespace

int main() {
    std::cout << "mapped before: " << (TidebarMapped() ? "yes" : "no") << "\n";
    ui::Form& form = ui::app().Adopt(std::make_unique<ui::Form>("frmHost"));
    form.Load();

    try {
        ui::app().CreateControl("NoSuchLib.NoSuchCtl", form, "Other");
        std::cout << "unknown class: created\n";
    } catch (const ui::VbError& e) {
        std::cout << "unknown class: error " << e.Number() << "\n";
    }

    std::unique_ptr<ui::Control> control = ui::app().CreateControl("TidebarLib.TidebarCtl", form, "ProgressBar1");
    std::cout << "mapped after: " << (TidebarMapped() ? "yes" : "no") << "\n";
    std::cout << "kind: " << ui::KindName(control->kind()) << "\n";
    auto* bar = dynamic_cast<tidebar::_TidebarCtl*>(control.get());
    if (!bar) {
        std::cout << "interface: missing\n";
        return 1;
    }
    bar->SetMax(10);
    bar->SetValue(5);
    bar->SetValue(11); // out of range: ignored
    std::cout << "value: " << bar->Value() << " of " << bar->Max() << "\n";

    ui::RasterCanvas canvas(104, 14);
    bar->Paint(canvas);
    // Inside the 2-pixel border, the left half is filled.
    std::cout << "filled: " << (canvas.Pixel(20, 3) == ui::TranslateColor(bar->SolidColor()) ? "yes" : "no") << "\n";
    std::cout << "empty: " << (canvas.Pixel(90, 3) == ui::TranslateColor(bar->Backcolor()) ? "yes" : "no") << "\n";
    control.reset();
    ui::app().Reset();
    return 0;
}

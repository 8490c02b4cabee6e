#include "app/Program.h"

#include "common/Windows.h"
#include "script/Runner.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Form.h"

namespace quintara {

void RegisterWindows() {
    // Each subsystem adds its windows here as it is built.
    common::RegisterCommonWindows();
}

void StartHeadless(script::Runner&) { RegisterWindows(); }

void Shutdown() {
    auto forms = ui::app().Forms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) (*it)->Unload(ui::vbAppWindows);
}

} // namespace quintara

#include "ui/Platform.h"

#include "ui/App.h"

namespace ui {

int MsgBox(const std::string& prompt, int style, const std::string& title) {
    return app().platform().MsgBox(prompt, style, title.empty() ? app().Title : title);
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    return app().platform().InputBox(prompt, title.empty() ? app().Title : title, defaultText);
}

void DoEvents() { app().platform().DoEvents(); }

} // namespace ui

// The gui tests run on Qt's offscreen platform: no screen is needed, windows still lay
// out and paint. One application object serves every test.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// The event loop library, and now and then Qt's core library on a thread of its own,
// keep a few blocks until the process ends; their stacks stop inside the library. The
// printing library that the print dialog asks for printers keeps its globals so too.
extern "C" const char* __lsan_default_suppressions() { return "leak:libglib\nleak:libQt6Core\nleak:libcups\n"; }

// The leak checker misreads the dynamic thread-local storage of libraries Qt loads at
// run time and crashes in its own scan; nothing of ours lives only in thread-locals.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

// The demo folder ships the ambi table as the program installs it, and leaves one already there.
#include "quintara-demo/demo_folder.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <utility>

using testsupport::ReadFile;
using testsupport::TempDir;

TEST(DemoAmbiTable, FourSectionsOfDistinctAmbiSmallerNumberFirst) {
    const std::string table = demo::MakeAmbiTable();
    std::vector<std::string> lines;
    std::istringstream in(table);
    for (std::string l; std::getline(in, l);) {
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l.back(), '\r');
        lines.push_back(l.substr(0, l.size() - 1));
    }
    // Four headings plus two lines per ambo make 4 + 2 * (28 + 45 + 44 + 45) = 328. The test stops
    // here on another count, since the indexes below rely on it.
    ASSERT_EQ(lines.size(), 328u);
    EXPECT_EQ(lines[237], " DISTANZA 45");
    const struct {
        int first, count;            // first line (from 1), ambi
        // Swapping digits turns 12 into 21 and 1 into 10. The complement to 90 ends at 44 with 46,
        // because 45 would pair with itself.
        int (*partner)(int primo);   // the second number of an ambo
    } sections[] = {
        {2, 28, [](int a) { return a % 10 * 10 + a / 10; }},
        {59, 45, [](int a) { return a + 45; }},
        {150, 44, [](int a) { return 90 - a; }},
        {239, 45, [](int a) { return a + 45; }},
    };
    for (const auto& s : sections) {
        std::set<std::pair<int, int>> seen;
        for (int k = 0; k < s.count; ++k) {
            const int a = std::stoi(lines[static_cast<std::size_t>(s.first - 1 + 2 * k)]);
            const int b = std::stoi(lines[static_cast<std::size_t>(s.first + 2 * k)]);
            EXPECT_EQ(b, s.partner(a)) << "line " << s.first + 2 * k;
            EXPECT_LT(a, b);
            EXPECT_TRUE(seen.insert({a, b}).second);
        }
    }
}

TEST(DemoAmbiTable, WrittenWhenAbsentAndKeptWhenPresent) {
    TempDir home;
    demo::WriteDemoFolder(home.path(), demo::kDefaultSeed);
    const auto file = home / demo::kAmbiTableFile;
    EXPECT_EQ(ReadFile(file), demo::MakeAmbiTable());
    testsupport::WriteFile(file, "edited");
    // The folder is complete by now, so a table rewritten on each call would lose "edited".
    demo::WriteDemoFolder(home.path(), demo::kDefaultSeed);
    EXPECT_EQ(ReadFile(file), "edited");
}

// The core is Qt-free: no file under src/core includes a Qt header. The floor
// order itself is kept by the build (each floor sees only the headers below it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The Qt includes found in one source text, as "line: text".
std::vector<std::string> qtIncludes(std::istream& in) {
    static const std::regex kQtInclude(
        R"(^\s*#\s*include\s*[<"](Qt[A-Za-z0-9]*/|Q[A-Z][A-Za-z0-9]*(\.h)?[>"]|qglobal\.h))");
    std::vector<std::string> found;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        if (std::regex_search(line, kQtInclude)) found.push_back(std::to_string(n) + ": " + line);
    return found;
}

}  // namespace

TEST(Floors, QtIncludeIsRecognised) {
    struct Case {
        const char* text;
        bool qt;
    } cases[] = {
        {"#include <QWidget>\n", true},
        {"#include <QtCore/QString>\n", true},
        {"  #  include \"QTimer\"\n", true},
        {"#include <qglobal.h>\n", true},
        {"#include <queue>\n", false},
        {"#include \"lang/translate.h\"\n", false},
        {"// #include <QWidget> is not for this floor\n", false},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(!qtIncludes(in).empty(), c.qt) << c.text;
    }
}

TEST(Floors, CoreIncludesNoQtHeader) {
    const fs::path core = fs::path(Q385_SOURCE_DIR) / "src" / "core";
    ASSERT_TRUE(fs::is_directory(core)) << core;
    int files = 0;
    std::vector<std::string> offences;
    for (const auto& entry : fs::recursive_directory_iterator(core)) {
        const auto ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".def")) continue;
        ++files;
        std::ifstream in(entry.path());
        for (const auto& hit : qtIncludes(in))
            offences.push_back(fs::relative(entry.path(), core).string() + ":" + hit);
    }
    EXPECT_GT(files, 50);
    for (const auto& o : offences) ADD_FAILURE() << "Qt header in the core: src/core/" << o;
}

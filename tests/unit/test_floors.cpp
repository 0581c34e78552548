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
    // Three alternatives follow an #include with optional spaces and an opening < or ": a Qt
    // module directory such as QtCore/, a name made of Q and a capital letter that closes at once
    // (with or without .h), or qglobal.h. <queue> fails on its lowercase second letter, and a line
    // that begins with // fails the ^\s* anchor.
    static const std::regex kQtInclude(
        R"(^\s*#\s*include\s*[<"](Qt[A-Za-z0-9]*/|Q[A-Z][A-Za-z0-9]*(\.h)?[>"]|qglobal\.h))");
    std::vector<std::string> found;
    std::string line;
    // Lines are numbered from 1, so a hit reads as an editor shows it; an empty stream yields no
    // hits.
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
    // recursive_directory_iterator throws on a missing directory, so the test stops here and names
    // the path instead.
    ASSERT_TRUE(fs::is_directory(core)) << core;
    int files = 0;
    std::vector<std::string> offences;
    for (const auto& entry : fs::recursive_directory_iterator(core)) {
        const auto ext = entry.path().extension().string();
        // Directories and other extensions are skipped and not counted; .def files are scanned
        // here but not in the later test.
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".def")) continue;
        ++files;
        std::ifstream in(entry.path());
        for (const auto& hit : qtIncludes(in))
            offences.push_back(fs::relative(entry.path(), core).string() + ":" + hit);
    }
    // Requiring more than 50 files keeps a wrong root or an emptied tree from passing with nothing
    // scanned.
    EXPECT_GT(files, 50);
    // Failures are raised after the walk, one per offending line, so every hit in every file is
    // listed.
    for (const auto& o : offences) ADD_FAILURE() << "Qt header in the core: src/core/" << o;
}

namespace {

// The lines of one source text that catch a raised error object or call a
// message box, as "line: text" (comments are not code).
struct SFailureLines {
    std::vector<std::string> catches;
    std::vector<std::string> boxes;
};

SFailureLines failureLines(std::istream& in) {
    // Only a catch by pointer to IError matches, const or not; catching other types by reference
    // does not.
    static const std::regex kCatch(R"(catch\s*\(\s*(const\s+)?IError\s*\*)");
    // The character before messageBox must be ., ->, the line start or a non-identifier character
    // other than a colon, so a qualified X::messageBox( or a longer name that ends in messageBox
    // does not count; spaces may come before the parenthesis.
    static const std::regex kBox(R"((\.|->|^|[^A-Za-z0-9_:])messageBox\s*\()");
    SFailureLines found;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // Everything from the first // is dropped; find returns npos when there is none, and
        // substr then keeps the whole line.
        const std::string code = line.substr(0, line.find("//"));
        if (std::regex_search(code, kCatch)) found.catches.push_back(std::to_string(n) + ": " + line);
        if (std::regex_search(code, kBox)) found.boxes.push_back(std::to_string(n) + ": " + line);
    }
    return found;
}

}  // namespace

TEST(Floors, FailureLinesAreRecognised) {
    struct Case {
        const char* text;
        bool catches;
        bool box;
    } cases[] = {
        {"    } catch (IError* e) {\n", true, false},
        {"catch(const IError *e)\n", true, false},
        {"    } catch (const CWorkshopError& e) {\n", false, false},
        {"    host.messageBox(text, EMsgIcon::Error);\n", false, true},
        {"    m_device.uiHost()->messageBox(t, i);\n", false, true},
        {"    if (messageBox (q, EMsgIcon::Question) == EMsgResult::Yes)\n", false, true},
        {"    host.tell(CNotice(msg::kNoConnection, EMsgIcon::Error));\n", false, false},
        {"// messageBox() is the face's own; catch (IError* e) is written once\n", false, false},
        {"    QMessageBox* buildMessageBox(QWidget* owner);\n", false, false},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        const SFailureLines f = failureLines(in);
        EXPECT_EQ(!f.catches.empty(), c.catches) << c.text;
        EXPECT_EQ(!f.boxes.empty(), c.box) << c.text;
    }
}

// One way to fail: error objects are caught only in errors/caught.h, and the
// core shows no message box itself (only the UI host's interface names it).
TEST(Floors, ErrorsAreCaughtOnceAndTheCoreShowsNoBox) {
    const fs::path src = fs::path(Q385_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        ++files;
        // generic_string uses forward slashes on every platform, so the comparisons with core/...
        // paths below hold on Windows too.
        const std::string rel = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        const SFailureLines f = failureLines(in);
        if (rel != "core/errors/caught.h")
            for (const auto& hit : f.catches)
                ADD_FAILURE() << "error object caught outside catchError: src/" << rel << ":" << hit;
        // rfind at position 0 is a prefix test: only files under core/ are held to the no-box
        // rule, and uihost.h is exempt.
        if (rel.rfind("core/", 0) == 0 && rel != "core/platform/uihost.h")
            for (const auto& hit : f.boxes) ADD_FAILURE() << "message box shown by the core: src/" << rel << ":" << hit;
    }
    EXPECT_GT(files, 100);
}

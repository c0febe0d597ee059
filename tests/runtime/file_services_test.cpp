/*
 * Checks the runtime's services around files: reading a whole file by path, finding the run
 * directory, turning numbers into text, parsing dialog filters and opening a file dialog. The
 * reading tests share a scratch folder that SetUp creates and TearDown deletes; what comes back is
 * compared with what was written there. The dialog tests need no files: an answer is queued first,
 * the dialog is opened, and then the control's fields and the request recorded by the headless
 * display are read.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/display/headless/headless_backend.h"
#include "platform/runtime/file_filter.h"
#include "tests/runtime/runtime_fixture.h"

namespace runtime_test {
namespace {

namespace fs = std::filesystem;
namespace t = runtime::testing;

class FileServices : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("bp_runtime_" + std::to_string(::getpid()));
        fs::create_directories(dir / "pic" / "surban");
        std::ofstream(dir / "pic" / "surban" / "zqj作曲家.png", std::ios::binary) << "PNGDATA";
    }
    void TearDown() override {
        // Few tests create "locked"; with an error_code the call reports the missing file there
        // instead of throwing out of TearDown.
        std::error_code ignored;
        fs::permissions(dir / "locked", fs::perms::owner_all, ignored);
        fs::remove_all(dir);
        RuntimeTest::TearDown();
    }
    fs::path dir;
};

TEST_F(FileServices, ReadsAPathBuiltWithBackslashes) {
    // The fragment's backslashes must be read as separators here, since on this platform a
    // backslash is an ordinary character in a file name.
    runtime::setRunDirectoryForTests(dir.string());
    auto bytes = runtime::readWholeFile(runtime::runDirectory() + "\\pic\\surban\\" + "zqj作曲家" + ".png");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "PNGDATA");
}

// Files named by what they hold; a case reads one path and must get one of them.
struct PathCase {
    const char* description;
    std::vector<const char*> files;  // relative to the test folder, "/" separating
    const char* runDirectory;        // relative; "" leaves the executable's directory
    const char* path;                // read as run directory (or test folder) + path
    // Each file contains its own relative name, so the bytes read tell which of several candidates
    // was opened.
    const char* expected;            // the file whose name is its content; "" for none
    friend std::ostream& operator<<(std::ostream& out, const PathCase& c) { return out << c.description; }
};

class PathRule : public FileServices, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathRule, ReadsTheFileThePathMeans) {
    const PathCase& c = GetParam();
    for (const char* file : c.files) {
        // Only "/" separates here: "back\\slash/logo.png" makes one folder whose name contains a
        // backslash.
        fs::create_directories((dir / file).parent_path());
        std::ofstream(dir / file, std::ios::binary) << file;
    }
    std::string base = dir.string();
    // With a run directory, the base becomes that folder and the runtime is told about it, which
    // changes how the rest of the path is read. Otherwise the base is the plain test folder.
    if (*c.runDirectory) {
        base += "/";
        base += c.runDirectory;
        runtime::setRunDirectoryForTests(base);
    }
    const auto bytes = runtime::readWholeFile(base + c.path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.expected);
}

// Two orders of preference are pinned down. Outside the run directory the name as given wins, and
// backslashes count as separators only if no such file exists. Below the run directory it is the
// reverse: "run" + "\\pic\\surban\\x.png" means run/pic/surban/x.png first, and the file literally
// named with backslashes is the fallback. A backslash in the run directory's own name is kept, as
// in "run\\dir". If neither reading exists, the result is empty.
INSTANTIATE_TEST_SUITE_P(
    , PathRule,
    ::testing::Values(
        PathCase{"ChosenFileInAFolderWithABackslash", {"back\\slash/logo.png"}, "", "/back\\slash/logo.png",
                 "back\\slash/logo.png"},
        PathCase{"ChosenFileWinsOverTheSlashReading",
                 {"back\\slash/logo.png", "back/slash/logo.png"}, "", "/back\\slash/logo.png",
                 "back\\slash/logo.png"},
        PathCase{"ChosenFileNamedWithABackslash", {"a\\b.png", "a/b.png"}, "", "/a\\b.png", "a\\b.png"},
        PathCase{"BackslashesSeparateWhenNoFileHasTheNameAsGiven", {"a/b.png"}, "", "/a\\b.png", "a/b.png"},
        PathCase{"OwnFragmentBelowARunDirectoryWithABackslash", {"run\\dir/pic/surban/x.png"}, "run\\dir",
                 "\\pic\\surban\\x.png", "run\\dir/pic/surban/x.png"},
        PathCase{"OwnFragmentWinsOverAFileNamedLikeIt",
                 {"run/pic/surban/x.png", "run\\pic\\surban\\x.png"}, "run", "\\pic\\surban\\x.png",
                 "run/pic/surban/x.png"},
        PathCase{"FileNamedLikeAFragmentWhenTheFragmentIsMissing", {"run\\pic\\surban\\x.png"}, "run",
                 "\\pic\\surban\\x.png", "run\\pic\\surban\\x.png"},
        PathCase{"OwnFragmentMissing", {"run/pic/surban/y.png"}, "run", "\\pic\\surban\\x.png", ""}));

TEST_F(FileServices, AnythingUnreadableGivesEmptyBytes) {
    std::ofstream(dir / "locked", std::ios::binary) << "secret";
    fs::permissions(dir / "locked", fs::perms::none);
    std::ofstream(dir / "empty", std::ios::binary);
    // Covers an empty path, a missing file, a folder with and without a trailing slash, an empty
    // file and a path with a NUL inside. The explicit length 3 keeps "a\0b" from ending at the
    // NUL.
    for (std::string path : {std::string(), (dir / "missing.png").string(), (dir / "pic").string(),
                             (dir / "pic" / "surban" / "").string(), (dir / "empty").string(),
                             std::string("\\pic\\nowhere\\.png"), std::string("a\0b", 3)}) {
        EXPECT_TRUE(runtime::readWholeFile(path).empty()) << path;
    }
    // Root can read a file whatever its permission bits say, so this check holds only for other
    // users.
    if (::geteuid() != 0) {
        EXPECT_TRUE(runtime::readWholeFile((dir / "locked").string()).empty());
    }
}

TEST_F(FileServices, RunDirectoryIsTheExecutablesDirectory) {
    // The link /proc/self/exe names the running program on Linux. The result has no trailing slash
    // because callers append fragments that begin with a separator.
    auto expected = fs::read_symlink("/proc/self/exe").parent_path().string();
    EXPECT_EQ(runtime::runDirectory(), expected);
    EXPECT_NE(runtime::runDirectory().back(), '/');
}

TEST(NumberText, DecimalWithMinusForNegatives) {
    EXPECT_EQ(runtime::toText(0), "0");
    EXPECT_EQ(runtime::toText(12), "12");
    EXPECT_EQ(runtime::toText(-3), "-3");
    // The smallest value has no positive counterpart in 32 bits, so negating it first to print the
    // digits would overflow.
    EXPECT_EQ(runtime::toText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(FileFilter, NamesWithAndWithoutPatterns) {
    using runtime::detail::parseFileFilter;
    auto all = parseFileFilter("所有文件");
    // An assertion that stops the test, since the lines below index into the vector.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].name, "所有文件");
    EXPECT_EQ(all[0].patterns, "");
    // Names and patterns alternate between the bars, so four parts make two filters. A name
    // standing alone gets empty patterns.
    auto two = parseFileFilter("图片|*.png;*.jpg|所有文件|*.*");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].patterns, "*.*");
    EXPECT_TRUE(parseFileFilter("").empty());
    // The first argument counts from 1, the second is the number of filters, and the result counts
    // from 0. Index 2 of 2 gives 1; an index past the end, zero or negative falls back to the
    // first filter.
    EXPECT_EQ(runtime::detail::initialFilterIndex(2, 1), 0);
    EXPECT_EQ(runtime::detail::initialFilterIndex(2, 2), 1);
    EXPECT_EQ(runtime::detail::initialFilterIndex(0, 2), 0);
    EXPECT_EQ(runtime::detail::initialFilterIndex(-5, 2), 0);
}

class FileDialog : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        auto f = form("FdForm", 300, 200);
        f.controls.push_back(control(runtime::ControlKind::FileDialog, "dlg", 0, 0, 0, 0));
        runtime::registerForm(f);
        runtime::loadWindow("FdForm", runtime::Modal::No);
        runtime::FileDialogFields fields;
        fields.fileName = "";
        fields.filter = "所有文件";
        // Deliberately beyond the single filter above, so that the fallback to the first one is
        // exercised through the dialog too.
        fields.filterIndex = 2;
        fields.title = "打开图片文件";
        runtime::writeProperty(dlg, runtime::Dialog, fields);
    }
    runtime::ControlRef dlg{"FdForm", "dlg"};
};

TEST_F(FileDialog, AsksTheBackendWithTitleFilterAndFirstFilterForAnIndexBeyond) {
    // The answer has to be queued before the dialog opens; it then comes back as the control's
    // fileName.
    t::answerNextFileDialog("/tmp/logo.png");
    runtime::openFileDialog(dlg);
    EXPECT_EQ(runtime::readProperty(dlg, runtime::Dialog).fileName, "/tmp/logo.png");
    const auto& requests = display::headless().chooserRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "打开图片文件");
    ASSERT_EQ(requests[0].filters.size(), 1u);
    EXPECT_EQ(requests[0].filters[0].patterns, "");
    EXPECT_EQ(requests[0].initialFilter, 0);
}

TEST_F(FileDialog, CancelLeavesTheFileNameAsSet) {
    // The fields are read and written as one value, so changing only fileName in a fresh copy
    // keeps the title and filter that SetUp wrote.
    auto fields = runtime::readProperty(dlg, runtime::Dialog);
    fields.fileName = "before";
    runtime::writeProperty(dlg, runtime::Dialog, fields);
    // No value stands for a cancelled dialog, which must leave every field checked below as it
    // was.
    t::answerNextFileDialog(std::nullopt);
    runtime::openFileDialog(dlg);
    EXPECT_EQ(runtime::readProperty(dlg, runtime::Dialog).fileName, "before");
    EXPECT_EQ(runtime::readProperty(dlg, runtime::Dialog).title, "打开图片文件");
}

}  // namespace
}  // namespace runtime_test

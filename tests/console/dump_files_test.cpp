// The dump files' check and writer act only on what the run made: with a link on the path
// swapped between two calls, with a second run on the same name, and for the frames folder.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/dump_files.h"
#include "console/file_system.h"
#include "tests/test_support.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// A hook on the dump files' steps for a test's scope.
class ScopedDumpHook {
public:
    explicit ScopedDumpHook(std::function<void(con::DumpStep)> hook) { con::set_dump_hook(std::move(hook)); }
    ~ScopedDumpHook() { con::set_dump_hook({}); }
    ScopedDumpHook(const ScopedDumpHook&) = delete;
    ScopedDumpHook& operator=(const ScopedDumpHook&) = delete;
};

// Points the link `link` at `target` anew, as another user swapping a link on a path would.
void point_link(const std::string& link, const std::string& target) {
    fs::remove(link);
    fs::create_symlink(target, link);
}

// The names in a folder, sorted.
std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

using Names = std::vector<std::string>;

TEST(DumpFiles, ALinkSwappedMidwayCostsNoOtherFile) {
    // The dump path leads through the link `on` to the folder `mine`; between two calls the
    // link is swapped to `theirs`, which holds another file of the dump's name. Neither the
    // check before the run (swapped before it removes its own file) nor a dump that fails
    // (swapped before it removes its torn file) removes or changes that file, and nothing of
    // the check's or the dump's is left in `mine`.
    ScopedTempDir dir;
    fs::create_directory("mine");
    fs::create_directory("theirs");
    write_file("theirs/x.png", "theirs");
    fs::create_symlink("mine", "on");
    {
        ScopedDumpHook hook([](con::DumpStep step) {
            if (step == con::DumpStep::Tried) point_link("on", "theirs");
        });
        con::DumpFile check;
        EXPECT_EQ(check.prepare("on/x.png"), "");
    }
    EXPECT_EQ(read_file("theirs/x.png"), "theirs");
    EXPECT_EQ(names_in("theirs"), Names{"x.png"});
    EXPECT_EQ(names_in("mine"), Names{}) << "the check's own file is left";

    // The dump, cut short by a file-size limit in a child process.
    point_link("on", "mine");
    const int status = run_in_child([] {
        con::ignore_file_size_signal();
        con::DumpFile dump;
        const rlimit limit{16, 16};
        if (!dump.prepare("on/x.png").empty() || ::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        con::set_dump_hook([](con::DumpStep step) {
            if (step == con::DumpStep::Failed) point_link("on", "theirs");
        });
        return dump.write(std::string(64, 'x')) == std::strerror(EFBIG) ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "1: the dump did not fail for its size; 2: it could not be set up";
    EXPECT_EQ(read_file("theirs/x.png"), "theirs");
    EXPECT_EQ(names_in("theirs"), Names{"x.png"});
    EXPECT_EQ(names_in("mine"), Names{}) << "the torn dump is left";
    EXPECT_EQ(fs::read_symlink("on"), "theirs") << "the link is the user's";
}

TEST(DumpFiles, ACheckAndADumpOfTheSameNameAtOneTimeLeaveTheDumpWhole) {
    // Two runs with one dump path. The second run's check runs while the first run's dump is
    // being written, or the first run's dump is made and written while the second run's check
    // tries the folder: the check takes a file that is there as a dump it may write (never
    // "File exists") and removes nothing, and the dump stays whole.
    const std::string bytes(5000, 'p');
    struct Case {
        const char* name;
        con::DumpStep step;  // where the other run acts
        bool dump_outside;   // the dump runs the hook; else the check does
    } cases[] = {
        {"a check while a dump is written", con::DumpStep::Opened, true},
        {"a dump written while a check tries", con::DumpStep::Tried, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDir dir;
        std::string inside = "not run";
        const auto dump = [&] {
            con::DumpFile file;
            std::string why = file.prepare("p.png");
            return why.empty() ? file.write(bytes) : why;
        };
        const auto check = [] { return con::DumpFile().prepare("p.png"); };
        ScopedDumpHook hook([&](con::DumpStep step) {
            if (step != c.step) return;
            con::set_dump_hook({});
            inside = c.dump_outside ? check() : dump();
        });
        EXPECT_EQ(c.dump_outside ? dump() : check(), "");
        EXPECT_EQ(inside, "");
        EXPECT_EQ(read_file("p.png"), bytes);
        EXPECT_EQ(names_in("."), Names{"p.png"});
    }
}

TEST(DumpFiles, AFramesFolderThatCannotTakeItsFirstFrameIsRemovedOnlyIfTheRunMadeIt) {
    // The frames folder the run made cannot take the file of its first frame: it is removed,
    // so that the refused command line leaves nothing. Made anew by another under its name in
    // the meantime, that other folder stays, empty as it is.
    {
        ScopedTempDir dir;
        ScopedDumpHook hook([](con::DumpStep step) {
            if (step != con::DumpStep::FolderMade) return;
            fs::remove("fr");
            fs::create_directory("fr");
        });
        con::FramesFolder frames("fr");
        EXPECT_EQ(frames.make(), "cannot write fr/0000.txt: No such file or directory");
        EXPECT_TRUE(fs::is_directory("fr")) << "another's folder is removed";
    }
    // As a user other than root, whom the folder's rights bind.
    ScopedTempDir dir;
    const std::optional<int> status = run_as_other_user([]() -> int {
        con::set_dump_hook([](con::DumpStep step) {
            if (step == con::DumpStep::FolderMade) ::chmod("fr", 0500);
        });
        con::FramesFolder frames("fr/");
        if (frames.make() != "cannot write fr/0000.txt: Permission denied") return 1;
        return fs::exists("fr") ? 2 : 0;
    });
    if (!status) GTEST_SKIP() << "no user other than root can be had";
    EXPECT_EQ(*status, 0) << "1: not refused as expected; 2: the folder the run made is left";
}

}  // namespace

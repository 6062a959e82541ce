// The dump files' check and writer act only on what the run made: with a link on the path
// swapped or a file moved over a name between two calls, with a second run on the same name,
// and for the frames folder. A dump lands whole under its name or says why; the check's try is
// neither refused by names planted for it nor left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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

// Unnamed tries as asked for a test's scope.
class ScopedUnnamedTries {
public:
    explicit ScopedUnnamedTries(bool allowed) { con::set_unnamed_tries(allowed); }
    ~ScopedUnnamedTries() { con::set_unnamed_tries(true); }
    ScopedUnnamedTries(const ScopedUnnamedTries&) = delete;
    ScopedUnnamedTries& operator=(const ScopedUnnamedTries&) = delete;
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

// The names of the check's named tries in a folder, sorted.
Names tries_in(const std::string& folder) {
    Names tries;
    for (const auto& name : names_in(folder))
        if (name.starts_with("~dump.")) tries.push_back(name);
    return tries;
}

// In a child process, a dump of 64 bytes to `path` cut short by a file-size limit of 16 bytes,
// `at_failure` run before the torn file is removed. Returns 0 when it failed for its size, 1
// when it did not, 2 when it could not be set up.
int torn_dump(const std::string& path, const std::function<void()>& at_failure) {
    return run_in_child([&] {
        con::ignore_file_size_signal();
        con::DumpFile dump;
        const rlimit limit{16, 16};
        if (!dump.prepare(path).empty() || ::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        con::set_dump_hook([&](con::DumpStep step) {
            if (step == con::DumpStep::Failed) at_failure();
        });
        return dump.write(std::string(64, 'x')) == std::strerror(EFBIG) ? 0 : 1;
    });
}

// A run's dump: `bytes` written to the file `path` names, checked first. The reason of a failure.
std::string dump_to(const std::string& path, const std::string& bytes) {
    con::DumpFile file;
    const std::string why = file.prepare(path);
    return why.empty() ? file.write(bytes) : why;
}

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
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "an unnamed try" : "a named try");
        ScopedUnnamedTries tries(unnamed);
        ScopedDumpHook hook([](con::DumpStep step) {
            if (step == con::DumpStep::Tried) point_link("on", "theirs");
        });
        point_link("on", "mine");
        con::DumpFile check;
        EXPECT_EQ(check.prepare("on/x.png"), "");
        EXPECT_EQ(read_file("theirs/x.png"), "theirs");
        EXPECT_EQ(names_in("theirs"), Names{"x.png"});
        EXPECT_EQ(names_in("mine"), Names{}) << "the check's own file is left";
    }

    point_link("on", "mine");
    EXPECT_EQ(torn_dump("on/x.png", [] { point_link("on", "theirs"); }), 0)
        << "1: the dump did not fail for its size; 2: it could not be set up";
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

TEST(DumpFiles, AFileMovedOverTheNameInItsFolderIsNeverRemoved) {
    // Inside the resolved folder, another file is moved over a name the run made, before the run
    // removes it: the check's named try, and a dump that could not be written whole. The file
    // moved there stays.
    ScopedTempDir dir;
    write_file("other", "other");
    {
        ScopedUnnamedTries tries(false);
        std::string moved_over;
        ScopedDumpHook hook([&](con::DumpStep step) {
            const Names made = tries_in(".");
            if (step != con::DumpStep::Tried || made.size() != 1) return;
            moved_over = made[0];
            fs::rename("other", moved_over);
        });
        EXPECT_EQ(con::DumpFile().prepare("x.png"), "");
        ASSERT_FALSE(moved_over.empty()) << "the check made no named try";
        EXPECT_EQ(read_file(moved_over), "other") << "the file moved over the try's name is removed";
        fs::rename(moved_over, "other");
    }
    EXPECT_EQ(torn_dump("x.png", [] { fs::rename("other", "x.png"); }), 0)
        << "1: the dump did not fail for its size; 2: it could not be set up";
    EXPECT_EQ(read_file("x.png"), "other") << "the file moved over the torn dump's name is removed";
    EXPECT_EQ(names_in("."), Names{"x.png"});
}

TEST(DumpFiles, ADumpLandsUnderItsNameOrSaysWhy) {
    // The file held from the check on, or made by the dump, loses its name during the run.
    // Removed, the dump is made again under its name (at the end of the path's link). Another
    // file moved over the name, as the program's own save is, stays as it is and the dump
    // fails, saying so. A file there before, longer than the dump, ends as long as the dump.
    const std::string bytes(5000, 'd');
    const char* const replaced = "replaced by another file during the run";
    enum class Change { None, Remove, MoveOver };
    struct Case {
        const char* name;
        bool existed;                     // x.png is there at the check (100,000 bytes)
        bool through_link;                // the dump's path is the link ln, to x.png
        std::optional<con::DumpStep> at;  // when the change is made; none: before the dump
        Change change;
        const char* why;   // the dump's result
        const char* left;  // what x.png holds at the end; "": the dump
    } cases[] = {
        {"held, unchanged", true, false, con::DumpStep::Written, Change::None, "", ""},
        {"held, removed before the dump", true, false, {}, Change::Remove, "", ""},
        {"held, removed while it is written", true, false, con::DumpStep::Emptied, Change::Remove, "", ""},
        {"held, removed once written", true, false, con::DumpStep::Written, Change::Remove, "", ""},
        {"held through a link, removed", true, true, {}, Change::Remove, "", ""},
        {"made, removed once written", false, false, con::DumpStep::Written, Change::Remove, "", ""},
        {"held, another moved over it before the dump", true, false, {}, Change::MoveOver, replaced, "other"},
        {"held, another moved over it once written", true, false, con::DumpStep::Written, Change::MoveOver, replaced,
         "other"},
        {"made, another moved over it once written", false, false, con::DumpStep::Written, Change::MoveOver, replaced,
         "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDir dir;
        if (c.existed) write_file("x.png", std::string(100000, 'o'));
        write_file("other", "other");
        if (c.through_link) fs::create_symlink("x.png", "ln");
        bool changed = false;
        const auto change = [&] {
            changed = true;
            if (c.change == Change::Remove) fs::remove("x.png");
            if (c.change == Change::MoveOver) fs::rename("other", "x.png");
        };
        con::DumpFile file;
        ASSERT_EQ(file.prepare(c.through_link ? "ln" : "x.png"), "");
        ScopedDumpHook hook([&](con::DumpStep step) {
            if (c.at && step == *c.at && !changed) change();
        });
        if (!c.at) change();
        EXPECT_EQ(file.write(bytes), c.why);
        EXPECT_EQ(read_file("x.png"), *c.left ? std::string(c.left) : bytes);
        EXPECT_EQ(fs::is_symlink("ln"), c.through_link);
        EXPECT_EQ(tries_in("."), Names{});
    }
}

TEST(DumpFiles, TwoRunsWritingOneFileLeaveOneWholeDump) {
    // A second run writes the dump's file while the first holds it between emptying and
    // writing: it waits for the first run's lock, so that the file ends as its own whole dump,
    // never as the first run's shorter dump over the start of its longer one; so too for a file
    // the first run made. A file the first run made and the second wrote before the first locked
    // it is emptied under the lock all the same: the first run's whole dump.
    ScopedTempDir dir;
    if (const std::string why = no_locks_here(); !why.empty()) GTEST_SKIP() << why;
    const std::string first(3000, 'f'), second(9000, 's');
    struct Case {
        const char* name;
        bool existed;
        con::DumpStep at;  // where the first run is when the second writes
        bool second_waits;
    } cases[] = {
        {"a file that was there, between emptying and writing", true, con::DumpStep::Emptied, true},
        {"a file the first run made, between emptying and writing", false, con::DumpStep::Emptied, true},
        {"a file the first run made, before it is locked", false, con::DumpStep::Opened, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDir dir;
        if (c.existed) write_file("p.png", "old");
        std::mutex m;
        std::condition_variable changed;
        bool waiting = false, done = false;
        std::atomic<bool> started = false;
        std::string second_why = "not run";
        std::thread other;
        {
            // The hook runs in both runs; the second run's thread is joined before it goes.
            ScopedDumpHook hook([&](con::DumpStep step) {
                if (step == con::DumpStep::Waiting) {
                    const std::lock_guard<std::mutex> guard(m);
                    waiting = true;
                    changed.notify_all();
                    return;
                }
                if (step != c.at || started.exchange(true)) return;
                other = std::thread([&] {
                    const std::string why = dump_to("p.png", second);
                    const std::lock_guard<std::mutex> guard(m);
                    second_why = why;
                    done = true;
                    changed.notify_all();
                });
                // The first run goes on once the second waits for its lock, or is done.
                std::unique_lock<std::mutex> lock(m);
                changed.wait(lock, [&] { return waiting || done; });
            });
            EXPECT_EQ(dump_to("p.png", first), "");
            if (other.joinable()) other.join();
        }
        EXPECT_EQ(second_why, "");
        EXPECT_EQ(waiting, c.second_waits);
        EXPECT_EQ(read_file("p.png"), c.second_waits ? second : first);
        EXPECT_EQ(names_in("."), Names{"p.png"});
    }
}

TEST(DumpFiles, AFileLockedForGoodIsLeftAsItIsAfterTheWait) {
    // Another holds the file's lock and never lets go: the dump waits its bound, then fails
    // with the reason, the file neither emptied nor written.
    ScopedTempDir dir;
    if (const std::string why = no_locks_here(); !why.empty()) GTEST_SKIP() << why;
    write_file("p.png", "theirs");
    const int holder = ::open("p.png", O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0) << std::strerror(errno);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(holder, F_OFD_SETLK, &lock), 0) << std::strerror(errno);
    con::set_dump_lock_wait(std::chrono::milliseconds(100));
    const std::string why = dump_to("p.png", "mine");
    con::set_dump_lock_wait(con::kDumpLockWait);
    ::close(holder);
    EXPECT_EQ(why, "still locked by another writer after 100 ms");
    EXPECT_EQ(read_file("p.png"), "theirs");
}

TEST(DumpFiles, NamesPlantedForTheChecksTriesNeitherRefuseItNorAreRemoved) {
    // Another user makes, in a folder that all may write, the names that a check would once
    // have tried, from its process number and a count ("~dump.<pid>-<n>.partial"): the check
    // is not refused, and those files stay.
    ScopedTempDir dir;
    fs::create_directory("shared");
    fs::permissions("shared", fs::perms::all | fs::perms::sticky_bit);
    const bool as_another_user = ::geteuid() == 0;
    Names planted;
    for (int n = 1; n <= 256; ++n) {
        planted.push_back("~dump." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".partial");
        const std::string path = "shared/" + planted.back();
        write_file(path, "planted");
        if (as_another_user) {
            ASSERT_EQ(::chown(path.c_str(), 54321, 54321), 0) << std::strerror(errno);
        }
    }
    std::sort(planted.begin(), planted.end());
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "an unnamed try" : "a named try");
        ScopedUnnamedTries tries(unnamed);
        EXPECT_EQ(con::DumpFile().prepare("shared/x.png"), "");
        if (as_another_user) {
            EXPECT_EQ(names_in("shared"), planted);
        }
    }
    if (!as_another_user)
        GTEST_SKIP() << "not refused; but only root can plant files as another user, so their staying is unchecked";
}

TEST(DumpFiles, ACheckKilledBeforeItRemovedItsTryLeavesNothingAfterTheNextCheck) {
    // A check killed between making its try and removing it: an unnamed try leaves nothing; a
    // named one, no longer locked by its check, is removed by the next check in that folder.
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "an unnamed try" : "a named try");
        ScopedTempDir dir;
        if (const std::string why = no_locks_here(); !unnamed && !why.empty())
            GTEST_SKIP() << "a dead try cannot be told from a live one: " << why;
        ScopedUnnamedTries tries(unnamed);
        const int status = run_in_child([] {
            con::set_dump_hook([](con::DumpStep step) {
                if (step == con::DumpStep::Tried) ::raise(SIGKILL);
            });
            return con::DumpFile().prepare("x.png").empty() ? 0 : 1;
        });
        ASSERT_EQ(status, 128 + SIGKILL);
        EXPECT_EQ(tries_in(".").size(), unnamed ? 0u : 1u) << "what the killed check left";
        EXPECT_EQ(con::DumpFile().prepare("x.png"), "");
        EXPECT_EQ(names_in("."), Names{});
    }
}

// Sets or clears the append-only attribute of the folder `path`: "" or why it cannot be done.
std::string set_append_only(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    int flags = 0;
    std::string why;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        why = std::strerror(errno);
    } else {
        flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) why = std::strerror(errno);
    }
    ::close(fd);
    return why;
}

TEST(DumpFiles, AnAppendOnlyFolderKeepsNothingOfAnUnnamedTry) {
    // Nothing made in an append-only folder can be removed from it: an unnamed try leaves
    // nothing there. A named try, where no unnamed file can be made, stays, and the check says so.
    ScopedTempDir dir;
    fs::create_directory("ao");
    if (const std::string why = set_append_only("ao", true); !why.empty())
        GTEST_SKIP() << "the folder cannot be made append-only here (root and a file system that has the attribute "
                        "are needed): "
                     << why;
    const int unnamed_here = ::open("ao", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0600);
    if (unnamed_here >= 0) ::close(unnamed_here);
    std::string unnamed_why, named_why;
    Names after_unnamed, after_named;
    {
        ScopedUnnamedTries tries(true);
        unnamed_why = con::DumpFile().prepare("ao/x.png");
        after_unnamed = names_in("ao");
    }
    {
        ScopedUnnamedTries tries(false);
        named_why = con::DumpFile().prepare("ao/x.png");
        after_named = names_in("ao");
    }
    const std::string cleared = set_append_only("ao", false);
    ASSERT_EQ(cleared, "") << "the folder stays append-only";
    ASSERT_EQ(after_named.size(), 1u);
    EXPECT_EQ(named_why, "its trial file " + after_named[0] + " could not be removed: " + std::strerror(EPERM));
    if (unnamed_here < 0) GTEST_SKIP() << "this file system makes no unnamed files";
    EXPECT_EQ(unnamed_why, "");
    EXPECT_EQ(after_unnamed, Names{});
}

TEST(DumpFiles, ALinkPlantedInTheFramesFolderIsNeverFollowed) {
    // A link planted in the frames folder during the run, under the name of the first frame
    // (tried before the run) or of a later one: that frame fails, and the link's target is
    // left as it is.
    ScopedTempDir dir;
    write_file("target.txt", "theirs");
    con::FramesFolder frames("fr");
    ASSERT_EQ(frames.make(), "");
    for (const unsigned n : {0u, 1u}) {
        const std::string frame = frames.frame_path(n);
        fs::create_symlink("../target.txt", frame);
        EXPECT_EQ(frames.write_frame(n, "frame"), std::strerror(ELOOP)) << frame;
        EXPECT_TRUE(fs::is_symlink(frame)) << frame;
    }
    EXPECT_EQ(read_file("target.txt"), "theirs");
}

TEST(DumpFiles, ASecondWritingOrAnUnpreparedFileIsHarmless) {
    // Written twice, the file holds the second dump; a file never prepared is refused.
    ScopedTempDir dir;
    write_file("x.txt", "old");
    con::DumpFile file;
    ASSERT_EQ(file.prepare("x.txt"), "");
    EXPECT_EQ(file.write("first dump"), "");
    EXPECT_EQ(file.write("second"), "");
    EXPECT_EQ(read_file("x.txt"), "second");
    EXPECT_EQ(con::DumpFile().write("x"), std::strerror(EBADF));
    EXPECT_EQ(names_in("."), Names{"x.txt"});
}

}  // namespace

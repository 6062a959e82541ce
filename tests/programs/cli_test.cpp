// The three programs' headless command line: dumps, frames, exit status and refusals.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>

#include "tests/test_support.h"

using namespace testing_support;

namespace {

const char* const kPrograms[] = {"MORVA95F", "MORVA95S", "kelmat95"};

TEST(CommandLine, HeadlessRunWritesTheDumps) {
    for (const char* program : kPrograms) {
        ScopedTempDir dir;
        BinaryRun run = run_binary(program, "", 0, {"--png", "shot.png", "--frames", "frames"});
        EXPECT_EQ(run.exit_code, 0) << program << ": " << run.err;
        // 24 text lines; 24 lines of 80 colour digits or dots.
        EXPECT_EQ(std::count(run.screen.begin(), run.screen.end(), '\n'), 24) << program;
        ASSERT_EQ(run.colours.size(), 24u * 81u) << program;
        EXPECT_EQ(run.colours.find_first_not_of(".01234567\n"), std::string::npos) << program;
        EXPECT_NE(run.screen.find_first_not_of(" \n"), std::string::npos) << program << " shows nothing";
        std::string png = read_file("shot.png");
        ASSERT_GE(png.size(), 24u) << program;
        EXPECT_EQ(png.substr(1, 3), "PNG") << program;
        // IHDR width and height: 640 x 432.
        EXPECT_EQ(static_cast<unsigned char>(png[18]) * 256 + static_cast<unsigned char>(png[19]), 640) << program;
        EXPECT_EQ(static_cast<unsigned char>(png[22]) * 256 + static_cast<unsigned char>(png[23]), 432) << program;
        // The program waited for input at least once: a frame of that screen.
        EXPECT_TRUE(std::filesystem::exists("frames/0000.txt")) << program;
    }
}

TEST(CommandLine, CloseEndsTheRunWithStatusZero) {
    for (const char* program : kPrograms) {
        ScopedTempDir dir;
        BinaryRun run = run_binary(program, "{CLOSE}");
        EXPECT_EQ(run.exit_code, 0) << program << ": " << run.err;
    }
}

TEST(CommandLine, BadOptionsAndKeyScriptsAreRefused) {
    ScopedTempDir dir;
    BinaryRun unknown_key = run_binary("MORVA95F", "{NOSUCHKEY}");
    EXPECT_NE(unknown_key.exit_code, 0);
    EXPECT_NE(unknown_key.err.find("NOSUCHKEY"), std::string::npos);
    BinaryRun bad_seconds = run_binary("kelmat95", "", 0, {"--clock-seconds", "75"});
    EXPECT_EQ(bad_seconds.exit_code, 2);
    BinaryRun bad_option = run_binary("MORVA95S", "", 0, {"--fullscreen"});
    EXPECT_EQ(bad_option.exit_code, 2);
}

TEST(CommandLine, ControlCharactersInAKeyScriptAreRefusedBeforeTheRun) {
    // Byte 1, a raw Esc and a raw tab: each refused with a message and status 2, never an
    // internal failure, in every program.
    for (const char* program : kPrograms)
        for (std::string script : {std::string("1\x01"), std::string("\x01"), std::string("x\x1b"), std::string("\t")}) {
            ScopedTempDir dir;
            BinaryRun run = run_binary(program, script);
            EXPECT_EQ(run.exit_code, 2) << program << ": " << run.err;
            EXPECT_NE(run.err.find("control character"), std::string::npos) << program << ": " << run.err;
            EXPECT_EQ(run.err.find("internal failure"), std::string::npos) << program << ": " << run.err;
        }
}

TEST(CommandLine, AKeyFileIsReadWithItsLineEndsDropped) {
    for (const char* program : kPrograms) {
        ScopedTempDir dir;
        BinaryRun typed = run_binary(program, "{ESC}1{ENTER}");
        write_file("run.keys", "{ESC}\r\n1{EN\nTER}\n");
        BinaryRun from_file = run_binary(program, "", 0, {"--keys-file", "run.keys"});
        EXPECT_EQ(from_file.exit_code, 0) << program << ": " << from_file.err;
        EXPECT_EQ(from_file.screen, typed.screen) << program;
    }
}

TEST(CommandLine, ArgumentsThatCannotBeUsedAreRefusedWithStatusTwo) {
    // Each refused before the run, with status 2 and a message that names the argument: a key
    // number too large for any integer, a key file that is no regular file of a stored file's
    // size (read for ever, or waited on for ever, before), and dump files or a frames folder
    // that cannot be written.
    ScopedTempDir dir;
    ASSERT_EQ(::mkfifo("fifo", 0644), 0);
    std::filesystem::create_directory("folder");
    write_file("file", "x");
    write_file("big.keys", std::string((1u << 20) + 1, '1'));
    std::filesystem::create_symlink("nowhere/frames", "dangling");
    std::filesystem::create_symlink("x.png/", "slashed");
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--keys", "{F99999999999}"}, "{F99999999999}"},
        {{"--keys", "{F13}"}, "{F13}"},
        {{"--keys", "{F01}"}, "{F01}"},
        {{"--keys-file", "/dev/zero"}, "/dev/zero: not a regular file"},
        {{"--keys-file", "fifo"}, "fifo: not a regular file"},
        {{"--keys-file", "folder"}, "folder: not a regular file"},
        {{"--keys-file", "big.keys"}, "big.keys: larger than 1048576 bytes"},
        {{"--keys-file", "none.keys"}, "none.keys: No such file"},
        {{"--screen", "no/such/screen.txt"}, "--screen no/such/screen.txt"},
        {{"--screen", "folder"}, "--screen folder"},
        {{"--colours", "folder"}, "--colours folder"},
        {{"--png", "no/such/shot.png"}, "--png no/such/shot.png"},
        {{"--frames", "file"}, "--frames file: not a folder"},
        {{"--frames", "no/such/frames"}, "--frames no/such/frames"},
        {{"--png", "p.png/"}, "--png p.png/: a file's name cannot end in /"},
        {{"--colours", "c.txt/"}, "--colours c.txt/: a file's name cannot end in /"},
        {{"--frames", "dangling"}, "--frames dangling: a symbolic link to nothing"},
        // Refused by its folder's rights, or, as root, by the folder that cannot be made.
        {{"--frames", "/proc/fr"}, "--frames /proc/fr: "},
        // Never waited on for a reader.
        {{"--screen", "fifo"}, "--screen fifo: No such device or address"},
        // A reason found through a link names the link's target as the link holds it.
        {{"--png", "slashed"}, "--png slashed: x.png/: a file's name cannot end in /"},
    };
    for (const char* program : kPrograms)
        for (const Case& c : cases) {
            BinaryRun run = run_binary(program, "", 0, c.args);
            EXPECT_EQ(run.exit_code, 2) << program << " " << c.args[1] << ": " << run.err;
            EXPECT_NE(run.err.find(c.says), std::string::npos) << program << " " << c.args[1] << ": " << run.err;
            EXPECT_EQ(run.err.find("stoi"), std::string::npos) << run.err;
            EXPECT_EQ(run.err.find("internal failure"), std::string::npos) << run.err;
        }
    EXPECT_TRUE(std::filesystem::is_directory("folder")) << "left as it was";
    EXPECT_EQ(read_file("file"), "x");
}

// Runs `program` with a command line it must refuse, in a fresh folder holding the links
// `dangling` (to nowhere/frames), `to_here` (to here.png) and `to_proc` (to /proc/newx): status
// 2, a message naming the last argument, and nothing made, in the folder or where a link leads.
void expect_refused_writing_nothing(const char* program, const std::vector<std::string>& args) {
    ScopedTempDir dir;
    std::filesystem::create_symlink("nowhere/frames", "dangling");
    std::filesystem::create_symlink("here.png", "to_here");
    std::filesystem::create_symlink("/proc/newx", "to_proc");
    BinaryRun run = run_binary(program, "", 0, args);
    EXPECT_EQ(run.exit_code, 2) << program << " " << args[3] << ": " << run.err;
    EXPECT_NE(run.err.find(args[3] + ": "), std::string::npos) << program << ": " << run.err;
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator("."))
        if (e.path().filename() != "run.stderr.txt" && e.path().filename() != "dangling" &&
            e.path().filename() != "to_here" && e.path().filename() != "to_proc")
            left.push_back(e.path().filename().string());
    EXPECT_TRUE(left.empty()) << program << " " << args[3] << " left " << left[0];
    EXPECT_FALSE(std::filesystem::exists("nowhere")) << program << " " << args[3];
}

TEST(CommandLine, ARefusedCommandLineWritesNothing) {
    // Every option is checked before any file or folder is made: a later option's refusal
    // leaves no dump file, nor frames folder, of an earlier one.
    const std::vector<std::string> cases[] = {
        {"--screen", "s.txt", "--png", "nodir/p.png"},
        {"--frames", "frames", "--colours", "nodir/c.txt"},
        {"--png", "p.png", "--frames", "nodir/frames"},
        {"--screen", "s.txt", "--keys-file", "none.keys"},
        {"--screen", "s.txt", "--png", "p.png/"},
        {"--colours", "c.txt", "--frames", "dangling"},
        {"--png", "to_here", "--frames", "nodir/frames"},
    };
    for (const char* program : kPrograms)
        for (const auto& args : cases) expect_refused_writing_nothing(program, args);
}

TEST(CommandLine, PathsTheRightsSeemToAllowAreTriedBeforeTheRun) {
    // To root, the rights of /proc and /sys say that files and folders can be made there: each
    // dump path is tried as the run will use it, so that the run is refused before it is
    // played and before s.txt is written. Any other user is refused by the rights alone.
    struct statfs fs {};
    if (::statfs("/proc", &fs) != 0 || fs.f_type != PROC_SUPER_MAGIC) GTEST_SKIP() << "/proc is not the process file system here";
    if (::statfs("/sys", &fs) != 0 || fs.f_type != SYSFS_MAGIC) GTEST_SKIP() << "/sys is not the system file system here";
    const std::vector<std::string> cases[] = {
        {"--screen", "s.txt", "--colours", "/proc/x.txt"},
        {"--screen", "s.txt", "--png", "/sys/x.txt"},
        {"--screen", "s.txt", "--png", "to_proc"},
        {"--screen", "s.txt", "--frames", "/proc"},
        {"--screen", "s.txt", "--frames", "/proc/fr"},
    };
    for (const char* program : kPrograms)
        for (const auto& args : cases) expect_refused_writing_nothing(program, args);
}

TEST(CommandLine, ADumpThatCannotBeWrittenWholeEndsTheRunWithTheReason) {
    // /dev/full opens and refuses every write: each dump fails at its end, naming the option,
    // the file and the system's reason, with status 2, never 0.
    struct stat st {};
    if (::stat("/dev/full", &st) != 0 || !S_ISCHR(st.st_mode)) GTEST_SKIP() << "no /dev/full here";
    for (const char* program : kPrograms)
        for (const char* option : {"--screen", "--colours", "--png"}) {
            ScopedTempDir dir;
            BinaryRun run = run_binary(program, "", 0, {option, "/dev/full"});
            EXPECT_EQ(run.exit_code, 2) << program << " " << option << ": " << run.err;
            EXPECT_EQ(run.err, std::string(program) + ": cannot write " + option + " /dev/full: No space left on device\n");
        }
}

TEST(CommandLine, APictureCutShortByTheFileSizeLimitEndsTheRunWithTheReason) {
    // The text dumps fit within the limit, the picture does not: the run ends with status 2 and
    // the reason, and the torn picture it made is removed again, made under its own name or at
    // the end of a link to nothing (the link stays).
    const std::size_t limit = 4096;
    for (const char* program : kPrograms)
        for (const bool through_link : {false, true}) {
            ScopedTempDir dir;
            const BinaryRun whole = run_binary(program, "", 0, {"--png", "whole.png"});
            ASSERT_EQ(whole.exit_code, 0) << whole.err;
            ASSERT_LT(std::max(whole.screen.size(), whole.colours.size()), limit) << program;
            ASSERT_GT(read_file("whole.png").size(), limit) << program;
            if (through_link) std::filesystem::create_symlink("shot.png", "pl");
            const std::string name = through_link ? "pl" : "p.png";
            const BinaryRun run = run_binary(program, "", 0, {"--png", name}, limit);
            EXPECT_EQ(run.exit_code, 2) << program << ": " << run.err;
            EXPECT_EQ(run.err, std::string(program) + ": cannot write --png " + name + ": File too large\n");
            EXPECT_EQ(run.screen, whole.screen) << "written before the picture";
            EXPECT_FALSE(std::filesystem::exists(through_link ? "shot.png" : "p.png")) << program << " " << name;
            EXPECT_EQ(std::filesystem::is_symlink("pl"), through_link) << program;
        }
}

TEST(CommandLine, AFrameThatCannotBeWrittenEndsTheRunWithTheReason) {
    // The first frame (a few hundred bytes) crosses a file-size limit of 256 bytes: the run
    // ends there with status 2, naming the frame's file (the folder's final slashes shown as
    // one), and the torn frame is removed. The messages of the final dumps, cut short too,
    // follow.
    for (const char* program : kPrograms)
        for (const char* folder : {"fr/", "fr//"}) {
            ScopedTempDir dir;
            const BinaryRun run = run_binary(program, "", 0, {"--frames", folder}, 256);
            EXPECT_EQ(run.exit_code, 2) << program << ": " << run.err;
            EXPECT_TRUE(
                run.err.starts_with(std::string(program) + ": cannot write --frames fr/0000.txt: File too large\n"))
                << run.err;
            EXPECT_TRUE(std::filesystem::is_directory("fr") && std::filesystem::is_empty("fr")) << program;
        }
}

// Reads all that a named pipe is given, from before a run opens it until its last writer has
// closed it, in a thread of its own (a picture is more than a pipe holds).
class PipeReader {
public:
    explicit PipeReader(std::string path)
        : path_(std::move(path)), fd_(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        if (fd_ >= 0) thread_ = std::thread([this] { read_until_hung_up(); });
    }
    ~PipeReader() { (void)finish(); }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;
    bool opened() const { return fd_ >= 0; }
    /// All that was read. A writer opens and closes the pipe once more first, so that the read
    /// ends even where the run never opened it.
    const std::string& finish() {
        if (thread_.joinable()) {
            const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) ::close(writer);
            thread_.join();
        }
        if (fd_ >= 0) ::close(std::exchange(fd_, -1));
        return got_;
    }

private:
    // Until a writer has come, the pipe neither has data nor hangs up: poll waits.
    void read_until_hung_up() {
        for (;;) {
            pollfd wait_for{fd_, POLLIN, 0};
            if (::poll(&wait_for, 1, -1) < 0 && errno != EINTR) return;
            char buf[4096];
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n > 0)
                got_.append(buf, static_cast<std::size_t>(n));
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                return;
        }
    }
    std::string path_;
    int fd_;
    std::string got_;
    std::thread thread_;
};

TEST(CommandLine, ANamedPipeWithAReaderGetsItsDumpWhole) {
    // The check before the run keeps the pipe open for the dump, so that its reader sees no
    // end before the dump, and gets it whole.
    for (const char* program : kPrograms) {
        ScopedTempDir dir;
        if (::mkfifo("ff", 0600) != 0) GTEST_SKIP() << "no named pipe can be made here: " << std::strerror(errno);
        const BinaryRun plain = run_binary(program, "", 0, {"--png", "p.png"});
        ASSERT_EQ(plain.exit_code, 0) << plain.err;
        for (const char* option : {"--screen", "--png"}) {
            PipeReader reader("ff");
            ASSERT_TRUE(reader.opened()) << std::strerror(errno);
            const BinaryRun run = run_binary(program, "", 0, {option, "ff"});
            EXPECT_EQ(run.exit_code, 0) << program << " " << option << ": " << run.err;
            EXPECT_EQ(reader.finish(), std::string(option) == "--png" ? read_file("p.png") : plain.screen)
                << program << " " << option;
        }
    }
}

TEST(CommandLine, AReaderThatLeavesThePipeEndsTheRunWithStatusTwo) {
    // The pipe's reader goes, having read nothing, once the run has opened the pipe to try it:
    // the picture, more than the pipe can hold, cannot be written, and the run ends with
    // status 2 and the reason, not by the signal of a broken pipe.
    for (const char* program : kPrograms) {
        ScopedTempDir dir;
        if (::mkfifo("ff", 0600) != 0) GTEST_SKIP() << "no named pipe can be made here: " << std::strerror(errno);
        const BinaryRun plain = run_binary(program, "", 0, {"--png", "p.png"});
        ASSERT_EQ(plain.exit_code, 0) << plain.err;
        // A reader that keeps the pipe open for the check, its room made as small as it can be.
        const int reader = ::open("ff", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0) << std::strerror(errno);
        const int room = ::fcntl(reader, F_SETPIPE_SZ, 4096);
        if (room < 0 || static_cast<std::size_t>(room) >= read_file("p.png").size()) {
            ::close(reader);
            GTEST_SKIP() << "a pipe cannot be made smaller than the picture here";
        }
        // An open to read waits for a writer: it returns once the run has opened the pipe, and
        // then both readers go.
        std::thread leaver([reader] {
            const int waiter = ::open("ff", O_RDONLY | O_CLOEXEC);
            if (waiter >= 0) ::close(waiter);
            ::close(reader);
        });
        const BinaryRun run = run_binary(program, "", 0, {"--png", "ff"});
        // Had the run never opened the pipe, a writer of the test's own lets the waiting open go.
        const int writer = ::open("ff", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) ::close(writer);
        leaver.join();
        EXPECT_EQ(run.exit_code, 2) << program << ": " << run.err;
        EXPECT_EQ(run.err, std::string(program) + ": cannot write --png ff: Broken pipe\n");
    }
}

TEST(CommandLine, ADumpWhoseFileIsReplacedDuringTheRunEndsWithStatusTwo) {
    // The screen is to go to the game's save file, there before the run, and the game saves
    // over it during the run: the save is kept as the game wrote it, and the run ends with
    // status 2, saying so, never with status 0 and the screen lost.
    ScopedTempDir dir;
    const std::string keys = "11Nn5h" + std::string(33, '3') + "yy{ENTER}";
    write_file("MORDATAS.DAT", "old");
    const BinaryRun saving = run_binary("MORVA95S", keys);
    ASSERT_EQ(saving.exit_code, 0) << saving.err;
    const std::string save = read_file("MORDATAS.DAT");
    ASSERT_NE(save, "old") << "the keys save the game";
    write_file("MORDATAS.DAT", "old");
    const BinaryRun run = run_binary("MORVA95S", keys, 0, {"--screen", "MORDATAS.DAT"});
    EXPECT_EQ(run.exit_code, 2) << run.err;
    EXPECT_EQ(run.err, "MORVA95S: cannot write --screen MORDATAS.DAT: replaced by another file during the run\n");
    EXPECT_EQ(read_file("MORDATAS.DAT"), save);
}

TEST(CommandLine, ARefusalWhoseMessageCannotBeWrittenStillEndsWithStatusTwo) {
    // Standard error is a file at a file-size limit of 0 bytes: the message is lost, but the
    // run ends with status 2, not by the limit's signal.
    const std::vector<std::string> cases[] = {{"--png", "nodir/x.png"}, {"--no-such-option"}};
    for (const char* program : kPrograms)
        for (const auto& args : cases) {
            ScopedTempDir dir;
            const BinaryRun run = run_binary(program, "", 0, args, 0);
            EXPECT_EQ(run.exit_code, 2) << program << " " << args[0];
            EXPECT_EQ(run.err, "") << program << " " << args[0];
        }
}

TEST(CommandLine, AFramesFolderMadeUnderAReadOnlyUmaskTakesItsFrames) {
    // Under umask 0222, the folder the run makes keeps its owner's rights to write and search
    // it, so that it takes its frames. Run as a user other than root, whom rights bind.
    for (const char* program : kPrograms) {
        ScopedTempDir dir;
        const std::string exe = binary_path(program);
        ASSERT_FALSE(exe.empty()) << program;
        constexpr int kCannotRun = 126;
        const std::optional<int> status = run_as_other_user([&]() -> int {
            ::umask(0222);
            if (::access(exe.c_str(), X_OK) != 0) return kCannotRun;
            if (!std::freopen("err.txt", "w", stderr)) return kCannotRun;
            ::execl(exe.c_str(), program, "--headless", "--frames", "fr", static_cast<char*>(nullptr));
            return kCannotRun;
        });
        if (!status) GTEST_SKIP() << "no user other than root can be had";
        if (*status == kCannotRun) GTEST_SKIP() << "user " << user_other_than_root() << " cannot run " << exe;
        EXPECT_EQ(*status, 0) << program << ": " << read_file("err.txt");
        EXPECT_TRUE(std::filesystem::exists("fr/0000.txt")) << program;
    }
}

// What a program run with `args` alone printed, and its exit status.
struct PlainRun {
    int exit_code = -1;
    std::string out, err;
};

// Standard output goes to `out` (read back when it is the usual file).
PlainRun run_with_args(const std::string& program, std::vector<std::string> args,
                       const std::string& out = "plain.out.txt") {
    args.insert(args.begin(), binary_path(program));
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t outputs;
    posix_spawn_file_actions_init(&outputs);
    posix_spawn_file_actions_addopen(&outputs, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&outputs, 2, "plain.err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    PlainRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &outputs, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&outputs);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(spawned);
        return run;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (out == "plain.out.txt") run.out = read_file(out);
    run.err = read_file("plain.err.txt");
    return run;
}

TEST(CommandLine, HelpPrintsTheUsageOnStandardOutputAndAWrongOptionOnStandardError) {
    for (const char* program : kPrograms) {
        ScopedTempDir dir;
        for (const char* help : {"--help", "-h"}) {
            const PlainRun run = run_with_args(program, {help});
            EXPECT_EQ(run.exit_code, 0) << program << " " << help;
            EXPECT_TRUE(run.out.starts_with(std::string("usage: ") + program)) << program << " " << help << ": " << run.out;
            EXPECT_NE(run.out.find("--headless"), std::string::npos) << run.out;
            EXPECT_EQ(run.err, "") << program << " " << help;
        }
        const PlainRun wrong = run_with_args(program, {"--headless", "--no-such-option"});
        EXPECT_EQ(wrong.exit_code, 2) << program;
        EXPECT_EQ(wrong.out, "") << program;
        EXPECT_TRUE(wrong.err.starts_with(std::string("usage: ") + program)) << program << ": " << wrong.err;
    }
    // A usage that cannot be written is no success.
    struct stat st {};
    if (::stat("/dev/full", &st) != 0 || !S_ISCHR(st.st_mode)) GTEST_SKIP() << "no /dev/full here";
    for (const char* program : kPrograms) {
        ScopedTempDir dir;
        const PlainRun full = run_with_args(program, {"--help"}, "/dev/full");
        EXPECT_EQ(full.exit_code, 2) << program;
        EXPECT_EQ(full.err, std::string(program) + ": cannot write the usage: No space left on device\n");
    }
}

// Runs tools/monkey.sh on one short random run of kelmat95 with MONKEY_BUILD_DIR as given and
// `path` as PATH; returns its exit status.
int run_monkey_script(const std::string& build_dir, const std::string& path) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen("monkey.out.txt", "w", stdout) || !std::freopen("monkey.err.txt", "w", stderr)) _exit(126);
        setenv("PATH", path.c_str(), 1);
        setenv("MONKEY_BUILD_DIR", build_dir.c_str(), 1);
        setenv("MONKEY_FIRST_SEED", "1", 1);
        setenv("MONKEY_KEYS", "40", 1);
        const std::string script = std::string(SOURCE_DIR) + "/tools/monkey.sh";
        execl("/bin/bash", "bash", script.c_str(), "kelmat95", "1", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(CommandLine, MonkeyScriptTakesAbsoluteAndRelativeBuildFolders) {
    // A build folder of the built monkey, save check and kelmat95, named absolute and relative
    // to the source folder (where the script runs), with a cmake that builds nothing: a test
    // never rebuilds what other tests run.
    namespace fs = std::filesystem;
    ScopedTempDir dir;
    const fs::path here = fs::current_path();
    fs::create_directories("build/gunnery");
    write_file("build/CMakeCache.txt", "");
    for (const char* tool : {"monkey", "save_check"})
        ASSERT_TRUE(fs::exists(std::string(BINARY_DIR) + "/" + tool)) << "the " << tool << " target is built";
    fs::create_symlink(std::string(BINARY_DIR) + "/monkey", "build/monkey");
    fs::create_symlink(std::string(BINARY_DIR) + "/save_check", "build/save_check");
    fs::create_symlink(std::string(BINARY_DIR) + "/gunnery/kelmat95", "build/gunnery/kelmat95");
    fs::create_directory("bin");
    write_file("bin/cmake", "#!/bin/sh\nexit 0\n");
    fs::permissions("bin/cmake", fs::perms::owner_all);
    const std::string path =
        (here / "bin").string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    const fs::path absolute = here / "build";
    const fs::path relative = fs::relative(absolute, fs::canonical(SOURCE_DIR));
    for (const fs::path& folder : {absolute, relative}) {
        EXPECT_EQ(run_monkey_script(folder.string(), path), 0)
            << folder << "\n"
            << read_file("monkey.out.txt") << read_file("monkey.err.txt");
    }
}

}  // namespace

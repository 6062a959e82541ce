// Helpers shared by the test suites.
#include "tests/test_support.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace testing_support {

// Builds a headless console that plays `keys` and advances its clock by `clock_seconds`, then
// makes it current, so that program code drawing on the current console draws on this one.
ScopedConsole::ScopedConsole(std::string keys, int clock_seconds) {
    con::HeadlessOptions options;
    options.keys = std::move(keys);
    options.clock_seconds = clock_seconds;
    console_ = std::make_unique<con::Console>(con::make_headless_backend(options));
    console_->make_current();
}

void ScopedConsole::type_ahead(std::string_view keys) {
    // Keys are parsed with the same key-script syntax as the constructor's keys and are queued
    // after whatever is already waiting.
    for (const auto& k : con::parse_key_script(keys)) console_->key(k);
}

// Walks the row one text unit at a time, counting screen cells by each unit's width, and copies
// every unit whose first cell lies in [col, col + cells). A wide unit that starts before `col` is
// left out, and one that starts on the last cell is kept whole: for "ab", a two-cell character,
// then "c", with col 2 and cells 3, the units start at cells 0, 1, 2 and 4, and the result is the
// wide character followed by "c".
std::string text_at(const con::Screen& screen, int col, int row, int cells) {
    const std::string line = screen.row_text(row);
    std::string out;
    int c = 0;
    for (std::size_t i = 0; i < line.size() && c < col + cells;) {
        const con::TextUnit u = con::next_unit(line, i);
        if (c >= col) out.append(line, i, u.length);
        c += u.width;
        i += u.length;
    }
    return out;
}

std::string row_of(const con::Screen& screen, int row) {
    std::string line = screen.row_text(row);
    // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased and the result is empty.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

int colour_of(const con::Screen& screen, int col, int row) {
    const con::TextCell& cell = screen.cell(col, row);
    // A cell whose code is 0 has never been written, and it reports -1 rather than its stored
    // colour.
    return cell.code == 0 ? -1 : cell.colour;
}

testing::AssertionResult shows(const con::Screen& screen, int col, int row, const std::string& text, int colour) {
    const int cells = static_cast<int>(con::byte_length(text));
    const std::string actual = text_at(screen, col, row, cells);
    if (actual != text)
        return testing::AssertionFailure() << "at (" << col << "," << row << "): \"" << actual << "\" instead of \""
                                           << text << "\"";
    // A negative colour checks the text only. Otherwise blank cells and never-written cells are
    // skipped, so a space may carry any colour.
    if (colour < 0) return testing::AssertionSuccess();
    for (int c = col; c < col + cells; ++c) {
        const con::TextCell& cell = screen.cell(c, row);
        if (cell.code != 0 && cell.code != U' ' && cell.colour != colour)
            return testing::AssertionFailure() << "colour " << int(cell.colour) << " at (" << c << "," << row
                                               << ") instead of " << colour;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult shows(const ProgramRun& run, int col, int row, const std::string& text, int colour) {
    return shows(run.screen(), col, row, text, colour);
}

long column_of(const std::string& line, const std::string& text) {
    const auto pos = line.find(text);
    // Gives -1 when the text is absent; otherwise the con::byte_length of the part of the line
    // before it.
    return pos == std::string::npos ? -1 : con::byte_length(line.substr(0, pos));
}

// A row past the dump's end gives "", and a column past the line's end throws std::out_of_range
// from at().
char colour_at(const std::string& colours, int column, int row) { return dump_line(colours, row).at(column); }

std::string ProgramRun::text_at(int col, int row, int cells) const {
    return testing_support::text_at(console->screen(), col, row, cells);
}

std::string ProgramRun::row(int r) const { return row_of(console->screen(), r); }

int ProgramRun::colour_at(int col, int row) const { return colour_of(console->screen(), col, row); }

ProgramRun run_program(const con::ProgramInfo& info, const std::string& keys, int clock_seconds) {
    ProgramRun run;
    con::HeadlessOptions options;
    options.keys = keys;
    options.clock_seconds = clock_seconds;
    // The console is handed back through the pointer and kept in the run, so the ProgramRun
    // queries read the screen as the program left it.
    run.result = con::run_headless(info, options, &run.console);
    return run;
}

std::string read_file(const std::string& path) {
    // A file that cannot be opened reads as an empty string, which callers cannot tell apart from
    // an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_file(const std::string& path, const std::string& bytes) {
    // Truncates any existing file, so it holds exactly `bytes` afterwards.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string dump_line(const std::string& dump, int n) {
    std::istringstream in(dump);
    std::string line;
    // `n` counts from 0, so n + 1 lines are read; a dump with fewer lines gives "".
    for (int i = 0; i <= n; ++i)
        if (!std::getline(in, line)) return "";
    return line;
}

std::string binary_path(const std::string& program) {
    // Folders are tried in this order, and the first executable file of that name wins; "" when
    // none is found.
    for (const char* folder : {"detailed", "simplified", "gunnery"})
        if (std::string path = std::string(BINARY_DIR) + "/" + folder + "/" + program; access(path.c_str(), X_OK) == 0)
            return path;
    return "";
}

BinaryRun run_binary(const std::string& program, const std::string& keys, int clock_seconds,
                     const std::vector<std::string>& extra_args, rlim_t file_size_limit) {
    const std::string exe = binary_path(program);
    BinaryRun run;
    if (exe.empty()) {
        ADD_FAILURE() << "no built binary " << program;
        return run;
    }
    std::vector<std::string> args = {exe, "--headless", "--keys", keys, "--clock-seconds",
                                     std::to_string(clock_seconds), "--screen", "run.screen.txt",
                                     "--colours", "run.colours.txt"};
    args.insert(args.end(), extra_args.begin(), extra_args.end());
    // Earlier screen and colour files are removed first, so a run that writes none of them reads
    // back as empty instead of showing the previous run's screen.
    std::remove("run.screen.txt");
    std::remove("run.colours.txt");
    pid_t pid = fork();
    if (pid == 0) {
        FILE* err = std::freopen("run.stderr.txt", "w", stderr);
        (void)err;
        const rlimit limit{file_size_limit, file_size_limit};
        // The size limit applies only to this child and the program it executes; status 125 means
        // the limit could not be set.
        if (file_size_limit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when execv fails; 127 tells that apart from the program's own statuses.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // An end by signal is reported as 128 plus the signal number, so one int covers both cases.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.screen = read_file("run.screen.txt");
    run.colours = read_file("run.colours.txt");
    run.err = read_file("run.stderr.txt");
    return run;
}

// Remembers the current folder, then creates a unique folder under /tmp and enters it. Tests use
// relative paths, so their files land there and each test starts with an empty folder.
ScopedTempDir::ScopedTempDir() {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) previous_ = cwd;
    char dir[] = "/tmp/morva-case-XXXXXX";
    if (!mkdtemp(dir)) throw std::runtime_error("mkdtemp failed");
    path_ = dir;
    if (chdir(dir) != 0) throw std::runtime_error("chdir failed");
}

ScopedTempDir::~ScopedTempDir() {
    // The previous folder is re-entered before the removal, so rm -rf never deletes the folder the
    // process is standing in.
    if (!previous_.empty() && chdir(previous_.c_str()) != 0) std::perror("chdir back");
    std::string cmd = "rm -rf '" + path_ + "'";
    if (std::system(cmd.c_str()) != 0) std::perror("rm");
}

// Under root this gives user 65534; otherwise it gives the effective user, and no switch takes
// place.
uid_t user_other_than_root() { return ::geteuid() == 0 ? 65534 : ::geteuid(); }

bool become_user(uid_t user) {
    if (::geteuid() != 0) return true;
    // Groups and the group id are changed before the user id, because once the user id is no
    // longer root the process loses the right to change them.
    return ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0;
}

int run_in_child(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    // -1 when the fork or the wait fails; otherwise the body's status, or 128 plus the signal that
    // ended the child.
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::optional<int> run_as_other_user(const std::function<int()>& body) {
    // A status of the child's own, out of the body's reach: the user could not be had.
    constexpr int kNoOtherUser = 254;
    const uid_t user = user_other_than_root();
    // Under root the current folder is handed to the other user first, so the body can still
    // create files in it after the switch.
    if (::geteuid() == 0 && ::chown(".", user, user) != 0) return std::nullopt;
    const int status = run_in_child([&] { return become_user(user) ? body() : kNoOtherUser; });
    if (status == kNoOtherUser) return std::nullopt;
    return status;
}

std::string no_locks_here() {
    const int fd = ::open("lock-probe", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return std::string("cannot make a file: ") + std::strerror(errno);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // Probes for open-file-description locks (F_OFD_SETLK) on a scratch file, which is removed
    // again whether or not the lock was granted.
    const bool locked = ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
    const std::string why = locked ? "" : std::string("the file system refuses locks: ") + std::strerror(errno);
    ::close(fd);
    ::unlink("lock-probe");
    return why;
}

int error_number_of(const std::function<void()>& call) {
    try {
        // Only con::RuntimeError is caught, and other exceptions pass through; a call that returns
        // normally gives 0.
        call();
    } catch (const con::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

bool updating_golden() {
    const char* update = std::getenv("UPDATE_GOLDEN");
    // Only the exact value "1" switches references to being rewritten; any other value compares
    // them.
    return update && std::string(update) == "1";
}

namespace {

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // A final newline adds no empty last line, so "a\n" and "a" split alike; golden_difference
    // reports such cases as differing line ends.
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

// A line as the failure shows it: control bytes and bytes above 127 of a binary file escaped.
std::string shown(const std::string& line, bool bytes) {
    std::string out;
    for (unsigned char c : line) {
        if (c == '\r') {
            out += "\\r";
        } else if (c < 32 || (bytes && c > 126)) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return "\"" + out + "\"";
}

// The 1-based column of byte `at` of a line: screen cells of UTF-8 text, or bytes.
std::size_t column_of(const std::string& line, std::size_t at, bool bytes) {
    if (bytes) return at + 1;
    std::size_t cells = 0;
    for (std::size_t i = 0; i < line.size();) {
        const con::TextUnit u = con::next_unit(line, i);
        // Stops at the unit that contains byte `at`, so a difference inside a multi-byte character
        // is reported at that character's first cell.
        if (i + u.length > at) break;
        cells += u.width;
        i += u.length;
    }
    return cells + 1;
}

}  // namespace

std::string golden_difference(const std::string& expected, const std::string& actual, bool bytes) {
    if (expected == actual) return "";
    const auto want = split_lines(expected);
    const auto got = split_lines(actual);
    const std::size_t lines = std::max(want.size(), got.size());
    // `first` stays equal to `lines` while no line differs; that marks the case where only the
    // line ends differ.
    std::size_t first = lines, differing = 0;
    for (std::size_t i = 0; i < lines; ++i) {
        const bool same = i < want.size() && i < got.size() && want[i] == got[i];
        if (same) continue;
        ++differing;
        if (first == lines) first = i;
    }
    std::ostringstream out;
    if (first == lines) {
        out << "the same lines, but the line ends differ (" << expected.size() << " bytes expected, "
            << actual.size() << " actual)";
        return out.str();
    }
    const std::string w = first < want.size() ? want[first] : "";
    const std::string g = first < got.size() ? got[first] : "";
    std::size_t at = 0;
    while (at < w.size() && at < g.size() && w[at] == g[at]) ++at;
    const std::size_t column = column_of(first < want.size() ? w : g, at, bytes);
    out << "line " << first + 1 << ", " << (bytes ? "byte " : "column ") << column;
    // The screen cell is the 0-based column and row, which matches the coordinates that text_at
    // and shows take.
    if (!bytes) out << " (screen cell " << column - 1 << ", " << first << ")";
    out << " (first of " << differing << " differing line" << (differing == 1 ? "" : "s") << ")\n"
        << "  expected: " << (first < want.size() ? shown(w, bytes) : "(no line)") << "\n"
        << "  actual:   " << (first < got.size() ? shown(g, bytes) : "(no line)");
    return out.str();
}

void expect_golden(const std::string& actual, const std::string& reference, bool bytes) {
    std::string path = std::string(SOURCE_DIR) + "/tests/" + reference;
    // With UPDATE_GOLDEN=1 the actual text replaces the reference, creating its folders as needed,
    // and nothing is compared.
    if (updating_golden()) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        write_file(path, actual);
        return;
    }
    // A missing reference reads as empty, so it fails with the first actual line shown as the
    // difference.
    const std::string difference = golden_difference(read_file(path), actual, bytes);
    if (!difference.empty())
        ADD_FAILURE() << "reference tests/" << reference << " differs at " << difference
                      << "\n(run with UPDATE_GOLDEN=1 to regenerate, then review the diff)";
}

}  // namespace testing_support

// Running a program on a console: its end, the report of an error no handler took, the dumps.
#include "console/runner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "console/file_system.h"
#include "console/png.h"

namespace con {
namespace {

// The console's own report of an error that no handler took: module, line and number, then a
// key wait. A diagnostic line goes to stderr as well.
void report_unhandled(Console& console, const ProgramInfo& info, const RuntimeError& e) {
    std::fprintf(stderr, "%s: unhandled error %d (%s:%u)\n", info.name.c_str(), e.number(), e.file(), e.line());
    try {
        Screen& s = console.screen();
        if (s.cursor_column() != 0 || s.wrap_pending()) s.line_end();
        s.set_colour(7);
        char text[160];
        std::snprintf(text, sizeof text, "%s [%u行]:エラー[%d]", info.module.c_str(), e.line(), e.number());
        s.write(text);
        s.line_end();
        s.write("任意のキーを押してください");
        console.wait_key();
    } catch (const ProgramEnd&) {
    } catch (const RuntimeError&) {
    }
}

// Writes a dump the command line asked for, every call checked; a failure ends the run with
// status 2, naming the option, the file and the system's reason.
void write_dump(const char* option, const std::string& path, std::string_view bytes) {
    if (const std::string why = write_whole_file(path, bytes); !why.empty())
        throw DumpError(dump_failure(option, path, why));
}

// What a file made at `path` would be made as: the path itself, or the end of the chain of
// symbolic links it names (creating a file through a link makes the link's target), written
// as the user would write it. `why` is set when the chain cannot be followed: too long, or a
// link that cannot be read.
std::string creation_target(const std::string& path, std::string& why) {
    std::string at = path;
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(at.c_str(), target, sizeof target - 1);
        if (n <= 0) {
            why = std::strerror(n < 0 ? errno : ENOENT);
            return at;
        }
        const std::string next(target, static_cast<std::size_t>(n));
        // A relative target is taken from the link's own folder ("" for the current one).
        at = next.front() == '/' ? next : at.substr(0, at.rfind('/') + 1) + next;
    }
    why = std::strerror(ELOOP);
    return at;
}

// Why the file of a dump option cannot be written ("" when it can), found by doing what the
// run will do and leaving nothing behind, since the system's rights tell only part of it (to
// root, /proc and /sys look writable): an existing file is opened for writing, never
// truncated, never waited on (a FIFO without a reader is refused); a missing one is made and
// removed again, at the end of the chain of links that leads to it (a final / names no file).
// A path that passes can still fail in the run (a file that opens but takes no writes, a
// disk that fills): the dump then ends the run with the reason.
std::string unwritable_file(const std::string& path) {
    static const std::string kFolderName = "a file's name cannot end in /";
    constexpr int kFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (path.ends_with('/')) return kFolderName;
    int fd = ::open(path.c_str(), kFlags);
    if (fd < 0 && errno == ENOENT) {
        std::string why;
        const std::string target = creation_target(path, why);
        if (!why.empty()) return why;
        const std::string shown = target == path ? "" : target + ": ";
        if (target.ends_with('/')) return shown + kFolderName;
        fd = ::open(target.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
        if (fd < 0) return shown + std::strerror(errno);
        ::unlink(target.c_str());  // made only to be tried
    }
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    return "";
}

// Why the --frames path cannot be a folder of frames, as far as can be told without making
// anything ("" when it may): not a folder, or a link to nothing (no folder can be made under
// its name). A missing folder is made, and every folder tried, by make_frames_folder.
std::string unusable_frames_path(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? "" : "not a folder";
    if (errno != ENOENT) return std::strerror(errno);
    return ::lstat(path.c_str(), &st) == 0 ? "a symbolic link to nothing" : "";
}

// The first dump option that cannot be used, as a message ("" when all can): every one is
// checked before the run, so that a run is never played to be lost at its end, and before
// anything is made, so that a refused command line writes nothing.
std::string unusable_dump_option(const HeadlessOptions& options) {
    const std::pair<const char*, const std::string*> files[] = {
        {"--screen", &options.screen_file}, {"--colours", &options.colours_file}, {"--png", &options.png_file}};
    for (const auto& [option, path] : files)
        if (!path->empty())
            if (std::string why = unwritable_file(*path); !why.empty())
                return dump_failure(option, *path, why);
    if (!options.frames_dir.empty())
        if (std::string why = unusable_frames_path(options.frames_dir); !why.empty())
            return "cannot use --frames " + options.frames_dir + ": " + why;
    return "";
}

// Makes the frames folder when it is missing, once every option has passed: the one thing
// made before the run. The folder, made or found, is tried with its first frame's file (made
// and removed again, or opened without truncating); a folder that cannot be made or take
// that file refuses the command line, and a folder made here is removed again, so that
// nothing is left. The message, or "".
std::string make_frames_folder(const HeadlessOptions& options) {
    const std::string& dir = options.frames_dir;
    if (dir.empty()) return "";
    const bool made = ::mkdir(dir.c_str(), 0755) == 0;
    if (!made && errno != EEXIST) return "cannot use --frames " + dir + ": " + std::strerror(errno);
    const std::string frame = frame_path(dir, 0);
    const std::string why = unwritable_file(frame);
    if (why.empty()) return "";
    if (made) ::rmdir(dir.c_str());
    return "cannot use --frames " + dir + ": cannot write " + frame + ": " + why;
}

}  // namespace

std::string dump_failure(std::string_view option, const std::string& path, const std::string& why) {
    return "cannot write " + std::string(option) + " " + path + ": " + why;
}

std::string frame_path(const std::string& dir, unsigned n) {
    char name[32];
    std::snprintf(name, sizeof name, "/%04u.txt", n);
    return dir + name;
}

RunResult run_on(Console& console, const ProgramInfo& info) {
    console.make_current();
    RunResult result;
    try {
        info.main();
        result.reason = ProgramEnd::Reason::Ended;
    } catch (const ProgramEnd& end) {
        result.reason = end.reason;
        if (end.reason == ProgramEnd::Reason::EndedOnError) {
            // The program showed its own message; the run still fails like an unhandled error.
            std::fprintf(stderr, "%s: ended by error %d\n", info.name.c_str(), end.error_number);
            result.error_number = end.error_number;
            result.exit_code = 3;
        }
    } catch (const RuntimeError& e) {
        result.error_number = e.number();
        result.exit_code = 3;
        report_unhandled(console, info, e);
    } catch (const DumpError& e) {
        std::fprintf(stderr, "%s: %s\n", info.name.c_str(), e.what());
        result.exit_code = 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: internal failure: %s\n", info.name.c_str(), e.what());
        result.exit_code = 2;
    }
    console.files().abandon_all();
    return result;
}

RunResult run_headless(const ProgramInfo& info, const HeadlessOptions& options, std::unique_ptr<Console>* keep) {
    // A command-line argument that cannot be used ends the run with status 2, before it starts
    // or when its dump cannot be written after all (a full disk).
    RunResult refused;
    refused.exit_code = 2;
    for (const auto check : {unusable_dump_option, make_frames_folder})
        if (const std::string why = check(options); !why.empty()) {
            std::fprintf(stderr, "%s: %s\n", info.name.c_str(), why.c_str());
            return refused;
        }
    auto console = std::make_unique<Console>(make_headless_backend(options));
    RunResult result = run_on(*console, info);
    try {
        if (!options.screen_file.empty()) write_dump("--screen", options.screen_file, console->screen().dump_text());
        if (!options.colours_file.empty())
            write_dump("--colours", options.colours_file, console->screen().dump_colours());
        if (!options.png_file.empty()) {
            const std::string png = encode_png(console->screen());
            if (png.empty()) throw DumpError(dump_failure("--png", options.png_file, std::strerror(ENOMEM)));
            write_dump("--png", options.png_file, png);
        }
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "%s: %s\n", info.name.c_str(), e.what());
        result.exit_code = 2;
    }
    if (keep) *keep = std::move(console);
    return result;
}

}  // namespace con

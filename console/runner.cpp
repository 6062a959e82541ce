// Running a program on a console: its end, the report of an error no handler took, the dumps.
#include "console/runner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <tuple>
#include <utility>

#include "console/dump_files.h"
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

// The dumps the command line asked for, each tried before the run and resolved once.
struct Dumps {
    DumpFile screen, colours, png;
    std::shared_ptr<FramesFolder> frames;
};

// Tries every dump option and resolves its file (Dumps), then makes the frames folder; the
// first option that cannot be used, as a message ("" when all can). Every one is checked
// before the run, so that a run is never played to be lost at its end, and the frames folder,
// the one thing made, only once every other option has passed, so that a refused command line
// writes nothing. A path that passes can still fail in the run (a file that opens but takes no
// writes, a disk that fills): the dump then ends the run with the reason.
std::string prepare_dumps(const HeadlessOptions& options, Dumps& dumps) {
    const std::tuple<const char*, const std::string&, DumpFile&> files[] = {
        {"--screen", options.screen_file, dumps.screen},
        {"--colours", options.colours_file, dumps.colours},
        {"--png", options.png_file, dumps.png}};
    for (const auto& [option, path, file] : files)
        if (!path.empty())
            if (std::string why = file.prepare(path); !why.empty()) return dump_failure(option, path, why);
    if (options.frames_dir.empty()) return "";
    dumps.frames = std::make_shared<FramesFolder>(options.frames_dir);
    if (std::string why = dumps.frames->unusable(); !why.empty()) return frames_failure(options.frames_dir, why);
    if (std::string why = dumps.frames->make(); !why.empty()) return frames_failure(options.frames_dir, why);
    return "";
}

// Writes a dump the command line asked for, every call checked; a failure ends the run with
// status 2, naming the option, the file and the system's reason.
void write_dump(const char* option, const std::string& path, DumpFile& file, std::string_view bytes) {
    if (const std::string why = file.write(bytes); !why.empty()) throw DumpError(dump_failure(option, path, why));
}

}  // namespace

std::string dump_failure(std::string_view option, const std::string& path, const std::string& why) {
    return "cannot write " + std::string(option) + " " + path + ": " + why;
}

std::string frames_failure(const std::string& dir, const std::string& why) {
    return "cannot use --frames " + dir + ": " + why;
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
    Dumps dumps;
    if (const std::string why = prepare_dumps(options, dumps); !why.empty()) {
        std::fprintf(stderr, "%s: %s\n", info.name.c_str(), why.c_str());
        return refused;
    }
    auto console = std::make_unique<Console>(make_headless_backend(options, dumps.frames));
    RunResult result = run_on(*console, info);
    try {
        if (!options.screen_file.empty())
            write_dump("--screen", options.screen_file, dumps.screen, console->screen().dump_text());
        if (!options.colours_file.empty())
            write_dump("--colours", options.colours_file, dumps.colours, console->screen().dump_colours());
        if (!options.png_file.empty()) {
            const std::string png = encode_png(console->screen());
            if (png.empty()) throw DumpError(dump_failure("--png", options.png_file, std::strerror(ENOMEM)));
            write_dump("--png", options.png_file, dumps.png, png);
        }
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "%s: %s\n", info.name.c_str(), e.what());
        result.exit_code = 2;
    }
    if (keep) *keep = std::move(console);
    return result;
}

}  // namespace con

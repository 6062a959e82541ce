// Sequential text files on numbered channels, with the error numbers the programs test.
#pragma once
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"

namespace con {

/// The largest file the programs read: stored files, and key scripts of the command line.
inline constexpr long kMaxInputBytes = 1L << 20;

/// Reads the whole of `path` into `out` when it is a regular file of at most kMaxInputBytes;
/// never blocks on a FIFO or a device under the name. Returns why it cannot ("" once read).
std::string read_whole_file(const std::string& path, std::string& out);

/// Makes a write past the file-size limit (ulimit -f) fail like a full disk (EFBIG) instead of
/// ending the process on SIGXFSZ with its files half written. Set once for the process: the
/// programs' main asks for it before anything is written, and every console does.
void ignore_file_size_signal();

/// Where the last part of `path` starts (after its last /; 0 when it has none).
std::size_t base_start(std::string_view path);

/// A temporary name of a write's own beside `name` (same folder, so that a rename stays on one
/// disk): "~NAME.<16 hex digits>.partial". The digits are drawn from the system's random source,
/// so that no other user can guess the name and take it first in a folder others can write;
/// "" (errno set) when none can be drawn.
std::string temp_name_for(std::string_view name);

/// What an attempt at a whole-file lock found: taken, held by another open of the file, or not
/// to be had on this file system.
enum class LockResult { Taken, Held, Unsupported };
/// Tries once, never waiting, to take an open file description lock of `type` (F_RDLCK,
/// F_WRLCK) on the whole of the file `fd`.
LockResult lock_whole_file(int fd, short type);

/// Makes the temporary file of a write to `name` (a temp_name_for name) in the folder `folder`
/// (AT_FDCWD: `name` is a path), exclusively and with `mode`, and takes its write lock, so that
/// no clean-up takes it for a leftover; sets `temp` to its name (with `name`'s folder part).
/// Returns the descriptor, or -1 with errno.
int make_temp_file(int folder, std::string_view name, mode_t mode, std::string& temp);

/// Removes from the folder `folder` (any descriptor of it) the temporary files of writes to
/// `base` that their writers left (a run killed while writing): plain files of this user that
/// no writer holds. Nothing here is an error. `hook` (tests) runs with a leftover's name just
/// before it is removed.
void remove_dead_temp_files(int folder, std::string_view base,
                            const std::function<void(const std::string&)>& hook = {});

/// Whether `entry` of the folder `folder` (AT_FDCWD: the current one), not followed if it is
/// a link, is the file `file` (the same device and inode).
bool names_file(int folder, const char* entry, const struct stat& file);

/// Removes `entry` of the folder `folder` (unlinkat with `flags`) only while names_file finds
/// it to be the file `file`: a name that names another file by then, or nothing, is left.
/// Returns 0, or the errno of a removal that failed.
int remove_if_still(int folder, const char* entry, const struct stat& file, int flags = 0);

/// `path` without the slashes that end it (but "/" itself).
std::string_view without_final_slashes(std::string_view path);

/// The folder that holds `path` ("." for a bare name; trailing slashes are no part of a name).
std::string folder_of(std::string_view path);

/// The error number of a host failure (errno) for an operation.
enum class FileOp { OpenInput, OpenOutput, Write, Close, Read, Kill };
int error_number_for(int host_errno, FileOp op);

class FileSystem {
public:
    static constexpr int kChannels = 15;
    FileSystem();
    ~FileSystem();

    void open(int channel, FileMode mode, std::string_view name, Existing existing);
    void close(int channel);
    void close_all();
    void abandon_all();
    void write_line(int channel, std::string_view text);
    /// Reads the next comma- or line-separated item (raw text, blanks around it trimmed).
    std::string read_item(int channel);
    void kill(std::string_view name);
    bool exists(std::string_view name) const;
    bool any_open() const;

    /// Tests: the next operation of this kind fails with this host errno (once).
    void inject_failure(FileOp op, int host_errno) { injected_op_ = op, injected_errno_ = host_errno; }
    /// Tests: false writes every output file under a temporary name, as on a file system that
    /// cannot create unnamed files.
    void set_unnamed_files(bool allowed) { unnamed_allowed_ = allowed; }
    /// Tests: runs `hook` with a leftover's name whenever a clean-up before a write holds that
    /// leftover and has found it still under its name, just before it removes it.
    void set_cleanup_hook(std::function<void(const std::string&)> hook) { cleanup_hook_ = std::move(hook); }

private:
    struct Channel {
        std::FILE* fp = nullptr;
        FileMode mode = FileMode::Input;
        std::string name;       // final name
        std::string temp_name;  // output: where the text goes until close ("" while unnamed)
        bool replace = false;
        std::string pending;    // input: rest of the current line
        bool at_eof = false;
        bool line_pending = false;
    };
    Channel& channel(int n);
    [[noreturn]] void fail(FileOp op, int host_errno);
    /// Gives an unnamed output file its name; returns 0 or the host errno.
    static int name_unnamed_file(int fd, const std::string& name, bool replace);
    bool injected(FileOp op);
    Channel channels_[kChannels + 1];
    std::optional<FileOp> injected_op_;
    int injected_errno_ = 0;
    bool unnamed_allowed_ = true;
    std::function<void(const std::string&)> cleanup_hook_;
};

}  // namespace con

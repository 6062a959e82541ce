// The files of a headless run's dumps (--screen, --colours, --png, and the frames of --frames):
// each tried before the run as the run will write it, its folder resolved once, then written
// whole at its time with every call checked.
#pragma once
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace con {

/// An open descriptor, closed with its owner (none: -1).
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { (void)close(); }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    /// Closes it (a second close does nothing); returns 0 or the errno of a failing close.
    int close();

private:
    int fd_ = -1;
};

/// The moments between two calls at which a test's hook (set_dump_hook) runs.
enum class DumpStep {
    Tried,       ///< the check has made its own file in the dump's folder and not yet removed it
    Opened,      ///< the dump's file is open (made or held), neither locked nor emptied yet
    Waiting,     ///< another holds the lock on the dump's file: the dump is about to wait for it
    Emptied,     ///< the dump's file is locked and emptied, nothing written yet
    Written,     ///< the dump is written whole, its name not yet checked
    Failed,      ///< a dump file the run made could not be written whole; not yet removed
    FolderMade,  ///< the frames folder is made and opened, not yet tried
};
/// Tests: runs `hook` at each step (an empty function for none).
void set_dump_hook(std::function<void(DumpStep)> hook);

/// How long a dump waits for another's lock on its file before it gives up.
inline constexpr std::chrono::milliseconds kDumpLockWait{10'000};
/// Tests: the wait for another's lock instead of kDumpLockWait.
void set_dump_lock_wait(std::chrono::milliseconds bound);
/// Tests: false makes each check try with a named file of its own, as on a file system that
/// cannot make unnamed files.
void set_unnamed_tries(bool allowed);

/// The file of one dump: an existing file, held open from the check on; or, for a missing one,
/// its folder, resolved once before the run, and its name there.
class DumpFile {
public:
    /// Tries the file `path` names as the dump will write it, leaving nothing behind: holds it
    /// when it is there, else resolves the folder at the end of its chain of links. Returns why
    /// it cannot be written ("" when it can); a reason found through a link to a missing file
    /// begins with the link's target.
    std::string prepare(const std::string& path);
    /// The same for the file `name` of the folder `folder` (a frame).
    std::string prepare_in(std::shared_ptr<const Descriptor> folder, std::string name);
    /// Takes the file `name` of the folder `folder` without trying it (a later frame).
    void name_in(std::shared_ptr<const Descriptor> folder, std::string name);
    /// Writes `bytes` as the whole file, every call checked; a plain file under its write lock,
    /// emptied first, and checked against its name once written: made again where the name
    /// went, refused where the name names another file by then. Returns the system's reason of
    /// the first failure ("" once written under its name and closed); a file this call made
    /// and could not write whole is removed again.
    std::string write(std::string_view bytes);

private:
    std::string resolve_folder(std::string& shown);
    std::string hold_or_try();
    std::string try_missing() const;
    std::string open_for_writing(Descriptor& fd, bool& made) const;
    std::string write_once(Descriptor fd, bool made, std::string_view bytes, bool& name_gone);
    std::string remove_made(const struct stat& made) const;
    int name_now(struct stat& st) const;
    std::string path_;  // as the user gave it; "" for a frame, known by its folder alone
    std::shared_ptr<const Descriptor> folder_;
    std::string name_;
    Descriptor held_;
};

/// The --frames folder: made when missing, tried with its first frame's file, resolved once;
/// each frame is a file "NNNN.txt" in it.
class FramesFolder {
public:
    explicit FramesFolder(std::string path) : path_(std::move(path)) {}
    /// Why the path cannot be a folder of frames, as far as can be told without making
    /// anything ("" when it may): not a folder, or a link to nothing.
    std::string unusable() const;
    /// Makes the folder when it is missing (its owner may list and write it, whatever the
    /// umask) and tries it with its first frame's file. Returns why it cannot take frames
    /// ("" when it can); a folder made here is removed again then.
    std::string make();
    /// The path of the n-th frame (from 0) as the user would write it: "DIR/NNNN.txt".
    std::string frame_path(unsigned n) const;
    /// Writes the n-th frame whole; returns the reason of a failure ("" once written).
    std::string write_frame(unsigned n, std::string_view text);

private:
    std::string path_;
    std::shared_ptr<const Descriptor> folder_;
    DumpFile first_;
};

}  // namespace con

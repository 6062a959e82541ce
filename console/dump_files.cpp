// The dump files of a headless run. Each is tried before the run, so that a run is never
// played to be lost at its end, and tried by doing what the run will do, since the system's
// rights tell only part of it (to root, /proc and /sys look writable). The try leaves nothing
// behind and never touches the dump's own name: another run may be writing that very file.
//
// What a dump removes or empties is only ever what this run made or holds, reached through a
// folder resolved once: a path may name another file by the next call (a link on it swapped
// by another user, a second run on the same name). So the folder at the end of the dump's
// chain of links is opened once, before the run, and everything after happens in it: the try
// makes and removes a name of its own there, the dump is made or opened there by its name,
// never through a link put there since, and a file the dump made and could not write whole is
// removed only when the name still names that very file.
#include "console/dump_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "console/file_system.h"

namespace con {
namespace {

std::function<void(DumpStep)>& dump_hook() {
    static std::function<void(DumpStep)> hook;
    return hook;
}

// Runs a copy: a hook may set another (or none) while it runs.
void run_hook(DumpStep step) {
    if (const auto hook = dump_hook()) hook(step);
}

const std::string kFolderName = "a file's name cannot end in /";

// How a dump's file is opened: for writing, never waiting for a FIFO's reader (a FIFO without
// one is refused), never taking a terminal. By its name in a resolved folder, never through a
// link found there (the user's chain of links was followed once, when the folder was
// resolved); only the path the user gave is opened through its links. Never with O_CREAT for
// a file that is there: where fs.protected_regular is set, that is refused for another user's
// file in a sticky folder even to root, and the check and the dump must open it alike.
constexpr int kOpenFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;

// How many names a try, or opens a dump, makes before it gives up (each taken by another).
constexpr int kAttempts = 16;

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

// Opens the folder `path` once, to act in it alone: -1 with errno when it cannot.
int open_folder(const std::string& path, int at = AT_FDCWD, int extra = 0) {
    return ::openat(at, path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC | extra);
}

// Tries whether a file can be made in `folder` by making a name of this try's own there and
// removing it again while still holding it. Returns why it cannot ("" when it can).
std::string try_own_file(int folder) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // A name no other run writes, made as a save's temporary names are: "~dump.<pid>-<n>.partial".
        const std::string own = temp_name_for("dump");
        Descriptor fd(::openat(folder, own.c_str(), kOpenFlags | O_CREAT | O_EXCL, 0600));
        if (!fd) {
            if (errno == EEXIST) continue;  // never removed: it is not this try's
            return std::strerror(errno);
        }
        run_hook(DumpStep::Tried);
        struct stat st {};
        if (::fstat(fd.get(), &st) == 0 && names_file(folder, own.c_str(), st)) ::unlinkat(folder, own.c_str(), 0);
        return "";
    }
    return std::strerror(EEXIST);
}

// The name of the n-th frame (from 0) in its folder: "NNNN.txt".
std::string frame_name(unsigned n) {
    char name[32];
    std::snprintf(name, sizeof name, "%04u.txt", n);
    return name;
}

// A write to a pipe whose reader has gone fails (EPIPE) instead of ending the run on SIGPIPE.
void ignore_broken_pipe_signal() {
    [[maybe_unused]] static const bool ignored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
}

// Writes `bytes` to `fd` whole, partial writes continued; 0 or the errno of the failure.
int write_all(int fd, std::string_view bytes) {
    // Opened without waiting for a FIFO's reader; written waiting, as for any other file.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return errno;
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n == 0)
            return EIO;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        (void)close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

int Descriptor::close() {
    if (fd_ < 0) return 0;
    return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno;
}

void set_dump_hook(std::function<void(DumpStep)> hook) { dump_hook() = std::move(hook); }

// An existing file is opened as the user's path names it (through its links, the system's
// links to open files too: /dev/stdout, /dev/fd/N), as the dump will write it but never
// emptied, and held until the dump: a pipe's reader sees its writer stay and gets the dump,
// and the file emptied at the end is the one tried. A missing file is made in the folder at
// the end of the path's chain of links, which is resolved here once.
std::string DumpFile::prepare(const std::string& path) {
    if (path.ends_with('/')) return kFolderName;
    held_ = Descriptor(::open(path.c_str(), kOpenFlags & ~O_NOFOLLOW));
    if (held_) return "";
    if (errno != ENOENT) return std::strerror(errno);
    std::string why;
    const std::string target = creation_target(path, why);
    if (!why.empty()) return why;
    const std::string shown = target == path ? "" : target + ": ";
    if (target.ends_with('/')) return shown + kFolderName;
    const int folder = open_folder(folder_of(target));
    if (folder < 0) return shown + std::strerror(errno);
    why = prepare_in(std::make_shared<const Descriptor>(folder), target.substr(base_start(target)));
    return why.empty() ? "" : shown + why;
}

std::string DumpFile::prepare_in(std::shared_ptr<const Descriptor> folder, std::string name) {
    name_in(std::move(folder), std::move(name));
    held_ = Descriptor(::openat(folder_->get(), name_.c_str(), kOpenFlags));
    if (held_) return "";
    if (errno != ENOENT) return std::strerror(errno);
    return try_missing();
}

void DumpFile::name_in(std::shared_ptr<const Descriptor> folder, std::string name) {
    folder_ = std::move(folder);
    name_ = std::move(name);
    held_ = Descriptor();
}

// A missing file is tried by a name of the try's own, never by its own name (another run may
// be making that file now): that tries the folder and its file system; the name's length is
// checked against the folder's limit.
std::string DumpFile::try_missing() const {
    const long longest = ::fpathconf(folder_->get(), _PC_NAME_MAX);
    if (longest > 0 && name_.size() > static_cast<std::size_t>(longest)) return std::strerror(ENAMETOOLONG);
    return try_own_file(folder_->get());
}

// Opens the dump's file in its folder: a new one made by this call (`made`), as a frame's
// usually is, or else the file that is there, opened without O_CREAT (O_EXCL refuses a file
// that is there before fs.protected_regular is asked). A name that appears or goes meanwhile
// is opened again, a few times.
std::string DumpFile::open_for_writing(Descriptor& fd, bool& made) const {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        fd = Descriptor(::openat(folder_->get(), name_.c_str(), kOpenFlags | O_CREAT | O_EXCL, 0666));
        made = true;
        if (fd) return "";
        if (errno != EEXIST) return std::strerror(errno);
        fd = Descriptor(::openat(folder_->get(), name_.c_str(), kOpenFlags));
        made = false;
        if (fd) return "";
        if (errno != ENOENT) return std::strerror(errno);
    }
    return std::strerror(ENOENT);
}

std::string DumpFile::write(std::string_view bytes) {
    ignore_broken_pipe_signal();
    Descriptor fd = std::move(held_);
    bool made = false;
    if (!fd)
        if (std::string why = open_for_writing(fd, made); !why.empty()) return why;
    struct stat st {};
    int e = ::fstat(fd.get(), &st) == 0 ? 0 : errno;
    run_hook(DumpStep::Opened);
    // A plain file that was there is emptied only now, through the descriptor that holds it.
    if (!e && !made && S_ISREG(st.st_mode) && ::ftruncate(fd.get(), 0) != 0) e = errno;
    if (!e) e = write_all(fd.get(), bytes);
    // A file made here and not written whole is removed, while still held where it can be:
    // then its name can name no other file with its device and inode.
    const auto remove_made = [&] {
        run_hook(DumpStep::Failed);
        if (names_file(folder_->get(), name_.c_str(), st)) ::unlinkat(folder_->get(), name_.c_str(), 0);
    };
    if (e && made) remove_made();
    if (const int closed = fd.close(); closed && !e) {
        e = closed;
        if (made) remove_made();
    }
    return e ? std::strerror(e) : "";
}

std::string FramesFolder::unusable() const {
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? "" : "not a folder";
    if (errno != ENOENT) return std::strerror(errno);
    return ::lstat(path_.c_str(), &st) == 0 ? "a symbolic link to nothing" : "";
}

// A missing folder is made in its parent folder, resolved once; the umask is set aside for
// that call alone (the run has no other thread), so that a umask of 0222 or 0277 cannot make
// a folder that refuses its own frames. A folder made here that cannot take its first frame
// is removed again, if its name still names it, so that a refused command line leaves nothing.
std::string FramesFolder::make() {
    int fd = open_folder(path_);
    Descriptor parent;
    std::string name;
    struct stat made {};
    bool was_made = false;
    if (fd < 0) {
        if (errno != ENOENT) return std::strerror(errno);
        parent = Descriptor(open_folder(folder_of(path_)));
        if (!parent) return std::strerror(errno);
        std::string_view trimmed = path_;
        while (trimmed.size() > 1 && trimmed.ends_with('/')) trimmed.remove_suffix(1);
        name = trimmed.substr(base_start(trimmed));
        const mode_t mask = ::umask(0);
        const int result = ::mkdirat(parent.get(), name.c_str(), (0755 & ~mask) | S_IRWXU);
        const int e = errno;
        ::umask(mask);
        if (result != 0 && e != EEXIST) return std::strerror(e);
        was_made = result == 0;
        fd = open_folder(name, parent.get(), O_NOFOLLOW);
        if (fd < 0) return std::strerror(errno);
        if (was_made && ::fstat(fd, &made) != 0) was_made = false;
    }
    folder_ = std::make_shared<const Descriptor>(fd);
    if (was_made) run_hook(DumpStep::FolderMade);
    const std::string why = first_.prepare_in(folder_, frame_name(0));
    if (why.empty()) return "";
    if (was_made && names_file(parent.get(), name.c_str(), made)) ::unlinkat(parent.get(), name.c_str(), AT_REMOVEDIR);
    return "cannot write " + frame_path(0) + ": " + why;
}

std::string FramesFolder::frame_path(unsigned n) const {
    return path_ + (path_.ends_with('/') ? "" : "/") + frame_name(n);
}

std::string FramesFolder::write_frame(unsigned n, std::string_view text) {
    if (n == 0) return first_.write(text);
    DumpFile frame;
    frame.name_in(folder_, frame_name(n));
    return frame.write(text);
}

}  // namespace con

// The dump files of a headless run. Each is tried before the run, so that a run is never
// played to be lost at its end, and tried by doing what the run will do, since the system's
// rights tell only part of it (to root, /proc and /sys look writable). The try leaves nothing
// behind and never touches the dump's own name: another run may be writing that very file.
//
// What a dump removes or empties is only ever what this run made or holds, reached through a
// folder resolved once: a path may name another file by the next call (a link on it swapped
// by another user, a second run on the same name). So the folder at the end of the dump's
// chain of links is opened once, before the run, and everything after happens in it: the try
// makes its own file there, the dump is made or opened there by its name, never through a link
// put there since, and a file the dump made and could not write whole is removed only when the
// name still names that very file.
//
// Two runs may write one file at once: each writes it under a write lock on the whole file,
// taken before the file is emptied and kept until it is closed, so that the file ends as one
// run's whole dump. And a file held from the check on may lose its name during the run (removed,
// or another file moved over it, such as the program's own save): once written, the held file
// is checked against what its name names now, so that success is never reported for a dump
// that is not under its name.
#include "console/dump_files.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>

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

std::chrono::milliseconds& lock_wait() {
    static std::chrono::milliseconds bound = kDumpLockWait;
    return bound;
}

bool& unnamed_tries() {
    static bool allowed = true;
    return allowed;
}

const std::string kFolderName = "a file's name cannot end in /";
const std::string kReplaced = "replaced by another file during the run";

// How a dump's file is opened: for writing, never waiting for a FIFO's reader (a FIFO without
// one is refused), never taking a terminal. By its name in a resolved folder, never through a
// link found there (the user's chain of links was followed once, when the folder was
// resolved); only the path the user gave is opened through its links. Never with O_CREAT for
// a file that is there: where fs.protected_regular is set, that is refused for another user's
// file in a sticky folder even to root, and the check and the dump must open it alike.
constexpr int kOpenFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;

// How many times a dump opens or makes its file before it gives up (a name that keeps
// appearing and going, taken by others).
constexpr int kAttempts = 16;

// The name a try of its own is made under where no unnamed file can be made:
// "~dump.<16 random hex digits>.partial", as the saves' temporary names are made.
constexpr std::string_view kTryName = "dump";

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

// Tries with a named file of the try's own, where the file system makes no unnamed files. Its
// name cannot be guessed, so no other user can have made it first, and it is held by its write
// lock while it exists: a try killed before it removes its file leaves it unlocked, and the next
// try in that folder removes it, as the saves' clean-up removes a dead write's leftover.
std::string try_named_file(int folder) {
    remove_dead_temp_files(folder, kTryName);
    std::string own;
    Descriptor fd(make_temp_file(folder, kTryName, 0600, own));
    if (!fd) return std::strerror(errno);
    run_hook(DumpStep::Tried);
    struct stat st {};
    // Removed only while its name still names this very file; gone from it already, nothing of
    // the try's is left under it.
    int e = ::fstat(fd.get(), &st) == 0 ? 0 : errno;
    if (!e) e = remove_if_still(folder, own.c_str(), st);
    return e ? "its trial file " + own + " could not be removed: " + std::strerror(e) : "";
}

// Tries whether a file can be made in `folder`: by making an unnamed file there, which leaves
// nothing whatever becomes of the run, or, where the file system cannot make one (/proc, /sys,
// a network file system), a named file of the try's own. Returns why not ("" when it can).
std::string try_own_file(int folder) {
#ifdef O_TMPFILE
    if (unnamed_tries()) {
        const Descriptor fd(::openat(folder, ".", O_WRONLY | O_TMPFILE | O_EXCL | O_CLOEXEC, 0600));
        if (fd) {
            run_hook(DumpStep::Tried);
            return "";
        }
    }
#endif
    return try_named_file(folder);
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

timespec timespec_of(std::chrono::nanoseconds span) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((span - seconds).count())};
}

// A span as a reader would say it: "10 s", "250 ms".
std::string span_text(std::chrono::milliseconds span) {
    const auto ms = span.count();
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

// The signal that ends a wait for a lock at its bound: caught by a handler that does nothing,
// installed without SA_RESTART, so that the waiting call returns (EINTR).
constexpr int kWakeSignal = SIGALRM;
void on_wake_signal(int) {}

// Waits for the write lock on the whole file `fd`, which another holds, up to `bound`. The wait
// is the system's own (F_OFD_SETLKW), broken at the bound by a timer's signal sent to this
// thread alone; the timer goes on every 10 ms after, in case its first signal came just before
// the wait began. Returns "" once the lock is held, else the reason.
std::string wait_for_write_lock(int fd, std::chrono::milliseconds bound) {
    struct sigaction wake {}, previous {};
    wake.sa_handler = on_wake_signal;
    sigemptyset(&wake.sa_mask);
    if (::sigaction(kWakeSignal, &wake, &previous) != 0) return std::strerror(errno);
    sigset_t wake_set, mask;
    sigemptyset(&wake_set);
    sigaddset(&wake_set, kWakeSignal);
    ::pthread_sigmask(SIG_UNBLOCK, &wake_set, &mask);
    std::string why;
    sigevent to_this_thread {};
    to_this_thread.sigev_notify = SIGEV_THREAD_ID;
    to_this_thread.sigev_signo = kWakeSignal;
    to_this_thread._sigev_un._tid = ::gettid();  // sigev_notify_thread_id, a name this C library lacks
    timer_t timer {};
    if (::timer_create(CLOCK_MONOTONIC, &to_this_thread, &timer) != 0) {
        why = std::strerror(errno);
    } else {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        itimerspec when {};
        when.it_value = timespec_of(bound.count() > 0 ? bound : std::chrono::milliseconds(1));
        when.it_interval = timespec_of(std::chrono::milliseconds(10));
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;  // the whole file
        if (::timer_settime(timer, 0, &when, nullptr) != 0) why = std::strerror(errno);
        while (why.empty() && ::fcntl(fd, F_OFD_SETLKW, &lock) != 0) {
            if (errno != EINTR)
                why = std::strerror(errno);
            else if (std::chrono::steady_clock::now() >= deadline)
                why = "still locked by another writer after " + span_text(bound);
        }
        ::timer_delete(timer);
    }
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    ::sigaction(kWakeSignal, &previous, nullptr);
    return why;
}

// Takes the write lock on the whole of the plain file `fd` for the dump: at once, or after
// another run's write (see wait_for_write_lock). A file system without locks is written as it
// is. Returns "" once held (or unlockable), else why not.
std::string hold_write_lock(int fd) {
    if (lock_whole_file(fd, F_WRLCK) != LockResult::Held) return "";
    run_hook(DumpStep::Waiting);
    return wait_for_write_lock(fd, lock_wait());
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
void set_dump_lock_wait(std::chrono::milliseconds bound) { lock_wait() = bound; }
void set_unnamed_tries(bool allowed) { unnamed_tries() = allowed; }

// An existing file is opened as the user's path names it (through its links, the system's
// links to open files too: /dev/stdout, /dev/fd/N), as the dump will write it but never
// emptied, and held until the dump: a pipe's reader sees its writer stay and gets the dump,
// and the file emptied at the end is the one tried. A missing file is made in the folder at
// the end of the path's chain of links, which is resolved here once.
std::string DumpFile::prepare(const std::string& path) {
    path_ = path;
    folder_.reset();
    if (path.ends_with('/')) return kFolderName;
    held_ = Descriptor(::open(path.c_str(), kOpenFlags & ~O_NOFOLLOW));
    if (held_) return "";
    if (errno != ENOENT) return std::strerror(errno);
    std::string shown;
    if (std::string why = resolve_folder(shown); !why.empty()) return why;
    const std::string why = hold_or_try();
    return why.empty() ? "" : shown + why;
}

// Resolves the folder at the end of the user's path's chain of links (folder_, name_) as it is
// now; `shown` is set to what begins a reason found there ("" when the path is no link).
std::string DumpFile::resolve_folder(std::string& shown) {
    std::string why;
    const std::string target = creation_target(path_, why);
    if (!why.empty()) return why;
    shown = target == path_ ? "" : target + ": ";
    if (target.ends_with('/')) return shown + kFolderName;
    const int folder = open_folder(folder_of(target));
    if (folder < 0) return shown + std::strerror(errno);
    folder_ = std::make_shared<const Descriptor>(folder);
    name_ = target.substr(base_start(target));
    return "";
}

std::string DumpFile::prepare_in(std::shared_ptr<const Descriptor> folder, std::string name) {
    name_in(std::move(folder), std::move(name));
    return hold_or_try();
}

// The file of its name in its folder, held when it is there, else tried.
std::string DumpFile::hold_or_try() {
    held_ = Descriptor(::openat(folder_->get(), name_.c_str(), kOpenFlags));
    if (held_) return "";
    if (errno != ENOENT) return std::strerror(errno);
    return try_missing();
}

void DumpFile::name_in(std::shared_ptr<const Descriptor> folder, std::string name) {
    path_.clear();
    folder_ = std::move(folder);
    name_ = std::move(name);
    held_ = Descriptor();
}

// A missing file is tried by a file of the try's own, never by its own name (another run may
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

// The file held or made is written afresh while its name has gone from under it (removed
// during the run, or during the write), a few times at most. A file prepared by a path is then
// made as a missing one is, at the end of the path's links as they are now.
std::string DumpFile::write(std::string_view bytes) {
    ignore_broken_pipe_signal();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Descriptor fd = std::move(held_);
        bool made = false;
        if (!fd) {
            if (!folder_) {
                if (path_.empty()) return std::strerror(EBADF);  // never prepared
                std::string shown;
                if (std::string why = resolve_folder(shown); !why.empty()) return why;
            }
            if (std::string why = open_for_writing(fd, made); !why.empty()) return why;
        }
        bool name_gone = false;
        std::string why = write_once(std::move(fd), made, bytes, name_gone);
        if (!name_gone) return why;
        if (!path_.empty()) folder_.reset();
    }
    return std::strerror(ENOENT);
}

// One writing of the dump to `fd` (made by this call: `made`). A plain file is written under
// its write lock, taken before it is emptied (even one made here: another run may have written
// it since) and kept until it is closed, then checked against its name: `name_gone` is set when
// the name went meanwhile, and a name that names another file by then is a failure. That file
// is left as it is: it may be the program's own save.
std::string DumpFile::write_once(Descriptor fd, bool made, std::string_view bytes, bool& name_gone) {
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return std::strerror(errno);
    run_hook(DumpStep::Opened);
    const bool plain = S_ISREG(st.st_mode);
    if (plain)
        if (std::string why = hold_write_lock(fd.get()); !why.empty()) return why;  // the file is another's now
    int e = plain && ::ftruncate(fd.get(), 0) != 0 ? errno : 0;
    run_hook(DumpStep::Emptied);
    if (!e) e = write_all(fd.get(), bytes);
    if (e) return std::strerror(e) + (made ? remove_made(st) : "");
    run_hook(DumpStep::Written);
    if (plain) {
        struct stat now {};
        if (const int named = name_now(now); named == ENOENT) {
            name_gone = true;
            return "";
        } else if (named != 0) {
            return std::strerror(named);
        }
        if (now.st_dev != st.st_dev || now.st_ino != st.st_ino) return kReplaced;
    }
    if (const int closed = fd.close(); closed) return std::strerror(closed) + (made ? remove_made(st) : "");
    return "";
}

// Removes the file `made` that this call made and could not write whole, while its name still
// names that very file: then no other file can have its device and inode. Returns "" or what
// is left and why.
std::string DumpFile::remove_made(const struct stat& made) const {
    run_hook(DumpStep::Failed);
    const int e = remove_if_still(folder_->get(), name_.c_str(), made);
    return e ? std::string("; the part written stays: ") + std::strerror(e) : "";
}

// What the dump's name names now (`st`): the user's path through its links as they are now, or
// a frame's name in its folder. Returns 0 or the errno of the look.
int DumpFile::name_now(struct stat& st) const {
    const int looked = path_.empty() ? ::fstatat(folder_->get(), name_.c_str(), &st, AT_SYMLINK_NOFOLLOW)
                                     : ::stat(path_.c_str(), &st);
    return looked == 0 ? 0 : errno;
}

// What is at the path now: a link whose target is missing, or a folder or other file that
// appeared between the two looks, is said as it is.
std::string FramesFolder::unusable() const {
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? "" : "not a folder";
    if (errno != ENOENT) return std::strerror(errno);
    if (::lstat(path_.c_str(), &st) != 0) return "";  // nothing there: made by make()
    if (S_ISLNK(st.st_mode)) return "a symbolic link to nothing";
    return S_ISDIR(st.st_mode) ? "" : "not a folder";
}

// A missing folder is made in its parent folder, resolved once; the umask is set aside for
// that call alone (the run has no other thread), so that a umask of 0222 or 0277 cannot make
// a folder that refuses its own frames. A folder made here that cannot be opened or cannot
// take its first frame is removed again, if its name still names it, so that a refused
// command line leaves nothing.
std::string FramesFolder::make() {
    int fd = open_folder(path_);
    Descriptor parent;
    std::string name;
    struct stat made {};
    bool was_made = false;
    const auto refused = [&](std::string why) {
        if (const int e = was_made ? remove_if_still(parent.get(), name.c_str(), made, AT_REMOVEDIR) : 0)
            why += std::string("; the folder made stays: ") + std::strerror(e);
        return why;
    };
    if (fd < 0) {
        if (errno != ENOENT) return std::strerror(errno);
        parent = Descriptor(open_folder(folder_of(path_)));
        if (!parent) return std::strerror(errno);
        const std::string_view trimmed = without_final_slashes(path_);
        name = trimmed.substr(base_start(trimmed));
        const mode_t mask = ::umask(0);
        const int result = ::mkdirat(parent.get(), name.c_str(), (0755 & ~mask) | S_IRWXU);
        const int e = errno;
        ::umask(mask);
        if (result != 0 && e != EEXIST) return std::strerror(e);
        // The folder made, as its name names it at once, before anything else is done there.
        was_made = result == 0 && ::fstatat(parent.get(), name.c_str(), &made, AT_SYMLINK_NOFOLLOW) == 0 &&
                   S_ISDIR(made.st_mode);
        fd = open_folder(name, parent.get(), O_NOFOLLOW);
        if (fd < 0) return refused(std::strerror(errno));
        struct stat opened {};
        if (was_made && (::fstat(fd, &opened) != 0 || opened.st_dev != made.st_dev || opened.st_ino != made.st_ino))
            was_made = false;  // another folder under its name by now: the one made is gone
    }
    folder_ = std::make_shared<const Descriptor>(fd);
    if (was_made) run_hook(DumpStep::FolderMade);
    const std::string why = first_.prepare_in(folder_, frame_name(0));
    if (why.empty()) return "";
    return refused("cannot write " + frame_path(0) + ": " + why);
}

std::string FramesFolder::frame_path(unsigned n) const {
    const std::string_view folder = without_final_slashes(path_);
    return std::string(folder) + (folder.ends_with('/') ? "" : "/") + frame_name(n);
}

std::string FramesFolder::write_frame(unsigned n, std::string_view text) {
    if (n == 0) return first_.write(text);
    DumpFile frame;
    frame.name_in(folder_, frame_name(n));
    return frame.write(text);
}

}  // namespace con

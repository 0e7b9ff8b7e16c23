#include "storage/state_folder.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quintolo {
namespace {

constexpr const char* Sperrname = "lock";

// Makes the folder and every missing folder above it, private to the user.
void OrdnerAnlegen(const std::string& Ordner) {
    for (std::size_t i = 1; i <= Ordner.size(); ++i) {
        if (i == Ordner.size() || Ordner[i] == '/') {
            ::mkdir(Ordner.substr(0, i).c_str(), 0700);
        }
    }
}

void Schliessen(int& Fd) {
    if (Fd >= 0) {
        ::close(Fd);
        Fd = -1;
    }
}

// The older copies' lock file, opened without following a link: a plain file of one name only,
// made afresh in place of anything else that stands at its name. -1 where none can be had.
int AlteSperre(int Ordner) {
    for (int versuch = 0; versuch < 2; ++versuch) {
        int fd = ::openat(Ordner, Sperrname, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          0600);
        if (fd < 0 && (errno == EACCES || errno == EROFS)) {
            fd = ::openat(Ordner, Sperrname, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        }
        if (fd >= 0) {
            struct stat st = {};
            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1) {
                return fd;
            }
            ::close(fd);
        } else if (errno != ELOOP) {
            return -1;
        }
        if (::unlinkat(Ordner, Sperrname, 0) != 0) {
            return -1;
        }
    }
    return -1;
}

enum class Sperre { Gehalten, Besetzt, Unmoeglich };

// Locks the folder and the older copies' lock file in it; Sperrdatei is that file where it is
// held. Either lock alone will do (a file system may lock files but not folders); a lock that
// another process holds will not.
Sperre Sperren(int Ordner, int& Sperrdatei) {
    Sperrdatei = -1;
    bool gehalten = ::flock(Ordner, LOCK_EX | LOCK_NB) == 0;
    if (!gehalten && errno == EWOULDBLOCK) {
        return Sperre::Besetzt;
    }
    int datei = AlteSperre(Ordner);
    if (datei >= 0) {
        if (::flock(datei, LOCK_EX | LOCK_NB) == 0) {
            gehalten = true;
        } else {
            const bool besetzt = errno == EWOULDBLOCK;
            Schliessen(datei);
            if (besetzt) {
                // Released with the folder's descriptor by the caller.
                return Sperre::Besetzt;
            }
        }
    }
    if (!gehalten) {
        return Sperre::Unmoeglich;
    }
    Sperrdatei = datei;
    return Sperre::Gehalten;
}

} // namespace

Spielordner::Spielordner(std::string Pfad) : pfad_(std::move(Pfad)) {
    if (pfad_.empty()) {
        return;
    }
    OrdnerAnlegen(pfad_);
    // Released by the system when the process ends, however it ends.
    ordner_ = ::open(pfad_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (ordner_ < 0) {
        return;
    }
    switch (Sperren(ordner_, sperre_)) {
    case Sperre::Gehalten:
        zugang_ = Zugang::Eigen;
        break;
    case Sperre::Besetzt:
        zugang_ = Zugang::Fremd;
        Schliessen(ordner_);
        break;
    case Sperre::Unmoeglich:
        break; // kept open for reading
    }
}

Spielordner::~Spielordner() {
    Freigeben();
}

void Spielordner::Freigeben() {
    Schliessen(sperre_);
    Schliessen(ordner_);
}

int Spielordner::Aenderbar(const char* Fremdname) {
    if (zugang_ != Zugang::Eigen) {
        return -1;
    }
    return NochDa() || Nehmen(Fremdname) ? ordner_ : -1;
}

bool Spielordner::NochDa() const {
    struct stat pfad = {};
    struct stat ordner = {};
    return ::fstatat(AT_FDCWD, pfad_.c_str(), &pfad, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(ordner_, &ordner) == 0 && S_ISDIR(pfad.st_mode) &&
           pfad.st_dev == ordner.st_dev && pfad.st_ino == ordner.st_ino;
}

// The folder now at the path, in place of the one held, which is let go of only once the new
// one is held.
bool Spielordner::Nehmen(const char* Fremdname) {
    OrdnerAnlegen(pfad_);
    int ordner = ::open(pfad_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (ordner < 0) {
        return false;
    }
    int sperre = -1;
    struct stat st = {};
    if (Sperren(ordner, sperre) != Sperre::Gehalten ||
        ::fstatat(ordner, Fremdname, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        Schliessen(sperre);
        Schliessen(ordner);
        return false;
    }
    Freigeben();
    ordner_ = ordner;
    sperre_ = sperre;
    return true;
}

} // namespace quintolo

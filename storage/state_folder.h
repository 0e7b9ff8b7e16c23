#pragma once
// The folder in which the game keeps its state, held by one running copy at a time. The copy
// locks the folder itself (flock on the folder), which no removal or replacement of a name in it
// can undo, and beside it the file "lock" that older copies of the game lock. Every file in the
// folder is reached from the folder held, never by its path; and before each change the path is
// checked to still name the folder held, so that a copy whose folder was removed or replaced
// never writes into the one another copy made in its place.

#include <string>

namespace quintolo {

class Spielordner {
public:
    enum class Zugang {
        Eigen, // this copy holds the folder
        Fremd, // another copy holds it: this one neither reads nor writes there
        Ohne,  // no lock can be had (no folder, none can be made, or the file system locks
               // nothing): what the folder holds can be read, nothing is written
    };

    // Makes the folder where it is missing, private to the user, and takes it.
    explicit Spielordner(std::string Pfad);
    ~Spielordner();
    Spielordner(const Spielordner&) = delete;
    Spielordner& operator=(const Spielordner&) = delete;

    Zugang Stand() const { return zugang_; }
    const std::string& Pfad() const { return pfad_; }

    // The folder to read in, or -1.
    int Lesbar() const { return zugang_ == Zugang::Fremd ? -1 : ordner_; }
    // The folder to change things in, once its path is checked to name it still, or -1. A folder
    // that was removed or replaced is followed to the new one at the path (made where it is
    // missing) where no other copy holds that and no file named Fremdname lies in it: a game
    // kept there is another copy's.
    int Aenderbar(const char* Fremdname);

private:
    bool NochDa() const;
    bool Nehmen(const char* Fremdname);
    void Freigeben();

    std::string pfad_;
    Zugang zugang_ = Zugang::Ohne;
    int ordner_ = -1;
    int sperre_ = -1; // the older copies' lock file, where one could be had
};

} // namespace quintolo

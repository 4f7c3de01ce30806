#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "store/json/JsonSql.h"

/// What the start did to recover the save, each kind with the files that it names.
namespace Recovered {

/// The damaged save was set aside, and its spare, the save before it, took its place.
struct SpareOpened {
    std::filesystem::path damaged;
};
/// The damaged save and its spare, which cannot be opened either, were both set aside.
struct BothSetAside {
    std::filesystem::path damaged;
    std::filesystem::path spare;
};
/// The damaged save was set aside, with no spare that could be opened or kept.
struct DamagedSetAside {
    std::filesystem::path damaged;
};
/// There was no save, but a spare that can sign in: the player is asked what becomes of it.
struct LoneSpareFound {
    /// Where the spare was left alone.
    std::filesystem::path spare;
    /// The name under which it is kept if the player starts over.
    std::filesystem::path keptAs;
};
/// A save arrived while the player was asked, and the lone spare was kept under its own name.
struct LoneSpareKept {
    std::filesystem::path keptAs;
};
/// A save arrived while the player was asked, and the lone spare, which cannot be renamed, stays where it is,
/// as that save's spare, which its next save goes over.
struct LoneSpareLeft {
    std::filesystem::path spare;
};
/// A file appeared at the save's name of a game that began with none, before its first save: it was kept
/// under a name of its own, and the save took the save's name.
struct ArrivalKept {
    std::filesystem::path keptAs;
};
}  // namespace Recovered

using Recovery = std::variant<Recovered::SpareOpened, Recovered::BothSetAside, Recovered::DamagedSetAside,
                              Recovered::LoneSpareFound, Recovered::LoneSpareKept, Recovered::LoneSpareLeft,
                              Recovered::ArrivalKept>;

/// The start's recovery of the save's files: from what it finds at the save's name and beside it, to the
/// store that the game opens and what the player is told. A damaged save is set aside, a spare found alone is
/// held until the player chooses, and no file is given a name that something else has.
class SaveRecovery {
public:
    /// Makes a store of a save's text; `isExist` tells whether the text held one.
    using MakeStore = std::function<std::shared_ptr<JsonSql>(std::string_view text, bool& isExist)>;

    /// The store that the game plays, and what stands at the save's name for it.
    struct Chosen {
        std::shared_ptr<JsonSql> store;
        bool isNewPlayer = true;
        /// Whether the save's name stands empty: the first save must not replace a file that appears there.
        bool isNameEmpty = true;
    };

    /// What became of a lone spare that the player goes on from.
    enum class GoneOn {
        /// It took the save's place.
        InPlace,
        /// It could not be renamed and stays where it is; the game goes on from its store, and its saves say
        /// why they fail if they do.
        InMemory,
        /// A save arrived at the save's name meanwhile, and the game goes on from it as a start would,
        /// which `Take` tells: if it is good, the spare is kept under a name of its own; if it is damaged,
        /// it is set aside and the spare opened in its place. One that cannot be read throws, and nothing
        /// is written over it.
        SaveArrived,
    };

    /// What the player's choice about a lone spare did.
    struct Choice {
        GoneOn goneOn = GoneOn::InPlace;
        /// Where the spare is kept, if the player started over and it could be.
        std::optional<std::filesystem::path> keptAs;
        /// The store to play in place of the spare's, if another. Without one, the save's name stands empty
        /// only where the game goes on in memory.
        std::optional<Chosen> chosen;
    };

    /// `save` is the save's name in the data folder.
    SaveRecovery(std::filesystem::path save, MakeStore makeStore);

    /// Whether the store can be played: it has an account that can be read, with a role that can be read and
    /// has a name, or it holds nothing at all and is a new player's.
    static bool CanSignIn(const JsonSql& store);

    /// Opens the store. A damaged file is moved aside, and so is one that holds anything but no account that
    /// can be read, or whose account has no role that can be read; its spare is opened instead if it can sign
    /// in, and is kept aside too if it cannot. Where there is no file, a spare that can sign in is opened in
    /// its place until the player chooses. A file that cannot be read at all throws the file layer's error,
    /// which names it, and so does a spare left alone that cannot.
    Chosen Start();

    /// What the start did, once: the second call has nothing.
    std::optional<Recovery> Take() { return std::exchange(told_, std::nullopt); }
    /// Whether the start found a lone spare and waits for the player to go on from it or start over.
    bool IsAsking() const { return loneSpare_.has_value(); }
    /// Goes on from the lone spare: it takes the save's place, unless that is taken.
    Choice GoOn();
    /// Keeps the lone spare under its own name, which no start reads, with a new player's store; or, if the
    /// spare cannot be renamed, goes on from it as `GoOn` does.
    Choice StartOver();
    /// Gives the file that has appeared at the save's name a free name of its own, which no start reads, and
    /// tells it as `ArrivalKept`.
    std::filesystem::path KeepArrival();

private:
    /// A file's store, as the start takes it.
    struct Opened {
        std::shared_ptr<JsonSql> store;
        bool isExist = false;
        /// Whether there were bytes that make no store that can sign in, and are not the text of none.
        bool isDamaged = false;
    };

    /// What the start found at the spare's name.
    struct EarlierSave {
        enum class State {
            /// No plain file: nothing, or a link, a pipe, a folder.
            None,
            /// A save that signs in with a role.
            Opens,
            /// A file that was read and holds no save that signs in with a role.
            NoSave,
            /// A plain file that could not be read.
            Unreadable,
        };
        State state = State::None;
        /// The save's store if it opens, or else a new player's.
        Opened opened;
        /// Why it could not be read.
        std::exception_ptr failure;
        /// The failure's own words.
        std::string cause;
    };
    /// A spare left alone, while the player is asked about it.
    struct LoneSpare {
        std::filesystem::path file;
        std::filesystem::path spare;
        std::filesystem::path keptAs;
    };

    Opened Open(const std::optional<std::string>& bytes) const;
    Opened NewPlayers() const;
    EarlierSave OpenEarlierSave(const std::filesystem::path& spare) const;
    /// Opens the spare in the place of a save that is missing, if it can be, and asks about it.
    Opened FindLoneSpare();
    /// Sets the damaged save aside, and returns the store of its spare if that took the save's place, or else
    /// a new player's; `isNameEmpty` tells which.
    Opened SetDamagedSaveAside(bool& isNameEmpty);
    /// Renames the lone spare to a free name of its own, and returns that.
    std::filesystem::path KeepLoneSpare(const LoneSpare& lone) const;

    std::filesystem::path save_;
    MakeStore makeStore_;
    std::optional<Recovery> told_;
    /// Until the player chooses, nothing is written: a save goes through the spare's name, and over it.
    std::optional<LoneSpare> loneSpare_;
};

#pragma once

#include <cstdint>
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

/// What the recovery did to the save's files, each kind with the files that it names.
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
/// A save arrived at the save's name beside a lone spare, and is played; the spare was kept under its own
/// name.
struct LoneSpareKept {
    std::filesystem::path keptAs;
    /// The damaged save that the spare was to replace, where the save arrived while it was set aside.
    std::optional<std::filesystem::path> damaged;
};
/// A save arrived at the save's name beside a lone spare, and is played; the spare could be kept neither by a
/// rename nor by a copy, and stays where it is. No save of this game goes over it.
struct LoneSpareLeft {
    std::filesystem::path spare;
    /// The damaged save that the spare was to replace, where the save arrived while it was set aside.
    std::optional<std::filesystem::path> damaged;
};
/// A file appeared at the save's name of a game that began with none, before its first save: it was kept
/// under a name of its own, and the save took the save's name.
struct ArrivalKept {
    std::filesystem::path keptAs;
};
/// The player started over, and the spare is kept under another name than the question gave, which had been
/// taken meanwhile.
struct KeptElsewhere {
    std::filesystem::path keptAs;
};
/// What the game did instead of starting over, where it did more than go on from the spare.
using Instead = std::variant<SpareOpened, LoneSpareKept, LoneSpareLeft>;
/// The player chose to start over, but the spare could be kept neither by a rename nor by a copy, so the game
/// did not start over: it went on from the spare, or from a save that arrived meanwhile.
struct NotStartedOver {
    std::optional<Instead> instead;
};

}  // namespace Recovered

using Recovery = std::variant<Recovered::SpareOpened, Recovered::BothSetAside, Recovered::DamagedSetAside,
                              Recovered::LoneSpareFound, Recovered::LoneSpareKept, Recovered::LoneSpareLeft,
                              Recovered::ArrivalKept, Recovered::KeptElsewhere, Recovered::NotStartedOver>;

/// The recovery of the save's files, from the start until a save of this game stands at the save's name: what
/// the start finds there and beside it becomes the store that the game opens and what the player is told; a
/// damaged save is set aside, a spare found alone is held until the player chooses, and the first save of a
/// game that found the name empty, made during play, keeps a file that has appeared there. It alone knows
/// what a save may go over, and no file is given a name that something else has.
class SaveRecovery {
public:
    /// Makes a store of a save's text; `isExist` tells whether the text held one.
    using MakeStore = std::function<std::shared_ptr<JsonSql>(std::string_view text, bool& isExist)>;

    /// The store that the game plays.
    struct Chosen {
        std::shared_ptr<JsonSql> store;
        bool isNewPlayer = true;
    };

    /// What the player's choice about a lone spare did, each outcome with what it holds.
    struct WentOn {
        /// The spare took the save's place; the game goes on from its store.
        struct InPlace {};
        /// The spare could not be renamed and stays where it is; the game goes on from its store, and its
        /// saves say why they fail if they do.
        struct InMemory {};
        /// A save arrived at the save's name meanwhile, and the game goes on from it as a start would: if it
        /// is good, from it; if it is damaged, from the spare opened in its place.
        struct SaveArrived {
            Chosen chosen;
        };
        /// The spare is kept under its own name, and a new player begins.
        struct StartedOver {
            std::filesystem::path keptAs;
            Chosen chosen;
        };
    };
    struct Choice {
        std::variant<WentOn::InPlace, WentOn::InMemory, WentOn::SaveArrived, WentOn::StartedOver> outcome;
        /// What the player is told of it, where it did more than, or other than, what was asked.
        std::optional<Recovery> told;
    };

    /// `save` is the save's name in the data folder.
    SaveRecovery(std::filesystem::path save, MakeStore makeStore);

    /// Whether the store can be played: it has an account that can be read, with a role that can be read and
    /// has a name, or it holds nothing at all and is a new player's.
    static bool CanSignIn(const JsonSql& store);
    /// The local date and time that the names of kept and set-aside copies carry, as "20261230-181503".
    static std::string NameStamp(std::uint64_t unixSeconds);

    /// Opens the store. A damaged file is moved aside, and so is one that holds anything but no account that
    /// can be read, or whose account has no role that can be read; its spare is opened instead if it can sign
    /// in, and is kept aside too if it cannot. Where there is no file, a spare that can sign in is opened in
    /// its place until the player chooses. A file that cannot be read at all throws the file layer's error,
    /// which names it, and so does a spare left alone that cannot. Once a save stands that the game plays,
    /// the fresh names that earlier writes left beside it are cleared, unless one may hold another role.
    Chosen Start();

    /// What the start did, or the first save, once: the second call has nothing.
    std::optional<Recovery> Take() { return std::exchange(told_, std::nullopt); }
    /// Whether the start found a lone spare and waits for the player to go on from it or start over.
    bool IsAsking() const { return loneSpare_.has_value(); }
    /// Goes on from the lone spare: it takes the save's place, unless that is taken.
    Choice GoOn();
    /// Keeps the lone spare under its own name, which no start reads, by a rename or else by a copy of its
    /// bytes, with a new player's store; or, if it can be kept neither way, goes on from it as `GoOn` does.
    Choice StartOver();

    /// Writes the save during play: over the last save where one of this game stands at the save's name, and
    /// otherwise as its first save, which never goes over a file that has appeared there: that file is kept
    /// under a free name of its own and told as `ArrivalKept`, and `tell` runs, before the save takes the
    /// name. A spare that is the only copy of another role is never written over.
    void Write(std::string_view bytes, const std::function<void()>& tell);
    /// Notes that the save's name has been emptied, as clearing the data does.
    void Emptied() { writing_ = Writing::First; }

private:
    /// What the next save does at the save's name and beside it.
    enum class Writing {
        /// A save of this game stands at the name: the next goes over it, through the spare.
        OverTheLast,
        /// The name stood empty for this game: the next save takes it only if nothing stands there.
        First,
        /// A save of this game stands at the name, and the spare beside it is the only copy of another role:
        /// every save goes through a fresh name.
        BesideAnOnlySpare,
    };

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
        /// The bytes that were read.
        std::string bytes;
        /// The save's store if it opens, or else a new player's.
        Opened opened;
        /// Why it could not be read.
        std::exception_ptr failure;
        /// The failure's own words.
        std::string cause;
    };
    /// A spare left alone, with the bytes that the game read of it.
    struct LoneSpare {
        std::filesystem::path file;
        std::filesystem::path spare;
        std::filesystem::path keptAs;
        std::string bytes;
    };

    Opened Open(const std::optional<std::string>& bytes) const;
    Opened NewPlayers() const;
    EarlierSave OpenEarlierSave(const std::filesystem::path& spare) const;
    /// Opens the spare in the place of a save that is missing, if it can be, and asks about it.
    Opened FindLoneSpare();
    /// Sets the damaged save aside, and returns the store of its spare if that took the save's place, of a
    /// save that arrived meanwhile, or else a new player's.
    Opened SetDamagedSaveAside();
    /// Puts the lone spare in the save's place, unless something has arrived there, which is then read as a
    /// start reads a save. One that cannot be read throws.
    Choice PutInPlace(const LoneSpare& lone, const std::optional<std::filesystem::path>& damaged);
    /// Plays the save that arrived beside the lone spare, and keeps the spare if it can.
    Choice PlayArrival(const LoneSpare& lone, const std::string& bytes,
                       const std::optional<std::filesystem::path>& damaged);
    /// Keeps the lone spare under a free name of its own, by a rename or else by a copy of its bytes, and
    /// returns that name, or nothing if it can be kept neither way.
    std::optional<std::filesystem::path> KeepLoneSpare(const LoneSpare& lone) const;
    /// Writes the first save of a game that found the save's name empty.
    void PlaceFirstSave(std::string_view bytes, const std::function<void()>& tell);
    /// Removes the fresh names beside the save that no copy needs: `standing` is the save's store.
    void ClearFreshNames(const JsonSql& standing) const;
    /// Whether the spare beside the save holds a role other than `standing`'s, the save's store: then it may
    /// be that role's only copy.
    bool IsSpareAnotherRoles(const JsonSql& standing) const;

    std::filesystem::path save_;
    MakeStore makeStore_;
    std::optional<Recovery> told_;
    /// Until the player chooses, nothing is written: the spare is the only copy, and the store its own.
    std::optional<LoneSpare> loneSpare_;
    Writing writing_ = Writing::OverTheLast;
};

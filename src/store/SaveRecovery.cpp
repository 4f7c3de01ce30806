#include "store/SaveRecovery.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/text/AesTools.h"
#include "core/time/TimeTool.h"
#include "engine/Log.h"
#include "engine/files/Files.h"
#include "store/RecordIds.h"
#include "store/Records.h"
#include "store/json/JsonText.h"

namespace Log = Engine::Log;

namespace {

/// How many names that are taken by the time a file is renamed to them the start steps over, one after the
/// other, before it gives up: more than a race or two is no race.
constexpr int MostTakenNames = 100;

/// Whether the text is the JSON null, which stands for no save at all, with any space around it.
bool IsNullText(std::string_view text) {
    try {
        return Stored::JsonText::Check(text) == "null";
    } catch (const std::exception&) {
        return false;
    }
}

/// Whether anything stands at `file`, a link that leads nowhere included.
bool IsTaken(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

bool IsTakenName(const std::system_error& error) {
    return error.code() == std::errc::file_exists;
}

/// The first free name for a copy of `file` that the player keeps: no start reads it, and no save goes
/// over it.
std::filesystem::path FreeKeptName(const std::filesystem::path& file) {
    for (auto stamp = TimeTool::GetCurTime();; ++stamp) {
        auto kept = std::filesystem::path(fmt::format("{}.kept-{}", file.string(), stamp));
        if (!IsTaken(kept)) return kept;
    }
}

/// Gives a file a new name by `move`, which returns that name, and while the name turns out to have been
/// taken since it was found free, by `move` again after `next` has found another; at most `MostTakenNames`
/// times.
template <class Move, class Next>
std::filesystem::path UnderAFreeName(const Move& move, const Next& next) {
    for (int tries = 1;; ++tries, next()) {
        try {
            return move();
        } catch (const std::system_error& error) {
            if (!IsTakenName(error) || tries >= MostTakenNames) throw;
        }
    }
}

/// Renames `from` to `kept`, a name for a copy of `file` that the player keeps, and returns that. The name
/// may have been taken since it was found free: the next free name will do.
std::filesystem::path KeptUnderAFreeName(const std::filesystem::path& from, const std::filesystem::path& file,
                                         std::filesystem::path kept) {
    return UnderAFreeName(
        [&] {
            Engine::Files::RenameUnlessTaken(from, kept);
            return kept;
        },
        [&] { kept = FreeKeptName(file); });
}

}  // namespace

SaveRecovery::SaveRecovery(std::filesystem::path save, MakeStore makeStore)
    : save_(std::move(save)), makeStore_(std::move(makeStore)) {}

// A name that is empty or only white space is still one: the role's request stores the name as it comes, and
// only the role's page refuses such names.
bool SaveRecovery::CanSignIn(const JsonSql& store) {
    const auto user = store.SelectOne<GameLogic::DB_User>();
    if (!user) return !store.HoldsAnything();
    const auto role = store.SelectOne<GameLogic::DB_Role>(
        [&](const GameLogic::DB_Role& row) { return row.user_guid == user->guid; });
    return role && role->name;
}

SaveRecovery::Chosen SaveRecovery::Start() {
    // A save that cannot be read is not started from: starting as a new player would put a fresh save over
    // one that may be perfectly good. The file layer's error names the file.
    const auto bytes = Engine::Files::Read(save_);
    bool isNameEmpty = !bytes;
    auto save = bytes ? Open(bytes) : FindLoneSpare();
    if (save.isDamaged) save = SetDamagedSaveAside(isNameEmpty);
    return {.store = save.store, .isNewPlayer = !save.isExist, .isNameEmpty = isNameEmpty};
}

SaveRecovery::Opened SaveRecovery::Open(const std::optional<std::string>& bytes) const {
    std::string text;
    const bool isDecrypted = bytes && Log::Guard([&] { text = AesTools::DecryptString(*bytes); });

    Opened opened;
    opened.store = makeStore_(text, opened.isExist);
    RecordIds::StayClearOf(opened.store->StoredGuids());
    if (opened.isExist && !CanSignIn(*opened.store)) opened.store = makeStore_("", opened.isExist);
    // An encrypted empty text, like the JSON null, is no save at all.
    opened.isDamaged = bytes && !opened.isExist && !(isDecrypted && (text.empty() || IsNullText(text)));
    return opened;
}

SaveRecovery::Opened SaveRecovery::NewPlayers() const {
    bool isExist = false;
    return {.store = makeStore_("", isExist), .isExist = false};
}

SaveRecovery::EarlierSave SaveRecovery::OpenEarlierSave(const std::filesystem::path& spare) const {
    using State = EarlierSave::State;
    // Only a plain file is read; a link, a pipe or a folder at its name is left alone.
    std::optional<std::string> bytes;
    EarlierSave found;
    try {
        bytes = Engine::Files::ReadPlain(spare);
    } catch (const std::exception& error) {
        // Logged where it is known what becomes of the spare: a refused start says it in its one line.
        found.failure = std::current_exception();
        found.cause = error.what();
    }
    auto opened = Open(bytes);
    if (bytes && opened.isExist && opened.store->SelectOne<GameLogic::DB_Role>()) {
        found.state = State::Opens;
        found.opened = std::move(opened);
        return found;
    }

    found.state = found.failure ? State::Unreadable : bytes ? State::NoSave : State::None;
    found.opened = NewPlayers();
    return found;
}

SaveRecovery::Opened SaveRecovery::FindLoneSpare() {
    using State = EarlierSave::State;
    // With no save at its name, or a link there that leads nowhere, the spare beside the file may still hold
    // the last good save: a start cut short between the two renames of setting a damaged save aside leaves it
    // so, and so does a player who removed the save, perhaps to start over. Which of the two it is, only the
    // player knows.
    const auto file = Engine::Files::Behind(save_);
    const auto spare = Engine::Files::SpareBeside(file);
    auto found = OpenEarlierSave(spare);
    // A new player's first save would go over it.
    if (found.state == State::Unreadable) std::rethrow_exception(found.failure);
    // One that was read and holds no save is the next save's to write over, as any spare is.
    if (found.state != State::Opens) return found.opened;

    loneSpare_ = LoneSpare{.file = file, .spare = spare, .keptAs = FreeKeptName(file)};
    told_ = Recovered::LoneSpareFound{.spare = spare, .keptAs = loneSpare_->keptAs};
    Log::Error(
        fmt::format("There is no save at {}; the player is asked whether to go on from the save before it",
                    file.string()));
    return found.opened;
}

SaveRecovery::Choice SaveRecovery::GoOn() {
    if (!loneSpare_) throw std::logic_error("There is no spare left alone to go on from");
    const auto lone = *std::exchange(loneSpare_, std::nullopt);
    try {
        // Renamed rather than copied, as the spare of a damaged save is; but never over what arrived
        // meanwhile, such as a copy that a sync client or the player put back.
        Engine::Files::RenameUnlessTaken(lone.spare, lone.file);
        Log::Info(fmt::format("The save before has been put in the place of {}", lone.file.string()));
        return {.goneOn = GoneOn::InPlace};
    } catch (const std::system_error& error) {
        if (!IsTakenName(error)) {
            // Such as a folder mounted read-only: its saves fail too, and the failing-save line says why.
            Log::Error(
                fmt::format("The save before cannot take the save's place, and the game goes on from it "
                            "where it is: {}",
                            error.what()));
            return {.goneOn = GoneOn::InMemory};
        }
    }

    // What arrived is the save now, read as a start reads a save. One that cannot be read is not written
    // over: the saves wait, as they did for the choice, and the next start refuses it.
    Log::Error(fmt::format("A save arrived at {} meanwhile; the game goes on from it", lone.file.string()));
    std::optional<std::string> bytes;
    try {
        bytes = Engine::Files::Read(save_);
    } catch (const std::exception&) {
        loneSpare_ = lone;
        throw;
    }
    told_.reset();
    auto arrived = Open(bytes);
    bool isNameEmpty = !bytes;
    if (arrived.isDamaged) {
        // The spare beside it is opened in its place, as for any damaged save.
        arrived = SetDamagedSaveAside(isNameEmpty);
    } else {
        // The copy that the player chose is kept beside it.
        std::filesystem::path kept;
        if (Log::Guard([&] { kept = KeepLoneSpare(lone); })) {
            told_ = Recovered::LoneSpareKept{.keptAs = kept};
        } else {
            Log::Error(
                fmt::format("The save before could not be kept aside, and stays beside {} as its spare",
                            lone.file.string()));
            told_ = Recovered::LoneSpareLeft{.spare = lone.spare};
        }
    }
    return {.goneOn = GoneOn::SaveArrived,
            .chosen =
                Chosen{.store = arrived.store, .isNewPlayer = !arrived.isExist, .isNameEmpty = isNameEmpty}};
}

SaveRecovery::Choice SaveRecovery::StartOver() {
    if (!loneSpare_) throw std::logic_error("There is no spare left alone to keep");
    std::filesystem::path kept;
    if (!Log::Guard([&] { kept = KeepLoneSpare(*loneSpare_); })) {
        // Starting over would leave the copy at the name that the next save goes through.
        auto goneOn = GoOn();
        goneOn.keptAs.reset();
        return goneOn;
    }
    loneSpare_.reset();
    Log::Info(fmt::format("The player starts over; the save before is kept as {}", kept.string()));
    return {.goneOn = GoneOn::InPlace, .keptAs = kept, .chosen = Chosen{.store = NewPlayers().store}};
}

std::filesystem::path SaveRecovery::KeepLoneSpare(const LoneSpare& lone) const {
    return KeptUnderAFreeName(lone.spare, lone.file, lone.keptAs);
}

SaveRecovery::Opened SaveRecovery::SetDamagedSaveAside(bool& isNameEmpty) {
    // The file behind a link is set aside beside itself, so that the link still leads to every later save.
    const auto file = Engine::Files::Behind(save_);
    const auto spare = Engine::Files::SpareBeside(file);
    // The spare holds the save before the damaged one. A plain file that cannot be read is kept aside, like
    // one that cannot be opened.
    using State = EarlierSave::State;
    auto found = OpenEarlierSave(spare);
    const bool isKeptAside = found.state == State::NoSave || found.state == State::Unreadable;

    auto stamp = TimeTool::GetCurTime();
    const auto aside = [&](std::string_view end) {
        return std::filesystem::path(fmt::format("{}.damaged-{}{}", file.string(), stamp, end));
    };
    while (IsTaken(aside("")) || IsTaken(aside(".spare"))) ++stamp;
    // Sets a file aside under the name with that end, or the next free one if that has been taken since.
    const auto setAside = [&](const std::filesystem::path& from, std::string_view end,
                              const std::optional<std::filesystem::path>& replacement = std::nullopt) {
        return UnderAFreeName(
            [&] {
                Engine::Files::SetAside(from, aside(end), replacement);
                return aside(end);
            },
            [&] { ++stamp; });
    };

    isNameEmpty = found.state != State::Opens;
    if (found.state == State::Opens) {
        // Renamed rather than copied, so that no save goes over the only good copy before a new one exists.
        const auto damaged = setAside(file, "", spare);
        told_ = Recovered::SpareOpened{.damaged = damaged};
        Log::Error(fmt::format("The save is damaged and has been moved to {}; the save before it is opened",
                               damaged.string()));
    } else if (isKeptAside) {
        // The spare first: a start cut short after it still finds the damaged save, and sets it aside then.
        const auto keptSpare = setAside(spare, ".spare");
        const auto damaged = setAside(file, "");
        told_ = Recovered::BothSetAside{.damaged = damaged, .spare = keptSpare};
        Log::Error(fmt::format(
            "The save is damaged and has been moved to {}, and the save before it, which cannot be opened "
            "either, to {}{}",
            damaged.string(), keptSpare.string(), found.failure ? ": " + found.cause : ""));
    } else {
        const auto damaged = setAside(file, "");
        told_ = Recovered::DamagedSetAside{.damaged = damaged};
        Log::Error(fmt::format("The save is damaged and has been moved to {}", damaged.string()));
    }
    return found.opened;
}

std::filesystem::path SaveRecovery::KeepArrival() {
    // Beside the file behind a link, as a spare is.
    const auto file = Engine::Files::Behind(save_);
    const auto kept = KeptUnderAFreeName(file, file, FreeKeptName(file));
    told_ = Recovered::ArrivalKept{.keptAs = kept};
    return kept;
}

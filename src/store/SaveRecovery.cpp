#include "store/SaveRecovery.h"

#include <fmt/format.h>

#include <cerrno>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <type_traits>

#include "core/text/AesTools.h"
#include "core/time/TimeTool.h"
#include "engine/Log.h"
#include "engine/files/Files.h"
#include "store/RecordIds.h"
#include "store/Records.h"
#include "store/json/JsonText.h"

// The recovery never leaves a copy of a role where no start finds it: a file is renamed rather than copied,
// so that no write goes over the only copy before another stands, never to a name that is taken, and copied
// only where the rename is refused. What stands at a name that the recovery did not write is read first, or
// kept under a name of its own and told.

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

/// The name for a copy of `file` that is kept with `kind`, at `stamp`, which the `count`th free name after
/// the first one carries too.
std::filesystem::path CopyName(const std::filesystem::path& file, std::string_view kind,
                               const std::string& stamp, int count, std::string_view end = "") {
    const auto counted = count > 1 ? fmt::format("-{}", count) : std::string();
    return fmt::format("{}.{}-{}{}{}", file.string(), kind, stamp, counted, end);
}

/// The first free name for a copy of `file` that the player keeps: no start reads it, and no save goes
/// over it.
std::filesystem::path FreeKeptName(const std::filesystem::path& file) {
    const auto stamp = SaveRecovery::NameStamp(TimeTool::GetCurTime());
    for (int count = 1;; ++count) {
        auto kept = CopyName(file, "kept", stamp, count);
        if (!IsTaken(kept)) return kept;
    }
}

/// Gives a file a new name by `move`, which returns that name, and while the name turns out to have been
/// taken since it was found free, by `move` again after `next` has found another; at most `MostTakenNames`
/// times.
template <class Move, class Next>
auto UnderAFreeName(const Move& move, const Next& next) -> decltype(move()) {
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
            if (Engine::Files::RenameUnlessTaken(from, kept) == Engine::Files::OldName::Left)
                Log::Error(fmt::format("{} has been kept as {}, and has its old name too", from.string(),
                                       kept.string()));
            return kept;
        },
        [&] { kept = FreeKeptName(file); });
}

/// Writes `bytes` to `kept`, a name for a copy of `file` that the player keeps, as a first save is placed,
/// and returns that name, or the next free one where it has been taken.
std::filesystem::path CopiedUnderAFreeName(const std::string& bytes, const std::filesystem::path& file,
                                           std::filesystem::path kept) {
    Engine::Files::Placing copy(file, bytes);
    for (int tries = 1; !copy.TakeUnlessTaken(kept); ++tries) {
        if (tries >= MostTakenNames)
            throw std::system_error(EEXIST, std::generic_category(), "cannot keep " + file.string());
        kept = FreeKeptName(file);
    }
    // The copy stands, whatever fails after.
    Log::Guard([&] { copy.Settle(); });
    return kept;
}

/// The role that a store holds, if any.
std::optional<std::int64_t> RoleOf(const JsonSql& store) {
    const auto role = store.SelectOne<GameLogic::DB_Role>();
    return role ? std::optional<std::int64_t>(role->guid) : std::nullopt;
}

/// Which of the things that a choice told the player can stand for what the game did instead of starting
/// over.
std::optional<Recovered::Instead> InsteadOf(const std::optional<Recovery>& told) {
    if (!told) return std::nullopt;
    return std::visit(
        [](const auto& kind) -> std::optional<Recovered::Instead> {
            if constexpr (std::is_constructible_v<Recovered::Instead, decltype(kind)>) {
                return Recovered::Instead(kind);
            } else {
                return std::nullopt;
            }
        },
        *told);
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

std::string SaveRecovery::NameStamp(std::uint64_t unixSeconds) {
    // Without colons, which the file systems of memory cards and sticks refuse in a name, and short enough
    // that a notice shows the name of a damaged save on one line.
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&time, &local)) return std::to_string(unixSeconds);
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

SaveRecovery::Chosen SaveRecovery::Start() {
    // A save that cannot be read is not started from: starting as a new player would put a fresh save over
    // one that may be perfectly good. The file layer's error names the file.
    const auto bytes = Engine::Files::Read(save_);
    writing_ = bytes ? Writing::OverTheLast : Writing::First;
    auto save = bytes ? Open(bytes) : FindLoneSpare();
    if (save.isDamaged) save = SetDamagedSaveAside();
    if (writing_ == Writing::OverTheLast) {
        ClearFreshNames(*save.store);
        if (IsSpareAnotherRoles(*save.store)) writing_ = Writing::BesideAnOnlySpare;
    }
    return {.store = save.store, .isNewPlayer = !save.isExist};
}

bool SaveRecovery::IsSpareAnotherRoles(const JsonSql& standing) const {
    // A spare that the game could keep neither by a rename nor by a copy, beside a save that arrived, stays
    // where it is; the game that left it there wrote no save over it, and neither does any later one.
    const auto spare = Engine::Files::SpareBeside(save_);
    const auto found = OpenEarlierSave(spare);
    if (found.state != EarlierSave::State::Opens || RoleOf(*found.opened.store) == RoleOf(standing))
        return false;
    Log::Info(fmt::format("{} holds another role than the save, and no save goes over it", spare.string()));
    return true;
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
        found.bytes = std::move(*bytes);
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

    loneSpare_ = LoneSpare{.file = file, .spare = spare, .keptAs = FreeKeptName(file), .bytes = found.bytes};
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
        return PutInPlace(lone, std::nullopt);
    } catch (const std::exception&) {
        // A save that arrived and cannot be read: the saves wait, as they did for the choice.
        loneSpare_ = lone;
        throw;
    }
}

SaveRecovery::Choice SaveRecovery::PutInPlace(const LoneSpare& lone,
                                              const std::optional<std::filesystem::path>& damaged) {
    for (int tries = 1;; ++tries) {
        try {
            // Renamed rather than copied, as the spare of a damaged save is; but never over what arrived
            // meanwhile, such as a copy that a sync client or the player put back.
            if (Engine::Files::RenameUnlessTaken(lone.spare, lone.file) == Engine::Files::OldName::Left)
                Log::Error(fmt::format("The save before has its old name {} too", lone.spare.string()));
            Log::Info(fmt::format("The save before has been put in the place of {}", lone.file.string()));
            writing_ = Writing::OverTheLast;
            if (damaged) return {.outcome = WentOn::InPlace{}, .told = Recovered::SpareOpened{*damaged}};
            return {.outcome = WentOn::InPlace{}};
        } catch (const std::system_error& error) {
            if (!IsTakenName(error) || tries >= MostTakenNames) {
                // Such as a folder mounted read-only: its saves fail too, and the failing-save line says why.
                Log::Error(
                    fmt::format("The save before cannot take the save's place, and the game goes on from it "
                                "where it is: {}",
                                error.what()));
                writing_ = Writing::First;
                if (damaged) return {.outcome = WentOn::InMemory{}, .told = Recovered::SpareOpened{*damaged}};
                return {.outcome = WentOn::InMemory{}};
            }
        }
        // What arrived is the save now, read as a start reads a save. One that cannot be read is not written
        // over: the next start refuses it.
        Log::Error(
            fmt::format("A save arrived at {} meanwhile; the game goes on from it", lone.file.string()));
        if (const auto bytes = Engine::Files::Read(save_)) return PlayArrival(lone, *bytes, damaged);
        // It has gone again by the time it is read, as a sync client may write a file and remove it.
        Log::Error(
            fmt::format("Nothing stands at {} any more; the save before tries again", lone.file.string()));
    }
}

SaveRecovery::Choice SaveRecovery::PlayArrival(const LoneSpare& lone, const std::string& bytes,
                                               const std::optional<std::filesystem::path>& damaged) {
    auto arrived = Open(bytes);
    std::optional<Recovery> told;
    if (arrived.isDamaged) {
        // The spare beside it is opened in its place, as for any damaged save.
        arrived = SetDamagedSaveAside();
        told = std::exchange(told_, std::nullopt);
    } else if (const auto kept = KeepLoneSpare(lone)) {
        // The copy that the player chose is kept beside it.
        writing_ = Writing::OverTheLast;
        told = Recovered::LoneSpareKept{.keptAs = *kept, .damaged = damaged};
    } else {
        Log::Error(
            fmt::format("The save before could not be kept aside, and stays beside {}, where no save "
                        "goes over it",
                        lone.file.string()));
        writing_ = Writing::BesideAnOnlySpare;
        told = Recovered::LoneSpareLeft{.spare = lone.spare, .damaged = damaged};
    }
    return {.outcome = WentOn::SaveArrived{Chosen{.store = arrived.store, .isNewPlayer = !arrived.isExist}},
            .told = std::move(told)};
}

SaveRecovery::Choice SaveRecovery::StartOver() {
    if (!loneSpare_) throw std::logic_error("There is no spare left alone to keep");
    const auto asked = loneSpare_->keptAs;
    auto kept = KeepLoneSpare(*loneSpare_);
    if (!kept) {
        // Starting over would leave the only copy at the name that the next save goes through.
        Log::Error("The player chose to start over, but the save before cannot be kept; the game goes on");
        auto went = GoOn();
        // Beside a save that arrived meanwhile the spare is tried once more, and a keep that works then lets
        // the player start over after all: the arrival is kept as any arrival before a first save.
        const auto* const keptBeside =
            went.told ? std::get_if<Recovered::LoneSpareKept>(&*went.told) : nullptr;
        if (!keptBeside || keptBeside->damaged) {
            went.told = Recovered::NotStartedOver{.instead = InsteadOf(went.told)};
            return went;
        }
        kept = keptBeside->keptAs;
    }
    loneSpare_.reset();
    writing_ = Writing::First;
    Log::Info(fmt::format("The player starts over; the save before is kept as {}", kept->string()));
    Choice choice{.outcome =
                      WentOn::StartedOver{.keptAs = *kept, .chosen = Chosen{.store = NewPlayers().store}}};
    if (*kept != asked) choice.told = Recovered::KeptElsewhere{.keptAs = *kept};
    return choice;
}

std::optional<std::filesystem::path> SaveRecovery::KeepLoneSpare(const LoneSpare& lone) const {
    std::optional<std::filesystem::path> kept;
    if (Log::Guard([&] { kept = KeptUnderAFreeName(lone.spare, lone.file, lone.keptAs); })) return kept;
    // A spare that may not be renamed, as an immutable file may not, is kept by a copy of the bytes that the
    // game read of it, which the game has played since the start.
    if (Log::Guard([&] { kept = CopiedUnderAFreeName(lone.bytes, lone.file, lone.keptAs); })) {
        Log::Info(
            fmt::format("The save before could not be renamed, and has been copied to {}", kept->string()));
        return kept;
    }
    return std::nullopt;
}

SaveRecovery::Opened SaveRecovery::SetDamagedSaveAside() {
    // The file behind a link is set aside beside itself, so that the link still leads to every later save.
    const auto file = Engine::Files::Behind(save_);
    const auto spare = Engine::Files::SpareBeside(file);
    // The spare holds the save before the damaged one. A plain file that cannot be read is kept aside, like
    // one that cannot be opened.
    using State = EarlierSave::State;
    auto found = OpenEarlierSave(spare);
    const bool isKeptAside = found.state == State::NoSave || found.state == State::Unreadable;

    const auto stamp = NameStamp(TimeTool::GetCurTime());
    int count = 1;
    const auto aside = [&](std::string_view end) { return CopyName(file, "damaged", stamp, count, end); };
    while (IsTaken(aside("")) || IsTaken(aside(".spare"))) ++count;
    // Sets a file aside under the name with that end, or the next free one if that has been taken since.
    const auto setAside = [&](const std::filesystem::path& from, std::string_view end,
                              const std::optional<std::filesystem::path>& replacement = std::nullopt) {
        return UnderAFreeName(
            [&] { return std::pair(aside(end), Engine::Files::SetAside(from, aside(end), replacement)); },
            [&] { ++count; });
    };

    writing_ = Writing::First;
    if (found.state == State::Opens) {
        // Renamed rather than copied, so that no save goes over the only good copy before a new one exists.
        const auto [damaged, replaced] = setAside(file, "", spare);
        Log::Error(fmt::format("The save is damaged and has been moved to {}; the save before it is opened",
                               damaged.string()));
        if (replaced == Engine::Files::Replacement::InPlace) {
            writing_ = Writing::OverTheLast;
            told_ = Recovered::SpareOpened{.damaged = damaged};
            return found.opened;
        }
        // A file appeared at the save's name once the damaged save had left it, where the file system cannot
        // link: it is read as a start reads a save, beside the spare, which is then alone.
        auto went = PutInPlace(
            LoneSpare{.file = file, .spare = spare, .keptAs = FreeKeptName(file), .bytes = found.bytes},
            damaged);
        told_ = std::move(went.told);
        if (const auto* const arrived = std::get_if<WentOn::SaveArrived>(&went.outcome))
            return {.store = arrived->chosen.store, .isExist = !arrived->chosen.isNewPlayer};
        return found.opened;
    }
    if (isKeptAside) {
        // The spare first: a start cut short after it still finds the damaged save, and sets it aside then.
        const auto keptSpare = setAside(spare, ".spare").first;
        const auto damaged = setAside(file, "").first;
        told_ = Recovered::BothSetAside{.damaged = damaged, .spare = keptSpare};
        Log::Error(fmt::format(
            "The save is damaged and has been moved to {}, and the save before it, which cannot be opened "
            "either, to {}{}",
            damaged.string(), keptSpare.string(), found.failure ? ": " + found.cause : ""));
    } else {
        const auto damaged = setAside(file, "").first;
        told_ = Recovered::DamagedSetAside{.damaged = damaged};
        Log::Error(fmt::format("The save is damaged and has been moved to {}", damaged.string()));
    }
    return found.opened;
}

void SaveRecovery::Write(std::string_view bytes, const std::function<void()>& tell) {
    switch (writing_) {
        case Writing::OverTheLast: return Engine::Files::Replace(save_, bytes);
        case Writing::BesideAnOnlySpare:
            return Engine::Files::Replace(save_, bytes, Engine::Files::Spare::Keep);
        case Writing::First: return PlaceFirstSave(bytes, tell);
    }
}

void SaveRecovery::PlaceFirstSave(std::string_view bytes, const std::function<void()>& tell) {
    Engine::Files::Placing first(save_, bytes);
    const auto& file = first.File();
    for (int tries = 1; !first.TakeUnlessTaken(file); ++tries) {
        if (tries >= MostTakenNames)
            throw std::system_error(EEXIST, std::generic_category(), "cannot write " + file.string());
        // Something has appeared at the save's name since the game found it empty, such as a copy that a sync
        // client or the player put back: it is kept as it is, under a name of its own, and the player hears
        // where before the save takes its place. Where it keeps its name too, the save takes that in one
        // step, so that a kill at any moment leaves it at the save's name or told.
        auto kept = FreeKeptName(file);
        std::optional<Engine::Files::Kept> how;
        try {
            how = UnderAFreeName([&] { return Engine::Files::Keep(file, kept); },
                                 [&] { kept = FreeKeptName(file); });
        } catch (const std::system_error& error) {
            // It has gone again before it could be kept, as a sync client may write a file and remove it.
            if (error.code() != std::errc::no_such_file_or_directory) throw;
            continue;
        }
        told_ = Recovered::ArrivalKept{.keptAs = kept};
        Log::Error(fmt::format("A file appeared at {} before the first save, and has been kept as {}",
                               file.string(), kept.string()));
        if (tell) tell();
        // Another file that has taken the name since is found by the next look, and kept as this one.
        if (how == Engine::Files::Kept::ByLink && first.TakeOver(file, kept)) break;
    }
    // The bytes stand at the name, whatever fails after: every later save goes over them.
    writing_ = Writing::OverTheLast;
    first.Settle();
}

void SaveRecovery::ClearFreshNames(const JsonSql& standing) const {
    const auto file = Engine::Files::Behind(save_);
    const auto role = RoleOf(standing);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        if (!Engine::Files::IsFreshNameOf(entry.path(), file)) continue;
        // What a write cut short left: bytes that were never whole, or a save that never took the name. One
        // that holds a role other than the save's may be the only copy of it, as the first save of a new role
        // beside a file that appeared meanwhile is, and stays.
        std::optional<std::string> bytes;
        if (!Log::Guard([&] { bytes = Engine::Files::ReadPlain(entry.path()); }) || !bytes) continue;
        // Bytes that make no store hold no role, and are no error of the start's.
        std::optional<std::int64_t> held;
        try {
            bool isExist = false;
            held = RoleOf(*makeStore_(AesTools::DecryptString(*bytes), isExist));
        } catch (const std::exception&) {
        }
        if (held && held != role) {
            Log::Info(fmt::format("{} holds another role than the save, and stays", entry.path().string()));
            continue;
        }
        std::error_code removal;
        if (std::filesystem::remove(entry.path(), removal)) {
            Log::Info(fmt::format("Removed {}, which an earlier write left", entry.path().string()));
        }
    }
}

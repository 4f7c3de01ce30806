#include "store/SqlManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "core/text/AesTools.h"
#include "core/text/StringExtend.h"
#include "core/text/Utf8.h"
#include "core/time/TimeTool.h"
#include "core/time/Timer.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/files/Files.h"
#include "store/json/JsonText.h"

namespace Log = Engine::Log;
using Engine::PlayerPrefs;

namespace {

constexpr const char* FirstLoginKey = "FirstLogin";
constexpr std::uint64_t UploadInterval = 60;
constexpr float FirstRetryDelay = 1;
constexpr float MostRetryDelay = 30;
/// How many names that are taken by the time a file is renamed to them the start steps over, one after the
/// other, before it gives up: more than a race or two is no race.
constexpr int MostTakenNames = 100;

std::filesystem::path FullPath(std::string_view path) {
    const auto& folder = Engine::Runtime::environment().dataFolder;
    return std::filesystem::path(fmt::format("{}/{}", folder.string(), path)).lexically_normal();
}

void StampSaveTime() {
    PlayerPrefs::SetString(std::string(SqlManager::LastUpdateDataTime),
                           std::to_string(TimeTool::GetCurTime()));
}

/// Rethrows why a save could not be read, as the refusal of the start: starting as a new player would put a
/// fresh save over one that may be perfectly good.
[[noreturn]] void RefuseStart(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Engine::Files::Unfit&) {
        throw;
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("存档无法读取,游戏没有启动: {}", error.what()));
    }
}

std::optional<std::string> ReadSaveFile() {
    try {
        return Engine::Files::Read(FullPath(SqlManager::SavePath));
    } catch (const std::system_error&) {
        RefuseStart(std::current_exception());
    }
}

/// Whether the text is the JSON null, which stands for no save at all, with any space around it.
bool IsNullText(std::string_view text) {
    try {
        return Stored::JsonText::Check(text) == "null";
    } catch (const std::exception&) {
        return false;
    }
}

/// Whether the store can be played: it has an account that can be read, with a role that can be read and has
/// a name, or it holds nothing at all and is a new player's. A name that is empty or only white space is
/// still one: the role's request stores the name as it comes, and only the role's page refuses such names.
bool CanSignIn(const JsonSql& store) {
    const auto user = store.SelectOne<GameLogic::DB_User>();
    if (!user) return !store.HoldsAnything();
    const auto role = store.SelectOne<GameLogic::DB_Role>(
        [&](const GameLogic::DB_Role& row) { return row.user_guid == user->guid; });
    return role && role->name;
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

}  // namespace

SqlManager::SqlManager() {
    OpenFile();
    if (isNewPlayer_) {
        BeginNewPlayerPreferences();
    } else {
        InitFirstLogin();
    }
}

void SqlManager::BeginNewPlayerPreferences() {
    PlayerPrefs::DeleteAll();
    InitFirstLogin();
}

SqlManager::~SqlManager() {
    uplink_ = {};
    watcher_ = {};
    WriteWhatIsDue();
}

void SqlManager::WriteWhatIsDue() {
    auto& self = Current();
    // A failed save that the exit has tried already is not tried again, by the store's end or by the bound.
    const bool isDue = self.sql_->IsSaveDue() || (self.hasWriteFailed_ && !self.isExitTried_);
    if (self.isCleared_ || !isDue) return;
    // One try and no retry, however the tries before it went: the game's exit does not wait for the disk. Nor
    // are the pages told that saves work again: the game is ending, and this may run beside the thread that
    // draws them.
    const auto watcher = std::exchange(self.watcher_, {});
    Log::Guard([&self] { self.Write(self.sql_->ToString()); });
    // Whatever came of it, the store as it is now has had its try; only a later change is due.
    self.sql_->MarkSaved();
    self.isExitTried_ = true;
    self.watcher_ = watcher;
}

void SqlManager::OpenFile() {
    const auto bytes = ReadSaveFile();
    auto save = bytes ? Open(bytes) : FindLoneSpare();
    if (save.isDamaged) save = SetDamagedSaveAside();
    sql_ = save.store;
    isNewPlayer_ = !save.isExist;
}

SqlManager::Opened SqlManager::Open(const std::optional<std::string>& bytes) {
    std::string text;
    const bool isDecrypted = bytes && Log::Guard([&] { text = AesTools::DecryptString(*bytes); });

    Opened opened;
    opened.store = Parse(text, opened.isExist);
    RecordIds::StayClearOf(opened.store->StoredGuids());
    if (opened.isExist && !CanSignIn(*opened.store)) opened.store = Parse("", opened.isExist);
    // An encrypted empty text, like the JSON null, is no save at all.
    opened.isDamaged = bytes && !opened.isExist && !(isDecrypted && (text.empty() || IsNullText(text)));
    return opened;
}

SqlManager::EarlierSave SqlManager::OpenEarlierSave(const std::filesystem::path& spare) {
    using State = EarlierSave::State;
    // Only a plain file is read; a link, a pipe or a folder at its name is left alone.
    std::optional<std::string> bytes;
    EarlierSave found;
    try {
        bytes = Engine::Files::ReadPlain(spare);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The save before this one cannot be read: {}", error.what()));
        found.failure = std::current_exception();
    }
    auto opened = Open(bytes);
    if (bytes && opened.isExist && opened.store->SelectOne<GameLogic::DB_Role>()) {
        found.state = State::Opens;
        found.opened = std::move(opened);
        return found;
    }

    found.state = found.failure ? State::Unreadable : bytes ? State::NoSave : State::None;
    bool isExist = false;
    found.opened = {.store = Parse("", isExist), .isExist = false};
    return found;
}

SqlManager::Opened SqlManager::FindLoneSpare() {
    using State = EarlierSave::State;
    // With no save at its name, or a link there that leads nowhere, the spare beside the file may still hold
    // the last good save: a start cut short between the two renames of setting a damaged save aside leaves it
    // so, and so does a player who removed the save, perhaps to start over. Which of the two it is, only the
    // player knows.
    const auto file = Engine::Files::Behind(FullPath(SavePath));
    const auto spare = Engine::Files::SpareBeside(file);
    auto found = OpenEarlierSave(spare);
    // A new player's first save would go over it.
    if (found.state == State::Unreadable) RefuseStart(found.failure);
    // One that was read and holds no save is the next save's to write over, as any spare is.
    if (found.state != State::Opens) return found.opened;

    loneSpare_ = LoneSpare{.file = file, .spare = spare, .keptAs = FreeKeptName(file)};
    recovery_ =
        Recovery{.kind = Recovery::Kind::LoneSpareFound, .spare = spare, .keptAs = loneSpare_->keptAs};
    Log::Error(
        fmt::format("There is no save at {}; the player is asked whether to go on from the save before it",
                    file.string()));
    return found.opened;
}

SqlManager::GoneOn SqlManager::GoOnFromLoneSpare() {
    auto& self = Current();
    if (!self.loneSpare_) throw std::logic_error("There is no spare left alone to go on from");
    const auto lone = *std::exchange(self.loneSpare_, std::nullopt);
    try {
        // Renamed rather than copied, as the spare of a damaged save is; but never over what arrived
        // meanwhile, such as a copy that a sync client or the player put back.
        Engine::Files::RenameUnlessTaken(lone.spare, lone.file);
        Log::Info(fmt::format("The save before has been put in the place of {}", lone.file.string()));
        return GoneOn::InPlace;
    } catch (const std::system_error& error) {
        if (!IsTakenName(error)) {
            // Such as a folder mounted read-only: its saves fail too, and the failing-save line says why.
            Log::Error(
                fmt::format("The save before cannot take the save's place, and the game goes on from it "
                            "where it is: {}",
                            error.what()));
            return GoneOn::InMemory;
        }
    }

    // What arrived is the save now, read as a start reads a save. One that cannot be read is not written
    // over: the saves wait, as they did for the choice, and the next start refuses it.
    Log::Error(fmt::format("A save arrived at {} meanwhile; the game goes on from it", lone.file.string()));
    std::optional<std::string> bytes;
    try {
        bytes = ReadSaveFile();
    } catch (const std::exception&) {
        self.loneSpare_ = lone;
        throw;
    }
    self.recovery_.reset();
    auto arrived = self.Open(bytes);
    if (arrived.isDamaged) {
        // The spare beside it is opened in its place, as for any damaged save.
        arrived = self.SetDamagedSaveAside();
    } else {
        // The copy that the player chose is kept beside it.
        std::filesystem::path kept;
        if (Log::Guard([&] { kept = self.KeepLoneSpare(lone); })) {
            self.recovery_ =
                Recovery{.kind = Recovery::Kind::LoneSpareKept, .spare = lone.spare, .keptAs = kept};
        } else {
            Log::Error(
                fmt::format("The save before could not be kept aside, and stays beside {} as its spare",
                            lone.file.string()));
        }
    }
    self.sql_ = arrived.store;
    self.isNewPlayer_ = !arrived.isExist;
    if (self.isNewPlayer_) self.BeginNewPlayerPreferences();
    return GoneOn::SaveArrived;
}

std::optional<std::filesystem::path> SqlManager::StartOverBesideLoneSpare() {
    auto& self = Current();
    if (!self.loneSpare_) throw std::logic_error("There is no spare left alone to keep");
    std::filesystem::path kept;
    if (!Log::Guard([&] { kept = self.KeepLoneSpare(*self.loneSpare_); })) {
        // Starting over would leave the copy at the name that the next save goes through.
        GoOnFromLoneSpare();
        return std::nullopt;
    }
    self.loneSpare_.reset();
    bool isExist = false;
    self.sql_ = self.Parse("", isExist);
    self.isNewPlayer_ = true;
    self.BeginNewPlayerPreferences();
    Log::Info(fmt::format("The player starts over; the save before is kept as {}", kept.string()));
    return kept;
}

std::filesystem::path SqlManager::KeepLoneSpare(const LoneSpare& lone) {
    // The name that the start found free may have been taken since: the next free name will do.
    auto kept = lone.keptAs;
    return UnderAFreeName(
        [&] {
            Engine::Files::RenameUnlessTaken(lone.spare, kept);
            return kept;
        },
        [&] { kept = FreeKeptName(lone.file); });
}

SqlManager::Opened SqlManager::SetDamagedSaveAside() {
    // The file behind a link is set aside beside itself, so that the link still leads to every later save.
    const auto file = Engine::Files::Behind(FullPath(SavePath));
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

    Recovery done;
    if (found.state == State::Opens) {
        // Renamed rather than copied, so that no save goes over the only good copy before a new one exists.
        done.kind = Recovery::Kind::SpareOpened;
        done.damaged = setAside(file, "", spare);
        Log::Error(fmt::format("The save is damaged and has been moved to {}; the save before it is opened",
                               done.damaged.string()));
    } else if (isKeptAside) {
        done.kind = Recovery::Kind::BothSetAside;
        // The spare first: a start cut short after it still finds the damaged save, and sets it aside then.
        done.spare = setAside(spare, ".spare");
        done.damaged = setAside(file, "");
        Log::Error(fmt::format(
            "The save is damaged and has been moved to {}, and the save before it, which cannot be opened "
            "either, to {}",
            done.damaged.string(), done.spare.string()));
    } else {
        done.kind = Recovery::Kind::DamagedSetAside;
        done.damaged = setAside(file, "");
        Log::Error(fmt::format("The save is damaged and has been moved to {}", done.damaged.string()));
    }
    recovery_ = std::move(done);
    return found.opened;
}

std::shared_ptr<JsonSql> SqlManager::Parse(std::string_view text, bool& isExist) {
    return JsonSql::GetJsonSql(text, std::bind_front(&SqlManager::Save, this), isExist);
}

void SqlManager::InitFirstLogin() {
    const auto text = PlayerPrefs::GetString(FirstLoginKey);
    const auto lastStart = text.empty() ? 0 : StringExtend::TryGetInt64(text);
    if (!lastStart) Log::Error(fmt::format("The preference {} is not a number: {}", FirstLoginKey, text));

    isFirstLogin_ = !lastStart || !TimeTool::IsToday(*lastStart);
    PlayerPrefs::SetString(FirstLoginKey, std::to_string(TimeTool::GetCurTime()));
}

void SqlManager::Save(const std::string& text) {
    if (isCleared_) return;
    // A change after the exit's try is the end's to write.
    isExitTried_ = false;
    // Trouble with the server must not keep the file from being written.
    Log::Guard([&] { Upload(text); });
    // While saves fail, the next try is already planned, and it writes what the store holds then.
    if (!hasWriteFailed_) WriteOrRetry(text);
}

void SqlManager::Upload(const std::string& text) {
    const auto now = TimeTool::GetCurTime();
    const auto interval = now - lastUploadTime_;
    // Before the first upload, or with the clock set back, there is no time since the last one to tell.
    if (lastUploadTime_ != 0 && now >= lastUploadTime_) Log::Info(fmt::format("上次存档间隔:{0}", interval));
    if (interval <= UploadInterval || !uplink_.isConnected || !uplink_.isConnected()) return;

    Log::Info(fmt::format("上传存档:{}", now));
    lastUploadTime_ = now;
    uplink_.upload(text);
}

void SqlManager::WriteOrRetry(const std::string& text) {
    std::error_code cause;
    try {
        Write(text);
        return;
    } catch (const std::exception& error) {
        if (const auto* const system = dynamic_cast<const std::system_error*>(&error)) cause = system->code();
        if (dynamic_cast<const std::bad_alloc*>(&error))
            cause = std::make_error_code(std::errc::not_enough_memory);
        // Each cause once, when it first stops the saves or takes over from another.
        if (!hasWriteFailed_) {
            Log::Error(fmt::format("The game could not be saved and will keep trying: {}", error.what()));
        } else if (failure_ != cause) {
            Log::Error(fmt::format("The game still cannot be saved, now because: {}", error.what()));
        }
    }
    retryDelay_ = hasWriteFailed_ ? std::min(2 * retryDelay_, MostRetryDelay) : FirstRetryDelay;
    hasWriteFailed_ = true;
    if (failure_ != cause) Tell(cause);
    Timer::Wait(retryDelay_, [retry = ++retries_] {
        if (Exists() && Current().retries_ == retry) Current().RetryWrite();
    });
}

void SqlManager::RetryWrite() {
    if (hasWriteFailed_) WriteOrRetry(sql_->ToString());
}

void SqlManager::Write(std::string_view text) {
    // Whatever falls due while the player is asked about a lone spare, the exit's save too: the store is the
    // spare's own, and a game that ends before the choice asks again at the next start.
    if (loneSpare_) return;
    WriteAllText(SavePath, text);
    StampSaveTime();
    if (std::exchange(hasWriteFailed_, false)) {
        Log::Info("The game has been saved again");
        Tell(std::nullopt);
    }
}

void SqlManager::Tell(std::optional<std::error_code> failure) {
    failure_ = failure;
    if (const auto watcher = watcher_) watcher(failure);
}

bool SqlManager::Exists(std::string_view path) {
    return std::filesystem::exists(FullPath(path));
}

std::string SqlManager::ReadAllTextByAes(std::string_view path) {
    const auto bytes = Engine::Files::Read(FullPath(path));
    if (!bytes) throw std::runtime_error(fmt::format("There is no file {}", FullPath(path).string()));
    return AesTools::DecryptString(*bytes);
}

void SqlManager::WriteAllTextByAes(std::string_view path, std::string_view text) {
    Engine::Files::Replace(FullPath(path), AesTools::EncryptString(text));
}

void SqlManager::DeleteByAes(std::string_view path) {
    Engine::Files::Remove(FullPath(path));
}

void SqlManager::ClearData() {
    Delete(SavePath);
    Current().isCleared_ = true;
    Current().hasWriteFailed_ = false;
}

std::string SqlManager::Test_GetJson() {
    return ReadAllText(SavePath);
}

std::uint64_t SqlManager::GetLastUpdateTime() {
    const auto text = PlayerPrefs::GetString(std::string(LastUpdateDataTime));
    const auto* const end = text.data() + text.size();
    std::uint64_t time = 0;
    return std::from_chars(text.data(), end, time).ptr == end ? time : 0;
}

void SqlManager::SetUplink(Uplink uplink) {
    Current().uplink_ = std::move(uplink);
}

void SqlManager::SetWatcher(std::function<void(std::optional<std::error_code> failure)> watcher) {
    Current().watcher_ = std::move(watcher);
}

bool SqlManager::SaveServerData(std::string_view data) {
    auto& self = Current();
    bool isExist = false;
    const auto copy = self.Parse(data, isExist);
    if (!copy->SelectOne<GameLogic::DB_Role>() || !CanSignIn(*copy)) {
        Log::Error("The server's copy of the save is not a store with a role");
        return false;
    }
    if (!Log::Guard([&] { self.Write(data); })) return false;

    self.sql_ = copy;
    self.isCleared_ = false;
    self.lastUploadTime_ = TimeTool::GetCurTime();
    RecordIds::StayClearOf(copy->StoredGuids());
    return true;
}

void SqlManager::UpdateDataTime() {
    const auto now = TimeTool::GetCurTime();
    if (const auto stored = GetLastUpdateTime(); stored < now) {
        StampSaveTime();
    } else {
        Log::Info(fmt::format("当前时间 小于 上次更新的时间 {0}/{1}", now, stored));
    }
}

void SqlManager::SetLastUpdate(std::uint64_t time) {
    Current().lastUploadTime_ = time;
    Log::Info(fmt::format("lastUploadTime:{}", time));
}

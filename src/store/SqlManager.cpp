#include "store/SqlManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <variant>

#include "core/text/AesTools.h"
#include "core/text/StringExtend.h"
#include "core/text/Utf8.h"
#include "core/time/TimeTool.h"
#include "core/time/Timer.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/files/Files.h"

namespace Log = Engine::Log;
using Engine::PlayerPrefs;

namespace {

constexpr const char* FirstLoginKey = "FirstLogin";
constexpr std::uint64_t UploadInterval = 60;
constexpr float FirstRetryDelay = 1;
constexpr float MostRetryDelay = 30;

std::filesystem::path FullPath(std::string_view path) {
    const auto& folder = Engine::Runtime::environment().dataFolder;
    return std::filesystem::path(fmt::format("{}/{}", folder.string(), path)).lexically_normal();
}

void StampSaveTime() {
    PlayerPrefs::SetString(std::string(SqlManager::LastUpdateDataTime),
                           std::to_string(TimeTool::GetCurTime()));
}

}  // namespace

SqlManager::SqlManager()
    : recovery_(FullPath(SavePath),
                [this](std::string_view text, bool& isExist) { return Parse(text, isExist); }) {
    Play(recovery_.Start());
    if (!isNewPlayer_) InitFirstLogin();
}

void SqlManager::Play(const SaveRecovery::Chosen& chosen) {
    sql_ = chosen.store;
    isNewPlayer_ = chosen.isNewPlayer;
    if (isNewPlayer_) BeginNewPlayerPreferences();
}

void SqlManager::Follow(const SaveRecovery::Choice& done) {
    // Going on from the spare plays the store that the start opened.
    std::visit(
        [this](const auto& outcome) {
            if constexpr (requires { outcome.chosen; }) Play(outcome.chosen);
        },
        done.outcome);
}

void SqlManager::BeginNewPlayerPreferences() {
    PlayerPrefs::DeleteAll();
    InitFirstLogin();
}

SqlManager::~SqlManager() {
    uplink_ = {};
    watcher_ = {};
    recoveryWatcher_ = {};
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
    auto watcher = std::exchange(self.watcher_, {});
    auto recoveryWatcher = std::exchange(self.recoveryWatcher_, {});
    Log::Guard([&self] { self.Write(self.sql_->ToString()); });
    // Whatever came of it, the store as it is now has had its try; only a later change is due.
    self.sql_->MarkSaved();
    self.isExitTried_ = true;
    // Moved back, as nothing that may throw belongs in the store's end.
    self.watcher_ = std::move(watcher);
    self.recoveryWatcher_ = std::move(recoveryWatcher);
}

SqlManager::Choice SqlManager::GoOnFromLoneSpare() {
    auto& self = Current();
    auto done = self.recovery_.GoOn();
    self.Follow(done);
    return done;
}

SqlManager::Choice SqlManager::StartOverBesideLoneSpare() {
    auto& self = Current();
    auto done = self.recovery_.StartOver();
    self.Follow(done);
    return done;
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
    if (recovery_.IsAsking()) return;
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
    if (path != SavePath || !Exists())
        return Engine::Files::Replace(FullPath(path), AesTools::EncryptString(text));
    auto& self = Current();
    // What the recovery kept during play is told at once, over whatever page is open.
    self.recovery_.Write(AesTools::EncryptString(text), [&self] {
        if (const auto watcher = self.recoveryWatcher_) watcher();
    });
}

void SqlManager::DeleteByAes(std::string_view path) {
    Engine::Files::Remove(FullPath(path));
}

void SqlManager::ClearData() {
    Delete(SavePath);
    Current().isCleared_ = true;
    Current().recovery_.Emptied();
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

void SqlManager::SetRecoveryWatcher(std::function<void()> watcher) {
    Current().recoveryWatcher_ = std::move(watcher);
}

void SqlManager::SetWatcher(std::function<void(std::optional<std::error_code> failure)> watcher) {
    Current().watcher_ = std::move(watcher);
}

bool SqlManager::SaveServerData(std::string_view data) {
    auto& self = Current();
    bool isExist = false;
    const auto copy = self.Parse(data, isExist);
    if (!copy->SelectOne<GameLogic::DB_Role>() || !SaveRecovery::CanSignIn(*copy)) {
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

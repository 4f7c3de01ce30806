#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Service.h"
#include "store/RecordIds.h"
#include "store/Records.h"
#include "store/SaveRecovery.h"
#include "store/json/JsonSql.h"

/// The player's save: opens it, serves its records and rewrites the encrypted file at most once a frame.
/// While saves fail, it tries again after one second, and then after twice as long each time, up to half a
/// minute; changes in between only wait for that try, which writes the latest store.
class SqlManager : public Engine::Service<SqlManager> {
public:
    static constexpr std::string_view SavePath = "/PlayerData.bytes";
    /// The save's file name in the data folder.
    static constexpr std::string_view SaveName = SavePath.substr(1);
    static constexpr std::string_view LastUpdateDataTime = "LastUpdateDataTime";

    /// The online server, as far as the store is concerned with it.
    struct Uplink {
        std::function<bool()> isConnected;
        std::function<void(const std::string& text)> upload;
    };

    using Recovery = ::Recovery;
    using Choice = SaveRecovery::Choice;
    using WentOn = SaveRecovery::WentOn;

    /// Opens the store, as `SaveRecovery::Start` finds it. Where there is no file, but a spare that can sign
    /// in, nothing is written until the player chooses.
    SqlManager();
    /// Writes what is due, as `WriteWhatIsDue` does.
    ~SqlManager();

    /// Writes what has not been saved yet, or what failed to be, in one try and no retry, as the game ends.
    /// The watcher is not told of it. A later call, as the store's end, writes only what has changed since.
    static void WriteWhatIsDue();

    static JsonSql& sql() { return *Current().sql_; }
    /// Whether the start found no readable store.
    static bool IsNewPlayer() { return Current().isNewPlayer_; }
    /// What the start did to recover the save, once: the second call has nothing.
    static std::optional<Recovery> TakeRecovery() { return Current().recovery_.Take(); }
    /// Whether the start found a lone spare and waits for the player to go on from it or start over.
    static bool IsAskingAboutLoneSpare() { return Current().recovery_.IsAsking(); }
    /// Goes on from the lone spare that the start found: it takes the save's place, unless that is taken.
    static Choice GoOnFromLoneSpare();
    /// Keeps the lone spare under its own name, which no start reads, and begins a new player's store, with
    /// the preferences cleared. If the spare can be kept neither by a rename nor by a copy, the game goes on
    /// from it instead, as `GoOnFromLoneSpare` does, and tells so.
    static Choice StartOverBesideLoneSpare();
    /// Whether this is the first start of the UTC day.
    static bool IsFirstLogin() { return Current().isFirstLogin_; }

    template <class T>
    static std::vector<T> Select(const JsonSql::Predicate<T>& exp = {}) {
        return sql().Select<T>(exp);
    }
    template <class T>
    static std::optional<T> SelectOne(const JsonSql::Predicate<T>& exp = {}) {
        return sql().SelectOne<T>(exp);
    }
    template <class T>
    static void Insert(const T& record) {
        sql().Insert(record);
    }
    template <class T>
    static void Update(const T& record) {
        sql().Update(record);
    }
    template <class T>
    static void Update(const T& record, const std::type_identity_t<JsonSql::Predicate<T>>& exp) {
        sql().Update(record, exp);
    }
    template <std::derived_from<GuidData> T>
    static void Delete(const T& record) {
        DeleteByGuid(record);
    }
    template <class T>
    static bool DeleteByGuid(const T& record) {
        return sql().DeleteByGuid<T>(record.guid);
    }
    template <class T>
    static bool Delete(const JsonSql::Predicate<T>& exp) {
        return sql().Delete<T>(exp);
    }
    template <class T>
    static void Clear() {
        sql().Clear<T>();
    }

    /// Encrypted files in the data folder. `path` starts at that folder.
    static bool Exists(std::string_view path);
    static std::string ReadAllTextByAes(std::string_view path);
    static void WriteAllTextByAes(std::string_view path, std::string_view text);
    static void DeleteByAes(std::string_view path);
    static std::string ReadAllText(std::string_view path) { return ReadAllTextByAes(path); }
    static void WriteAllText(std::string_view path, std::string_view text) { WriteAllTextByAes(path, text); }
    static void Delete(std::string_view path) { DeleteByAes(path); }
    using Service::Exists;

    /// Deletes the save. Nothing is written afterwards, so the data stays deleted.
    static void ClearData();
    /// The text of the file, which can be a frame behind the open store.
    static std::string Test_GetJson();
    /// When the file was last written, in Unix seconds, or 0.
    static std::uint64_t GetLastUpdateTime();

    /// While the link is up, a save also uploads the store text, at most once a minute.
    static void SetUplink(Uplink uplink);
    /// Told when the store has something new for `TakeRecovery` during the game: a file that appeared at the
    /// save's name of a game that began without one has been kept under a name of its own. Never told by
    /// `WriteWhatIsDue`, which may run beside the thread that draws the pages.
    static void SetRecoveryWatcher(std::function<void()> watcher);
    /// Told the error when a save first fails, again only when a later try fails with another, and nothing
    /// when one succeeds after that. The log has each of those errors too. A lack of memory is told as
    /// `std::errc::not_enough_memory`; any other error that does not come from the system is the empty code.
    static void SetWatcher(std::function<void(std::optional<std::error_code> failure)> watcher);
    /// Puts the server's copy in place of the file and the open store. Returns false, logs why and changes
    /// nothing if the copy is not a store with a role that can sign in, or cannot be written. Sign in again
    /// after it.
    static bool SaveServerData(std::string_view data);
    /// Notes that the server has acknowledged an upload.
    static void UpdateDataTime();
    static void SetLastUpdate(std::uint64_t time);

private:
    std::shared_ptr<JsonSql> Parse(std::string_view text, bool& isExist);
    /// Plays the store that the recovery chose.
    void Play(const SaveRecovery::Chosen& chosen);
    /// Takes up what the player's choice about a lone spare did.
    void Follow(const SaveRecovery::Choice& done);
    /// Clears the preferences of a start that found no readable store.
    void BeginNewPlayerPreferences();
    void InitFirstLogin();

    void Save(const std::string& text);
    void Upload(const std::string& text);
    void WriteOrRetry(const std::string& text);
    void Write(std::string_view text);
    void RetryWrite();
    void Tell(std::optional<std::error_code> failure);

    RecordIds ids_;
    std::shared_ptr<JsonSql> sql_;
    Uplink uplink_;
    std::function<void(std::optional<std::error_code> failure)> watcher_;
    std::function<void()> recoveryWatcher_;
    std::uint64_t lastUploadTime_ = 0;
    /// What the watcher was last told.
    std::optional<std::error_code> failure_;
    /// The game seconds to the next try while saves fail, which double up to `MostRetryDelay`.
    float retryDelay_ = 0;
    /// Counts the tries that have been planned, so that only the last planned one is made.
    std::uint64_t retries_ = 0;
    bool hasWriteFailed_ = false;
    /// Whether the exit has tried to write the store since it last changed.
    bool isExitTried_ = false;
    bool isCleared_ = false;
    bool isNewPlayer_ = false;
    bool isFirstLogin_ = false;
    /// Knows what a save may go over, and until the player chooses about a lone spare, nothing is written.
    SaveRecovery recovery_;
};

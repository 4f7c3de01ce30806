#pragma once

#include <cstdint>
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
#include "store/json/JsonSql.h"

/// The player's save: opens it, serves its records and rewrites the encrypted file at most once a frame.
/// While saves fail, it tries again after one second, and then after twice as long each time, up to half a
/// minute; changes in between only wait for that try, which writes the latest store.
class SqlManager : public Engine::Service<SqlManager> {
public:
    static constexpr std::string_view SavePath = "/PlayerData.bytes";
    static constexpr std::string_view LastUpdateDataTime = "LastUpdateDataTime";

    /// The online server, as far as the store is concerned with it.
    struct Uplink {
        std::function<bool()> isConnected;
        std::function<void(const std::string& text)> upload;
    };

    /// What the start did to recover the save: it set a damaged save aside, or it found no save and took back
    /// the spare that was left alone, the save before it.
    struct Recovery {
        /// Where the damaged save lies now, beside the file that it was, or empty if there was no save.
        std::filesystem::path damaged;
        /// Where the spare of a damaged save was kept beside it, if it was kept aside.
        std::filesystem::path spare;
        /// Whether the game goes on from the spare instead, which has taken the save's place.
        bool isSpareOpened = false;
    };

    /// Opens the store. A damaged file is moved aside, and so is one that holds anything but no account that
    /// can be read, or whose account has no role that can be read; its spare is opened instead if it can sign
    /// in, and is kept aside too if it cannot. Where there is no file, a spare that can sign in takes its
    /// place. A file that cannot be read at all throws.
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
    static std::optional<Recovery> TakeRecovery() { return std::exchange(Current().recovery_, std::nullopt); }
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
    /// A file's store, as the start takes it.
    struct Opened {
        std::shared_ptr<JsonSql> store;
        bool isExist = false;
        /// Whether there were bytes that make no store that can sign in, and are not the text of none.
        bool isDamaged = false;
    };

    void OpenFile();
    Opened Open(const std::optional<std::string>& bytes);
    /// The spare's store if it is a plain file that signs in and holds a role, or else a new player's;
    /// `isBad` is then set if there was a plain file there that could not be read or opened.
    Opened OpenSpare(const std::filesystem::path& spare, bool& isBad);
    /// Opens the spare in the place of a save that is missing, if it can be.
    Opened TakeBackLoneSpare();
    Opened SetDamagedSaveAside();
    std::shared_ptr<JsonSql> Parse(std::string_view text, bool& isExist);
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
    std::optional<Recovery> recovery_;
};

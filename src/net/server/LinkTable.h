#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ranges>
#include <vector>

namespace Tcp {

/// The sessions that a server has accepted, by id.
template <class Session>
class LinkTable {
public:
    using SessionPtr = std::shared_ptr<Session>;

    /// The high half counts the ids given out, from 2; the low half is `localConn`.
    std::int64_t NextId(std::uint32_t localConn = 0) { return (++acceptIdGenerater_ << 32) | localConn; }

    std::size_t Size() const { return idChannels_.size(); }
    void Add(std::int64_t id, SessionPtr session) { idChannels_.emplace(id, std::move(session)); }

    /// Null if the session is not listed.
    SessionPtr Find(std::int64_t id) const {
        const auto found = idChannels_.find(id);
        return found == idChannels_.end() ? nullptr : found->second;
    }

    std::vector<SessionPtr> Snapshot() const {
        const auto sessions = std::views::values(idChannels_);
        return {sessions.begin(), sessions.end()};
    }

    void Remove(std::int64_t id) {
        idChannels_.erase(id);
        unlisted_.erase(id);
    }

    /// Empties the list. The sessions live on until they are removed or the table ends.
    void UnlistAll() { unlisted_.merge(idChannels_); }

    /// Expires with the table. A session can outlive it in other hands, and must then leave its server alone.
    std::weak_ptr<void> Life() const { return life_; }

private:
    std::int64_t acceptIdGenerater_ = 1;
    std::map<std::int64_t, SessionPtr> idChannels_;
    std::map<std::int64_t, SessionPtr> unlisted_;
    std::shared_ptr<void> life_ = std::make_shared<bool>();
};

}  // namespace Tcp

#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"

/// Encodes and decodes the plain records: those of PlayerShareData.proto, which belong to neither protocol.
/// A failure is logged and yields nothing.
class ProtoBufTools {
public:
    using Bytes = std::optional<std::string>;
    using BytesView = std::optional<std::string_view>;

    static Bytes Serialize(const Protocol::Message& record);
    static std::vector<Bytes> Serializes(std::span<const Protocol::Message* const> records);

    /// Drops the fields that the record does not know. No data yields nothing, without a log line.
    template <class T>
    static std::optional<T> Deserialize(BytesView data) {
        T record;
        if (!Read(record, data)) return std::nullopt;
        return record;
    }

    /// The same for a class that is only known at run time, as that of `prototype`.
    static std::unique_ptr<Protocol::Message> Deserialize(BytesView data, const Protocol::Message& prototype);

    /// Decodes the first element of `data` into the first record, and so on.
    template <class... T>
    static void Deserialize(const std::vector<Bytes>& data, std::optional<T>&... records) {
        std::size_t index = 0;
        ((records = Deserialize<T>(BytesView(data.at(index++)))), ...);
    }

    static std::string ToJson(const Protocol::Message& message) { return Protocol::ToJson(message); }

private:
    static bool Read(Protocol::Message& record, BytesView data);
};

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/GameEnums.h"
#include "config/reader/ConfigRecord.h"

/// A row of a game-data table. A text column that has no text is empty.
class BaseConfig : public ConfigRecord {
public:
    /// The cell entry "item id,least count,greatest count".
    struct RangeReward {
        explicit RangeReward(std::string_view entry);
        /// Draws a count, both ends included; nothing if it is not above zero.
        std::optional<int> Random() const;

        int itemId;
        int minCount;
        int maxCount;
    };

    /// The cell entry "item id,least count,greatest count,chance".
    struct ProbabilityRangeReward {
        explicit ProbabilityRangeReward(std::string_view entry);

        int itemId;
        int minCount;
        int maxCount;
        int value;  ///< ten-thousandths
    };

    /// The cell entry "item id,count".
    struct MadeMat {
        explicit MadeMat(std::string_view entry);

        int itemId;
        int count;
    };

    /// A row that names no id gets its position in the table.
    static constexpr int NoId = -1;

    using ConfigRecord::ConfigRecord;
    virtual ~BaseConfig() = default;

    int Id = ReadColumn<int>("Id", NoId);

    void SetId(int id) { Id = id; }

    virtual bool IsDuplicateId() const { return false; }
    /// Derives what the columns only encode. It runs once every table has been read, in the order of the
    /// tables.
    virtual void OnLoad() {}
    /// Logs what a designer should know about the row.
    virtual void CheckContent() const {}

protected:
    BaseConfig() = default;
    BaseConfig(BaseConfig&&) = default;

    /// Takes a consistency check that is meant for a table editor. The game does not run it.
    template <class Check>
    static void EditorAction(const Check&) {}

    /// Derived data that the rules cannot do without: throws if the load step did not get as far as building
    /// it.
    template <class T>
    const T& Built(const std::optional<T>& derived) const {
        if (!derived) ThrowNotLoaded();
        return *derived;
    }

private:
    [[noreturn]] void ThrowNotLoaded() const;
};

/*
 * Declares the task rows and the separate rows that hold their descriptions. OnLoad turns the
 * Target and Rewards cells into lists of typed entries, and the getters return references to those
 * lists, which are empty until it has run.
 */
#pragma once

#include "config/BaseConfig.h"
#include "config/tables/TypedEntry.h"

/// A task: what to achieve, and what it pays.
class TaskInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    struct TaskTarget : TypedEntry<TaskTargetType> {
        std::string ToString() const;
    };
    struct TaskReward : TypedEntry<TaskRewardType> {
        std::string ToString() const;
    };

    COLUMN(std::string, Name);
    COLUMN(GameQualityType, Quality);
    COLUMN(std::string, Target);
    COLUMN(std::string, Rewards);
    COLUMN(int, Type);
    COLUMN(std::string, ReceiveConditions);
    COLUMN(int, RepeatType);

    void OnLoad() override;

    // Type is a plain number in the table, and 3 is the one value that this class gives a meaning.
    bool IsDailyTask() const { return Type == DailyType; }
    const std::vector<TaskTarget>& GetTargets() const { return targets_; }
    const std::vector<TaskReward>& GetRewards() const { return rewards_; }
    const std::string& GetDes() const;

private:
    static constexpr int DailyType = 3;

    std::vector<TaskTarget> targets_;
    std::vector<TaskReward> rewards_;
};

/// The description of the task of the same id.
class TaskDesConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Des);
};

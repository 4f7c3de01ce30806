#pragma once

#include <system_error>

#include "core/events/Registrations.h"
#include "engine/scene/Component.h"

/// Keeps a line over every page for as long as the game cannot save, with advice that fits why, and tips the
/// player once it can again. Its object holds the line as the child "band", with the words in "band/text".
class SaveNotice : public Engine::Component {
public:
    static constexpr const char* NoRoomText = "无法存档,正在重试:请腾出磁盘空间";
    static constexpr const char* NotWritableText = "无法存档,正在重试:请让数据文件夹可以写入";
    static constexpr const char* OtherText = "无法存档,正在重试:写入存档时出了错,原因已记在日志里";
    static constexpr const char* ResumedText = "存档已恢复,进度都已保存";
    static constexpr float ResumedTipTime = 2.5f;

    /// The line for a save that failed with that error.
    static const char* FailingText(std::error_code cause);

private:
    void Awake() override;
    void Show(bool isFailing) const;

    Registrations events_;
};

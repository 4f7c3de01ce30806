#pragma once

#include "core/events/Registrations.h"
#include "engine/scene/Component.h"

/// Keeps a line over every page for as long as the game cannot save, and tips the player once it can again.
/// Its object holds the line as the child "band", with the words in "band/text".
class SaveNotice : public Engine::Component {
public:
    static constexpr const char* FailingText = "无法存档,正在重试:请腾出磁盘空间,或让数据文件夹可以写入";
    static constexpr const char* ResumedText = "存档已恢复,进度都已保存";
    static constexpr float ResumedTipTime = 2.5f;

private:
    void Awake() override;
    void Show(bool isFailing) const;

    Registrations events_;
};

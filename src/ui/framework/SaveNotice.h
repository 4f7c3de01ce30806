#pragma once

#include <string>
#include <system_error>

#include "core/events/Registrations.h"
#include "engine/scene/Component.h"

/// Keeps a line over every page for as long as the game cannot save, with the cause in words that a player
/// can act on, and tips the player once it can again. Its object holds the line as the child "band", with the
/// words in "band/text", which the band takes whole on a second line where they need it.
class SaveNotice : public Engine::Component {
public:
    /// The line's opening, which the cause follows.
    static constexpr const char* Opening = "无法存档，正在重试：";
    static constexpr const char* NoRoom = "请腾出磁盘空间";
    static constexpr const char* NotWritable = "请让数据文件夹可以写入";
    static constexpr const char* FolderGone = "数据文件夹不见了，请把它放回原处";
    static constexpr const char* LinkedFolderGone = "存档链接到的文件夹不见了，请把它放回原处";
    static constexpr const char* DiskFault = "磁盘读写出错，请检查磁盘";
    /// The game's own limit on open files, which only a new start frees.
    static constexpr const char* TooManyOpenInGame = "游戏打开的文件太多，请重新启动游戏";
    /// The whole system's limit on open files.
    static constexpr const char* TooManyFiles = "同时打开的文件太多，请关掉一些程序";
    static constexpr const char* NoMemory = "内存不足，请关掉一些程序";
    static constexpr const char* LinkLoop = "存档的链接绕成了圈，请改正它";
    /// For a cause of the system's that none of the above covers: the system's own words, quoted whole.
    static constexpr const char* SystemSays = "系统报错「{}」";
    /// For a failure that does not come from the system.
    static constexpr const char* Unexpected = "写入存档时出了意外的错";
    static constexpr const char* ResumedText = "存档已恢复，进度都已保存";
    static constexpr float ResumedTipTime = 2.5f;

    /// The line for a save that failed with that error; the empty code is one that the system did not give.
    static std::string FailingText(std::error_code cause);

private:
    void Awake() override;
    void Show(bool isFailing) const;

    Registrations events_;
};

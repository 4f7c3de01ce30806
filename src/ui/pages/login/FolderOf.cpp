#include "ui/pages/login/FolderOf.h"

#include "core/text/Elide.h"
#include "core/text/Utf8.h"
#include "engine/Runtime.h"
#include "ui/dialogs/DialogLine.h"

std::string FolderOf(const std::filesystem::path& file) {
    const auto folder = file.parent_path();
    std::error_code error;
    if (std::filesystem::equivalent(folder, Engine::Runtime::environment().dataFolder, error))
        return "数据文件夹中:";
    const auto path = Utf8::Decode(Utf8::Sanitize(folder.lexically_normal().string()));
    return "这个文件夹中:\n" + Utf8::Encode(Elide::Path(path, FitsADialogLine()));
}

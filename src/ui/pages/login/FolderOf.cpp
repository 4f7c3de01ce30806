/*
 * Words the folder of a file for a dialog, shortening its path to one line.
 */
#include "ui/pages/login/FolderOf.h"

#include "core/text/Elide.h"
#include "core/text/Utf8.h"
#include "engine/Runtime.h"
#include "ui/dialogs/DialogLine.h"
#include "ui/text/FileText.h"

std::string FolderOf(const std::filesystem::path& file) {
    const auto folder = file.parent_path();
    const auto& data = Engine::Runtime::environment().dataFolder;
    std::error_code error;
    // With the error code, a folder that cannot be compared throws nothing and counts as another
    // folder.
    const bool isData = std::filesystem::equivalent(folder, data, error);
    const auto shown = Utf8::Decode(FolderShown(isData ? data : folder));
    return std::string(isData ? "数据文件夹中：\n" : "这个文件夹中：\n") +
           Utf8::Encode(Elide::Path(shown, FitsADialogLine()));
}

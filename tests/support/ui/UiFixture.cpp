/*
 * Gives a test its own copy of the shipped templates, starts the page manager on the stage and
 * shows QML written by the test. Templates are written into that copy, so the shipped ones stay as
 * they are.
 */
#include "support/ui/UiFixture.h"

#include <fmt/format.h>

#include "core/assets/AssetManager.h"
#include "ui/framework/UIManager.h"

UiFixture::UiFixture() {
    // Kept before UseOwnAssets, which points the environment at another folder.
    const auto shipped = environment.assetFolder;
    UseOwnAssets();
    for (const char* name : {"UI", "UICanvas.qml"}) {
        std::filesystem::copy(shipped / name, environment.assetFolder / name,
                              std::filesystem::copy_options::recursive);
    }
}

void UiFixture::StartGame() {
    StageFixture::StartGame();
    Start<UIManager>();
}

void UiFixture::WriteTemplate(const std::string& name, std::string_view body) const {
    WriteAsset("UI/" + name + ".qml", fmt::format("import QtQuick\nimport \"Kit\"\n{}", body));
}

// Writes the same file at each call, so a second piece replaces the first template.
Engine::Node UiFixture::Show(std::string_view body) {
    WriteTemplate("Piece", body);
    return ZelvoGame::AssetManager::Instantiate("UI/Piece.qml", {});
}

std::vector<std::string> UiFixture::RowTexts(const std::string& list, const std::string& child) const {
    std::vector<std::string> texts;
    for (int row = 0; row < RowCount(list); ++row) {
        // Without a child, the path ends at the row, as "list/0" and not "list/0/".
        texts.push_back(Text(fmt::format("{}/{}{}{}", list, row, child.empty() ? "" : "/", child)));
    }
    return texts;
}

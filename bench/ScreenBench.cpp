// Long lists in the kit's own rows, and the cost of a frame that is not drawn. The floor of each long list is
// the short one.

#include <benchmark/benchmark.h>

#include "engine/Runtime.h"
#include "engine/devices/Clock.h"
#include "engine/files/TempFolder.h"
#include "engine/view/Controls.h"
#include "support/platform/Robot.h"

using namespace Engine;

namespace {

// The two imports by folder name resolve next to the file that holds this text, so Kit has to be
// reachable from the folder it is written to.
constexpr const char* ListTemplate = R"(
    import QtQuick
    import "Kit"
    PaperList {
        width: 1000; height: 1500
        template: NameRow { hasIcon: true }
    })";

/// An empty list in an offscreen window.
class ListScreen {
public:
    ListScreen() {
        stage_.Connect();
        folder_.Write("List.qml", ListTemplate);
        // The links put the shipped folders beside List.qml without copying them. They must exist
        // before the template is loaded below.
        for (const char* shipped : {"Kit", "Art"}) {
            std::filesystem::create_directory_symlink(Environment::DefaultAssetFolder() / "UI" / shipped,
                                                      folder_.Path() / shipped);
        }
        source_ = Resources::Load<Template>("List");
    }

    // Takes the row template from the list's own property, so the rows are whatever ListTemplate
    // names. It draws once before returning, so a caller that times it also times the first
    // drawing; with 0 rows only the empty list is drawn.
    Node Open(std::int64_t rowCount) {
        const auto list = GameObject::Instantiate(*source_);
        const auto row = list->view().GetOr<std::shared_ptr<Template>>("template");
        for (std::int64_t i = 0; i < rowCount; ++i) {
            GameObject::Instantiate(*row, list)
                ->Find("txtName")
                ->GetComponent<Text>()
                ->SetText(fmt::format("凝露草 {}", i));
        }
        Draw();
        return list;
    }

    void RunFrame() { stage_.RunFrame(1.f / 60); }
    void Draw() { robot_.Draw(); }

private:
    // Members are destroyed in reverse order, so the template and the robot go before the runtime,
    // the stage and the toolkit.
    std::unique_ptr<Platform::Toolkit> toolkit_ = MakeOffscreenToolkit();
    TempFolder folder_;
    Platform::Stage stage_;
    SystemClock clock_;
    Runtime runtime_{{.dataFolder = folder_.Path(), .assetFolder = folder_.Path()}};
    Robot robot_{stage_};
    std::shared_ptr<Template> source_;
};

void OpenAndCloseList(benchmark::State& state) {
    ListScreen screen;
    for (auto _ : state) {
        screen.Open(state.range(0))->Destroy();
        // Inside the timed loop, so work that closing leaves to the next frame is counted too.
        screen.RunFrame();
    }
    // Counts rows, not lists, so the rates of the two sizes compare directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(OpenAndCloseList)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void ScrollListByOneFrame(benchmark::State& state) {
    ListScreen screen;
    const auto list = screen.Open(state.range(0));
    int step = 0;
    for (auto _ : state) {
        // The offset differs from the previous frame's: 20, 40, up to 1980 at step 99, then 0 at
        // step 100.
        list->view().Call("scrollTo", {20.0 * (++step % 100)});
        screen.Draw();
    }
}
BENCHMARK(ScrollListByOneFrame)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);

void UndrawnFrame(benchmark::State& state) {
    ListScreen screen;
    // The only drawing happens here, before timing starts.
    screen.Open(state.range(0));
    for (auto _ : state) screen.RunFrame();
}
BENCHMARK(UndrawnFrame)->Arg(0)->Arg(1000);

}  // namespace

#pragma once

#include <string>
#include <vector>

#include "core/maths/Vector2Int.h"
#include "world/ecs/Component.h"

namespace ZelvoEngine::Example::Map {

/// Where on the grid a node or a unit is.
class PositionComponent final : public Component {
public:
    void SetValue(Vector2Int position) { value = position; }
    std::string ToString() const override { return value.ToString(); }

    Vector2Int value;
};

/// The step that a unit takes in the next frame.
class MoveComponent final : public Component {
public:
    void SetValue(Vector2Int step) { delta = step; }
    void Reset() override { delta = {}; }
    std::string ToString() const override { return "MoveComponent:" + delta.ToString(); }

    Vector2Int delta;  ///< (0, 0) for none
};

enum class InputType { Move = 0, Kill = 1 };

/// The commands that a unit was given since the last frame.
class InputComponent final : public Component {
public:
    struct InputData {
        InputType type = InputType::Move;
        Vector2Int moveDelta;
    };

    void AddInputData(InputData inputData) { inputDatas_.push_back(inputData); }
    const std::vector<InputData>& GetInputDatas() const { return inputDatas_; }
    void Reset() override { inputDatas_.clear(); }
    std::string ToString() const override;

private:
    std::vector<InputData> inputDatas_;
};

}  // namespace ZelvoEngine::Example::Map

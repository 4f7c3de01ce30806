#pragma once

#include <string>
#include <vector>

#include "core/services/MonoSingleton.h"
#include "ui/framework/PageTypes.h"

/// Sets the words of a tip. A colour of all zeros means white.
void WriteTip(const Node& text, const std::string& msg, Color color);

namespace ZelvoGame {

/// The area in which reward tips appear and push the older ones up. Rows start from its centre.
class TipCanvas : public MonoSingleton<TipCanvas> {
public:
    void Show(const std::string& msg, Color color, float lifeTime);

private:
    void StackRows(float rowHeight);

    /// The rows on show, oldest first.
    std::vector<Node> caches_;
};

}  // namespace ZelvoGame

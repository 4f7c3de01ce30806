#pragma once

#include <string>
#include <vector>

#include "ui/widgets/Widget.h"

/// A text that is put together from plain pieces and links.
struct ChatData {
    void Add(const std::string& msg) { text += msg; }
    void Add(const std::string& msg, Action action);
    const std::string& Get() const { return text; }

    std::string text;
    std::vector<Action> linkActions;
};

/// Shows what stands between "<a>" and "</a>" as blue links that answer taps. Its view is a `LinkText`.
class ClickText : public Widget {
public:
    void AddChatData(ChatData chatData);
    /// The links take the actions of the last chat data, in order.
    void SetText(std::string_view text);

private:
    void Awake() override;
    void OnTap();

    ChatData chatData_;
};

/*
 * Turns tagged text into link markup and runs the action that belongs to a tapped link. Links are
 * numbered from 0 in the order in which they stand in the text, and that number is the index into
 * linkActions.
 */
#include "ui/widgets/ClickText.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view LinkStart = "<a>";
constexpr std::string_view LinkEnd = "</a>";

}  // namespace

void ChatData::Add(const std::string& msg, Action action) {
    text.append(LinkStart).append(msg).append(LinkEnd);
    // Text and action are appended together, which keeps the nth link paired with the nth action.
    linkActions.push_back(std::move(action));
}

void ClickText::AddChatData(ChatData chatData) {
    chatData_ = std::move(chatData);
    SetText(chatData_.Get());
}

void ClickText::SetText(std::string_view text) {
    std::string markup;
    for (int link = 0;; ++link) {
        const auto start = text.find(LinkStart);
        // Without a start tag, start is npos and this search fails too, so one test ends the loop.
        // A link that is not closed stays in the text as it is.
        const auto end = text.find(LinkEnd, start);
        if (end == std::string_view::npos) break;

        const auto words = text.substr(0, end).substr(start + LinkStart.size());
        // "Hi <a>Bob</a>!" has start 3 and end 9, and becomes "Hi
        // <link=0><color=blue>Bob</color></link>" with "!" left over for the next round.
        markup += fmt::format("{}<link={}><color=blue>{}</color></link>", text.substr(0, start), link, words);
        text.remove_prefix(end + LinkEnd.size());
    }
    view().Set("text", markup.append(text));
}

void ClickText::Awake() {
    Listen("tapped", [this] { OnTap(); });
}

void ClickText::OnTap() {
    const auto link = static_cast<std::size_t>(Number("tappedLink"));
    // SetText can show more links than the last chat data has actions; a tap on such a link does
    // nothing.
    if (link >= chatData_.linkActions.size()) return;
    // Runs a copy, since the action may itself call AddChatData and replace the list.
    if (const auto action = chatData_.linkActions[link]) action();
}

#pragma once

#include <string>

#include "engine/Service.h"

/// Opens the join screen of a chat service.
class ChatGroupService : public Engine::Service<ChatGroupService> {
public:
    virtual ~ChatGroupService() = default;

    virtual void Join(const std::string& groupKey) = 0;
};

/// What the pages ask of the device: the players' chat group and the clipboard.
struct JavaManager {
    static void joinQQGroup();
    static void CopyTextToClipboard(const std::string& str);
    static std::string GetTextFromClipboard();
};

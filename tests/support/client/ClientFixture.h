#pragma once

#include <google/protobuf/text_format.h>

#include <stdexcept>

#include "net/NetManager.h"
#include "support/client/FakeDevices.h"
#include "support/config/ConfigFixture.h"
#include "support/protocol/ConsoleLines.h"

/// Runs the whole client without a display: on the small game's tables, with fake devices and no pages.
class ClientFixture : public ConfigFixture {
protected:
    ClientFixture();

    void StartServices() override;

    /// Delivers a push, given by its fields in text form, as if the session had sent it.
    template <class Message>
    static void Push(const std::string& fields) {
        Message message;
        if (!google::protobuf::TextFormat::ParseFromString(fields, &message))
            throw std::invalid_argument(fields);
        NetManager::Receive().OnReceive(Protocol::CodeOf<Message>, message.SerializeAsString());
    }

    static FakeAudioDevice& audio() { return static_cast<FakeAudioDevice&>(Engine::AudioDevice::Current()); }

    ConsoleLines console;
    /// The last step of the start.
    Action openFirstPage = [] {};
};

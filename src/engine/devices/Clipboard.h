#pragma once

#include <string>

#include "engine/Service.h"

namespace Engine {

/// The system's clipboard, implemented by the platform.
class Clipboard : public Service<Clipboard> {
public:
    virtual ~Clipboard() = default;

    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace Engine

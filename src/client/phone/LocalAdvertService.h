#pragma once

#include "client/phone/AdvertService.h"

/// The desktop's stand-in for an advert service. Its adverts are a plainly labelled placeholder, which
/// rewards after a few seconds unless the player closes it.
class LocalAdvertService final : public AdvertService {
public:
    static constexpr float AdvertSeconds = 3;

    void Initialize(std::function<void(const Status&)> onComplete) override;
    void Load(const std::string& adUnitId, OnLoaded onLoaded) override;
};

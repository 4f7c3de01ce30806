#pragma once

#include "fuzz/targets/Rig.h"
#include "fuzz/targets/Target.h"

namespace Fuzz {

/// Share codes. Hardly any change survives Base64 and Brotli, so the first byte of an input says at which
/// layer the rest goes in. A code that parses must be fit to fight and to record.
class ShareTarget final : public Target {
public:
    ShareTarget();

    bool Run(std::string_view input) override;
    std::vector<std::string> Seeds() const override;
    std::optional<std::string> Mutate(std::string_view input, Dice& dice) const override;

private:
    enum Layer : char { Code = 'c', Unpacked = 'u', Snapshot = 's' };

    void Use(const std::string& code);

    Rig rig_;
};

}  // namespace Fuzz

#include "client/GameLight.h"

#include "core/services/PlayerSetting.h"
#include "engine/view/Controls.h"

void GameLight::RefreshState() {
    constexpr float DarkestAlpha = 0.5f;
    const float alpha = DarkestAlpha - DarkestAlpha * PlayerSetting::GetPageLight();
    I()->gameObject()->GetComponent<Engine::Image>()->SetColor({0, 0, 0, alpha});
}

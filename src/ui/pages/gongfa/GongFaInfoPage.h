#pragma once

#include "client/mirrors/GongFaManager.h"
#include "ui/framework/BasePage.h"

/// One cultivation method.
class GongFaInfoPage : public OpenArgPage<GongFaManager::Ptr> {};

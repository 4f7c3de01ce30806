#pragma once

#include "engine/scene/Component.h"

/// A blank component for trying messages out in a scene. It does nothing, at its start or in any frame.
class ProtobufTest : public Engine::Component {};

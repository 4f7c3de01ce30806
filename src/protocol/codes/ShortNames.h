#pragma once

// For source files, never for headers: the local protocol's messages and codes without their namespace.
// The online protocol reuses some of the names, so it always keeps its `GameProtocol2::`.

#include "protocol/codes/LocalCodes.h"

using namespace GameProtocol;

#pragma once

#include "support/net/ScriptedPeer.h"

/// A server that signs the running game in and offers it ranked battles against a copy of its own save.
class RankedServer {
public:
    /// The login page must be showing.
    RankedServer();

    void Settle() { peer_.Settle(); }

private:
    ScriptedPeer peer_;
};

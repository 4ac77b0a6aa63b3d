#pragma once

#include <quillmark/Quillmark2.h>

#include <memory>

#include "ScriptedServer.h"

namespace quillmark::fuzz {

/// A session with live tables; null when the login fails. From then on everything is delivered on the calling
/// thread, so that an input always takes the same path.
QmkRef<IQmkSession> logInSynchronously(const std::shared_ptr<ScriptedServer>& server);

}  // namespace quillmark::fuzz

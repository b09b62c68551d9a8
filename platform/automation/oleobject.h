// CreateOleObject: creates an automation object by its ProgID from a table of in-process classes
// (the word processor stand-in registers "word.application" and "word.document.8").
#pragma once

#include "variant.h"

#include <functional>

namespace automation {

using ClassFactory = std::function<DispatchPtr()>;

// ProgIDs are matched without regard to case; registering a ProgID again replaces its factory.
void RegisterOleClass(const QString& progId, ClassFactory factory);
void UnregisterOleClass(const QString& progId);
bool IsOleClassRegistered(const QString& progId);

// Raises AutomationError for a ProgID no class is registered for.
Variant CreateOleObject(const QString& progId);

} // namespace automation

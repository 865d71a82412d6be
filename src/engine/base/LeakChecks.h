#pragma once

namespace tavomi {

/// In a build with the address sanitizer, keeps every shared library that is loaded now from being unloaded.
/// A graphics driver that is unloaded at exit leaves what it allocated unreachable, and the leak checker
/// would blame the game for it. Does nothing in other builds.
void KeepLoadedLibrariesForLeakChecks();

}  // namespace tavomi

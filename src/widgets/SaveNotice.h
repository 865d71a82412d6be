#pragma once

/// The bar that rises at the foot of any screen when progress or the preferences could not be saved, as on a
/// full disk. It goes once both are written again, when tapped, or after a while; the next failure brings it
/// back.
namespace tavomi::SaveNotice {

/// Begins to listen to the save file and the preferences. Later calls do nothing.
void Start();

}  // namespace tavomi::SaveNotice

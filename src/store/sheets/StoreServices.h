#pragma once

namespace tavomi {

/// Starts the ad manager and the purchase manager, and gives the local outside services their screens.
/// Call it once, before the first scene is loaded: the privacy flow then begins over that scene.
void StartStoreServices();

}  // namespace tavomi

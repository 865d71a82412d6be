#pragma once

namespace tavomi {

void BuildLobbyScene();

}  // namespace tavomi

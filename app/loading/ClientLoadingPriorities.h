#pragma once

namespace Client::Loading {

// The named points of the game's own start-up stages between the user record and the game scene.
struct ClientLoadingPriorities {
    static constexpr int CHECK_SUPPORTED_LANGUAGE_BEFORE_LOADING_GAME_SCENE = 1701;
    static constexpr int INIT_LOCAL_DATA_SERVICES_BEFORE_LOADING_GAME_SCENE = 1702;
    static constexpr int INIT_SERVER_DEPENDED_SERVICES_BEFORE_LOADING_GAME_SCENE = 1703;
    static constexpr int INIT_DEEPLINK = 1704;
};

}  // namespace Client::Loading

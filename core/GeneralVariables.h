#pragma once
// The shared run-time state of the game, owned by the root manager.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/SharedEnums.h"

class GameMgr;

class GeneralVariables {
public:
    explicit GeneralVariables(GameMgr& owner) : gameMgr(owner) {}
    GeneralVariables(const GeneralVariables&) = delete;
    GeneralVariables& operator=(const GeneralVariables&) = delete;

    GameMgr& gameMgr;
    bool isPauseGame = false;                 // a pausing popup is open (pause and resume events)
    float screenWidth = 0, screenHeight = 0;  // visible world size in world units, set when start-up ends
    bool isLockGameplay = false;              // a popup blocks painting and placing
    float markTimeOpenGame = 0;               // game time at which start-up ran
    float markTimeLastShowInter = -100000;    // game time gameplay was last entered from the home screen
    bool isInSceneHome = true;                // false once the gameplay screen has opened
    bool isPlayingDefaultMap = true;          // entering gameplay loads a built-in map (else a saved slot)
    int32_t currentDefaultMap = 0;
    int32_t currentUserMap = 0;
    GameMode currentGameMode = GameMode{0};
    CauseLeaveGame causeLeaveGame = CauseLeaveGame::None;

    // Names of the built-in maps by index.
    static constexpr std::array<std::string_view, 4> _defaultMapName = {"Basic", "Forest", "Platform", "Ice"};
    // Empty for an index outside the list.
    static std::string_view GetDefaultMapName(int32_t index);
    std::string_view currentDefaultMapName() const { return GetDefaultMapName(currentDefaultMap); }
};

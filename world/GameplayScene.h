#pragma once
// The gameplay screen's scene objects, made from the template "Scenes/Gameplay": the world camera
// with its zoom control, the usable-screen boundary, the world manager with the walls of the play
// area, the map-authoring controller and the item palette.
namespace engine {
class GameObject;
}

class GameplayScene {
public:
    static constexpr const char* TEMPLATE_PATH = "Scenes/Gameplay";

    // Needs a running GameMgr. Returns the scene's root object, or nullptr (logged) without the template.
    static engine::GameObject* Build();
    // Opens gameplay on a built-in map, as the home screen's play button does.
    static void EnterDefaultMap(int map);
    // Clears the world and opens gameplay on a save slot, as the load dialog does.
    static void EnterUserMap(int slot);
};

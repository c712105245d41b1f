#pragma once
// One built-in map in a map list (the map chooser, the home screen): its picture "img_preview", its
// name "txt_name" and the "current" marker of the chosen map. Pressing it chooses the map.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

class MapPreview : public engine::Component {
public:
    int32_t index = -1;
    engine::Image* imgPreview = nullptr;
    engine::Text* txtName = nullptr;
    engine::GameObject* current = nullptr;
    // What pressing it does: set by the map list that holds it; without one, the press chooses
    // this map as currentDefaultMap.
    std::function<void(int32_t map)> onChosen;

    MapPreview();
    void OnCreate() override;

    // Shows built-in map `map`; the marker when it is currentDefaultMap.
    void SetUp(int32_t map);
    void ShowCurrent(bool on);

    // The picture resource "MapData/Images/Map {map}" (nullptr, with a warning, when missing).
    static const engine::Sprite* GetPictureAndShowIt(int32_t map);
    // The map's name; "Map {n + 1}" for a map without one of its own.
    static std::string Name(int32_t map);
};

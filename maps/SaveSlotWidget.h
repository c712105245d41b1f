#pragma once
// One save slot in a slot list (the save and load dialogs, the home screen): the slot's preview
// picture "img_preview", the text "Text" shown while the slot is empty, and the "selected" marker of
// the chosen slot. Its number is its place among the slot widgets of its list ("slots").
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Texture.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class SaveSlotWidget : public engine::Component {
public:
    int32_t index = -1;
    engine::Text* txtEmpty = nullptr;
    engine::Image* imgPreview = nullptr;
    engine::GameObject* selected = nullptr;
    engine::Text* txtNumber = nullptr;  // "Slot n", optional

    SaveSlotWidget();
    void OnCreate() override;
    void OnDisable() override;

    // Shows slot `slot` as it is stored now. A slot whose document has no readable picture is
    // erased (its document stored empty) and shows as empty.
    void SetUp(int32_t slot);
    // Makes this slot the chosen one (currentUserMap) and moves the list's "selected" marker here.
    void Choose();
    bool isFilled() const { return isFilled_; }

    // The stored picture of a slot (shrunk to the size a slot shows), or nullptr when there is no
    // readable one.
    static std::unique_ptr<engine::Texture> GetPictureAndShowIt(int32_t map);
    // Sets up every slot widget under `slots`, numbering them in child order; returns how many.
    static int SetUpList(engine::Transform& slots);
    // The slot widgets under `slots` in child order.
    static int CountIn(const engine::Transform& slots);

private:
    void ShowMarker(bool on);
    void ShowPicture(std::unique_ptr<engine::Texture> picture);

    bool isFilled_ = false;
    std::unique_ptr<engine::Texture> texture_;
    engine::Sprite sprite_;
};

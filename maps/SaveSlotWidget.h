#pragma once
// One save slot in a slot list (the save and load dialogs, the home screen): the slot's preview
// picture "img_preview", the text "Text" shown while the slot is empty, and the "selected" marker of
// the chosen slot. Its number is its place among the slot widgets of its list ("slots").
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
    // A picture is read at most this many texels on a side; a slot shows it far smaller on any screen.
    static constexpr int MAX_SHOWN_SIDE = 512;

    int32_t index = -1;
    engine::Text* txtEmpty = nullptr;
    engine::Image* imgPreview = nullptr;
    engine::GameObject* selected = nullptr;
    engine::Text* txtNumber = nullptr;  // "Slot n", optional
    // Template data: shown for a world without a picture of its own (missing, damaged, of another world).
    std::string placeholderPicture = "Sprites/UI/Kit/slot_nopicture";

    SaveSlotWidget();
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    // Shows slot `slot` as it is stored now: its picture, or the placeholder when the picture is
    // missing or bad, for a slot holding a world; empty otherwise. A stored text that is no map
    // document at all is erased. The world itself never depends on its picture.
    void SetUp(int32_t slot);
    // Makes this slot the chosen one (currentUserMap) and moves the list's "selected" marker here.
    void Choose();
    bool isFilled() const { return isFilled_; }
    bool isShowingPlaceholder() const { return isFilled_ && !isPictureDue_ && !texture_; }

    // The stored picture of a slot, fitted within fitWidth x fitHeight, or nullptr when there is no
    // sound one that shows the document with this tag (SlotPictureFile::DocumentTag).
    static std::unique_ptr<engine::Texture> GetPictureAndShowIt(int32_t map, std::string_view documentTag,
                                                                int fitWidth = MAX_SHOWN_SIDE,
                                                                int fitHeight = MAX_SHOWN_SIDE);
    // Sets up every slot widget under `slots`, numbering them in child order; returns how many.
    static int SetUpList(engine::Transform& slots);
    // The slot widgets under `slots` in child order.
    static int CountIn(const engine::Transform& slots);

private:
    void ShowMarker(bool on);
    void ShowPicture(std::unique_ptr<engine::Texture> picture);
    // The picture's size on screen in pixels, at most MAX_SHOWN_SIDE a side; false before the layout.
    bool ShownSize(int& width, int& height) const;
    // Reads the slot's picture at its shown size, once the list is laid out.
    void ReadPicture();

    bool isFilled_ = false;
    bool isPictureDue_ = false;
    std::string documentTag_;
    std::unique_ptr<engine::Texture> texture_;
    engine::Sprite sprite_;
};

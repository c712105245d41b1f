/*
 * Shows save slots as a list of widgets and keeps the chosen one in currentUserMap. SetUp reads
 * the slot's document, erases what is no document, and otherwise marks the slot filled and its
 * picture due. The picture is decoded to the size it takes on screen, so ReadPicture waits for a
 * layout: SetUp tries at once and OnLateUpdate tries again until a size is known. The widget owns
 * the texture, and its sprite and the image only point to it, so they are reset together.
 */
#include "maps/SaveSlotWidget.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PrefsMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "maps/CurrentMapData.h"
#include "maps/ScreenCapture.h"
#include "maps/SlotPictureFile.h"

namespace {

// Null both when no child has that name and when the child lacks the component, so callers need a
// single test.
template <class T>
T* Part(engine::Transform& root, const char* name) {
    engine::Transform* t = root.FindRecursive(name);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

SaveSlotWidget::SaveSlotWidget() {
    wantsUpdate_ = wantsFixedUpdate_ = false;  // late update: a picture waiting for the layout
}

void SaveSlotWidget::OnCreate() {
    txtEmpty = Part<engine::Text>(transform(), "Text");
    imgPreview = Part<engine::Image>(transform(), "img_preview");
    txtNumber = Part<engine::Text>(transform(), "txt_number");
    if (engine::Transform* t = transform().FindRecursive("selected")) selected = &t->gameObject();
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { Choose(); });
    if (!txtEmpty || !imgPreview || !selected)
        engine::Log::Warning("SaveSlotWidget '" + gameObject().name() +
                             "': needs the parts \"Text\", \"img_preview\" and \"selected\"");
}

// The caller owns the returned texture. Null covers a missing file, an unreadable one and a
// picture that belongs to another document; the log tells them apart.
std::unique_ptr<engine::Texture> SaveSlotWidget::GetPictureAndShowIt(int32_t map,
                                                                     std::string_view documentTag,
                                                                     int fitWidth, int fitHeight) {
    engine::Log::Info("GetPictureAndShowIt UserMap _ " + std::to_string(map));
    engine::Log::Info("GetPictureAndShowIt(): filePath: " + ScreenCapture::UserMapPictureFile(map));
    SlotPictureFile::Picture picture = SlotPictureFile::Read(map, documentTag, fitWidth, fitHeight);
    switch (picture.status) {
        case SlotPictureFile::Status::Shown:
            // The move is required: the texture is a member of a local, which a return does not
            // move by itself, and a unique_ptr cannot be copied.
            return std::move(picture.texture);
        case SlotPictureFile::Status::Missing:
            engine::Log::Warning("texture == null");
            break;
        case SlotPictureFile::Status::Unreadable:
        case SlotPictureFile::Status::OtherWorld:
            engine::Log::Warning("GetPictureAndShowIt(): slot " + std::to_string(map) + ": " + picture.why);
            break;
    }
    return nullptr;
}

void SaveSlotWidget::OnDisable() {
    // Read again each time the list is shown; a hidden list keeps no pictures.
    if (imgPreview) imgPreview->sprite = nullptr;
    // The pointers to the texture are cleared before it is freed on the next line.
    sprite_.texture = nullptr;
    texture_.reset();
    // Drops a read still waiting for a layout; the next SetUp decides afresh.
    isPictureDue_ = false;
}

void SaveSlotWidget::OnLateUpdate() {
    if (isPictureDue_) ReadPicture();
}

void SaveSlotWidget::ShowMarker(bool on) {
    if (selected) selected->SetActive(on);
}

void SaveSlotWidget::ShowPicture(std::unique_ptr<engine::Texture> picture) {
    // This frees the earlier texture, so both branches below set sprite_.texture anew and leave no
    // pointer to the old one.
    texture_ = std::move(picture);
    const engine::Sprite* shown = nullptr;
    if (texture_) {
        sprite_.texture = texture_.get();
        sprite_.rect = {0, 0, texture_->width(), texture_->height()};
        sprite_.pivot = {0.5f, 0.5f};
        sprite_.name = "UserMap " + std::to_string(index);
        shown = &sprite_;
    } else {
        sprite_.texture = nullptr;
        // The placeholder stands for a picture that was tried and not found. While the read is
        // still due nothing is shown, so the placeholder does not flash up first.
        if (isFilled_ && !isPictureDue_) shown = engine::Resources::LoadSprite(placeholderPicture);
    }
    if (imgPreview) {
        imgPreview->sprite = shown;
        imgPreview->gameObject().SetActive(shown != nullptr);
    }
    // Follows the document and not the picture: a filled slot without a picture is not labelled
    // empty.
    if (txtEmpty) txtEmpty->gameObject().SetActive(!isFilled_);
}

// Gives the size in pixels to decode for, or false while the layout has none yet. Without an image
// or a rectangle to measure, it settles for the upper limit.
bool SaveSlotWidget::ShownSize(int& width, int& height) const {
    width = height = MAX_SHOWN_SIDE;
    const engine::UIRect* r = imgPreview ? imgPreview->GetComponent<engine::UIRect>() : nullptr;
    if (!r) return true;
    // Laid out only while shown; a list made in this frame is not under its canvas until it is shown.
    const bool wasActive = imgPreview->gameObject().activeSelf();
    // ShowPicture hides the image while it has no sprite, so it is switched on just for measuring
    // and put back afterwards.
    imgPreview->gameObject().SetActive(true);
    engine::Vec2 px = r->screenRect().size();
    if (px.x < 1 || px.y < 1) {
        // A size below one pixel may only mean an outdated layout, so it is marked dirty and
        // measured a second time before giving up.
        engine::UISystem::MarkLayoutDirty();
        px = r->screenRect().size();
    }
    imgPreview->gameObject().SetActive(wasActive);
    if (px.x < 1 || px.y < 1) return false;
    // Rounded up so the picture is not decoded smaller than its place: 200.3 pixels ask for 201,
    // up to MAX_SHOWN_SIDE.
    width = std::min(static_cast<int>(std::ceil(px.x)), MAX_SHOWN_SIDE);
    height = std::min(static_cast<int>(std::ceil(px.y)), MAX_SHOWN_SIDE);
    return true;
}

void SaveSlotWidget::ReadPicture() {
    int width = 0, height = 0;
    if (!ShownSize(width, height)) return;  // tried again after the layout
    // Cleared before ShowPicture, which holds back the placeholder while a picture is due. It also
    // means a failed read is not repeated every frame.
    isPictureDue_ = false;
    ShowPicture(GetPictureAndShowIt(index, documentTag_, width, height));
}

void SaveSlotWidget::SetUp(int32_t slot) {
    index = slot;
    GameMgr* game = GameMgr::instance;
    if (txtNumber) txtNumber->SetText("Slot " + std::to_string(slot + 1));
    ShowMarker(false);
    // Reset first, so a widget reused for another slot carries nothing over when that slot is
    // empty.
    isFilled_ = isPictureDue_ = false;
    const std::string document =
        game && game->prefsMgr ? game->prefsMgr->GetUserMapData(slot) : std::string();
    if (document.empty()) {
        // nothing saved
    } else if (!CurrentMapData::IsDocument(document)) {
        // Nothing could ever load from it: the slot starts over.
        engine::Log::Warning("SaveSlotWidget: slot " + std::to_string(slot) +
                             " holds no map document; it is erased");
        // No null test is needed: a document that is not empty can only have come from this
        // settings store.
        game->prefsMgr->SetUserMapData(slot, "");
    } else {
        // The world loads whatever became of its picture, which is only its face in the list.
        isFilled_ = true;
        // Settled before the picture is read, so that a save cut short between document and
        // picture is sorted out first.
        SlotPictureFile::Settle(slot, document);
        documentTag_ = SlotPictureFile::DocumentTag(document);
        isPictureDue_ = true;
    }
    // Nothing of the old picture stays shown meanwhile.
    ShowPicture(nullptr);
    // Tried at once, so a list already laid out shows its pictures without waiting for a late
    // update.
    if (isPictureDue_) ReadPicture();
    // The chosen slot is marked even while empty: saving writes into it.
    if (game && game->generalVariables) ShowMarker(game->generalVariables->currentUserMap == slot);
}

void SaveSlotWidget::Choose() {
    GameMgr* game = GameMgr::instance;
    if (game && game->generalVariables) game->generalVariables->currentUserMap = index;
    // The marker is exclusive among siblings: the others are cleared here, and this one is lit
    // below even when it has no parent.
    if (engine::Transform* list = transform().parent()) {
        for (engine::Transform* child : list->children())
            if (auto* other = child->gameObject().GetComponent<SaveSlotWidget>(); other && other != this)
                other->ShowMarker(false);
    }
    ShowMarker(true);
}

// Slot numbers come from the order of the children, counting widgets only: with a widget, a label
// and a widget, the two get slots 0 and 1. Reordering the children therefore changes which
// document each one shows.
int SaveSlotWidget::SetUpList(engine::Transform& slots) {
    int n = 0;
    for (engine::Transform* child : slots.children())
        if (auto* widget = child->gameObject().GetComponent<SaveSlotWidget>()) widget->SetUp(n++);
    return n;
}

// Counts by the same test as SetUpList but leaves the widgets untouched.
int SaveSlotWidget::CountIn(const engine::Transform& slots) {
    int n = 0;
    for (const engine::Transform* child : slots.children())
        n += child->gameObject().GetComponent<SaveSlotWidget>() != nullptr;
    return n;
}

// The field names the resource that ShowPicture falls back to for a filled slot without a usable
// picture.
REGISTER_COMPONENT(SaveSlotWidget) {
    engine::ComponentRegistry::Get()
        .Add<SaveSlotWidget>("SaveSlotWidget")
        .Field("placeholderPicture", &SaveSlotWidget::placeholderPicture);
}

#include "maps/SaveSlotWidget.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PrefsMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "maps/ScreenCapture.h"

namespace {

// A picture file larger than this is not a preview of ours.
constexpr std::uintmax_t MAX_PICTURE_BYTES = 32u << 20;
// A slot shows its picture a few hundred pixels wide at most: a bigger one is shrunk when read, so six
// slots of a large screen do not hold tens of megabytes.
constexpr int MAX_SHOWN_WIDTH = 384;

// The picture shrunk by a whole factor (each texel the average of a block), or as it is.
std::unique_ptr<engine::Texture> Shrunk(std::unique_ptr<engine::Texture> picture) {
    const int k = (picture->width() + MAX_SHOWN_WIDTH - 1) / MAX_SHOWN_WIDTH;
    if (k <= 1) return picture;
    const int w = picture->width() / k, h = std::max(picture->height() / k, 1);
    auto out = std::make_unique<engine::Texture>(w, h);
    const std::vector<uint8_t>& src = picture->data();
    std::vector<uint8_t>& dst = out->mutableData();
    const size_t srcRow = static_cast<size_t>(picture->width()) * 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                unsigned sum = 0;
                for (int dy = 0; dy < k; ++dy)
                    for (int dx = 0; dx < k; ++dx)
                        sum += src[static_cast<size_t>(y * k + dy) * srcRow +
                                   static_cast<size_t>(x * k + dx) * 4 + c];
                dst[(static_cast<size_t>(y) * w + x) * 4 + c] =
                    static_cast<uint8_t>(sum / static_cast<unsigned>(k * k));
            }
    out->Apply();
    return out;
}

template <class T>
T* Part(engine::Transform& root, const char* name) {
    engine::Transform* t = root.FindRecursive(name);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

SaveSlotWidget::SaveSlotWidget() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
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

std::unique_ptr<engine::Texture> SaveSlotWidget::GetPictureAndShowIt(int32_t map) {
    engine::Log::Info("GetPictureAndShowIt UserMap _ " + std::to_string(map));
    const std::string file = ScreenCapture::UserMapPictureFile(map);
    engine::Log::Info("GetPictureAndShowIt(): filePath: " + file);
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        engine::Log::Warning("texture == null");
        return nullptr;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size == 0 || size > MAX_PICTURE_BYTES) {
        engine::Log::Warning("GetPictureAndShowIt(): unreadable picture " + file);
        return nullptr;
    }
    std::unique_ptr<engine::Texture> picture = engine::Texture::LoadPng(file);
    if (!picture) {
        engine::Log::Warning("GetPictureAndShowIt(): " + file + " is not a PNG picture");
        return nullptr;
    }
    return Shrunk(std::move(picture));
}

void SaveSlotWidget::OnDisable() {
    // Read again each time the list is shown; a hidden list keeps no pictures.
    if (imgPreview) imgPreview->sprite = nullptr;
    sprite_.texture = nullptr;
    texture_.reset();
}

void SaveSlotWidget::ShowMarker(bool on) {
    if (selected) selected->SetActive(on);
}

void SaveSlotWidget::ShowPicture(std::unique_ptr<engine::Texture> picture) {
    texture_ = std::move(picture);
    if (texture_) {
        sprite_.texture = texture_.get();
        sprite_.rect = {0, 0, texture_->width(), texture_->height()};
        sprite_.pivot = {0.5f, 0.5f};
        sprite_.name = "UserMap " + std::to_string(index);
    } else {
        sprite_.texture = nullptr;
    }
    if (imgPreview) {
        imgPreview->sprite = texture_ ? &sprite_ : nullptr;
        imgPreview->gameObject().SetActive(texture_ != nullptr);
    }
    if (txtEmpty) txtEmpty->gameObject().SetActive(texture_ == nullptr);
}

void SaveSlotWidget::SetUp(int32_t slot) {
    index = slot;
    GameMgr* game = GameMgr::instance;
    if (txtNumber) txtNumber->SetText("Slot " + std::to_string(slot + 1));
    ShowMarker(false);
    isFilled_ = false;
    std::unique_ptr<engine::Texture> picture;
    if (game && game->prefsMgr && !game->prefsMgr->GetUserMapData(slot).empty()) {
        picture = GetPictureAndShowIt(slot);
        if (picture) {
            isFilled_ = true;
        } else {
            // A document without its picture cannot be shown or trusted: the slot starts over.
            engine::Log::Warning("SaveSlotWidget: slot " + std::to_string(slot) +
                                 " has no readable picture; its document is erased");
            game->prefsMgr->SetUserMapData(slot, "");
        }
    }
    ShowPicture(std::move(picture));
    // The chosen slot is marked even while empty: saving writes into it.
    if (game && game->generalVariables) ShowMarker(game->generalVariables->currentUserMap == slot);
}

void SaveSlotWidget::Choose() {
    GameMgr* game = GameMgr::instance;
    if (game && game->generalVariables) game->generalVariables->currentUserMap = index;
    if (engine::Transform* list = transform().parent()) {
        for (engine::Transform* child : list->children())
            if (auto* other = child->gameObject().GetComponent<SaveSlotWidget>(); other && other != this)
                other->ShowMarker(false);
    }
    ShowMarker(true);
}

int SaveSlotWidget::SetUpList(engine::Transform& slots) {
    int n = 0;
    for (engine::Transform* child : slots.children())
        if (auto* widget = child->gameObject().GetComponent<SaveSlotWidget>()) widget->SetUp(n++);
    return n;
}

int SaveSlotWidget::CountIn(const engine::Transform& slots) {
    int n = 0;
    for (const engine::Transform* child : slots.children())
        n += child->gameObject().GetComponent<SaveSlotWidget>() != nullptr;
    return n;
}

REGISTER_COMPONENT(SaveSlotWidget) {
    engine::ComponentRegistry::Get().Add<SaveSlotWidget>("SaveSlotWidget");
}

/*
 * Renders the world through a second camera into an off-screen texture and turns that texture into
 * PNG files for save slots and authored maps. Fit places the camera and sizes the texture from the
 * world camera's rest view, while OnUpdate decides frame by frame whether the camera draws and
 * refits it when the screen or floor has changed. The save methods encode whatever was drawn last,
 * so a caller that needs the current world holds the drawing on beforehand. A slot's picture is
 * written in two steps: SaveToPNGUserMap stages it, and PublishUserMapPicture later puts it in
 * place.
 */
#include "maps/ScreenCapture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/GameMgr.h"
#include "core/PrefsMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/services/DurableFile.h"
#include "maps/CreateMapController.h"
#include "maps/SlotPictureFile.h"
#include "world/OmbricDustMgr.h"
#include "world/ZoomController.h"

namespace fs = std::filesystem;

ScreenCapture* ScreenCapture::instance = nullptr;

namespace {
constexpr float PREVIEW_Z = -20.0f;
// Lower limit of the picture's share of the screen height, so that a floor near or above the top
// of the view cannot give a zero or negative height.
constexpr float MIN_RATIO = 0.2f;
}  // namespace

ScreenCapture::ScreenCapture() {
    wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

ScreenCapture::~ScreenCapture() {
    // Another component may have attached since; its registration must survive this one's end.
    if (instance == this) instance = nullptr;
    if (CreateMapController::instance && CreateMapController::instance->screenCapture == this)
        CreateMapController::instance->screenCapture = nullptr;
}

void ScreenCapture::Attach() {
    instance = this;
    if (CreateMapController::instance) CreateMapController::instance->screenCapture = this;
}

void ScreenCapture::OnCreate() {
    Attach();
    // A save the program was stopped in the middle of is finished or undone before any slot is shown.
    if (GameMgr::instance && GameMgr::instance->prefsMgr)
        SlotPictureFile::SettleAll([prefs = GameMgr::instance->prefsMgr.get()](int32_t slot) {
            return prefs->GetUserMapData(slot);
        });
}

void ScreenCapture::OnEnable() {
    // The map-authoring controller may have been made after this component.
    Attach();
}

void ScreenCapture::OnDestroy() {
    // The camera may outlive this component for a moment: it must not draw into a freed picture.
    if (engine::Camera* c = PreviewCamera(); c && c->targetTexture == rt.get()) c->targetTexture = nullptr;
    if (instance == this) instance = nullptr;
}

// The first source that is set wins: when mainCamera is given, the game manager's camera and the
// engine's main camera are not tried.
engine::Camera* ScreenCapture::MainCamera() const {
    if (mainCamera) return mainCamera->GetComponent<engine::Camera>();
    if (GameMgr::instance && GameMgr::instance->mainCamera) return GameMgr::instance->mainCamera;
    return engine::Camera::main();
}

engine::Camera* ScreenCapture::PreviewCamera() const {
    return cam ? cam->GetComponent<engine::Camera>() : nullptr;
}

// NaN stands for "no floor to fit to": fitting is off, there is no dust manager, or its walls are
// not shown. Callers must test it with isnan, since NaN compares unequal even to itself.
float ScreenCapture::FloorY() const {
    const OmbricDustMgr* dust = OmbricDustMgr::instance;
    if (!isFittingFloor || !dust || !dust->isWallsShown()) return NAN;
    return dust->minBoundGrid.y - floorMargin;
}

void ScreenCapture::OnStart() {
    if (engine::Camera* main = MainCamera()) {
        const ZoomController* zoom = main->GetComponent<ZoomController>();
        // With a ZoomController the rest view is its default size around the world origin, so a
        // camera that starts zoomed or shifted does not distort the preview.
        restSize_ = zoom ? zoom->defaultSize : main->orthographicSize;
        restCentre_ = zoom ? engine::Vec2{} : main->transform().position().xy();
        isRestKnown_ = true;
    }
    Fit();
}

void ScreenCapture::SetDrawing(bool on) {
    engine::Camera* preview = PreviewCamera();
    if (preview && preview->enabled() != on) preview->SetEnabled(on);
}

// Holds are counted, so two dialogs can overlap and the picture stays live until both have
// released it. The camera is switched on here without waiting for the next OnUpdate.
void ScreenCapture::Hold() {
    ++holds_;
    SetDrawing(true);
}

void ScreenCapture::Release() {
    // A surplus Release stops at zero; a negative count would swallow the next Hold. The camera
    // itself is switched off by a later OnUpdate.
    if (holds_ > 0) --holds_;
}

void ScreenCapture::OnUpdate() {
    // Drawn in this frame's render when live or when the idle redraw is due.
    const double now = engine::Time::realtimeSinceStartup();
    bool isDrawing = holds_ > 0 || idleRefreshSeconds <= 0;
    // With an interval of 0.5, a redraw at 10.0 s enables the camera for that frame and sets the
    // next one to 10.5 s; the updates between switch it off again. nextRefresh_ starts at 0, so
    // the first update draws.
    if (!isDrawing && now >= nextRefresh_) {
        isDrawing = true;
        nextRefresh_ = now + idleRefreshSeconds;
    }
    SetDrawing(isDrawing);
    // Cheap checks; the picture is only remade when the screen size or the floor changed.
    engine::Renderer* r = engine::Renderer::Current();
    if (!r) return;
    const float floor = FloorY();
    // Known and unknown are compared first because a difference with NaN would never exceed the
    // tolerance. The tolerance keeps tiny floor movements from causing a refit.
    const bool isFloorChanged = std::isnan(floor) != std::isnan(fitFloor_) ||
                                (!std::isnan(floor) && std::fabs(floor - fitFloor_) > 1e-4f);
    if (r->screenWidth() != fitWidth_ || r->screenHeight() != fitHeight_ || isFloorChanged) Fit();
}

void ScreenCapture::Fit() {
    engine::Camera* main = MainCamera();
    engine::Camera* preview = PreviewCamera();
    engine::Renderer* r = engine::Renderer::Current();
    // Leaving here keeps the old fit values, so OnUpdate still sees a mismatch and tries again.
    if (!main || !preview || !r) return;
    if (!isRestKnown_) {
        restSize_ = main->orthographicSize;
        restCentre_ = main->transform().position().xy();
        isRestKnown_ = true;
    }
    const int w = std::max(r->screenWidth(), 1), h = std::max(r->screenHeight(), 1);
    const float size = restSize_ > 0 ? restSize_ : main->orthographicSize;
    const float top = restCentre_.y + size;
    const float floor = FloorY();
    float share = ratio;
    // Example: size 5 around y 0 puts the top at 5; a floor at -2.5 gives 7.5 / 10 = 0.75, which
    // is 810 rows of a 1080-row screen.
    if (!std::isnan(floor)) share = (top - floor) / (2 * size);
    share = std::clamp(share, MIN_RATIO, 1.0f);
    const int rtHeight = std::max(1, static_cast<int>(share * static_cast<float>(h)));

    if (!rt || rt->width() != w || rt->height() != rtHeight) {
        // The camera lets go of the old texture first, because the assignment below frees it.
        preview->targetTexture = nullptr;
        rt = std::make_unique<engine::RenderTexture>(w, rtHeight);
    }
    preview->targetTexture = rt.get();
    // Same pixels per world unit as the world camera at rest, top edges together: the picture is the
    // top of the screen down to the floor, without the toolbar.
    const float pictureShare = static_cast<float>(rtHeight) / static_cast<float>(h);
    // Uses the share after rounding to whole rows, so the scale matches the real texture. In the
    // example above the size is 3.75 and the centre y is 1.25, which covers y from 5 down to -2.5.
    preview->orthographicSize = size * pictureShare;
    preview->backgroundColor = main->backgroundColor;
    preview->cullingMask = main->cullingMask;
    preview->transform().SetPosition({restCentre_.x, top - preview->orthographicSize, PREVIEW_Z});

    screenSizeInWorldSpaceMainCamera = main->ScreenToWorldPoint({static_cast<float>(w), 0});
    screenSizeInWorldSpaceScreenShotCamera =
        main->ScreenToWorldPoint({static_cast<float>(w), static_cast<float>(h - rtHeight)});
    fitWidth_ = w;
    fitHeight_ = h;
    fitFloor_ = floor;
    ratioUsed_ = pictureShare;
}

std::string ScreenCapture::UserMapPictureFile(int32_t map) {
    return SlotPictureFile::Path(map);
}

std::string ScreenCapture::AuthoredPictureFile(int32_t map) const {
    // Pictures sit beside the documents: ".../Datas/Map n.json" and ".../Images/Map n.png".
    std::string folder = authoredImageFolder;
    if (folder.empty() && CreateMapController::instance &&
        !CreateMapController::instance->authoredMapFolder.empty())
        folder =
            (fs::path(CreateMapController::instance->authoredMapFolder).parent_path() / "Images").string();
    if (folder.empty()) folder = engine::Resources::Root() + "/MapData/Images";
    return folder + "/Map " + std::to_string(map) + ".png";
}

// The tag travels inside the PNG as a text entry, which lets SlotPictureFile match a picture to
// its document later. An empty tag adds no entry.
std::vector<uint8_t> ScreenCapture::EncodePreview(std::string_view documentTag) const {
    if (!rt) throw std::runtime_error("the preview camera has no picture");
    const std::unique_ptr<engine::Texture> picture = rt->ReadPixels();
    std::vector<engine::PngText> texts;
    if (!documentTag.empty()) texts.push_back({SlotPictureFile::TAG_KEYWORD, std::string(documentTag)});
    std::vector<uint8_t> png = picture ? picture->EncodePng(texts) : std::vector<uint8_t>{};
    if (png.empty()) throw std::runtime_error("cannot encode the preview picture");
    return png;
}

void ScreenCapture::SaveToPNGUserMap(int32_t map, std::string_view documentTag) {
    // The slot's published picture is untouched until PublishUserMapPicture runs.
    SlotPictureFile::Stage(map, EncodePreview(documentTag));
    engine::Log::Info("convert successful!");
}

void ScreenCapture::PublishUserMapPicture(int32_t map) {
    SlotPictureFile::Publish(map);
    // Reached only when Publish did not throw, so callers can compare the count before and after a
    // save.
    ++picturesWritten_;
}

void ScreenCapture::SaveToPNGDefaultMap(int32_t map) {
    const std::vector<uint8_t> png = EncodePreview({});
    const fs::path path(AuthoredPictureFile(map));
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) throw std::runtime_error("cannot create " + path.parent_path().string() + ": " + ec.message());
    // Written beside and renamed over the old one, so a map never has half a picture.
    const std::string part = path.string() + ".part";
    std::string why;
    // The replacement is attempted only after a successful write. Either failure removes the side
    // file through the error-code overload, which leaves the reason in `why` to be thrown.
    if (!engine::DurableFile::Write(part, png, why) ||
        !engine::DurableFile::Replace(part, path.string(), why)) {
        fs::remove(part, ec);
        throw std::runtime_error(why);
    }
    ++picturesWritten_;
    engine::Log::Info("convert successful!");
}

REGISTER_COMPONENT(ScreenCapture) {
    engine::ComponentRegistry::Get().Add<ScreenCapture>("ScreenCapture")
        .Field("mainCamera", &ScreenCapture::mainCamera)
        .Field("cam", &ScreenCapture::cam)
        .Field("ratio", &ScreenCapture::ratio)
        .Field("isFittingFloor", &ScreenCapture::isFittingFloor)
        .Field("floorMargin", &ScreenCapture::floorMargin)
        .Field("authoredImageFolder", &ScreenCapture::authoredImageFolder);
}

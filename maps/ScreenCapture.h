#pragma once
// The preview camera of the save slots: a second camera that renders the play area (the world above
// the toolbar, at the world camera's rest size) into an off-screen picture as wide as the screen.
// Saving a slot encodes that picture as "UserImages/Map {n}.png" in the data folder.
//
// Drawing the world twice every frame costs a phone dearly, so the picture is redrawn every frame
// only while a save dialog holds it live (Hold/Release), and otherwise every idleRefreshSeconds.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "maps/IMapPreviewWriter.h"

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
}  // namespace engine

class ScreenCapture : public engine::Component, public IMapPreviewWriter {
public:
    static ScreenCapture* instance;

    engine::GameObject* mainCamera = nullptr;  // scene data: the world camera (default: the main camera)
    engine::GameObject* cam = nullptr;         // scene data: the preview camera, rendering into rt
    // Share of the screen height the picture covers, from the top, when the floor is not known.
    float ratio = 0.7f;
    // Fit the picture to the play area: from the top of the screen down to just below the floor.
    bool isFittingFloor = true;
    float floorMargin = 0.25f;  // world units of ground kept under the floor line
    // Real seconds between redraws while no dialog holds the picture live; 0: every frame.
    float idleRefreshSeconds = 0.5f;
    // Where authored built-in map pictures go; empty: the "Images" folder beside the controller's
    // authored map folder, else the resource folder's "MapData/Images".
    std::string authoredImageFolder;

    std::unique_ptr<engine::RenderTexture> rt;
    engine::Vec2 screenSizeInWorldSpaceMainCamera{};
    engine::Vec2 screenSizeInWorldSpaceScreenShotCamera{};

    ScreenCapture();
    ~ScreenCapture() override;

    // "UserImages/Map {map}.png" in the data folder (empty when the data folder refuses it).
    static std::string UserMapPictureFile(int32_t map);
    // "<folder>/Map {map}.png" of an authored built-in map.
    std::string AuthoredPictureFile(int32_t map) const;

    // The last rendered preview as a PNG beside the slot's picture, then in its place (see
    // SlotPictureFile). Throw std::runtime_error when there is nothing to write or no file can be.
    void SaveToPNGUserMap(int32_t map, std::string_view documentTag) override;
    void PublishUserMapPicture(int32_t map) override;
    void SaveToPNGDefaultMap(int32_t map) override;

    // Places the preview camera and sizes its picture for the current screen and floor.
    void Fit();
    // While held (by the dialogs that save), the picture is redrawn every frame.
    void Hold();
    void Release();
    bool isLive() const { return holds_ > 0; }
    float effectiveRatio() const { return ratioUsed_; }
    // Pictures written since start-up: how a caller tells that its save wrote one.
    int picturesWritten() const { return picturesWritten_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Camera* MainCamera() const;
    engine::Camera* PreviewCamera() const;
    float FloorY() const;  // NaN when unknown
    std::vector<uint8_t> EncodePreview(std::string_view documentTag) const;
    void Attach();
    void SetDrawing(bool on);

    // The world camera's rest pose, taken when the component starts (zooming does not move the preview).
    float restSize_ = 0;
    engine::Vec2 restCentre_{};
    bool isRestKnown_ = false;
    // What the last fit was made for.
    int fitWidth_ = -1, fitHeight_ = -1;
    float fitFloor_ = 0;
    float ratioUsed_ = 0;
    int picturesWritten_ = 0;
    int holds_ = 0;
    double nextRefresh_ = 0;  // real time of the next idle redraw
};

#pragma once
// The map-authoring controller, one in the main scene. In normal play it is the component through
// which a slot is saved (preview picture, then document); with isCreateMap set it also saves built-in
// maps into the project's resource folder.
#include <cstdint>
#include <string>

#include "engine/Component.h"

class IMapPreviewWriter;

class CreateMapController : public engine::Component {
public:
    static CreateMapController* instance;

    bool isCreateMap = false;                    // scene data; false in normal play
    IMapPreviewWriter* screenCapture = nullptr;  // the screenshot component, set by it
    // Where authored built-in maps go; empty: the resource folder's "MapData/Datas".
    std::string authoredMapFolder;

    CreateMapController();
    ~CreateMapController() override;
    void OnCreate() override;

    // Slot currentUserMap: preview picture, then the document. Any failure is logged and nothing
    // else happens.
    void OnClickSaveUserMapBtn();
    // Authoring only: built-in map currentDefaultMap (a new one when 0 is chosen).
    void OnClickSaveDefaultMapBtn();

    // "<folder>/Map {n}.json" of an authored built-in map.
    static std::string AuthoredMapFile(int32_t map);
};

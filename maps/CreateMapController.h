#pragma once
// The map-authoring controller, one in the main scene. In normal play it is the component through
// which a slot is saved (preview picture, then document); with isCreateMap set it also saves built-in
// maps into the project's resource folder.
#include <cstdint>
#include <string>

#include "engine/Component.h"

class IMapPreviewWriter;

// What a save got done: the preview picture, the document handed to the store, the store's commit.
struct SaveResult {
    bool isPictureWritten = false;
    bool isDocumentWritten = false;
    bool isCommitted = false;
    bool isSaved() const { return isPictureWritten && isDocumentWritten && isCommitted; }
};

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

    // The preview picture of `slot` and its document, written so that a crash leaves them agreeing
    // (see MapStore::WriteUserMap). A picture that cannot be written stops the save (logged) before
    // the document is touched.
    SaveResult SaveUserMap(int32_t slot);
    // The same for the chosen slot (currentUserMap).
    SaveResult OnClickSaveUserMapBtn();
    // Authoring only: built-in map currentDefaultMap (a new one when 0 is chosen). Returns whether
    // its document was written.
    bool OnClickSaveDefaultMapBtn();

    // "<folder>/Map {n}.json" of an authored built-in map.
    static std::string AuthoredMapFile(int32_t map);
};

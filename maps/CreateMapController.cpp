/*
 * Saves the current world either into a player's slot or as a built-in map, leaving the document
 * itself to OmbricDustMgr. For a slot, SaveUserMap hands the picture to MapStore, runs the
 * document save and then combines what both report into a SaveResult. The built-in path takes its
 * map number from GeneralVariables, saves the picture directly and reports a plain bool. Other
 * code reaches the controller through the static instance set in OnCreate.
 */
#include "maps/CreateMapController.h"

#include <exception>
#include <string>

#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PrefsMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "maps/IMapPreviewWriter.h"
#include "maps/MapStore.h"
#include "world/OmbricDustMgr.h"

CreateMapController* CreateMapController::instance = nullptr;

namespace {
void LogFailure(const std::string& what) {
    engine::Log::Error(what + "__" + what);
    engine::Log::Error("Input Error!!!");
}
}  // namespace

CreateMapController::CreateMapController() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

CreateMapController::~CreateMapController() {
    // Cleared only while it still points here, so destroying an older controller does not remove a
    // newer one.
    if (instance == this) instance = nullptr;
}

void CreateMapController::OnCreate() {
    instance = this;
}

std::string CreateMapController::AuthoredMapFile(int32_t map) {
    // Works without a controller too, falling back to the resource folder; map 3 there ends in
    // "/MapData/Datas/Map 3.json".
    std::string folder = instance && !instance->authoredMapFolder.empty()
                             ? instance->authoredMapFolder
                             : engine::Resources::Root() + "/MapData/Datas";
    return folder + "/Map " + std::to_string(map) + ".json";
}

SaveResult CreateMapController::SaveUserMap(int32_t slot) {
    SaveResult result;
    OmbricDustMgr* dust = OmbricDustMgr::instance;
    // All flags are still false here, so isSaved() reports a failure.
    if (!dust) return result;
    SlotPictureSave picture;
    picture.writer = screenCapture;
    picture.slot = slot;
    if (!screenCapture)
        engine::Log::Warning("CreateMapController: no screenshot component; slot " + std::to_string(slot) +
                             " is saved without a preview picture");
    // The store writes the picture around the document's commit, so the two always agree.
    MapStore& store = MapStore::Shared();
    // The store is given the address of a local, so the picture has to be armed before the save
    // and withdrawn again before this function returns.
    store.ArmPicture(&picture);
    const MapWriteResult written = dust->SaveCurrentUserMap(slot);
    store.ArmPicture(nullptr);
    if (!picture.error.empty()) LogFailure(picture.error);
    // Staging alone does not count: the picture must also have been published.
    result.isPictureWritten = picture.isStaged && picture.isPublished;
    result.isDocumentWritten = written.isWritten;
    result.isCommitted = written.isCommitted;
    // A picture error is reported as leaving the slot unchanged only if the document was not
    // written either. After that, a document that was never written is told apart from one that
    // was written but not committed.
    if (result.isSaved())
        engine::Log::Info("Save Current User Map " + std::to_string(slot) + " successfully!!!");
    else if (!picture.error.empty() && !written.isWritten)
        engine::Log::Error("slot " + std::to_string(slot) +
                           ": the picture could not be written; the slot is unchanged");
    else if (!written.isWritten)
        engine::Log::Error("slot " + std::to_string(slot) + ": the document was not written");
    else if (!written.isCommitted)
        engine::Log::Error("slot " + std::to_string(slot) + ": the settings store kept the document in memory only");
    return result;
}

SaveResult CreateMapController::OnClickSaveUserMapBtn() {
    GameMgr* game = GameMgr::instance;
    if (!game || !game->generalVariables) return {};
    return SaveUserMap(game->generalVariables->currentUserMap);
}

bool CreateMapController::OnClickSaveDefaultMapBtn() {
    GameMgr* game = GameMgr::instance;
    OmbricDustMgr* dust = OmbricDustMgr::instance;
    if (!game || !game->generalVariables || !game->prefsMgr || !dust) return false;
    GeneralVariables& gv = *game->generalVariables;
    // An exception from the counter, the picture or the document is logged and becomes a false
    // result instead of leaving the handler.
    try {
        if (gv.currentDefaultMap == 0) {
            // Map 0 is the empty world: authoring it makes a new built-in map instead.
            game->prefsMgr->SetTotalMap(game->prefsMgr->GetTotalMap() + 1);
            // Maps are numbered from 0, so the newest number is the total less one: a total of 12
            // becomes 13 and the new map is number 12.
            gv.currentDefaultMap = game->prefsMgr->GetTotalMap() - 1;
        }
        const int32_t n = gv.currentDefaultMap;
        // The picture is optional here; without a writer the document is still saved.
        if (screenCapture) screenCapture->SaveToPNGDefaultMap(n);
        if (!dust->SaveCurrentDefaultMap(n)) return false;
        engine::Log::Info("Save Current Default Map " + std::to_string(n) + " successfully!!!");
        return true;
    } catch (const std::exception& e) {
        LogFailure(e.what());
        return false;
    }
}

REGISTER_COMPONENT(CreateMapController) {
    engine::ComponentRegistry::Get().Add<CreateMapController>("CreateMapController")
        .Field("isCreateMap", &CreateMapController::isCreateMap)
        .Field("authoredMapFolder", &CreateMapController::authoredMapFolder);
}

/*
 * Lists the component classes of the maps folder in one call, giving each its registry name and,
 * for some, the members that can be reached by name. The order follows no dependency visible in
 * the calls, as each entry stands alone.
 */
#include "maps/RegisterMaps.h"

#include "engine/ComponentRegistry.h"
#include "maps/CreateMapController.h"
#include "maps/MapPreview.h"
#include "maps/PopupChooseDefaultMap.h"
#include "maps/PopupConfirmClear.h"
#include "maps/PopupConfirmSave.h"
#include "maps/PopupLoad.h"
#include "maps/PopupSaveLoad.h"
#include "maps/SaveSlotWidget.h"
#include "maps/ScreenCapture.h"
#include "maps/SelectMapManager.h"

void RegisterMapsComponents() {
    // Kept as a reference, so the entries go into the shared registry.
    auto& r = engine::ComponentRegistry::Get();
    // Each Field pairs a text name with a member pointer. The two are separate: renaming the C++
    // member leaves the registered name as it was.
    r.Add<CreateMapController>("CreateMapController")
        .Field("isCreateMap", &CreateMapController::isCreateMap)
        .Field("authoredMapFolder", &CreateMapController::authoredMapFolder);
    r.Add<ScreenCapture>("ScreenCapture")
        .Field("mainCamera", &ScreenCapture::mainCamera)
        .Field("cam", &ScreenCapture::cam)
        .Field("ratio", &ScreenCapture::ratio)
        .Field("isFittingFloor", &ScreenCapture::isFittingFloor)
        .Field("floorMargin", &ScreenCapture::floorMargin)
        .Field("authoredImageFolder", &ScreenCapture::authoredImageFolder);
    r.Add<SaveSlotWidget>("SaveSlotWidget");
    r.Add<MapPreview>("MapPreview");
    // previewTemplate is the one member named here for the map list; the popups below register
    // none.
    r.Add<SelectMapManager>("SelectMapManager").Field("previewTemplate", &SelectMapManager::previewTemplate);
    r.Add<PopupLoad>("PopupLoad");
    r.Add<PopupSaveLoad>("PopupSaveLoad");
    r.Add<PopupConfirmSave>("PopupConfirmSave");
    r.Add<PopupChooseDefaultMap>("PopupChooseDefaultMap");
    r.Add<PopupConfirmClear>("PopupConfirmClear");
}

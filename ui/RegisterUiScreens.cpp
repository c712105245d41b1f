/*
 * Adds the screen and dialog classes to the component registry under their template names;
 * LoadingMgr is the one that also exposes a field, its timeFakeLoading.
 */
#include "ui/RegisterUiScreens.h"

#include "engine/ComponentRegistry.h"
#include "core/BaseUI.h"
#include "ui/LoadingMgr.h"
#include "ui/PopupPause.h"
#include "ui/PopupRate.h"
#include "ui/PopupUpdateApp.h"
#include "ui/UIHome.h"

void RegisterUiScreensComponents() {
    auto& r = engine::ComponentRegistry::Get();
    r.Add<BaseUI>("BaseUI");
    r.Add<UIHome>("UIHome");
    r.Add<PopupPause>("PopupPause");
    r.Add<PopupRate>("PopupRate");
    r.Add<PopupUpdateApp>("PopupUpdateApp");
    r.Add<LoadingMgr>("LoadingMgr").Field("timeFakeLoading", &LoadingMgr::timeFakeLoading);
}

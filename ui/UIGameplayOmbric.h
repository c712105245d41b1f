#pragma once
// The gameplay screen: a band of category tabs and a scrolling two-row panel of item buttons at the
// bottom, the tool buttons (shown on the Tool tab), pause and a second clear button at the top, and a
// toast naming what was just chosen. It turns presses into calls on the world manager, opens the
// gameplay dialogs and asks the advertising facade for interstitials and rewarded videos.
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/DotElementType.h"
#include "core/SharedEnums.h"
#include "engine/Math.h"
#include "core/BaseUI.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollList;
class Text;
class UIRect;
}  // namespace engine
class BtnElementType;
class BtnTypeObject;
class Toast;

class UIGameplayOmbric : public BaseUI {
public:
    static constexpr float INTER_GAP = 90;      // game seconds after entering gameplay before an interstitial
    static constexpr float FLOOR_DELAY = 0.1f;  // game seconds after showing before the floor is placed
    static constexpr ObjectType FIRST_TAB = ObjectType::Human;

    struct ItemButton {
        DotElementType type;
        engine::Button* button;
        BtnElementType* info;
    };

    // The item buttons by type, and the same in registration order.
    std::unordered_map<DotElementType, engine::Button*> dictButtonElement;
    std::vector<ItemButton> itemButtons;
    std::map<ObjectType, BtnTypeObject*> dictButtonType;
    engine::Button* bt_eraser = nullptr;
    engine::Button* bt_stop = nullptr;
    engine::Button* bt_clear = nullptr;
    engine::Button* bt_save = nullptr;
    engine::Button* bt_choose = nullptr;
    engine::Button* bt_load = nullptr;
    engine::Button* bt_pause = nullptr;
    engine::Button* bt_clearOnTop = nullptr;
    engine::GameObject* go_toast = nullptr;
    engine::Text* txt_toast = nullptr;
    Toast* animator_toast = nullptr;
    engine::UIRect* rectFloorPoint = nullptr;
    engine::ScrollList* scrollRect = nullptr;
    engine::UIRect* contentElement = nullptr;
    float spacing_item = 195;  // template data: the width of one column of item buttons

    UIGameplayOmbric();
    void OnEnable() override;
    // "toast": the toast's text while it is shown, else null; "chosen": what the toolbar marks.
    void Describe(nlohmann::json& out) const override;
    void OnDisable() override;
    void OnUpdate() override;

    // Shows the item buttons of `type` (and on the Tool tab the tool buttons); stops painting.
    void SetContentElementByType(ObjectType type);
    void OnClickTab(ObjectType type);
    // An item button, by its place in the registration order.
    void OnClickElement(int index);
    // What a completed rewarded video does for a locked item.
    void UnlockElement(DotElementType type);
    // Locked until a video unlocks it; only where the platform has an ad network to show one.
    static bool IsLocked(DotElementType type);
    // An interstitial is due: the configuration allows it, 90 game seconds have passed since gameplay
    // was entered from the home screen, and one is loaded.
    bool IsInterReady() const;
    void ShowToast(std::string_view content);

    void OnClickEraser();
    void OnClickStop();
    // Asks first; confirmed, the world is cleared (and counts as a new game).
    void OnClickClear();
    static void OnConfirmClear();
    void OnClickSave();
    void OnClickChooseMap();
    void OnClickLoad();
    void OnClickPause();
    // Clears the "active" markers of the six tool buttons.
    void InActiveButton();

    ObjectType shownType() const { return shownType_; }
    const ItemButton* FindItem(DotElementType type) const;
    // Scrolls the item panel so the item's button lies wholly inside it (when it is shown).
    void ScrollIntoView(DotElementType type);
    bool IsFloorPlaced() const { return isFloorPlaced_; }

protected:
    void GetAllComponents() override;
    void SetUIEvents() override;

private:
    engine::Routine iePlaceFloor();
    void PlaceFloor();
    void SelectElement(const ItemButton& item);
    void ShowToolButtons(bool isShown);
    void SetToolMarker(engine::Button* button, bool isShown);
    static bool IsToolMarkerShown(const engine::Button* button);
    void SyncStopIcon();
    // Clears the item and eraser markers once nothing paints (after a load, a category change, or a
    // routine that ended by itself): the toolbar never shows a choice the finger does not make.
    void SyncSelectionMarkers();
    static engine::Vec2 ScreenSize();

    engine::Image* stopIcon_ = nullptr;
    engine::Text* stopCaption_ = nullptr;
    ObjectType shownType_ = ObjectType::None;
    bool isFloorPlaced_ = false;
    bool isStopIconStopped_ = false;
    engine::Vec2 floorScreen_{}, floorPoint_{};  // the screen size and point the floor was last placed for
};

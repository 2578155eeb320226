/*
 * Builds a grid with one card for each record in the furniture collection, on a sheet that a round
 * button opens and closes. Tapping a card creates that piece above the house and closes the sheet.
 * Both subscriptions are tied to scene objects of the house.
 */
#include "game/rewards/furniture/furniture_catalog.h"

#include "family/shell/layout/layout_aids.h"
#include "game/foundation/ui/interface_order.h"
#include "game/rewards/furniture/furniture_collection.h"
#include "platform/ui/widgets/widgets.h"

void AddFurnitureCatalog(const Ref<SceneObject>& house) {
    constexpr Vec3 aboveHouse{0, 10, 0};
    const auto canvas =
        MakeCanvas(house->AddChild("Furniture Catalog"), {.sortingOrder = InterfaceOrder::puzzles});
    const auto sheet =
        AddPanel(canvas, "Sheet", Place::Center({1200, 600}, {0, -40}))->sceneObject();
    // Twelve cards of 96 take up 1152 of the sheet's width of 1200.
    const auto grid = AddGrid(sheet, "Cards", Place::Fill(), {.cellSize = {96, 96}, .columns = 12});
    for (const FurnitureInfo& info : FurnitureCollection::instance().items) {
        const auto card = AddHitArea(grid, info.uniqueID + " Card", {})->sceneObject();
        AddImage(card, "Picture", Place::Fill({6, 4, 6, 24}),
                 {.sprite = info.sprite(), .preservesAspect = true});
        AddLabel(card, "Name", Place::BottomStrip(24), {.text = info.GetName(), .size = 16});
        // The record is captured by reference, which holds because the collection keeps its
        // records in place. The house position is read at the tap. The piece doesn't go through
        // AddHouseItem, so the house never has it in the list it saves.
        card->Add<Button>()->onClick.Subscribe(house, [=, &info] {
            info.Instantiate(house->position() + aboveHouse, house->parent());
            sheet->SetActive(false);
        });
    }
    sheet->SetActive(false);
    BindButtonAnimation(
        AddRoundButton(canvas, "Catalog", Place::Top({64, 64}, 12), {.icon = "ui/icons/plus"}))
        ->onClick.Subscribe(sheet, [sheet] { sheet->SetActive(!sheet->activeSelf()); });
}

/*
 * Holds a clamped choice among options and shows them in a list that is built on opening and
 * destroyed on closing. list_ is both the handle to that list and the sign that it is open. The
 * list hangs from the root canvas on a sorting canvas of its own, so closing the dropdown has to
 * remove it explicitly. A row's click closes the list and then goes through SetValue.
 */
#include "platform/ui/controls/dropdown.h"

#include <algorithm>

#include "platform/scene/template.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/widgets/widgets.h"

namespace {

constexpr int listSortingOrder = 30'000;
constexpr float rowHeight = 60;
/// Half a row more, so that it shows when there is more to scroll to.
constexpr float mostRowsInView = 5.5f;
constexpr float padding = 10;
constexpr float gap = 8;

/// Below the box if there is room, or else above it; within the canvas in any case.
Rect ListRect(const UiRect& box, const UiRect& canvas, int rows) {
    const auto inCanvas = [&](Vec3 corner) {
        return Vec2(canvas.sceneObject()->InverseTransformPoint(corner));
    };
    const Vec2 low = inCanvas(box.worldCorners()[0]), high = inCanvas(box.worldCorners()[2]);
    const Rect room = canvas.rect().Grown(-gap);
    // Three options take 3 * 60 + 20 = 200 units; ten are held to 5.5 rows, 350 units, and scroll.
    const float wanted = std::min<float>(rows, mostRowsInView) * rowHeight + 2 * padding;
    const float height = std::min(wanted, room.height());
    float bottom = low.y - gap - height;
    // Above the box, but lowered if the top would leave the canvas, even where the list then
    // covers the box.
    if (bottom < room.min.y) bottom = std::min(high.y + gap, room.max.y - height);
    return {{low.x, bottom}, {high.x, bottom + height}};
}

Ref<Button> AddOption(const UiParent& list, const std::string& text, bool chosen) {
    // The flag serves as the alpha, 1 or 0, so only the chosen row shows its colour.
    const auto row = AddImage(list, "Option: " + text, Place::Wide(rowHeight),
                              {.sprite = "ui/widgets/row", .color = Theme::sand.WithAlpha(chosen)});
    AddLabel(row, "Label", Place::Fill(Margins::Sides(16)),
             {.text = text, .bold = chosen, .alignment = Anchors::left, .wrap = false});
    return row->sceneObject()->Add<Button>();
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Rows of an open list carry indices into the old options, so it goes before they are
    // replaced.
    Close();
    options_ = std::move(options);
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    // Compared after clamping: with three options and the last one chosen, SetValue(9) stays at 2
    // and raises nothing.
    const int before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The order matters with no options: the upper limit is then -1, and the outer max lifts it to
    // 0. chosenText checks for that case before it indexes.
    value_ = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
    if (caption) caption->SetText(chosenText());
}

std::string Dropdown::chosenText() const {
    return options_.empty() ? "" : options_[value_];
}

bool Dropdown::isOpen() const {
    return static_cast<bool>(list_);
}

void Dropdown::Open() {
    const Ref<Canvas> canvas = Canvas::Of(sceneObject());
    if (isOpen() || options_.empty() || !canvas) return;
    Assemble([&] { BuildList(canvas); });
}

void Dropdown::BuildList(const Ref<Canvas>& canvas) {
    const Ref<Canvas> root = canvas->root();
    list_ = AddHitArea(root, "Dropdown List")->sceneObject();
    list_->Add<LayoutElement>(LayoutElement::Options{.ignoresLayout = true});
    const auto layer = list_->Add<Canvas>();
    layer->SetOverridesSorting(true);
    // A nested canvas's own layer counts only if it overrides the sorting; otherwise the root's is
    // taken.
    layer->SetSortingLayer((canvas->overridesSorting() ? canvas : root)->sortingLayer());
    layer->sortingOrder = listSortingOrder;
    const auto backdrop = list_->Add<Button>();
    backdrop->feedback = ControlFeedback::None();
    backdrop->onClick.Subscribe(this, &Dropdown::Close);

    const int count = static_cast<int>(options_.size());
    const Rect rect = ListRect(*uiRect(), *root->uiRect(), count);
    const Vec2 offset = rect.center() - root->uiRect()->rect().center();
    const auto panel = AddPanel(list_, "Panel", Place::Center(rect.size(), offset), Color::white);
    // The extra 14 units on the right come in from six options on, when not all rows fit.
    const auto view =
        AddScrollList(panel, "Options", Place::Fill(Margins::All(padding)),
                      {.spacing = 0, .padding = {.right = count > mostRowsInView ? 14.f : 0}});
    for (int i = 0; i < count; ++i) {
        AddOption(view->content, options_[i], i == value_)->onClick.Subscribe(this, [this, i] {
            // Closing first means that whoever hears onValueChanged finds the list already shut.
            Close();
            SetValue(i);
        });
    }
    // Brings the chosen row towards view, with 1 as the top: of five options, the first gives 1,
    // the third 0.5 and the last 0.
    view->SetVerticalPosition(1 - Math::InverseLerp(0, count - 1, value_));
}

void Dropdown::Close() {
    if (!list_) return;
    list_->SetActive(false);
    list_->Destroy();
    list_ = {};
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // The list is not below this object, so it would otherwise stay open when the dropdown is
    // disabled.
    Close();
}

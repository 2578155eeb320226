/*
 * Assembles the profile menu's tree of objects in code and wires it to its controllers.
 * BuildProfileScreen calls the small builders in turn; they add widgets under the parent they are
 * given, and most hand back the object or component that the menu then holds. The two card
 * builders are not called here but passed to the list as templates. Parts that depend on the
 * menu's state, such as the headlines and the account buttons, start inactive.
 */
#include "family/profiles/menu/profile_screen.h"

#include "family/profiles/menu/account_management.h"
#include "family/profiles/menu/game_profile_creator_view.h"
#include "family/profiles/menu/game_profile_management_view_controller.h"
#include "family/profiles/menu/game_profile_screen_controller.h"
#include "family/shell/localization/localize_text.h"
#include "family/shell/services/analytics_identity.h"
#include "platform/render/screen.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/widgets/widgets.h"
#include "services/views/spinners/spinner_templates.h"

namespace ZevrinFamily::Profiles::inline Menu {
namespace {

using namespace Quillnest::Views::Spinners;

constexpr Vec2 cardSize{264, 228};
constexpr float captionHeight = 54;
constexpr int nicknameMaxLength = 14;

void AddBackdrop(const UiParent& parent) {
    AddImage(parent, "Sky", Place::Fill(), {.sprite = "forest/backdrop/sky"});
    // The layers are added from far to near, so that a nearer one lies over a farther one.
    for (const std::string layer : {"far", "middle", "near"}) {
        const auto image = AddImage(parent, layer, Place::Fill().Pivoted(Anchors::bottom),
                                    {.sprite = "forest/backdrop/" + layer});
        const Vec2 size = image->sprite().size();
        // The sprite's own ratio keeps it undistorted while it covers the parent: one of 2000 by
        // 1000 over a parent of 1600 by 900 becomes 1800 by 900.
        image->sceneObject()->Add<AspectFitter>(size.x / size.y, AspectFitter::Mode::CoverParent);
    }
}

Ref<SceneObject> AddHeadline(const UiParent& parent, std::string name, std::string key) {
    const auto title = AddTitle(parent, std::move(name), Place::TopStrip(72, {40, 22, 40, 0}), "");
    // Both headlines take the same strip, so they start hidden and must not be shown together.
    Localized(title, std::move(key))->sceneObject()->SetActive(false);
    return title->sceneObject();
}

/// Makes the object a card that is one large button. Gives the card's caption.
Ref<Label> MakeCard(const Ref<SceneObject>& root, Color color) {
    SetPlace(root, Place::Fill());
    root->Add<Button>()->image = AddPanel(root, "Card", Place::Fill(), color);
    return AddLabel(root, "Caption", Place::BottomStrip(captionHeight, {14, 0, 14, 10}),
                    {.size = 34, .bold = true, .wrap = false});
}

void BuildProfileButton(Ref<SceneObject> root) {
    const auto view = root->Add<GameProfileButton>();
    view->text = MakeCard(root, Theme::paper);
    // A nickname is shown as it was typed, angle brackets and all.
    TextStyle style = view->text->style();
    style.richText = false;
    view->text->SetStyle(style);
    // MakeCard puts the Button on the root, so it has to run before this.
    view->button = root->Get<Button>();
    // The bottom margin of 58 keeps the portrait clear of the caption. A card of 264 by 228 leaves
    // it 240 by 162.
    view->portrait = AddImage(root, "Portrait", Place::Fill({12, 8, 12, captionHeight + 4}),
                              {.preservesAspect = true});
}

void BuildCreateButton(Ref<SceneObject> root) {
    Localized(MakeCard(root, Theme::sand), "profiles_add_child")->SetColor(Theme::softInk);
    // The offset of 27, half the caption's height, centres the disc in the part of the card that
    // the caption leaves free.
    const auto disc = AddImage(root, "Disc", Place::Center({112, 112}, {0, captionHeight / 2}),
                               {.sprite = "ui/widgets/face", .color = Theme::leaf});
    AddImage(disc, "Plus", Place::Fill(Margins::All(20)),
             {.sprite = "ui/icons/plus", .color = Theme::paper});
}

Ref<GameProfileListView> AddList(const UiParent& parent) {
    const auto grid = AddGrid(parent, "Profiles", Place::Fill({0, 100, 0, 96}),
                              {.cellSize = cardSize, .spacing = {32, 28}});
    // Six cards with their gaps take 856 by 484 in three columns, and 560 by 740 in two. A square
    // screen gets three.
    const auto turn = [grid] { grid->SetColumns(Screen::aspect() < 1 ? 2 : 3); };
    Screen::onResized.Subscribe(grid, turn);
    // Sets the columns for the screen as it is now, without waiting for it to be resized.
    turn();

    const auto list = grid->sceneObject()->Add<GameProfileListView>();
    list->invisibleOnStart = true;
    list->gameProfileLaunchButtonTemplate = {"ProfileButton", BuildProfileButton};
    list->gameProfileCreateButtonTemplate = {"CreateButton", BuildCreateButton};
    // The slots follow the menu's own limit, so that as many children as it lists at first have a
    // place. Six also fill whole rows with either number of columns.
    for (std::size_t i = 1; i <= GameProfileManagementViewController::profileViewCapacity; ++i)
        list->slots.push_back(AddRect(grid, "Slot" + std::to_string(i), {})->sceneObject());
    return list;
}

Ref<GameProfileCreatorView> AddCreator(const UiParent& parent) {
    const Ref<SceneObject> object = AddRect(parent, "Creator")->sceneObject();
    const auto creator = object->Add<GameProfileCreatorView>();
    creator->invisibleOnStart = true;
    creator->nicknameMaxLength = nicknameMaxLength;

    // Added before the panel, so that it dims what is behind the creator but not the panel itself.
    AddImage(object, "Veil", Place::Fill(), {.color = Theme::paper.WithAlpha(0.5f)});
    const auto panel = AddColumnPanel(object, "Panel", Place::Center({640, 0}));
    AddImage(panel, "Trio", Place::Wide(140),
             {.sprite = "verozeros/portraits/trio", .preservesAspect = true});
    Localized(AddLabel(panel, "Question", Place::Wide(56), {.size = 34, .bold = true}),
              "profiles_nickname_question");
    creator->input = AddTextField(panel, "Nickname", Place::Wide(Theme::controlHeight));
    // The hint names the same limit that the view was given, 14, so the two cannot drift apart.
    creator->input->placeholder->sceneObject()->Add<LocalizeText>(
        FamilyText("profiles_nickname_placeholder", {std::to_string(nicknameMaxLength)}));

    // Two buttons of 260 and the gap of 20 make 540, which fits the panel's width of 640.
    const auto buttons = AddRow(panel, "Buttons", Place::Wide(), {.spacing = 20});
    creator->cancel = Localized(
        AddTextButton(buttons, "Cancel", Place::Sized(260, 0), {.color = Theme::sand}), "cancel");
    creator->validate =
        Localized(AddTextButton(buttons, "Create", Place::Sized(260, 0)), "profiles_create");
    return creator;
}

Ref<Button> AddAccountButton(const UiParent& parent, std::string name, std::string key) {
    const auto button = AddTextButton(parent, std::move(name), Place::Sized(590, 62),
                                      {.color = Theme::paper, .textSize = Theme::smallTextSize});
    Localized(button, std::move(key))->sceneObject()->SetActive(false);
    return button;
}

// The controller and its view sit on the panel's own object. Each call makes a separate pair of
// buttons, so both orientations need the same options.
Ref<ZevrinAccountManagementViewController> MakeAccountPanel(const UiParent& panel,
                                                            const ProfileScreenOptions& options) {
    const auto controller = panel.object->Add<ZevrinAccountManagementViewController>();
    controller->isQuickProfileSelectMenu = options.isQuickProfileSelectMenu;
    controller->view = panel.object->Add<ZevrinAccountManagementView>();
    controller->view->logoutButton = AddAccountButton(panel, "Logout", "profiles_logout");
    controller->view->deleteAccountButton =
        AddAccountButton(panel, "DeleteAccount", "profiles_delete_account");
    return controller;
}

// The build function must put a SpinnerView on the object it is given, for that is what is looked
// up afterwards.
Ref<SpinnerView> AddSpinner(const UiParent& parent, std::string name,
                            void (*build)(Ref<SceneObject>)) {
    const Ref<SceneObject> object = parent.object->AddChild(std::move(name));
    build(object);
    return object->Get<SpinnerView>();
}

}  // namespace

void BuildProfileScreen(Ref<SceneObject> root, const ProfileScreenOptions& options) {
    const auto canvas = MakeCanvas(root, {.scaler = {.turnsWithScreen = true}});
    AddBackdrop(canvas);
    const auto menu = root->Add<GameProfileManagementViewController>();
    root->Add<GameProfileAnalyticsHandler>();
    const auto content = AddRect(canvas, "Menu");
    menu->gameProfileListView = AddList(content);

    const Margins foot{.bottom = 18};
    // In a row the buttons need 590 + 20 + 590 = 1200 across and a strip of 62. In a column they
    // need 62 + 14 + 62 = 138 of the strip's 150.
    menu->landscapeAccountManagement = MakeAccountPanel(
        AddRow(content, "LandscapeAccount", Place::BottomStrip(62, foot), {.spacing = 20}),
        options);
    menu->portraitAccountManagement = MakeAccountPanel(
        AddColumn(content, "PortraitAccount", Place::BottomStrip(150, foot), {.spacing = 14}),
        options);

    // Added after the list and the account buttons, so that its veil lies over them.
    menu->gameProfileCreatorView = AddCreator(content);
    menu->titleFirstUser = AddHeadline(content, "FirstUser", "profiles_first_user_headline");
    menu->titleReturningUser =
        AddHeadline(content, "ReturningUser", "profiles_returning_user_headline");
    menu->spinnerSmall = AddSpinner(content, "SmallSpinner", BuildSmallSpinner);
    menu->spinner = AddSpinner(content, "LargeSpinner", BuildLargeSpinner);

    const auto screen = root->Add<Zevrin::Family::GameProfiles::GameProfileScreenController>();
    screen->controller = menu;
    // The View goes on the content and not on the root, so the backdrop is no part of it.
    screen->screen = content->sceneObject()->Add<orvo::ViewSystem::View>();
}

}  // namespace ZevrinFamily::Profiles::inline Menu

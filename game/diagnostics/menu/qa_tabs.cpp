/*
 * Fills the info and audio tabs with labels and buttons, and adds the behaviours that drive them.
 * The behaviours sit on the objects they serve: each tool button carries its own handler, while
 * the audio controls report to one AudioQA on the tab. The builders only create the objects,
 * references and subscriptions; the values of the facts are written later by AppInfo.
 */
#include "game/diagnostics/console/console_template.h"
#include "game/diagnostics/menu/menu_parts.h"
#include "game/diagnostics/qa/app_info.h"
#include "game/diagnostics/qa/audio_qa.h"
#include "game/diagnostics/qa/qa_buttons.h"
#include "platform/audio/audio_source.h"

namespace Tumo::Debugging {

void BuildInfoTab(const Ref<SceneObject>& tab) {
    constexpr float barHeight = 110;
    // Two cells and the gap take 2 * 590 + 10 = 1190 units. The menu's panel leaves a page of 1240
    // - 2 * 24 = 1192, so wider cells would not fit.
    const auto table = AddGrid(
        tab, "Facts", Place::Fill({.bottom = barHeight}),
        {.cellSize = {590, 43}, .spacing = {gap, 0}, .columns = 2, .alignment = Anchors::top});
    const auto info = table->sceneObject()->Add<AppInfo>();
    for (const char* fact : AppInfo::facts) {
        const auto cell = AddRect(table, fact);
        AddMenuLabel(cell, "Caption", Place::Between({0, 0}, {0.38f, 1}), fact)
            ->SetColor(Theme::softInk);
        // A long value, such as the engine's with its time of building, is set smaller or on
        // two lines rather than run into the caption of the next column.
        info->labels[fact] =
            AddMenuLabel(cell, "Value", Place::Between({0.39f, 0}, {1, 1}, {.right = 3 * gap}));
    }

    const auto bar = AddRow(tab, "Tools", Place::BottomStrip(barHeight), {.spacing = gap});
    // PlaytimeUI writes to the label on its own object, so it is added to the label and not to the
    // bar.
    AddMenuLabel(bar, "Play Time", Place::Wide(rowHeight))->sceneObject()->Add<PlaytimeUI>();
    AddMenuLabel(bar, "Sessions", Place::Sized(0, rowHeight))
        ->sceneObject()
        ->Add<SessionsPlayedUI>();
    // The buttons are one gap lower than the bar: 110 - 10 = 100 units.
    const auto add = [&](const char* name) {
        return AddMenuButton(bar, name, Place::Sized(280, barHeight - gap));
    };
    const auto controls = add("Simple Controls");
    // The handler lives on the button that calls it, so the two exist and vanish together.
    controls->onClick.Subscribe(controls->sceneObject()->Add<AccessibilityToggles>(),
                                &AccessibilityToggles::ToggleSimpleControlScheme);
    const auto send = add("Send Diagnostics");
    send->onClick.Subscribe(send->sceneObject()->Add<SendDiagnosticsButton>(),
                            &SendDiagnosticsButton::OnClick);
    const auto console = add("Console");
    console->onClick.Subscribe(console->sceneObject()->Add<Diagnostics::ShowConsole>(),
                               &Diagnostics::ShowConsole::OnClick);
}

void BuildAudioTab(const Ref<SceneObject>& tab) {
    tab->Add<AudioSource>();
    const auto audio = tab->Add<AudioQA>();
    const auto column = AddMenuColumn(tab, "Content", Place::Fill(Margins::Sides(120)));
    column->SetSpacing(2 * gap);
    audio->languageHeader = AddLabel(column, "Language", Place::Wide(rowHeight), {.bold = true});
    audio->dropdown = AddDropdown(column, "Folders", Place::Wide(Theme::controlHeight));
    audio->dropdown->onValueChanged.Subscribe(audio, &AudioQA::LoadClipsInSubdirectory);

    const auto player = AddMenuRow(column, "Player");
    const Place small = Place::Sized(180, rowHeight);
    // Both scroll buttons share one method and differ only in the sign of the step.
    AddMenuButton(player, "Previous Clip", small)->onClick.Subscribe(audio, [audio] {
        audio->ScrollClip(-1);
    });
    const auto play = AddMenuButton(player, "Play Clip", Place::Wide(rowHeight), Theme::leaf);
    play->onClick.Subscribe(audio, &AudioQA::PlayLoadedAudioClip);
    // AudioQA gets the play button's own caption as its clip name, so the row needs no separate
    // label.
    audio->clipName = play->sceneObject()->GetInChildren<Label>();
    AddMenuButton(player, "Next Clip", small)->onClick.Subscribe(audio, [audio] {
        audio->ScrollClip(1);
    });

    const auto row = AddMenuRow(column, "Path Row");
    audio->path = AddMenuLabel(row, "Path", Place::Wide(rowHeight));
    AddMenuButton(row, "Copy Path", small)->onClick.Subscribe(audio, &AudioQA::CopyContent);
}

}  // namespace Tumo::Debugging

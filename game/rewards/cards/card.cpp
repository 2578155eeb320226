/*
 * Builds a reward card from a paper back, a front, a picture and a title whose words can be read
 * aloud. Show sets the picture and has SpawnWords cut the title into lines of CardWords, each with
 * its own clip, highlight and routine. A tap runs through Read to ReadWord, and ForceStop breaks a
 * reading off. OnLateUpdate decides which side is seen, and a separate function sets up the
 * confetti.
 */
#include "game/rewards/cards/card.h"

#include "game/content/audio/audio_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/content/words/language_rule_check.h"
#include "game/foundation/camera/camera_manager.h"
#include "game/foundation/words/word_text.h"
#include "game/rewards/achievements/achievement.h"
#include "game/rewards/text/text_animations.h"
#include "platform/text/strings.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"

namespace Words = Audio::AssetBundleSounds::Narrator::Words;

namespace {

// Keeps the highlight from merely flashing when a clip is very short.
constexpr float shortestWordSeconds = 0.5f;
constexpr Vec2 titleSize{330, 200}, titlePosition{0, -160};
constexpr float largestFontSize = 68, lineHeight = 1.25f, wordMargin = 0.14f;

Ref<CardWord> AddWord(const Ref<RowLayout>& line, const std::string& text, float fontSize) {
    // Starts clear and deaf to taps; Highlight colours it later, and SetTappable opens it to
    // touch.
    const auto background = AddImage(
        line, text, {}, {.sprite = "ui/widgets/row", .color = Color::clear, .pickable = false});
    const auto word = background->sceneObject()->Add<CardWord>();
    word->background = background;
    word->text =
        AddLabel(background, "Text", Place::Fill(),
                 {.text = text, .size = fontSize, .bold = true, .wrap = false, .shrinks = false});
    // The margin is added on both sides and grows with the font: text 100 wide at size 50 gives
    // 100 + 2 * 0.14 * 50 = 114, and a height of 62.5.
    const float width = word->text->Measure(Across).preferred + 2 * wordMargin * fontSize;
    background->uiRect()->SetSize({width, lineHeight * fontSize});
    return word;
}

}  // namespace

// The libraries are bit flags, so one int can name several to search.
const int Card::defaultWordLibraries = Words::Library::BookWords | Words::Library::RewardCards |
                                       Words::Library::Names | Words::Library::Letters;

void CardWord::SetTappable(bool tappable) {
    background->pickable = tappable;
}

void CardWord::OnPointerDown(const PointerEvent&) {
    // Raised before the reading starts, so that a listener which silences the card's words does
    // not cut this one off.
    onTouched.Raise();
    Read();
}

// Ends a reading in progress first, so that a second tap starts the word afresh and two routines
// never share one highlight.
RoutineHandle CardWord::Read() {
    ForceStop();
    return reading_ = StartRoutine(ReadWord());
}

Routine CardWord::ReadWord() {
    // Looked up at the first reading and then kept, even if nothing was found. A later change to
    // `libraries` therefore has no effect.
    if (!wordSFX_) {
        std::string name = LanguageRuleCheck::GetLanguageExeptions(text->text());
        // Clips are sought without apostrophes: "don't" becomes "dont", unless the rules above
        // have already changed it.
        std::erase(name, '\'');
        wordSFX_.emplace(Words::TryFind(name, libraries));
    }
    if (!wordSFX_->audioClip) co_return;
    player_ = Audio::AudioManager::Play(wordSFX_->audioClip, Audio::AudioChannels::Narrator);
    wordSFX_->audioSource = player_->GetAudioSource();
    // A player may have moved on to another sound by the time ForceStop runs; the id tells whether
    // it is still playing this one.
    playId_ = player_->playId();
    Highlight(true);
    Tween::PunchScale(sceneObject(), Vec3(0.2f), 0.3f, {.vibrato = 1});
    // A clip of 0.2 seconds stays lit for 0.5, and one of 1.3 for its full length.
    co_await RealSeconds(glm::max(player_->length(), shortestWordSeconds));
    Highlight(false);
}

void CardWord::ForceStop() {
    if (!reading_.isRunning()) return;
    // A stopped routine never reaches its own closing Highlight, and the punch may be halfway, so
    // the scale and colours are put back by hand.
    reading_.Stop();
    Tween::KillAll(sceneObject());
    sceneObject()->SetLocalScale(1);
    Highlight(false);
    if (player_ && player_->playId() == playId_) player_->Stop();
}

void CardWord::Highlight(bool lit) {
    background->SetColor(lit ? Theme::ink : Color::clear);
    text->SetColor(lit ? Color::white : Theme::ink);
}

Ref<Card> Card::AddTo(const Ref<SceneObject>& parent) {
    const auto root = AddRect(parent, "Card", Place::Center(size))->sceneObject();
    const auto card = root->Add<Card>();
    card->back =
        AddImage(root, "Back", Place::Fill(), {.sprite = "Acards/paper/back", .pickable = false})
            ->sceneObject();
    card->front =
        AddImage(root, "Front", Place::Fill(), {.sprite = "Acards/paper/front", .pickable = false})
            ->sceneObject();
    card->picture =
        AddImage(card->front, "Picture", Place::Center({352, 310}, {0, 101}), {.pickable = false});
    const Place title = Place::Center(titleSize, titlePosition);
    card->lineHolder_ = AddRect(card->front, "Lines", title)->sceneObject();
    card->titleAnimation = card->lineHolder_->Add<RewardTextAnimation>();
    // Never drawn, as it is disabled below. It holds the whole title so that SpawnWords can take
    // one font size from it for all the words, at most the size given here.
    card->referenceText_ = AddLabel(card->front, "Reference", title,
                                    {.size = largestFontSize, .bold = true, .wrap = false});
    card->referenceText_->SetEnabled(false);
    return card;
}

void Card::Show(const Tamrion::Achievements::AchievementObjectBase& achievement) {
    picture->SetSprite(achievement.GetPicture());
    // A missing picture is made transparent, so that no blank box shows in its place.
    picture->SetAlpha(picture->sprite() ? 1 : 0);
    SpawnWords(Utils::GetProperCapsText(achievement.GetDisplayName()));
}

void Card::SpawnWords(const std::string& title) {
    // The old words go with their lines, so `words` is emptied too and keeps no reference to a
    // former title.
    for (const auto& line : lineHolder_->children()) line->DestroyNow();
    words.clear();
    referenceText_->SetText(title);
    const float fontSize = referenceText_->fontSize();
    const auto lines = Strings::Split(title, "\n");
    // Centres the block of lines on 0. At font size 40 the lines are 50 apart, so two of them lie
    // at 25 and -25, and a single one at 0.
    float y = (static_cast<float>(lines.size()) - 1) / 2 * lineHeight * fontSize;
    for (const auto& text : lines) {
        const auto line =
            AddRow(lineHolder_, "Line", Place::Center({titleSize.x, fontSize}, {0, y}),
                   {.controlsWidth = false, .controlsHeight = false});
        for (const auto& word : Strings::Split(text, " ")) {
            // Two spaces in a row yield an empty piece, which would become a blank word.
            if (word.empty()) continue;
            words.push_back(AddWord(
                line, Tamrion::Helpers::Extensions::CapitalizeVerozeroNames(word), fontSize));
            // Has to be set before the word is first read, because that reading settles the clip.
            words.back()->libraries = wordLibraries;
        }
        y -= lineHeight * fontSize;
    }
}

void Card::SetWordsTappable(bool tappable) {
    for (const auto& word : words) word->SetTappable(tappable);
}

void Card::StopReading() {
    for (const auto& word : words) word->ForceStop();
}

void Card::OnLateUpdate() {
    // Checked every frame, so a card that is being turned changes sides as soon as its face comes
    // into or leaves the camera's view.
    const bool showsFront = RectTransformExtensions::IsVisibleFromCamera(
        *UiRect::Of(sceneObject()), Canvas::Of(sceneObject())->camera());
    front->SetActive(showsFront);
    back->SetActive(!showsFront);
}

// Nothing flies until it is played, and with a rate of 0 all 36 pieces come in one burst. The
// direction is the middle of the fan: 90 spreads them from 68 to 112.
Ref<UiParticles> AddConfettiCannon(const Ref<SceneObject>& parent, Vec2 anchor, float direction) {
    const auto cannon = AddRect(parent, "Confetti", Place::At(anchor, {}))
                            ->sceneObject()
                            ->Add<UiParticles>(ParticleSettings{
                                .sprite = "Acards/paper/confetti",
                                .playOnEnable = false,
                                .loop = false,
                                .duration = 0.1f,
                                .rate = 0,
                                .burst = 36,
                                .lifetime = {1.8f, 2.8f},
                                .speed = {600, 1700},
                                .direction = {direction - 22, direction + 22},
                                .size = {16, 30},
                                .angle = {0, 360},
                                .spin = {-400, 400},
                                .colors = {Theme::sunny, Theme::coral, Theme::leaf, Theme::paper,
                                           Color::Rgb(0x56B4E9), Color::Rgb(0xCC79A7)},
                                .gravity = {0, -520},
                                .drag = 2,
                                .flutter = 60,
                            });
    // The confetti must not catch taps meant for what lies beneath it.
    cannon->pickable = false;
    return cannon;
}

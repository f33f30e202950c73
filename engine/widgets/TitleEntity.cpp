/*
 * Sets a text as separate letter entities and animates each on its own. Build moves a pen along
 * the text, puts a letter at it and passes the letter to Animate, which copies the kKeys rows of
 * the chosen style into a new effector and plays it. The letters differ only in place and in turn,
 * and the growing turn is what makes them appear one after another.
 */
#include "engine/widgets/TitleEntity.h"

#include "engine/core/app/Engine.h"
#include "engine/core/resources/ResourceManager.h"
#include "engine/media/audio/AudioManager.h"
#include "engine/scene/EntityManager.h"
#include "engine/scene/effectors/AnimationEffector.h"

using QuorFramework::CAnimationEffector;
using QuorFramework::CreateManaged;

namespace Orvane {
namespace {

using Channel = CAnimationEffector::Channel;
using Style = CTitleEntity::Style;

// Moves the middle of the title this far to the right of the entity's position.
constexpr float kShiftRight = 20;
// The letter at index 10 has its turn at 0.5 seconds.
constexpr float kSecondsBetweenLetters = 0.05f;

/// What a key's time counts from: the start of the title, or the letter's turn.
enum class From { Start, Turn };

// One row of the table: the value that a channel has at a time, for letters of one style.
struct Key {
    Style style;
    Channel channel;
    From from;
    float time;
    float value;  ///< For X, relative to the letter's place.
};

/// The first letter's turn is the start, and of two keys at one time the later row holds.
constexpr Key kKeys[] = {
    {Style::Drop, Channel::Opacity, From::Start, 0, 0},   {Style::Drop, Channel::Opacity, From::Turn, 0, 1},
    {Style::Drop, Channel::Opacity, From::Turn, 4, 1},    {Style::Drop, Channel::Opacity, From::Turn, 4.3f, 0},
    {Style::Drop, Channel::X, From::Start, 0, 0},         {Style::Drop, Channel::Y, From::Start, 0, -180},
    {Style::Drop, Channel::Y, From::Turn, 0.4f, 0},       {Style::Drop, Channel::Y, From::Turn, 0.8f, -15},
    {Style::Drop, Channel::Y, From::Turn, 1.2f, 0},       {Style::Drop, Channel::Y, From::Turn, 1.6f, -8},
    {Style::Drop, Channel::Y, From::Turn, 2, 0},

    {Style::Pop, Channel::Opacity, From::Start, 0, 0},    {Style::Pop, Channel::Opacity, From::Turn, 0, 1},
    {Style::Pop, Channel::Opacity, From::Turn, 2.2f, 1},  {Style::Pop, Channel::Opacity, From::Turn, 2.5f, 0},
    {Style::Pop, Channel::Scale, From::Start, 0, 0},      {Style::Pop, Channel::Scale, From::Turn, 0.1f, 1.3f},
    {Style::Pop, Channel::Scale, From::Turn, 0.2f, 1},    {Style::Pop, Channel::X, From::Start, 0, 0},
    {Style::Pop, Channel::X, From::Turn, 0.1f, -3},       {Style::Pop, Channel::X, From::Turn, 0.2f, 0},
    {Style::Pop, Channel::Y, From::Start, 0, 0},          {Style::Pop, Channel::Y, From::Turn, 0.1f, 3},
    {Style::Pop, Channel::Y, From::Turn, 0.2f, 0},

    {Style::Fade, Channel::Opacity, From::Start, 0, 0},   {Style::Fade, Channel::Opacity, From::Turn, 0, 0},
    {Style::Fade, Channel::Opacity, From::Turn, 0.2f, 1}, {Style::Fade, Channel::Opacity, From::Turn, 2.5f, 1},
    {Style::Fade, Channel::Opacity, From::Turn, 2.8f, 0},
};

/// Returns the time of the last key.
float Animate(CLetterEntity& letter, Style style, float turn) {
    auto* effector = CreateManaged<CAnimationEffector>();
    effector->AttachTo(&letter);
    // For the letter at index 4 the turn is 0.2, so in the Drop style its opacity keys lie at 0,
    // 0.2, 4.2 and 4.5 seconds. A style without rows sets no keys.
    for (const Key& key : kKeys) {
        if (key.style == style) {
            // X is the only channel that needs the letter's own place, since the letters stand at
            // different X but all at Y = 0.
            effector->SetKey(key.channel, key.time + (key.from == From::Turn ? turn : 0),
                             key.value + (key.channel == Channel::X ? letter.GetX() : 0));
        }
    }
    effector->Play();
    // In each style the latest key is the one that takes the opacity back to 0, so this is also
    // when the letter has faded.
    return effector->GetAnimationTime();
}

}  // namespace

float CTitleEntity::Build(const std::string& text, const std::string& fontFile, Style style) {
    const FontPointer font = CResourceManager::Instance().GetFont(fontFile);
    // Played once for the title, not once for each letter.
    QuorFramework::GetEngine()->GetAudioManager().PlaySound("OnTitleLetterAppear", false);

    // Half the text's width to the left of the shifted middle: a text 200 wide starts at 20 - 100
    // = -80.
    float pen = kShiftRight - font->GetStringWidth(text) / 2;
    // An empty text makes no letters and returns this 0.
    float end = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        auto* letter = CreateManaged<CLetterEntity>(text[i], fontFile);
        m_letters.Add(letter);
        letter->AttachTo(this);
        // Must come before Animate, which reads the place back with GetX.
        letter->SetXY(pen, 0);
        // The last letter has the latest turn, so its end is the end of the title: eleven letters
        // in the Pop style take 10 * 0.05 + 2.5 = 3 seconds.
        end = Animate(*letter, style, static_cast<float>(i) * kSecondsBetweenLetters);
        pen += font->GetStringWidth({&text[i], 1});
    }
    return end;
}

}  // namespace Orvane

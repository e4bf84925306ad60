/*
 * Builds the row, adds it to the parent and starts two timed sequences, one on the row and one on
 * each of its children. The row's sequence sets the pace: it fades in until 2.01 s, rests until
 * 3.01 s, then starts the children's fade-out and its own rise, and destroys itself at about 5.01
 * s.
 */
#include "ui/FloatingNotice.h"

#include "core/Audio.h"
#include "engine/action/Actions.h"

namespace dl {

namespace {

constexpr Vec2 kStart{568, 320};
constexpr Vec2 kEnd{568, 400};
constexpr double kFade = 2;

} // namespace

std::shared_ptr<FontCollection>
SetPromptkuang(Engine& engine, Audio* audio, Node& parent,
               const std::optional<std::vector<FontCollection::Piece>>& pieces) {
    if (!pieces)
        return nullptr;
    auto row = FontCollection::Create(engine);
    parent.addChild(row, 10);
    row->setString(*pieces);
    row->setPosition(kStart);
    // The pieces and the backdrop start clear and use the same delay and fade as the row below, so
    // both appear together.
    row->runActionChild([](Node& piece) {
        piece.setOpacity(0);
        piece.runAction(act::sequence(act::delay(0.01), act::fadeIn(kFade)));
    });
    FontCollection* raw = row.get();
    row->setOpacity(0);
    row->runAction(act::sequence(
        act::delay(0.01), act::fadeIn(kFade), act::delay(1),
        act::call([raw] { raw->runActionChild([](Node& piece) { piece.runAction(act::fadeOut(kFade)); }); }),
        act::moveTo(kFade, kEnd), act::call([raw] {
            // Destroy takes the row off its parent, which may drop the last other owner; this
            // reference keeps it alive until the call returns.
            auto keep = raw->shared_from_this();
            raw->Destroy();
        })));
    if (audio)
        audio->playSound("sounds/Tips.mp3", false);
    return row;
}

} // namespace dl

#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"
#include "gameplay/board/Caret.h"
#include "gameplay/board/GameplayScrollElement.h"
#include "gameplay/board/LevelPhraseView.h"

namespace Client::Board {

// The board's own art, from resources/sprites. Without it (tests) every image is a plain rectangle.
struct BoardArt {
    std::shared_ptr<engine::ui::Sprite> cell, cellFrame, cellFrameBold, circle, ring, question, tick, lock,
        row;
    // The game's SVG sprites; needs the resources folder.
    static BoardArt Load();
};

// One kind of cell: the clue rows' or the phrase's.
struct CellSettings {
    engine::Vector2 size;
    float letterFontSize;
    float circleSize;
    float numberFontSize;
    float lockIconSize;
};

// What a designer tunes on the board. Sizes are canvas units of the 1080 x 1920 reference screen.
struct BoardTemplateSettings {
    std::shared_ptr<engine::ui::Font> font;
    BoardArt art;
    CellSettings clueCell{{86, 100}, 56, 38, 21, 40};
    CellSettings phraseCell{{70, 84}, 46, 34, 19, 34};
    float cellSpacing = 6;
    float rowMinHeight = 150;
    float rowPaddingLeft = 36;
    float rowPaddingRight = 30;
    float rowPaddingVertical = 26;
    float rowSpacing = 24;
    float questionFontSize = 46;
    float separatorHeight = 3;
    float phraseRowHeight = 112;
    float phraseRowSpacing = 6;
    float phraseWordSpacing = 34;
    float phraseMargin = 22;
    engine::Vector2 caretSize{5, 54};
    engine::Color questionColor = engine::Color::FromBytes(0x58, 0x68, 0x7B);
    engine::Color separatorColor = engine::Color::FromBytes(0xD4, 0xE2, 0xF2);
    engine::Color phraseSelectedColor = engine::Color::FromBytes(0xFF, 0xF4, 0xE8);
    engine::Color lockedBackground = engine::Color::FromBytes(0xE7, 0xEF, 0xF9);
};

// A clue row: the default layout (question left of the answer) or the big one (question above it).
std::shared_ptr<engine::GameObject> BuildClueRowTemplate(const BoardTemplateSettings& settings, bool big);
std::shared_ptr<engine::GameObject> BuildSeparatorTemplate(const BoardTemplateSettings& settings);
// The phrase area under the parent: it takes the parent's width and its own height from its rows.
LevelPhraseView& BuildPhraseView(engine::ui::RectTransform& parent, const BoardTemplateSettings& settings);
Caret& BuildCaret(engine::ui::RectTransform& parent, const BoardTemplateSettings& settings);
// A word view holding its one template cell.
WordView& BuildWordView(engine::ui::RectTransform& parent, const BoardTemplateSettings& settings,
                        const CellSettings& cell);

}  // namespace Client::Board

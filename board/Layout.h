// The crossword screen's figures: where each control stands and which font it uses. The screen is built
// from them, and whatever measures a set's captions against the screen reads the same figures.
#pragma once

#include "crossword/Board.h"
#include "text/Fonts.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace krossword::layout {

inline constexpr const char* SerifFace = "Times New Roman";
inline constexpr const char* SansFace = "MS Sans Serif";

inline constexpr Fonts::Style WindowFont{SansFace, 11};
// Label1 .. Label11, the captions on the chalkboard.
inline constexpr Fonts::Style CaptionFont{SerifFace, 19, true, true};
inline constexpr Fonts::Style BubbleFont{SansFace, 13};
inline constexpr Fonts::Style GridFont{SerifFace, 24, true, true};
inline constexpr Fonts::Style ExitButtonFont{SerifFace, 13, true};
inline constexpr Fonts::Style OkButtonFont{SerifFace, 21, true};

// The chalkboard; the client area is as wide and as tall as it is.
inline constexpr QRect Image1{24, 0, 1025, 601};
inline constexpr int ClientWidth = Image1.x() + Image1.width();

// Labels are placed by their top-left corner and size themselves to their captions.
inline constexpr QPoint Label1{328, 168};
// Label2 .. Label4: the saying, a line for each solved stage.
inline constexpr std::array<QPoint, SayingLineCount> SayingLabels{{{245, 384}, {248, 416}, {240, 448}}};
// Label5 .. Label11: the clues, one for each row of the grid.
inline constexpr std::array<QPoint, ClueCount> ClueLabels{
    {{328, 200}, {320, 224}, {320, 248}, {320, 272}, {320, 296}, {320, 320}, {320, 344}}};

inline constexpr QRect Image2{880, 16, 89, 49};
// The size the letter blocks take once the mouse has passed over them.
inline constexpr QSize Image2Grown{200, 80};
inline constexpr QRect Image3{920, 104, 65, 81};
// The question mark, standing over the ends of the upper clues.
inline constexpr QRect Image4{920, 208, 73, 81};

// The bubble and its message.
inline constexpr QRect Shape1{576, 24, 337, 105};
inline constexpr QPoint Label12{592, 64};
// A hint beneath the message, centred in the ellipse: the top of its line.
inline constexpr int HintTop = 86;

// The grid's top-left corner; its size is the board's (BoardLook::GridSize).
inline constexpr QPoint StringGrid1{0, 8};
inline constexpr QRect Edit1{416, 24, 1, 21};
inline constexpr QRect BitBtn1{872, 512, 121, 65};
inline constexpr QRect BitBtn2{32, 288, 137, 73};

} // namespace krossword::layout

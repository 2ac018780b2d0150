// What a screen reader hears of the board: each cell by its letter and place, the rows and columns by number.
#pragma once

#include "toolkit/StringGrid.h"

#include <string>

namespace krossword {

// A cell by its text: its letter; "yopiq" for a blocked cell ("#"), which is out of use; "bo'sh" for an empty
// one. The description says where it is, or that it holds the row's number.
StringGrid::CellSpeech cellSpeech(const std::string& text, int col, int row);
// A column by its number, the first one holding the row numbers; a row by its number from 1.
QString headerSpeech(Qt::Orientation orientation, int section);

} // namespace krossword

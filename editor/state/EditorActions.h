// What the teacher does to a set in the editor, as functions from one state to the next: typing into a
// field, toggling a given letter, the grade rule's letters, and a pasted word list. No widgets: the window
// shows the result and keeps it in the history.
#pragma once

#include "editor/state/EditorState.h"
#include "editor/model/WordList.h"

#include <QStringList>

#include <vector>

namespace EditorActions {

// The next state, and a word for the status bar where the teacher is told something (what was pasted,
// why nothing changed).
struct Step {
    krossword::EditorState state;
    QString note;
};

// A field's text as typed: kept in the draft, or refused with why (the draft keeps the older text). A word
// typed on or cut at its end keeps the given marks its cells can still have, one typed over another
// starts afresh; with a grade (5..7) the grade rule's letters are given too, as in a pasted word.
krossword::EditorState type(krossword::EditorState state, const krossword::FieldId& field, const QString& text,
                            int grade = 0);

// A click on a cell of a crossword's board (col 1..9): given becomes open and open given. Cells past the
// word change nothing; an apostrophe or a capital stays given, with a note.
Step toggleGiven(krossword::EditorState state, int stage, int col, int row);

// "Harflarni taklif qilish": the grade rule's letters added to every row of a crossword, none taken away.
Step proposeGiven(krossword::EditorState state, int stage, int grade);

// "Qoidaga qaytarish": every row of a crossword gives exactly the grade rule's letters.
krossword::EditorState resetGiven(krossword::EditorState state, int stage, int grade);

// A pasted word list and the words that did not fit, by name.
struct Pasted {
    krossword::EditorState state;
    QString note;
    QStringList leftOut;
};

// A word list into the rows from a crossword's firstRow on, going on to the next crosswords' rows (21 rows
// fill the three from the first row of crossword 1): words and numbered clues typed in, each kept word
// given the grade rule's letters. Rows past the last crossword are left out and named.
Pasted paste(krossword::EditorState state, int stage, int firstRow, const std::vector<krossword::PastedRow>& rows,
             int grade);

// The one-click fixes the findings offer for the mechanical mistakes, each on the whole set at once and
// one step in the history.
enum class Fix {
    CyrillicLetters, // a Cyrillic letter in a word, clue or saying line: its Latin letter
    CapsLock,        // a word typed with Caps Lock on: small letters, the first (the given capital) still given
    ClueNumbers,     // a clue without its row's "N. " (or with another row's): numbered
};

// Whether the fix changes anything in the set.
bool canFix(const krossword::EditorState& state, Fix fix);
// The set with the fix made in every field it applies to; a word it changes gets the grade rule's letters.
krossword::EditorState fix(krossword::EditorState state, Fix fix, int grade);

} // namespace EditorActions

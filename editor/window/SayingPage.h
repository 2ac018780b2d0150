// The saying's page of the editor: its three lines, each opened by a solved crossword. It shows an editor
// state and says what the teacher typed.
#pragma once

#include "editor/state/EditorState.h"

#include <QWidget>

#include <array>

class SetField;

class SayingPage : public QWidget {
    Q_OBJECT
public:
    SayingPage();

    void render(const krossword::EditorState& state);
    SetField* field(const krossword::FieldId& field) const;

signals:
    void edited(const krossword::FieldId& field, const QString& text);
    void historyKey(bool undo);

private:
    std::array<SetField*, krossword::SayingLineCount> m_lines{};
};

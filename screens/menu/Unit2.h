// TForm2: the menu screen, where the pupil picks a subject and a grade.
#pragma once

#include "crossword/Catalogue.h"
#include "crossword/PlayFolder.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

class CaptionButton;
class GlyphButton;
class GroupBox;
class Label;
class Picture;
class QScrollArea;
class TextBox;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // The start cue is read from the first of these data folders that holds it.
    explicit TForm2(krossword::DataRoots roots = {std::string()}, QWidget* parent = nullptr);

    // The client area of the designed 1091 x 565 window, whose frame took 16 x 39 pixels.
    static constexpr QSize ClientSize{1075, 526};
    // Where the window stands as designed, on a screen with room for it.
    static constexpr QPoint DesignedPlace{259, 142};

    Picture* Image1;
    Picture* Image2;
    Picture* Image3;
    Label* Label1;
    Picture* Image4;
    CaptionButton* Label2;
    CaptionButton* Label3;
    CaptionButton* Label4;
    CaptionButton* Label5;
    CaptionButton* Label6;
    CaptionButton* Label7;
    CaptionButton* Label8;
    CaptionButton* Label9;
    CaptionButton* Label10;
    Label* Label11;
    GlyphButton* BitBtn1;
    // The credits panel and its contents are built when the panel is first shown: null until then.
    GroupBox* GroupBox1 = nullptr;
    Picture* Image5 = nullptr;
    TextBox* Memo1 = nullptr;

    // The set of the grade label clicked last, which names its folder; empty until the first click. The menu
    // holds the chosen set here alone: the crossword screen is handed it and keeps no copy.
    std::optional<krossword::SetId> SelectedFolder;

    // The grade labels in the catalogue's order, subject by subject: Label2 .. Label10.
    const std::array<CaptionButton*, krossword::SetCount>& gradeLabels() const { return m_gradeLabels; }
    // The client area of the window; the controls stand on it at their layout places.
    QWidget* surface() const { return m_surface; }

    void FormCreate();
    void Image1MouseMove();
    void Label2MouseMove();
    void Label3MouseMove();
    void Label4MouseMove();
    void Label5MouseMove();
    void Label6MouseMove();
    void Label7MouseMove();
    void Label8MouseMove();
    void Label9MouseMove();
    void Label10MouseMove();
    void Label11MouseMove();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label5Click();
    void Label6Click();
    void Label7Click();
    void Label8Click();
    void Label9Click();
    void Label10Click();
    void BitBtn1Click();

signals:
    // A grade label was clicked: its set, as SelectedFolder now holds it.
    void gradeChosen(krossword::SetId set);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    void createCredits();
    // A grade label, by its place among the labels: the catalogue's subjects by column, grades by row. The
    // pointer over it lights it; a click chooses its set.
    void pointAtGrade(std::size_t label);
    void chooseGrade(std::size_t label);

    krossword::DataRoots m_roots;
    QScrollArea* m_scroll;
    QWidget* m_surface;
    std::array<CaptionButton*, krossword::SetCount> m_gradeLabels{};
};

extern TForm2* Form2;

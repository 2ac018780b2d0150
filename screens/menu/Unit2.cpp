// TForm2: the menu screen, where the pupil picks a subject and a grade.
#include "Unit2.h"

#include "crossword/Catalogue.h"
#include "crossword/Game.h"
#include "text/Fonts.h"
#include "toolkit/ClickThrough.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/GroupBox.h"
#include "toolkit/HiddenWindow.h"
#include "toolkit/CaptionButton.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"
#include "toolkit/ScreenFit.h"
#include "toolkit/SystemColors.h"
#include "toolkit/TextBox.h"
#include "toolkit/WaveSound.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QCoreApplication>
#include <QScrollArea>

#include <algorithm>
#include <string_view>

TForm2* Form2 = nullptr;

namespace {

const QString SerifFace = QStringLiteral("Times New Roman");
const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);
const QColor Lime(0, 255, 0);
const QColor Purple(128, 0, 128);
const QColor Teal(0, 128, 128);
const QColor Maroon(128, 0, 0);

// The grade labels stand in a column for each subject of the catalogue and a row for each grade, stored
// column by column.
constexpr std::size_t SubjectColumns = krossword::Subjects.size();
constexpr std::size_t GradeRows = krossword::Grades.size();

// A subject's name as the menu shows it, in small letters.
QString shownSubject(std::size_t column)
{
    const std::string_view name = krossword::Subjects[column].name;
    return QString::fromLatin1(name.data(), qsizetype(name.size())).toLower();
}

const QStringList CreditLines{
    QStringLiteral("Dastur mualliflari —"),
    QStringLiteral("Krossword loyihasi jamoasi"),
    QStringLiteral("Hudud: O'zbekiston Respublikasi"),
    QStringLiteral("Maktablar uchun ochiq dasturlar"),
    QStringLiteral("Savollar: fan o'qituvchilari"),
    QStringLiteral("Dastur va rasmlar:"),
    QStringLiteral("loyiha dasturchilari, loyiha rassomlari"),
    QStringLiteral("Dastur bepul tarqatiladi."),
    QString(),
};

} // namespace

TForm2::TForm2(krossword::DataRoots roots, QWidget* parent) : QWidget(parent), m_roots(std::move(roots))
{
    setWindowTitle(QStringLiteral("Krossword"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 11));
    // The screen's colours are its own, not the desktop theme's.
    setPalette(SystemColors::palette());

    // A sizeable frame over a fixed layout: a smaller window scrolls its contents.
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_surface = new QWidget;
    m_surface->setFixedSize(ClientSize);
    m_surface->setPalette(SystemColors::palette());
    m_surface->setAutoFillBackground(true);
    createControls();
    m_scroll->setWidget(m_surface);
    m_scroll->setWidgetResizable(false);
    m_scroll->setGeometry(0, 0, ClientSize.width(), ClientSize.height());
    resize(ClientSize);
    // The designed place, unless the window would not be whole on the screen there.
    move(ScreenFit::placeOnScreen(*this, ClientSize, DesignedPlace));
    BitBtn1->setFocus();
    // A double-click on "Chiqish": its second click must not choose the grade that lies under it here.
    ClickThrough::guard(this);

    FormCreate();
}

void TForm2::createControls()
{
    QWidget* s = m_surface;
    auto picture = [s](std::string_view name, Picture::Fit fit, const QRect& box) {
        auto* created = new Picture(QStringLiteral(":/pictures/") + QLatin1String(name.data(), qsizetype(name.size())),
                                    fit, s);
        created->setGeometry(box);
        return created;
    };
    Image1 = picture("meadow@2x.jpg", Picture::Fit::Stretch, {0, 0, 1073, 524});
    // The background is the one costly picture of start-up: decoded on the second core meanwhile.
    Image1->decodeAhead();
    // The subjects' pictures and their names, spaced out to stand over their columns. None of them overlap,
    // so the order they are made in does not show.
    std::array<Picture*, SubjectColumns> pictures{};
    QString header;
    for (std::size_t column = 0; column < SubjectColumns; ++column) {
        const krossword::Subject& subject = krossword::Subjects[column];
        pictures[column] = picture(subject.picture,
                                   subject.pictureStretched ? Picture::Fit::Stretch : Picture::Fit::Natural,
                                   {subject.picturePlace.x, subject.picturePlace.y, 80, 80});
        header += QString(subject.headerGap, u' ') + shownSubject(column);
    }
    // The screen's names of its first three subjects' pictures and of its first nine grade labels.
    static_assert(SubjectColumns >= 3 && krossword::SetCount >= 9);
    Image2 = pictures[1];
    Image3 = pictures[0];
    Image4 = pictures[2];
    Label1 = new Label(header, Fonts::font(SerifFace, 40, true, true), Purple, s);
    Label1->move(160, 120);

    const QFont gradeFont = Fonts::font(SerifFace, 67, true);
    for (std::size_t i = 0; i < m_gradeLabels.size(); ++i) {
        const krossword::Subject& subject = krossword::Subjects[i / GradeRows];
        const QString caption = QString::fromStdString(krossword::gradeName(krossword::Grades[i % GradeRows]));
        // A screen reader hears a grade as a button naming the subject too: "5-sinf" alone says too little.
        m_gradeLabels[i] = new CaptionButton(caption, gradeFont, Navy, Red,
                                             shownSubject(i / GradeRows) + QStringLiteral(", ") + caption, s);
        m_gradeLabels[i]->move(subject.gradePlaces[i % GradeRows].x, subject.gradePlaces[i % GradeRows].y);
        m_gradeLabels[i]->setCursor(Qt::PointingHandCursor);
        m_gradeLabels[i]->installEventFilter(this);
    }
    Label2 = m_gradeLabels[0]; Label3 = m_gradeLabels[1]; Label4 = m_gradeLabels[2];
    Label5 = m_gradeLabels[3]; Label6 = m_gradeLabels[4]; Label7 = m_gradeLabels[5];
    Label8 = m_gradeLabels[6]; Label9 = m_gradeLabels[7]; Label10 = m_gradeLabels[8];

    Label11 = new Label(QStringLiteral("Muallif."), Fonts::font(SerifFace, 33, true, true), Lime, s);
    Label11->move(912, 16);

    BitBtn1 = new GlyphButton(QStringLiteral("Yakunlash"), QStringLiteral(":/pictures/door.bmp"),
                              Fonts::font(QStringLiteral("MS Sans Serif"), 11, true), SystemColors::WindowText, s);
    BitBtn1->setGeometry(920, 440, 137, 65);

    const std::pair<QWidget*, const char*> names[] = {
        {Image1, "Image1"}, {Image2, "Image2"}, {Image3, "Image3"}, {Label1, "Label1"}, {Image4, "Image4"},
        {Label2, "Label2"}, {Label3, "Label3"}, {Label4, "Label4"}, {Label5, "Label5"}, {Label6, "Label6"},
        {Label7, "Label7"}, {Label8, "Label8"}, {Label9, "Label9"}, {Label10, "Label10"}, {Label11, "Label11"},
        {BitBtn1, "BitBtn1"}};
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1String(name));

    // The keyboard way: "Yakunlash", then the grade labels in reading order, then the credits once built.
    QWidget* previous = BitBtn1;
    for (std::size_t row = 0; row < GradeRows; ++row)
        for (std::size_t column = 0; column < SubjectColumns; ++column) {
            QWidget* next = m_gradeLabels[column * GradeRows + row];
            setTabOrder(previous, next);
            previous = next;
        }

    connect(Image1, &Picture::mouseMoved, this, &TForm2::Image1MouseMove);
    connect(Label11, &Label::mouseMoved, this, &TForm2::Label11MouseMove);
    using Handler = void (TForm2::*)();
    const std::array<Handler, 9> moves{&TForm2::Label2MouseMove, &TForm2::Label3MouseMove, &TForm2::Label4MouseMove,
                                       &TForm2::Label5MouseMove, &TForm2::Label6MouseMove, &TForm2::Label7MouseMove,
                                       &TForm2::Label8MouseMove, &TForm2::Label9MouseMove, &TForm2::Label10MouseMove};
    const std::array<Handler, 9> clicks{&TForm2::Label2Click, &TForm2::Label3Click, &TForm2::Label4Click,
                                        &TForm2::Label5Click, &TForm2::Label6Click, &TForm2::Label7Click,
                                        &TForm2::Label8Click, &TForm2::Label9Click, &TForm2::Label10Click};
    for (std::size_t i = 0; i < m_gradeLabels.size(); ++i) {
        connect(m_gradeLabels[i], &CaptionButton::mouseMoved, this, moves[i]);
        connect(m_gradeLabels[i], &CaptionButton::clicked, this, clicks[i]);
    }
    connect(BitBtn1, &GlyphButton::clicked, this, &TForm2::BitBtn1Click);
}

void TForm2::createCredits()
{
    GroupBox1 = new GroupBox(m_surface);
    GroupBox1->setGeometry(229, 113, 584, 209);
    Image5 = new Picture(QStringLiteral(":/pictures/portrait@2x.jpg"), Picture::Fit::Proportional, GroupBox1);
    Image5->setGeometry(422, 1, 158, 213);
    Memo1 = new TextBox(Fonts::font(SerifFace, 21, true, true), Maroon, Teal, GroupBox1);
    Memo1->setGeometry(1, 1, 424, 208);
    Memo1->setText(CreditLines.join(u'\n'));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Image5->setObjectName(QStringLiteral("Image5"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // After the last grade label in reading order.
    setTabOrder(Label10, Memo1);
}

void TForm2::FormCreate()
{
    // The start cue waits for the menu's first paint (the background is painted first): opening the sound
    // library and reaching the sound server would otherwise hold up the paint.
    Image1->installEventFilter(this);
}

void TForm2::Image1MouseMove()
{
    for (CaptionButton* grade : m_gradeLabels)
        grade->setFontColor(Navy);
    Label11->setFontColor(Lime);
    if (GroupBox1)
        GroupBox1->hide();
}

void TForm2::Label2MouseMove() { pointAtGrade(0); }
void TForm2::Label3MouseMove() { pointAtGrade(1); }
void TForm2::Label4MouseMove() { pointAtGrade(2); }
void TForm2::Label5MouseMove() { pointAtGrade(3); }
void TForm2::Label6MouseMove() { pointAtGrade(4); }
void TForm2::Label7MouseMove() { pointAtGrade(5); }
void TForm2::Label8MouseMove() { pointAtGrade(6); }
void TForm2::Label9MouseMove() { pointAtGrade(7); }
void TForm2::Label10MouseMove() { pointAtGrade(8); }

void TForm2::pointAtGrade(std::size_t label)
{
    m_gradeLabels[label]->setFontColor(Red);
}

void TForm2::Label11MouseMove()
{
    Label11->setFontColor(Red);
    if (!GroupBox1)
        createCredits();
    GroupBox1->show();
}

void TForm2::Label2Click() { chooseGrade(0); }
void TForm2::Label3Click() { chooseGrade(1); }
void TForm2::Label4Click() { chooseGrade(2); }
void TForm2::Label5Click() { chooseGrade(3); }
void TForm2::Label6Click() { chooseGrade(4); }
void TForm2::Label7Click() { chooseGrade(5); }
void TForm2::Label8Click() { chooseGrade(6); }
void TForm2::Label9Click() { chooseGrade(7); }
void TForm2::Label10Click() { chooseGrade(8); }

void TForm2::chooseGrade(std::size_t label)
{
    SelectedFolder = krossword::SetId{krossword::Subjects[label / GradeRows].id, krossword::Grades[label % GradeRows]};
    emit gradeChosen(*SelectedFolder);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::Paint) {
        Image1->removeEventFilter(this);
        // Queued: it runs once the whole window has been painted and put on the screen.
        QMetaObject::invokeMethod(
            this,
            [this] {
                WaveSound::play(QString::fromStdString(krossword::cuePath(m_roots, krossword::Cue::Start)));
            },
            Qt::QueuedConnection);
        return false;
    }
    // The arrow keys move between the grade labels as on their 3 x 3 grid, stopping at its edges.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto found = std::find(m_gradeLabels.begin(), m_gradeLabels.end(), watched);
    if (found == m_gradeLabels.end())
        return QWidget::eventFilter(watched, event);
    const auto index = static_cast<int>(found - m_gradeLabels.begin());
    int column = index / int(GradeRows);
    int row = index % int(GradeRows);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left: column = std::max(column - 1, 0); break;
    case Qt::Key_Right: column = std::min(column + 1, int(SubjectColumns) - 1); break;
    case Qt::Key_Up: row = std::max(row - 1, 0); break;
    case Qt::Key_Down: row = std::min(row + 1, int(GradeRows) - 1); break;
    default: return QWidget::eventFilter(watched, event);
    }
    m_gradeLabels[static_cast<std::size_t>(column) * GradeRows + static_cast<std::size_t>(row)]->setFocus(
        Qt::TabFocusReason);
    return true;
}

void TForm2::BitBtn1Click()
{
    QCoreApplication::quit();
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_scroll->setGeometry(rect());
}

void TForm2::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    releaseBackingStore(*this, *event);
}

void TForm2::closeEvent(QCloseEvent* event)
{
    // The menu is the main window: closing it ends the game.
    event->accept();
    QCoreApplication::quit();
}

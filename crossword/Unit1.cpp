// TForm1: the crossword screen, its controls and the handlers that play a stage on it.
#include "Unit1.h"

#include "crossword/BoardLook.h"
#include "crossword/BoardSpeech.h"
#include "crossword/Feedback.h"
#include "crossword/Layout.h"
#include "menu/Unit2.h"
#include "toolkit/BringUp.h"
#include "toolkit/ClickThrough.h"
#include "toolkit/CodePage.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/Fonts.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/HiddenWindow.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"
#include "toolkit/Shape.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemColors.h"
#include "toolkit/WaveSound.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QHideEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

using namespace krossword;

TForm1* Form1 = nullptr;

namespace {

// The virtual key code of a Qt key, for the keys the cursor understands.
int virtualKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return VkLeft;
    case Qt::Key_Up: return VkUp;
    case Qt::Key_Right: return VkRight;
    case Qt::Key_Down: return VkDown;
    default: return 0;
    }
}

} // namespace

TForm1::TForm1(QWidget* parent) : FitWindow(parent)
{
    setWindowTitle(QStringLiteral("KROSSWORD"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // The screen's colours are its own, not the desktop theme's.
    setPalette(SystemColors::palette());
    setFont(Fonts::font(layout::WindowFont));

    createControls();
    fitToControls();
    // A double-click on a grade: its second click must not reach the board that opens under it.
    ClickThrough::guard(this);

    ErrorReport::guard([this] { FormCreate(); });
}

void TForm1::createControls()
{
    const QFont captionFont = Fonts::font(layout::CaptionFont);
    const QColor white(255, 255, 255);

    // Pictures, labels and the shape are painted in creation order, each over the ones before it.
    Image1 = new Picture(QStringLiteral(":/pictures/chalkboard@2x.jpg"), Picture::Fit::Stretch, this);
    Image1->setGeometry(layout::Image1);

    auto label = [&](const QString& caption, const QPoint& place) {
        auto* created = new Label(caption, captionFont, white, this);
        created->move(place);
        return created;
    };
    const QString clue = QStringLiteral("****");
    Label1 = label(QStringLiteral("Krosswordni yechib Ok bossangiz xikmatli so'zni o'qiysiz ."), layout::Label1);
    Label2 = label(QString(14, u'*') + QString(12, u' '), layout::SayingLabels[0]);
    Label3 = label(QString(36, u'*') + QString(5, u' '), layout::SayingLabels[1]);
    Label4 = label(QString(18, u'*'), layout::SayingLabels[2]);
    Label5 = label(clue, layout::ClueLabels[0]);
    Label6 = label(clue, layout::ClueLabels[1]);
    Label7 = label(clue, layout::ClueLabels[2]);
    Label8 = label(clue, layout::ClueLabels[3]);
    Label9 = label(clue, layout::ClueLabels[4]);
    Label10 = label(clue, layout::ClueLabels[5]);
    Label11 = label(clue, layout::ClueLabels[6]);
    m_sayingLabels = {Label2, Label3, Label4};
    m_clueLabels = {Label5, Label6, Label7, Label8, Label9, Label10, Label11};
    for (Label* saying : m_sayingLabels)
        saying->hide();

    Image2 = new Picture(QStringLiteral(":/pictures/letterblocks@2x.jpg"), Picture::Fit::Proportional, this);
    Image2->setGeometry(layout::Image2);
    connect(Image2, &Picture::mouseMoved, this, &TForm1::Image2MouseMove);
    Image3 = new Picture(QStringLiteral(":/pictures/notepad@2x.jpg"), Picture::Fit::Stretch, this);
    Image3->setGeometry(layout::Image3);
    Image4 = new Picture(QStringLiteral(":/pictures/question@2x.jpg"), Picture::Fit::Natural, this);
    Image4->setGeometry(layout::Image4);

    Shape1 = new Shape(white, QColor(0, 0, 0), this);
    Shape1->setGeometry(layout::Shape1);
    Label12 = new Label(QString(96, u' '), Fonts::font(layout::BubbleFont), SystemColors::WindowText, this);
    Label12->setOpaque(white);
    Label12->move(layout::Label12);
    // The bubble reads as a notification saying its message.
    Shape1->setAccessibleRole(QAccessible::Notification);
    Shape1->setNamedBy(Label12);

    StringGrid1 = new StringGrid(ColCount, RowCount, 1, this);
    StringGrid1->setGeometry(layout::StringGrid1);
    BoardLook::dress(*StringGrid1);
    connect(StringGrid1, &StringGrid::clicked, this, &TForm1::StringGrid1Click);
    StringGrid1->setAccessibleName(QStringLiteral("Krossword jadvali"));
    StringGrid1->setCellTextHook([this](int col, int row) { return m_board.cell(col, row); });
    StringGrid1->setCellSpeechHook([this](int col, int row) { return cellSpeech(m_board.cell(col, row), col, row); });
    StringGrid1->setHeaderSpeechHook(headerSpeech);
    StringGrid1->setDrawCellHook([this](int col, int row, const QRect& rect, QPainter& canvas) {
        StringGrid1DrawCell(col, row, rect, canvas);
    });

    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(layout::Edit1);
    Edit1->setMaxLength(1);
    Edit1->installEventFilter(this);
    // The one-pixel box is where the keys go; a screen reader says what typing in it does.
    Edit1->setAccessibleName(QStringLiteral("Javob"));
    Edit1->setAccessibleDescription(QStringLiteral("Harf yozing, strelkalar bilan katakni tanlang"));
    // The edit box's own menu (Undo, Cut, Paste ...) is in English and has nothing to offer here.
    Edit1->setContextMenuPolicy(Qt::PreventContextMenu);

    BitBtn1 = new GlyphButton(QStringLiteral("Chiqish"), QStringLiteral(":/pictures/door.bmp"),
                              Fonts::font(layout::ExitButtonFont), SystemColors::WindowText, this);
    BitBtn1->setGeometry(layout::BitBtn1);
    connect(BitBtn1, &GlyphButton::clicked, this, &TForm1::BitBtn1Click);
    BitBtn2 = new GlyphButton(QStringLiteral("Ok"), QStringLiteral(":/pictures/tick.bmp"),
                              Fonts::font(layout::OkButtonFont), QColor(0, 0, 0), this);
    BitBtn2->setGeometry(layout::BitBtn2);
    connect(BitBtn2, &GlyphButton::clicked, this, &TForm1::BitBtn2Click);

    // Layout names, for tests and for whoever inspects the running screen.
    const std::pair<QWidget*, const char*> names[] = {
        {Image1, "Image1"}, {Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"}, {Label4, "Label4"},
        {Label5, "Label5"}, {Label6, "Label6"}, {Label7, "Label7"}, {Label8, "Label8"}, {Label9, "Label9"},
        {Label10, "Label10"}, {Label11, "Label11"}, {Image2, "Image2"}, {Image3, "Image3"}, {Image4, "Image4"},
        {Shape1, "Shape1"}, {Label12, "Label12"}, {StringGrid1, "StringGrid1"}, {Edit1, "Edit1"},
        {BitBtn1, "BitBtn1"}, {BitBtn2, "BitBtn2"}};
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1String(name));

    setTabOrder(Edit1, StringGrid1);
    setTabOrder(StringGrid1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    Edit1->setFocus();
}

void TForm1::Tanlash(int stage)
{
    // Everything is read before anything changes, so a file that cannot be opened leaves the board alone.
    const LoadedStage loaded = loadStage(m_board.SetFolder, stage);
    if (loaded.saying)
        for (std::size_t i = 0; i < m_sayingLabels.size(); ++i)
            m_sayingLabels[i]->setCaption(CodePage::toUnicode((*loaded.saying)[i]));
    m_board.takeStage(loaded.stage);
    for (std::size_t i = 0; i < m_clueLabels.size(); ++i)
        m_clueLabels[i]->setCaption(CodePage::toUnicode(loaded.stage.clues[i]));
    StringGrid1->allCellsChanged();
}

void TForm1::pickUpSet()
{
    m_board.SetFolder = Form2 ? Form2->SelectedFolder : std::string();
    if (m_board.SetFolder.empty())
        m_board.SetFolder = DefaultSetFolder;
    Tanlash(1);
    m_board.SolvedCount = 0;
    for (Label* saying : m_sayingLabels)
        saying->hide();
    Gap(0);
}

void TForm1::FormCreate()
{
    pickUpSet();
}

void TForm1::FormActivate()
{
    pickUpSet();
}

void TForm1::Cntrol()
{
    if (!m_board.solved()) {
        Gap(1);
        Edit1->setFocus();
        return;
    }
    const SuccessStep step = m_board.countSuccess();
    if (step.sayingLine)
        m_sayingLabels[static_cast<std::size_t>(*step.sayingLine)]->show();
    if (step.nextStage)
        Tanlash(*step.nextStage);
    Gap(step.message);
}

void TForm1::Gap(int message)
{
    const bool bubbleWasUp = !Shape1->isHidden();
    Shape1->show();
    Label12->show();
    if (message < 0 || message >= static_cast<int>(Messages.size()))
        return;
    Label12->setCaption(QString::fromLatin1(Messages[static_cast<std::size_t>(message)]));
    // A screen reader speaks the bubble, a notification, when it shows; one that was up already is shown
    // again to it, so every message is heard, a repeated one too. The greeting comes as the window shows,
    // which shows the bubble to it anyway.
    if (message != 0 && bubbleWasUp && QAccessible::isActive()) {
        QAccessibleEvent announce(Shape1, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&announce);
    }
    if (message != 0)
        Tovush(message);
}

void TForm1::Tovush(int cue)
{
    if (cue >= 0 && cue < static_cast<int>(CueFiles.size()))
        WaveSound::play(QString::fromLatin1(CueFiles[static_cast<std::size_t>(cue)]));
}

void TForm1::Edit1KeyDown(int virtualKey)
{
    m_board.moveCursor(virtualKey);
    StringGrid1->setCol(m_board.CursorCol);
    StringGrid1->setRow(m_board.CursorRow);
}

void TForm1::Edit1KeyPress(unsigned char typed)
{
    if (!m_board.cursorCellOpen())
        return;
    if (auto text = typedCellText(typed))
        setCell(m_board.CursorCol, m_board.CursorRow, std::move(*text));
}

void TForm1::setCell(int col, int row, std::string text)
{
    m_board.setCell(col, row, std::move(text));
    StringGrid1->cellChanged(col, row);
}

void TForm1::StringGrid1Click()
{
    Edit1->setFocus();
    Shape1->hide();
    Label12->hide();
}

void TForm1::StringGrid1DrawCell(int col, int row, const QRect& rect, QPainter& canvas)
{
    BoardLook::drawCell(*StringGrid1, col, row, rect, canvas);
}

void TForm1::Image2MouseMove()
{
    Image2->resize(layout::Image2Grown);
}

void TForm1::BitBtn1Click()
{
    hide();
    if (Form2) {
        showRestored(Form2);
        bringToFront(Form2);
    }
}

void TForm1::BitBtn2Click()
{
    ErrorReport::guard([this] { Cntrol(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The keys never go to the grid: Edit1 holds the focus and both handlers see every key it gets,
    // the key-down first, then its character. Neither consumes the key. Tab belongs to focus navigation.
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            Edit1KeyDown(virtualKeyOf(key->key()));
            typeCharacters(key->text());
        }
    }
    // Dead keys, compose sequences and input methods hand over their text as a commit, with no key press
    // of its own (or after the one that finished it): each character is typed like a key's.
    if (watched == Edit1 && event->type() == QEvent::InputMethod)
        typeCharacters(static_cast<QInputMethodEvent*>(event)->commitString());
    return FitWindow::eventFilter(watched, event);
}

void TForm1::typeCharacters(const QString& text)
{
    for (QChar typed : text)
        if (auto byte = CodePage::letterFromTyped(typed))
            Edit1KeyPress(*byte);
}

void TForm1::showEvent(QShowEvent* event)
{
    FitWindow::showEvent(event);
    // A show that the program asks for is a visit from the menu; the window system's own shows
    // (a restore from the task bar) are not.
    if (!event->spontaneous())
        ErrorReport::guardShowing(this, [this] { FormActivate(); });
}

void TForm1::hideEvent(QHideEvent* event)
{
    FitWindow::hideEvent(event);
    releaseBackingStore(*this, *event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The title bar's close leaves the crossword the way "Chiqish" does, so a window of the game remains.
    event->ignore();
    BitBtn1Click();
}

// The editor's "Chop etish" window: options, the pages as they will be printed, PDF or printer.
#include "PrintDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace krossword;

namespace {

// Lets the teacher choose what a printed set holds and shows the result at once. The widgets hold
// the choices: options() reads them afresh for the preview, the PDF and the printer, so all three
// follow the same settings. Each change of a widget runs showPages, which draws the pages again
// through pageImage. savePdf and sendToPrinter record what was written in m_writtenTo and close
// the window only on success. run wraps the whole visit and hands the choices back to the caller.
constexpr qreal PreviewZoom = 0.75;

// A sheet as paper shows it, margins included, at the preview's size: a landscape sheet as wide as a
// portrait one, so that both fit the preview's width.
QImage pageImage(int page, const SetDraft& draft, const SetTitle& title, const PrintOptions& options)
{
    const QPageLayout layout = worksheetPageLayout(options);
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    // Scales the sheet's width to PreviewZoom times that of the default sheet. For A4, 595 by 842
    // points, an upright sheet gets 0.75 and is about 446 pixels wide; a landscape one gets 0.75 *
    // 595 / 842, about 0.53, and is again about 446 wide.
    const qreal zoom = PreviewZoom * worksheetPageLayout({}).fullRect(QPageLayout::Point).width() / paper.width();
    QImage image((paper.size() * zoom).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(zoom, zoom);
    // The page is painted from its printable corner, so the origin moves in by the margins. This
    // follows scale(), so the offset is given in points and shrinks with the page.
    painter.translate(printable.topLeft());
    paintWorksheetPage(painter, printable.size(), page, draft, title, options);
    return image;
}

// A file dialog with the teacher's words on it.
QString pdfFileName(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent, QStringLiteral("PDF faylga saqlash"), suggested,
                       QStringLiteral("PDF fayllar (*.pdf)"));
    // The labels set below belong to Qt's own dialog; a native one may not show them.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setViewMode(QFileDialog::List);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Papka:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Fayl nomi:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Turi:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Saqlash"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Bekor qilish"));
    // A cancelled dialog gives an empty name, which savePdf takes as nothing to do.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

// Builds the name from subject and grade. "Ona tili/adabiyot" with "5-sinf." becomes "Ona
// tili-adabiyot 5-sinf.pdf": the slash turns into a dash, refused characters go, runs of spaces
// shrink to one and the final dot is cut. A title with nothing left, such as "...", gives
// "krossword.pdf".
QString suggestedPdfName(const SetTitle& title)
{
    static const QRegularExpression refused(QStringLiteral("[\\\\:*?\"<>|\\x00-\\x1F]"));
    QString name = QString::fromStdString(title.subject + ' ' + title.grade);
    name.replace(QLatin1Char('/'), QLatin1Char('-')).remove(refused);
    name = name.simplified();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return (name.isEmpty() ? QStringLiteral("krossword") : name) + QStringLiteral(".pdf");
}

// The draft is kept by reference and must outlive the dialog, while the title is copied. The
// widgets take their first values from options before their signals are connected, so filling them
// draws nothing; the single showPages() at the end draws the first preview, once every widget it
// reads exists.
PrintDialog::PrintDialog(const SetDraft& draft, const SetTitle& title, const PrintOptions& options, QWidget* parent)
    : QDialog(parent), m_draft(draft), m_title(title)
{
    setWindowTitle(QStringLiteral("Chop etish"));
    auto* form = new QFormLayout;
    m_pages = new QComboBox;
    m_pages->addItems({QStringLiteral("O'quvchi varaqlari va javoblar"), QStringLiteral("Faqat o'quvchi varaqlari"),
                       QStringLiteral("Faqat javoblar (o'qituvchi uchun)")});
    // Entry 0 is both, 1 the worksheets alone, 2 the key alone. Options with neither also land on
    // 2, so options() gives at least one of the two. The numbers must match the order of addItems
    // and the tests in options().
    m_pages->setCurrentIndex(options.worksheets && options.key ? 0 : options.worksheets ? 1 : 2);
    m_topic = new QLineEdit(options.topic);
    m_topic->setPlaceholderText(QStringLiteral("masalan: Tabiat hodisalari"));
    m_instructions = new QLineEdit(options.instructions);
    m_instructions->setPlaceholderText(QStringLiteral("masalan: Bo'sh kataklarga javoblarni yozing."));
    m_wordBank = new QCheckBox(QStringLiteral("So'zlar &banki: yettita javob o'zbek alifbosi tartibida (qiynaladigan o'quvchilar uchun)"));
    m_wordBank->setChecked(options.wordBank);
    m_twoPerSheet = new QCheckBox(QStringLiteral("Bir varaqqa &ikkitadan: A4 yotiq, o'rtasidan qirqiladi (qog'oz tejaladi)"));
    m_twoPerSheet->setChecked(options.twoPerSheet);
    m_largeBoard = new QCheckBox(QStringLiteral("&Katta jadval: kataklari kattaroq (5-sinf uchun)"));
    m_largeBoard->setChecked(options.largeBoard);
    form->addRow(QStringLiteral("&Nimani chop etish:"), m_pages);
    form->addRow(QStringLiteral("&Mavzu qatori:"), m_topic);
    form->addRow(QStringLiteral("&Topshiriq qatori:"), m_instructions);
    form->addRow(m_wordBank);
    form->addRow(m_twoPerSheet);
    form->addRow(m_largeBoard);
    m_pages->setAccessibleName(QStringLiteral("Nimani chop etish"));
    m_topic->setAccessibleName(QStringLiteral("Mavzu qatori"));
    m_instructions->setAccessibleName(QStringLiteral("Topshiriq qatori"));

    auto* pagesBox = new QWidget;
    m_preview = new QVBoxLayout(pagesBox);
    auto* scroll = new QScrollArea;
    scroll->setWidget(pagesBox);
    scroll->setWidgetResizable(true);
    // For A4 this is 446 + 40 = 486 pixels, wide enough for a page image with some room beside it.
    scroll->setMinimumSize(QSize(qRound(worksheetPageLayout({}).fullRect(QPageLayout::Point).width() * PreviewZoom) + 40, 520));
    scroll->setAccessibleName(QStringLiteral("Sahifalar ko'rinishi"));

    auto* buttons = new QDialogButtonBox;
    // An ActionRole button neither accepts nor rejects the dialog, so the window stays open until
    // the connected slot calls accept().
    QPushButton* pdf = buttons->addButton(QStringLiteral("&PDF faylga saqlash..."), QDialogButtonBox::ActionRole);
    QPushButton* printer = buttons->addButton(QStringLiteral("P&rinterga yuborish..."), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("&Yopish"), QDialogButtonBox::RejectRole);
    connect(pdf, &QPushButton::clicked, this, &PrintDialog::savePdf);
    connect(printer, &QPushButton::clicked, this, &PrintDialog::sendToPrinter);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Sahifalar qog'ozda shunday chiqadi:")));
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);

    connect(m_pages, &QComboBox::currentIndexChanged, this, &PrintDialog::showPages);
    connect(m_topic, &QLineEdit::textChanged, this, &PrintDialog::showPages);
    connect(m_instructions, &QLineEdit::textChanged, this, &PrintDialog::showPages);
    connect(m_wordBank, &QCheckBox::toggled, this, &PrintDialog::showPages);
    connect(m_twoPerSheet, &QCheckBox::toggled, this, &PrintDialog::showPages);
    connect(m_largeBoard, &QCheckBox::toggled, this, &PrintDialog::showPages);
    showPages();
}

// Copies the choices back however the window was closed, so they are kept even when nothing was
// printed. The returned text is empty in that case.
QString PrintDialog::run(const SetDraft& draft, const SetTitle& title, PrintOptions& options, QWidget* parent)
{
    PrintDialog dialog(draft, title, options, parent);
    dialog.exec();
    options = dialog.options();
    return dialog.writtenTo();
}

// Reads the widgets, the only place where the current choices live. Entry 0 sets both worksheets
// and key, 1 clears the key, 2 clears the worksheets. Spaces around the two text lines are
// dropped, so a line of spaces counts as empty.
PrintOptions PrintDialog::options() const
{
    PrintOptions options;
    options.worksheets = m_pages->currentIndex() != 2;
    options.key = m_pages->currentIndex() != 1;
    options.topic = m_topic->text().trimmed();
    options.instructions = m_instructions->text().trimmed();
    options.wordBank = m_wordBank->isChecked();
    options.twoPerSheet = m_twoPerSheet->isChecked();
    options.largeBoard = m_largeBoard->isChecked();
    return options;
}

// Throws the old page images away and draws all pages again, since one choice can change both the
// number of pages and their shape. It runs on each typed character of the topic and the
// instructions.
void PrintDialog::showPages()
{
    while (QLayoutItem* item = m_preview->takeAt(0)) {
        // takeAt hands the item over, and deleting a layout item does not delete its widget, so
        // both are deleted here. The stretch at the end has no widget, and deleting null does
        // nothing.
        delete item->widget();
        delete item;
    }
    const PrintOptions chosen = options();
    for (int page = 0; page < worksheetPageCount(chosen); ++page) {
        auto* shownPage = new QLabel;
        shownPage->setPixmap(QPixmap::fromImage(pageImage(page, m_draft, m_title, chosen)));
        shownPage->setFrameShape(QFrame::Box);
        shownPage->setAccessibleName(QStringLiteral("%1-sahifa").arg(page + 1));
        m_preview->addWidget(shownPage, 0, Qt::AlignHCenter);
    }
    // Takes up the spare height, so that a few pages stay at the top.
    m_preview->addStretch(1);
}

// Sets m_writtenTo only after the file was written, so a failure leaves the earlier text as it
// was. It does not close the window; savePdf does that.
bool PrintDialog::writePdf(const QString& fileName)
{
    QString problem;
    if (!writeWorksheetPdf(fileName, m_draft, m_title, options(), problem)) {
        QMessageBox::critical(this, QStringLiteral("Chop etib bo'lmadi"), problem);
        return false;
    }
    m_writtenTo = QStringLiteral("PDF yozildi: %1").arg(QDir::toNativeSeparators(fileName));
    return true;
}

void PrintDialog::savePdf()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist; the home folder is suggested
    // then.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString fileName = pdfFileName(this, folder + QLatin1Char('/') + suggestedPdfName(m_title));
    // A cancelled file dialog or a failed write leaves the window open with its choices, so the
    // teacher can try again.
    if (fileName.isEmpty() || !writePdf(fileName))
        return;
    QMessageBox::information(this, QStringLiteral("Chop etish"), m_writtenTo);
    accept();
}

void PrintDialog::sendToPrinter()
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the print dialog opens, so that it starts from the sheet the chosen options need,
    // landscape for two pages a sheet.
    printer.setPageLayout(worksheetPageLayout(options()));
    printer.setDocName(QString::fromStdString(m_title.subject + ' ' + m_title.grade));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Printerga yuborish"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!paintWorksheets(printer, m_draft, m_title, options())) {
        QMessageBox::critical(this, QStringLiteral("Chop etib bo'lmadi"),
                              QStringLiteral("Printer yoki fayl ochilmadi: %1").arg(printer.outputFileName()));
        return;
    }
    // An output file name is set where the teacher chose to print to a file; without one the pages
    // went to the named printer.
    m_writtenTo = printer.outputFileName().isEmpty()
        ? QStringLiteral("Printerga yuborildi: %1").arg(printer.printerName())
        : QStringLiteral("PDF yozildi: %1").arg(QDir::toNativeSeparators(printer.outputFileName()));
    accept();
}

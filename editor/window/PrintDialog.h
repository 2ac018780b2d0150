// The editor's "Chop etish" window: what to print (worksheets, key, a topic and an instructions line, a
// word bank, two pages a sheet, a larger board), the pages as they will come out, and a PDF file or a
// printer.
#pragma once

#include "editor/worksheet/Worksheet.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QVBoxLayout;

// The PDF file name the window suggests for a set's title: what Windows refuses in a name (\ / : * ? " < > |
// and control characters) left out, "/" a dash, no trailing dot or space.
QString suggestedPdfName(const krossword::SetTitle& title);

class PrintDialog : public QDialog {
    Q_OBJECT
public:
    PrintDialog(const krossword::SetDraft& draft, const krossword::SetTitle& title,
                const krossword::PrintOptions& options, QWidget* parent = nullptr);

    // "Chop etish" as the editor runs it: the window until it is closed, the choices kept in options for
    // the next time. What was written, for the status bar, or empty.
    static QString run(const krossword::SetDraft& draft, const krossword::SetTitle& title,
                       krossword::PrintOptions& options, QWidget* parent);

    krossword::PrintOptions options() const;
    // "PDF yozildi: <file>" or "Printerga yuborildi" after a print, else empty.
    QString writtenTo() const { return m_writtenTo; }
    // Writes the chosen pages to a PDF file; false with a message shown where it cannot.
    bool writePdf(const QString& fileName);

private:
    void showPages();
    void savePdf();
    void sendToPrinter();

    const krossword::SetDraft& m_draft;
    const krossword::SetTitle m_title;
    QComboBox* m_pages = nullptr;
    QLineEdit* m_topic = nullptr;
    QLineEdit* m_instructions = nullptr;
    QCheckBox* m_wordBank = nullptr;
    QCheckBox* m_twoPerSheet = nullptr;
    QCheckBox* m_largeBoard = nullptr;
    QVBoxLayout* m_preview = nullptr;
    QString m_writtenTo;
};

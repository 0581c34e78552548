#pragma once
// The findings of a drive as the diagnosis wrote them: one finding a
// paragraph, worst first, then the coverage of the map, in a fixed-width font
// so that the coverage's columns line up. The dialog only shows the text.

#include <QDialog>

class QPlainTextEdit;

class CDriveDiagnosisDialog : public QDialog {
public:
    CDriveDiagnosisDialog(const QString& text, QWidget* parent = nullptr);
    QString text() const;

private:
    QPlainTextEdit* m_text = nullptr;
};

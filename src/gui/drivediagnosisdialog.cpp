/*
 * Builds a dialog that shows the given text read-only and unwrapped, in the system fixed-width
 * font, with one default OK button that accepts it. text() returns what the editor holds.
 */
#include "drivediagnosisdialog.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "lang/messages.h"
#include "qtscale.h"
#include "uitext.h"

CDriveDiagnosisDialog::CDriveDiagnosisDialog(const QString& text, QWidget* parent) : QDialog(parent) {
    const CScreenInfo& s = screenInfo();
    setWindowTitle(uiText(msg::kDiagWindowCommand));
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setPlainText(text);
    // The minimum of 640×420 is scaled by the screen info, so long unwrapped lines get room before
    // the editor scrolls.
    m_text->setMinimumSize(s.scaleX(640), s.scaleY(420));

    auto* ok = new QPushButton(uiText(msg::kOk), this);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
}

QString CDriveDiagnosisDialog::text() const { return m_text->toPlainText(); }

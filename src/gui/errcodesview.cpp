/*
 * Runs the error-code screen: a read-only text box shows the controller's fault word decoded to
 * text, and two buttons read the word again or clear it. The last word read is kept in m_word, so
 * showData can decode it again, for example after a language change, without asking the
 * controller. A read starts from its button or from the timer when the errorReads countdown falls
 * due. A read that succeeds also tells the bottom strip whether the word reports a fault. Clearing
 * resets the controller after a Yes and drops the kept word.
 */
#include "errcodesview.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "bottomview.h"
#include "screenstate.h"
#include "controls/fittext.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "screens/faultword.h"
#include "screens/gaugegeometry.h"
#include "qtscale.h"
#include "lang/messages.h"
#include "uitext.h"

CErrCodesView::CErrCodesView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::ErrCodes, ctx, 2.6, 2.1, parent), m_text(new QPlainTextEdit(this)),
      m_read(new QPushButton(this)), m_clear(new QPushButton(this)) {
    setDesignFontHeight(-16);
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeDlu(m_text, 7, 7, 363, 213);
    placeDlu(m_read, 34, 226, 94, 22);
    placeDlu(m_clear, 147, 226, 92, 22);
    QObject::connect(m_read, &QPushButton::clicked, this, [this] { onReadErrors(); });
    QObject::connect(m_clear, &QPushButton::clicked, this, [this] { onClearErrors(); });
}

QString CErrCodesView::shownText() const { return m_text->toPlainText(); }

bool CErrCodesView::hasChild(int32_t id) const { return id == ErrCodesId::kRead || id == ErrCodesId::kClear; }

void CErrCodesView::setChildText(int32_t id, const std::string& text) {
    // Any id other than kRead goes to the clear button; hasChild lets only these two ids through.
    setFittedButtonText(id == ErrCodesId::kRead ? m_read : m_clear, QString::fromStdString(text), font());
}

void CErrCodesView::showData() {
    const bool up = deviceConnected();
    m_read->setEnabled(up);
    m_clear->setEnabled(up);
    showDecoded();
}

void CErrCodesView::showDecoded() {
    if (!m_word || !m_ctx.device)
        return;
    QString shown = QString::fromStdString(m_ctx.device->decodeErrors(*m_word));
    // The decoded text may end its lines with CRLF, and they become plain LF here before the text
    // box gets them.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(shown);
}

void CErrCodesView::onTimerTick() {
    // The countdown advances on every tick, even with no controller; only a tick that falls due
    // goes on.
    if (!state().errorReads.tick())
        return;
    // A command of the user's own is running: this read waits for the next round.
    if (deviceConnected() && !commandRunning())
        onReadErrors();
}

void CErrCodesView::onReadErrors() {
    if (!m_ctx.device)
        return;
    TErrorWord word{};
    std::optional<bool> ok = runChecked([&] { return m_ctx.device->readErrorCodes(word); },
                                        failsWith(uiString(msg::kErrorCodesReadFailed), EMsgIcon::None));
    // Whether the result is empty or false, the kept word and the text shown stay as they were.
    if (!ok || !*ok)
        return;
    m_word = word;
    showDecoded();
    if (m_ctx.strip)
        m_ctx.strip->setDeviceErrorState(wordReportsFault(word));
}

void CErrCodesView::onClearErrors() {
    if (!m_ctx.device)
        return;
    // Clearing restarts the controller: asked first, No unless the fitter says otherwise.
    if (m_ctx.host && m_ctx.host->messageBox(uiString(msg::kClearErrorsQuestion), EMsgIcon::Question,
                                             EMsgButtons::YesNoDefaultNo) != EMsgResult::Yes)
        return;
    // Cleared or not, the words read before say nothing of the controller now.
    if (!runChecked([&] { return m_ctx.device->resetDevice(); },
                    failsWith(uiString(msg::kErrorCodesClearFailed), EMsgIcon::None)))
        return;
    m_word.reset();
    m_text->clear();
}

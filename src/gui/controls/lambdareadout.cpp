/*
 * Shows one probe as a caption plus a coloured value field. showReading, showEmpty and setStale
 * only change the held reading or the stale flag, then call showLook, which picks the field's
 * colours and text. retranslate refreshes the caption and tool tips and then re-places both
 * children. resizeEvent splits the width between caption and field. m_reading is empty while
 * nothing is measured.
 */
#include "controls/lambdareadout.h"

#include <QFontMetrics>

#include <algorithm>

#include "controls/colorstatic.h"
#include "lang/messages.h"
#include "uitext.h"

namespace {
QColor toColor(SRgb c) { return QColor(c.r, c.g, c.b); }
}  // namespace

CLambdaReadout::CLambdaReadout(int probe, bool shortCaption, QWidget* parent)
    : QWidget(parent), m_probe(probe), m_short(shortCaption), m_caption(new CColorStatic(this)),
      m_field(new CColorStatic(this)) {
    // No colours are set on the caption, so it writes in the palette's text colour.
    m_caption->setTransparent(true);
    m_caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_field->setFramed(true);
    m_field->setAlignment(Qt::AlignCenter);
    retranslate();
    showEmpty();
}

void CLambdaReadout::showReading(const SLambdaReading& r) {
    m_reading = r;
    showLook();
}

void CLambdaReadout::showEmpty() {
    m_reading.reset();
    m_stale = false;
    showLook();
}

void CLambdaReadout::setStale(bool stale) {
    if (stale == m_stale)
        return;
    m_stale = stale;
    showLook();
}

void CLambdaReadout::showLook() {
    // The stale look applies only while a reading is held. An empty read-out keeps the plain
    // Between look, so its dash is never greyed.
    const SFieldLook look = m_stale && m_reading ? staleValueFieldLook()
                                                 : lambdaLook(m_reading ? m_reading->side : ELambdaSide::Between);
    m_field->setColors(toColor(look.background), toColor(look.foreground));
    if (!m_reading) {
        m_field->setText(QString::fromUtf8(kNotHeldText));
        return;
    }
    const std::string_view word = lambdaSideWord(m_reading->side);
    // A side with no word passes an empty string instead of looking one up through uiString.
    m_field->setText(QString::fromStdString(lambdaReadingText(*m_reading, word.empty() ? std::string() : uiString(word))));
}

void CLambdaReadout::retranslate() {
    const QString caption = uiText(lambdaCaption(m_probe));
    m_caption->setText(m_short ? QStringLiteral("λ%1").arg(m_probe) : caption);
    const QString tip = caption + QStringLiteral("\n") + uiText(msg::kLambdaReadoutTip);
    m_caption->setToolTip(tip);
    m_field->setToolTip(tip);
    showLook();
    // resizeEvent is called directly, with no event, because the caption width depends on the
    // caption text that just changed; the handler ignores its argument.
    resizeEvent(nullptr);
}

void CLambdaReadout::setShortCaption(bool shortCaption) {
    if (shortCaption == m_short)
        return;
    m_short = shortCaption;
    retranslate();
}

void CLambdaReadout::setFonts(const QFont& caption, const QFont& value) {
    m_caption->setFont(caption);
    m_field->setFont(value);
    resizeEvent(nullptr);
}

int CLambdaReadout::captionWidth() const {
    // The 6 px is added to the caption's text advance as a margin.
    return QFontMetrics(m_caption->font()).horizontalAdvance(m_caption->text()) + 6;
}

int CLambdaReadout::preferredWidth() const {
    const QFontMetrics fm(m_field->font());
    int word = 0;
    for (ELambdaSide side : {ELambdaSide::Lean, ELambdaSide::Rich})
        word = std::max(word, fm.horizontalAdvance(uiText(lambdaSideWord(side))));
    // The result is the caption width, plus the advance of "0.00 V ", plus the wider of the Lean
    // and Rich words, plus 12 px.
    return captionWidth() + fm.horizontalAdvance(QStringLiteral("0.00 V ")) + word + 12;
}

void CLambdaReadout::resizeEvent(QResizeEvent*) {
    // The caption gets at most half the width. Example: width 200 with a 130 px caption gives cw
    // 100, and the field goes at x 102 with width 98.
    const int cw = std::min(width() / 2, captionWidth());
    m_caption->setGeometry(0, 0, cw, height());
    // max(0, …) keeps the field width from going negative when the widget is narrower than 2 px.
    m_field->setGeometry(cw + 2, 0, std::max(0, width() - cw - 2), height());
}

QString CLambdaReadout::text() const { return m_field->text(); }
QString CLambdaReadout::captionText() const { return m_caption->text(); }

QColor lambdaSideColor(ELambdaSide side) { return toColor(lambdaLook(side).background); }

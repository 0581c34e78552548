/*
 * Stands in for screens that have no view of their own. It shows a bold title naming the screen as
 * its tool-bar button does, and a note that the screen is not built. toolBarPositionOf maps each
 * screen kind to its tool-bar button index, which picks the caption.
 */
#include "placeholderview.h"

#include "controls/colorstatic.h"
#include "screens/toolbarcaptions.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "uitext.h"

// Main and Workshop have no tool-bar button and get -1.
int toolBarPositionOf(EViewKind kind) {
    switch (kind) {
    case EViewKind::Settings: return 0;
    case EViewKind::Display: return 1;
    case EViewKind::AutoSetup: return 2;
    case EViewKind::MapCreate: return 3;
    case EViewKind::Corr: return 4;
    case EViewKind::MapCorr: return 5;
    case EViewKind::FuelSensor: return 6;
    case EViewKind::ErrCodes: return 7;
    case EViewKind::ServiceTools: return 8;
    case EViewKind::DevInfo: return 9;
    case EViewKind::Chart: return kChartToolButton;
    case EViewKind::Main:
    case EViewKind::Workshop: break;
    }
    return -1;
}

CPlaceholderView::CPlaceholderView(EViewKind kind, const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(kind, ctx, 1.0, 1.0, parent), m_title(new CColorStatic(this)),
      m_note(new CColorStatic(this)) {
    setDesignFontHeight(-18);
    for (CColorStatic* s : {m_title, m_note}) {
        s->setTransparent(true);
        s->setWordWrap(true);
    }
    place(m_title, QRect(62, 170, 900, 70));
    place(m_note, QRect(62, 250, 900, 80));
    relayout();
}

// The title's font is set from design height -28 against the form's -18, so it stays larger than
// the note as the pane resizes.
void CPlaceholderView::relayout() {
    // The title's own font follows the pane's size like the form font.
    QFont f = font();
    f.setPixelSize(formFontPixels(-28));
    f.setBold(true);
    m_title->setFont(f);
}

// The title and the note are joined by a newline.
QString CPlaceholderView::message() const { return m_title->text() + QLatin1Char('\n') + m_note->text(); }

void CPlaceholderView::refreshView() {
    // The screen's name as its tool-bar button says it; a language without a
    // tool-bar set of its own (Chinese) has the name translated from Polish.
    int position = toolBarPositionOf(kind());
    // Languages numbered below kToolBarSets have their own caption set. Every other language takes
    // the Polish caption through uiText.
    QString name = uiLanguage() < kToolBarSets
                       ? QString::fromStdString(toolBarCaption(toolBarSetForLanguage(uiLanguage()), position))
                       : uiText(toolBarCaption(kPolish, position));
    m_title->setText(name);
    m_note->setText(uiText(msg::kScreenNotBuilt));
}

#include "placeholderview.h"

#include "controls/colorstatic.h"
#include "screens/toolbarcaptions.h"
#include "lang/messages.h"
#include "uitext.h"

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
    case EViewKind::Main: break;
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
    QFont f = m_title->font();
    f.setPixelSize(28);
    f.setBold(true);
    m_title->setFont(f);
    place(m_title, QRect(62, 170, 900, 70));
    place(m_note, QRect(62, 250, 900, 80));
}

QString CPlaceholderView::message() const { return m_title->text() + QLatin1Char('\n') + m_note->text(); }

void CPlaceholderView::refreshView() {
    std::string name = toolBarCaption(toolBarSetForLanguage(uiLanguage()), toolBarPositionOf(kind()));
    m_title->setText(QString::fromStdString(name));
    m_note->setText(uiText(msg::kScreenNotBuilt));
    QFont f = m_note->font();
    m_note->setFont(f);
}

/*
 * Builds the theme menu from three checkable actions, one per theme, held in m_actions by the
 * enum's value. Each action, and the menu's own action, carries an ownText flag and a message
 * property. Every item's trigger calls choose, which applies the theme, stores it and ticks it.
 * retranslate fills in the texts and ticks the theme in use.
 */
#include "thememenu.h"

#include <QActionGroup>

#include "lang/messages.h"
#include "uitext.h"

CThemeMenu::CThemeMenu(QWidget* parent) : QMenu(parent) {
    // The group is exclusive by default, so only one item is ticked at a time. m_actions runs from
    // Desktop at 0 to Dark at 2.
    auto* group = new QActionGroup(this);
    for (ETheme t : {ETheme::Desktop, ETheme::Light, ETheme::Dark}) {
        QAction* a = addAction(QString());
        a->setCheckable(true);
        a->setProperty("ownText", true);
        group->addAction(a);
        QObject::connect(a, &QAction::triggered, this, [this, t] { choose(t); });
        m_actions[static_cast<size_t>(t)] = a;
    }
    // Not in the main menu's text table: its texts are messages (named for the
    // access keys, which take the English text as their hint).
    auto name = [](QAction* a, std::string_view message) {
        a->setProperty("message", QByteArray(message.data(), qsizetype(message.size())));
    };
    name(m_actions[static_cast<size_t>(ETheme::Desktop)], msg::kThemeDesktop);
    name(m_actions[static_cast<size_t>(ETheme::Light)], msg::kThemeLight);
    name(m_actions[static_cast<size_t>(ETheme::Dark)], msg::kThemeDark);
    menuAction()->setProperty("ownText", true);
    name(menuAction(), msg::kThemeMenu);
}

void CThemeMenu::retranslate() {
    setTitle(uiText(msg::kThemeMenu));
    m_actions[static_cast<size_t>(ETheme::Desktop)]->setText(uiText(msg::kThemeDesktop));
    m_actions[static_cast<size_t>(ETheme::Light)]->setText(uiText(msg::kThemeLight));
    m_actions[static_cast<size_t>(ETheme::Dark)]->setText(uiText(msg::kThemeDark));
    // The tick comes from appliedTheme, so it matches the theme in use even when that was set
    // without choose.
    m_actions[static_cast<size_t>(appliedTheme())]->setChecked(true);
}

// The explicit tick keeps the menu right when choose is called from code rather than by a click.
void CThemeMenu::choose(ETheme theme) {
    applyTheme(theme);
    storeTheme(theme);
    m_actions[static_cast<size_t>(theme)]->setChecked(true);
}

/*
 * Builds the main window's menu bar and keeps its texts, ticks and access keys current. Each item
 * is a QAction whose data holds its command id, and the constructor registers it in
 * m_commandActions and connects its trigger to a hook. Menu titles and item texts stay empty until
 * retranslate runs. The main menu text table fills the plain items through the CMenuBarTexts
 * adapter, items marked "ownText" take their text from messages, and applyMnemonics then adds
 * access keys. The connection menu's port items are rebuilt by setPorts whenever the frame answers
 * the aboutToShow hook, and bindKeys sets shortcuts separately.
 */
#include "framemenus.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>

#include <utility>

#include "framecommands.h"
#include "lang/catalogue.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "platform/uiwork.h"
#include "screens/menumnemonics.h"
#include "screentable.h"
#include "thememenu.h"
#include "uitext.h"

namespace {

// Language menu in its order: language number, command id, flag picture.
struct SLanguageItem {
    int language;
    int command;
    const char* flag;  // nullptr: no flag picture
};
// The array's order is the language menu's order. languageCommandId and languageOfCommand search
// it linearly, returning 0 or -1 when nothing matches, and entries with a null flag get no icon.
const SLanguageItem kLanguageItems[kLanguageCount] = {
    {kPolish, MainMenuId::kPolish, "pl"},   {kRussian, MainMenuId::kRussian, "ru"},
    {kEnglish, MainMenuId::kEnglish, "en"}, {kGerman, MainMenuId::kGerman, "de"},
    {kItalian, MainMenuId::kItalian, "it"}, {kThai, MainMenuId::kThai, "th"},
    {kTurkish, MainMenuId::kTurkish, "tr"}, {kSpanish, MainMenuId::kSpanish, nullptr},
    {kPortuguese, MainMenuId::kPortuguese, nullptr}, {kChinese, MainMenuId::kChinese, nullptr},
};

// The menu bar as the main menu's text table sees it: four menus, items by
// position with their command ids (0 for a separator).
class CMenuBarTexts : public ILangMenu {
public:
    // Holds a reference to the frame's array, so it lives only for the applyTexts call in
    // retranslate. Positions 0–3 are m_menus, not positions on the bar, since the edit and
    // connection menus sit among them.
    explicit CMenuBarTexts(const std::array<QMenu*, 4>& menus) : m_menus(menus) {}
    int menuCount() const override { return static_cast<int>(m_menus.size()); }
    void setMenuText(int position, const std::string& text) override {
        m_menus[position]->setTitle(QString::fromStdString(text));
    }
    int itemCount(int position) const override { return static_cast<int>(m_menus[position]->actions().size()); }
    int32_t itemId(int position, int item) const override {
        // value() gives nullptr for an item past the end, so such an index reads as id 0, like a
        // separator. ownText items also report 0, so the table leaves alone the texts that
        // retranslate sets from messages.
        QAction* a = m_menus[position]->actions().value(item);
        // Items that set their own texts (from the messages) are left alone, like separators.
        return a && !a->isSeparator() && !a->property("ownText").toBool() ? a->data().toInt() : 0;
    }
    void setItemText(int position, int item, const std::string& text) override {
        // An item index past the end is ignored.
        if (QAction* a = m_menus[position]->actions().value(item))
            a->setText(QString::fromStdString(text));
    }

private:
    const std::array<QMenu*, 4>& m_menus;
};

// A flag as a pair of pictures: plain, and with a tick for the current language.
QIcon flagIcon(const char* code) {
    // One icon with two states: Off is the plain flag and On the ticked one, so a checked language
    // item shows the tick. Each state gets a 24×16 and a 48×32 pixmap, for scale factors 1 and 2.
    QSvgRenderer svg(QStringLiteral(":/flags/%1.svg").arg(QLatin1String(code)));
    QIcon icon;
    for (int scale : {1, 2}) {
        QSize size(24 * scale, 16 * scale);
        QPixmap plain(size);
        plain.fill(Qt::transparent);
        {
            QPainter p(&plain);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p, QRectF(0, 0, size.width(), size.height()));
            p.setPen(QPen(QColor(90, 90, 90), scale));
            // The border is inset by half a pen width. At scale 2 the rectangle runs from 1 to 47
            // across with a 2-pixel pen, so the stroke covers pixels 0–48 and none of it is
            // clipped.
            p.drawRect(QRectF(0.5 * scale, 0.5 * scale, size.width() - scale, size.height() - scale));
        }
        // The ticked picture starts as a copy of the bordered flag.
        QPixmap ticked = plain;
        {
            QPainter p(&ticked);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath tick;
            tick.moveTo(5 * scale, 8 * scale);
            tick.lineTo(10 * scale, 13 * scale);
            tick.lineTo(19 * scale, 3 * scale);
            // The same path is drawn with a 5-unit white pen and then a 2.6-unit green pen on top,
            // which leaves a white outline of 1.2 units on each side of the tick.
            p.setPen(QPen(Qt::white, 5 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(tick);
            p.setPen(QPen(QColor(0, 120, 0), 2.6 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(tick);
        }
        icon.addPixmap(plain, QIcon::Normal, QIcon::Off);
        icon.addPixmap(ticked, QIcon::Normal, QIcon::On);
    }
    return icon;
}

// The map screen's edits on its selection, in the Edit menu.
const std::pair<int, std::string_view> kMapEditCommands[] = {
    {kCmdMapInterpolate, msg::kMapInterpolateMenu}, {kCmdMapSmooth, msg::kMapSmoothMenu},
    {kCmdMapScale, msg::kMapScaleMenu},             {kCmdMapCopy, msg::kMapCopyMenu},
    {kCmdMapPaste, msg::kMapPasteMenu},
};

}  // namespace

int languageCommandId(int language) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (kLanguageItems[i].language == language)
            return kLanguageItems[i].command;
    return 0;
}

int languageOfCommand(int id) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (kLanguageItems[i].command == id)
            return kLanguageItems[i].language;
    return -1;
}

CFrameMenus::CFrameMenus(QMainWindow& window, SHooks hooks) : m_window(window), m_hooks(std::move(hooks)) {
    // The four table menus are added in order. The edit and connection menus are later inserted
    // before m_menus[1], so the bar reads: file, edit, connection, then m_menus[1] to m_menus[3].
    QMenuBar* bar = m_window.menuBar();
    for (int i = 0; i < 4; ++i)
        m_menus[i] = bar->addMenu(QString());

    // Items carry their command id: the text table and the tests find them by it.
    auto add = [this](QMenu* menu, int id) {
        QAction* a = menu->addAction(QString());
        a->setData(id);
        // Each trigger passes the id captured at creation to the command hook. The window is the
        // connection's context, so the connection ends with the window.
        QObject::connect(a, &QAction::triggered, &m_window, [this, id] { m_hooks.command(id); });
        // A repeated id would replace the earlier map entry. commandAction and bindKeys find items
        // here.
        m_commandActions[id] = a;
        return a;
    };
    add(m_menus[0], kCmdLoadSettings);
    add(m_menus[0], kCmdSaveSettings);
    // Not in the main menu's text table (its id is not given to it): its text
    // is a message, set by refreshTexts.
    m_restoreAction = add(m_menus[0], kCmdRestoreBackup);
    // The data becomes the negated id, so the text table's itemId does not match
    // kCmdRestoreBackup. m_commandActions, filled inside add, still maps the positive id to this
    // item.
    m_restoreAction->setData(-kCmdRestoreBackup);
    // The "message" property is what applyMnemonics reads to find the English hint.
    m_restoreAction->setProperty("message", QByteArray(msg::kRestoreBackupMenu.data(), msg::kRestoreBackupMenu.size()));
    // Recording and replay set their own texts (from the messages).
    m_menus[0]->addSeparator();
    const std::pair<int, std::string_view> own[] = {{kCmdRecordStart, msg::kRecordStart},
                                                    {kCmdRecordStop, msg::kRecordStop},
                                                    {kCmdDriveSave, msg::kDriveSaveMenu},
                                                    {kCmdReplayOpen, msg::kReplayOpen},
                                                    {kCmdReplayLeave, msg::kReplayLeave},
                                                    {kCmdDriveDiagnosis, msg::kDiagWindowCommand}};
    for (const auto& [id, text] : own) {
        QAction* a = add(m_menus[0], id);
        // ownText makes CMenuBarTexts report id 0, so the table skips these items and retranslate
        // sets their texts.
        a->setProperty("ownText", true);
        a->setProperty("message", QByteArray(text.data(), text.size()));
    }
    // The screens of the file menu (the workshop database's): found by their
    // shortcuts from any screen.
    bool first = true;
    for (const SScreenRow& row : screenTable().rows()) {
        // Rows with command 0 get no item, which is why retranslate checks commandAction for null
        // on these rows.
        if (row.place != EScreenPlace::FileMenu || row.command == 0)
            continue;
        // std::exchange returns true only for the first row that qualifies, so one separator comes
        // before the screens, and none is added when no row qualifies.
        if (std::exchange(first, false))
            m_menus[0]->addSeparator();
        QAction* a = add(m_menus[0], row.command);
        a->setProperty("ownText", true);
        a->setProperty("message", QByteArray(row.captionMessage.data(), qsizetype(row.captionMessage.size())));
        if (row.hasKey()) {
            a->setShortcut(row.keySequence());
            // WindowShortcut makes the key work while the main window is active, whichever screen
            // it shows.
            a->setShortcutContext(Qt::WindowShortcut);
        }
    }
    // The way out last, as in every program's file menu.
    m_menus[0]->addSeparator();
    add(m_menus[0], kCmdExit);

    // Undo and redo: a menu of their own after the file menu, outside the text
    // table's four (their texts are messages).
    m_editMenu = new QMenu(&m_window);
    // Inserted before the language menu's bar entry, right after the file menu.
    bar->insertMenu(m_menus[1]->menuAction(), m_editMenu);
    for (const auto& [id, text] : {std::pair<int, std::string_view>{kCmdUndo, msg::kUndo}, {kCmdRedo, msg::kRedo}}) {
        QAction* a = add(m_editMenu, id);
        a->setProperty("ownText", true);
        a->setProperty("message", QByteArray(text.data(), text.size()));
    }
    // The steps an undo would take, by name (filled by the edit history).
    m_undoList = m_editMenu->addMenu(QString());
    // The submenu's own action carries the message, so applyMnemonics gives its title an access
    // key with an English hint.
    m_undoList->menuAction()->setProperty("message",
                                          QByteArray(msg::kUndoListTitle.data(), qsizetype(msg::kUndoListTitle.size())));
    // The map screen's edits on its selection (enabled while it is shown).
    m_editMenu->addSeparator();
    for (const auto& [id, text] : kMapEditCommands) {
        QAction* a = add(m_editMenu, id);
        a->setProperty("ownText", true);
        a->setProperty("message", QByteArray(text.data(), text.size()));
    }

    // The connection: the ports with their states (filled when it opens), then
    // connecting, another scan, demonstration and the checks.
    m_connectionMenu = new QMenu(&m_window);
    // Tooltips are shown so each port's advice, set by setPorts, can be read.
    m_connectionMenu->setToolTipsVisible(true);
    bar->insertMenu(m_menus[1]->menuAction(), m_connectionMenu);
    // This separator marks the end of the port items. setPorts inserts each port before it, so
    // ports stay above the fixed commands.
    m_portsEnd = m_connectionMenu->addSeparator();
    for (const auto& [id, text] : {std::pair<int, std::string_view>{kCmdConnect, msg::kConnectionConnect},
                                   {kCmdRescan, msg::kConnectionRescan},
                                   {kCmdDemo, msg::kDemo},
                                   {kCmdConnectionChecks, msg::kConnectionChecksMenu}}) {
        QAction* a = add(m_connectionMenu, id);
        a->setProperty("ownText", true);
        a->setProperty("message", QByteArray(text.data(), text.size()));
    }
    // Each opening calls the hook, which lets the frame refresh the ports through setPorts before
    // the menu appears. Without the hook the list stays as it was.
    QObject::connect(m_connectionMenu, &QMenu::aboutToShow, &m_window, [this] {
        if (m_hooks.connectionMenuShown)
            m_hooks.connectionMenuShown();
    });

    for (int i = 0; i < kLanguageCount; ++i) {
        const SLanguageItem& item = kLanguageItems[i];
        // Language items are not made by add: their trigger calls the language hook with the
        // language number. They are still registered under their command id.
        QAction* a = m_menus[1]->addAction(QString());
        // Checkable, so the icon's On pixmap (the tick) shows for the checked language;
        // retranslate sets the check.
        a->setCheckable(true);
        a->setData(item.command);
        if (item.flag)
            a->setIcon(flagIcon(item.flag));
        int language = item.language;
        QObject::connect(a, &QAction::triggered, &m_window, [this, language] { m_hooks.language(language); });
        // Indexed by language number, not by menu position.
        m_langActions[language] = a;
        m_commandActions[item.command] = a;
    }
    m_menus[1]->addSeparator();
    m_themeMenu = new CThemeMenu(&m_window);
    m_menus[1]->addMenu(m_themeMenu);
    add(m_menus[2], kCmdDocumentation);
    add(m_menus[3], kCmdAbout);
}

void CFrameMenus::setPorts(const std::vector<SPortState>& ports, int chosen) {
    // Every item with a "port" property is taken out of the menu; deleteLater defers deleting it
    // until control returns to the event loop.
    for (QAction* a : portActions()) {
        m_connectionMenu->removeAction(a);
        a->deleteLater();
    }
    for (const SPortState& p : ports) {
        const SPortAdvice advice = portAdvice(p);
        // A path holds no access key: "&" is shown as it is.
        QString label = QString::fromStdString(p.label).replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The text is the escaped label, an em dash and the advice's state, and the advice's
        // wayOut becomes the tooltip.
        auto* a = new QAction(label + QStringLiteral(" \u2014 ") + QString::fromStdString(advice.state), m_connectionMenu);
        a->setCheckable(true);
        // An item is ticked only when its number equals chosen.
        a->setChecked(p.number == chosen);
        a->setToolTip(QString::fromStdString(advice.wayOut));
        // The "port" property marks the item for portActions, and for applyMnemonics, which skips
        // it.
        a->setProperty("port", p.number);
        const int number = p.number;
        QObject::connect(a, &QAction::triggered, &m_window, [this, number] {
            if (m_hooks.portChosen)
                m_hooks.portChosen(number);
        });
        // Inserting before the separator keeps the ports in the order of the given list.
        m_connectionMenu->insertAction(m_portsEnd, a);
    }
}

QList<QAction*> CFrameMenus::portActions() const {
    QList<QAction*> out;
    for (QAction* a : m_connectionMenu->actions())
        if (a->property("port").isValid())
            out << a;
    return out;
}

QAction* CFrameMenus::commandAction(int id) const {
    auto it = m_commandActions.find(id);
    // nullptr for an id that was never registered.
    return it == m_commandActions.end() ? nullptr : it->second;
}

void CFrameMenus::bindKeys() {
    // No null checks are made: the constructor registers all six of these ids.
    commandAction(kCmdLoadSettings)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    commandAction(kCmdSaveSettings)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    commandAction(kCmdExit)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    commandAction(kCmdDocumentation)->setShortcut(QKeySequence(Qt::Key_F1));
    commandAction(kCmdUndo)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    commandAction(kCmdRedo)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
}

void CFrameMenus::retranslate(IUiHost& host) {
    // The table's texts go through the adapter inside runUiWork with the host; the adapter borrows
    // m_menus only for this call.
    runUiWork(host, [this] {
        CMenuBarTexts menu(m_menus);
        m_menuTexts.applyTexts(menu);
    });
    // This item's negated id keeps the table off it, so its text is set here from its message.
    m_restoreAction->setText(uiText(msg::kRestoreBackupMenu));
    for (int i = 0; i < kLanguageCount; ++i)
        m_langActions[kLanguageItems[i].language]->setChecked(kLanguageItems[i].language == uiLanguage());
    commandAction(kCmdRecordStart)->setText(uiText(msg::kRecordStart));
    commandAction(kCmdRecordStop)->setText(uiText(msg::kRecordStop));
    commandAction(kCmdDriveSave)->setText(uiText(msg::kDriveSaveMenu));
    commandAction(kCmdReplayOpen)->setText(uiText(msg::kReplayOpen));
    commandAction(kCmdReplayLeave)->setText(uiText(msg::kReplayLeave));
    commandAction(kCmdDriveDiagnosis)->setText(uiText(msg::kDiagWindowCommand));
    m_editMenu->setTitle(uiText(msg::kEditMenu));
    m_connectionMenu->setTitle(uiText(msg::kConnectionMenu));
    for (const auto& [id, text] : {std::pair<int, std::string_view>{kCmdConnect, msg::kConnectionConnect},
                                   {kCmdRescan, msg::kConnectionRescan},
                                   {kCmdDemo, msg::kDemo},
                                   {kCmdConnectionChecks, msg::kConnectionChecksMenu}})
        commandAction(id)->setText(uiText(text));
    commandAction(kCmdUndo)->setText(uiText(msg::kUndo));
    commandAction(kCmdRedo)->setText(uiText(msg::kRedo));
    m_undoList->setTitle(uiText(msg::kUndoListTitle));
    for (const auto& [id, text] : kMapEditCommands)
        commandAction(id)->setText(uiText(text));
    // Rows with command 0 have no item, and the null check skips them.
    for (const SScreenRow& row : screenTable().rows())
        if (row.place == EScreenPlace::FileMenu)
            if (QAction* a = commandAction(row.command))
                a->setText(uiText(row.captionMessage));
    m_themeMenu->retranslate();
    // Access keys come last: applyMnemonics rewrites the texts set above, and any setText after it
    // would drop the keys.
    applyMnemonics();
}

void CFrameMenus::applyMnemonics() {
    // The English text of an item is the hint for a script without letters of
    // its own keys (Thai, Chinese).
    auto hintOf = [](QAction* a) -> std::string {
        // An item with a message uses that message's English translation. Other items are table
        // items, looked up in the English main menu table by their command id. A missing
        // translation gives an empty hint.
        const QByteArray message = a->property("message").toByteArray();
        if (!message.isEmpty()) {
            auto t = messageTranslation(kEnglish, std::string_view(message.constData(), size_t(message.size())));
            return t ? std::string(*t) : std::string();
        }
        auto t = controlTranslation(kEnglish, ETextTable::MainMenu, a->data().toInt());
        return t ? std::string(*t) : std::string();
    };
    auto apply = [](const QList<QAction*>& actions, const std::vector<std::string>& hints) {
        std::vector<std::string> texts;
        for (QAction* a : actions)
            texts.push_back(a->text().toStdString());
        // The result is read back by index, one text for each action, in the same order.
        const std::vector<std::string> keyed = withMnemonics(texts, hints);
        for (qsizetype i = 0; i < actions.size(); ++i)
            actions[i]->setText(QString::fromStdString(keyed[size_t(i)]));
    };
    // The menu bar: its menus' titles.
    QList<QAction*> titles;
    std::vector<std::string> titleHints;
    for (QAction* a : m_window.menuBar()->actions()) {
        titles.push_back(a);
        std::optional<std::string_view> hint;
        // The edit and connection titles are messages, and the four table menus are looked up by
        // their index 0–3. Any other bar entry gets an empty hint.
        if (a == m_editMenu->menuAction())
            hint = messageTranslation(kEnglish, msg::kEditMenu);
        if (a == m_connectionMenu->menuAction())
            hint = messageTranslation(kEnglish, msg::kConnectionMenu);
        for (int i = 0; i < int(m_menus.size()); ++i)
            if (a == m_menus[i]->menuAction())
                hint = controlTranslation(kEnglish, ETextTable::MainMenu, i);
        titleHints.push_back(hint ? std::string(*hint) : std::string());
    }
    apply(titles, titleHints);
    // Each menu's items get their keys as one set, apart from the bar titles above.
    std::vector<QMenu*> menus(m_menus.begin(), m_menus.end());
    menus.push_back(m_editMenu);
    menus.push_back(m_connectionMenu);
    // The theme menu is included, so its items get access keys too.
    menus.push_back(m_themeMenu);
    for (QMenu* menu : menus) {
        QList<QAction*> items;
        std::vector<std::string> hints;
        for (QAction* a : menu->actions()) {
            // The ports' items are named by their paths, without access keys.
            if (a->isSeparator() || a->property("port").isValid())
                continue;
            items.push_back(a);
            hints.push_back(hintOf(a));
        }
        apply(items, hints);
    }
}

/*
 * Builds the window's screen table by expanding the rows of screens.def into SScreenRow records
 * through the three row macros, and answers lookups by scanning the rows in table order, so the
 * first match wins. One table, made on first use, serves the whole program. CScreenRegistration
 * adds a row for its own lifetime and takes it out again only if the add was accepted. A new row
 * is refused when its kind, command, key, view name or shot name clashes with any row already
 * there.
 */
#include "screentable.h"

#include <algorithm>

#include "autosetupview.h"
#include "chartview.h"
#include "devinfoview.h"
#include "displayview.h"
#include "errcodesview.h"
#include "framecommands.h"
#include "fuelsensorview.h"
#include "lang/messages.h"
#include "mainview.h"
#include "mapcorrview.h"
#include "mapcreateview.h"
#include "screens/toolbarcaptions.h"
#include "servicetoolsview.h"
#include "settingsview.h"
#include "timecorrview.h"
#include "workshopview.h"

namespace {

// Wraps a view class as a factory that makes it with new, given the view context and parent
// widget.
template <class V>
SScreenRow::TFactory make() {
    return [](const SViewContext& ctx, QWidget* parent) -> CMainMenuView* { return new V(ctx, parent); };
}

// The rows of screens.def, in its order.
std::vector<SScreenRow> programScreens() {
    std::vector<SScreenRow> rows;
    // The parameter order here is what all three macros below pass, so changing it means changing
    // each macro with it.
    auto add = [&rows](std::optional<EViewKind> kind, int command, EScreenPlace place, const char* picture,
                       QKeyCombination key, const char* view, const char* shot, std::string_view caption,
                       EScreenShown shown, bool staged, bool holds, SScreenRow::TFactory factory) {
        SScreenRow r;
        r.kind = kind;
        r.command = command;
        r.place = place;
        r.picture = picture;
        r.captionMessage = caption;
        r.key = key;
        r.viewName = view;
        r.shotName = shot;
        r.stagedShot = staged;
        r.shown = shown;
        r.holdsWhileWorking = holds;
        r.factory = std::move(factory);
        rows.push_back(std::move(r));
    };
    const QKeyCombination none;
// A start screen gets only its kind, shot name, staging flag and factory; command 0 keeps it out
// of rowOfCommand and place None keeps it off the tool bar.
#define Q385_START_SCREEN(kind, shot, staged, view)                                                       \
    add(EViewKind::kind, 0, EScreenPlace::None, nullptr, none, nullptr, shot, {}, EScreenShown::Nothing, \
        staged, false, make<view>());
#define Q385_SCREEN(kind, command, id, place, picture, key, viewName, shot, caption, shown, staged, holds, \
                    view)                                                                                 \
    add(EViewKind::kind, command, EScreenPlace::place, picture, key, viewName, shot, caption,             \
        EScreenShown::shown, staged, holds, make<view>());
// A tool command has no kind and a null factory, so isScreen is false for its row, yet it still
// takes a place on the tool bar.
#define Q385_TOOL_COMMAND(command, id, picture)                                             \
    add(std::nullopt, command, EScreenPlace::ToolBar, picture, none, nullptr, nullptr, {}, \
        EScreenShown::Nothing, false, false, nullptr);
#include "screens.def"
    return rows;
}

}  // namespace

CScreenTable::CScreenTable() : m_rows(programScreens()) {}

const SScreenRow* CScreenTable::row(EViewKind kind) const {
    for (const SScreenRow& r : m_rows)
        if (r.kind == kind)
            return &r;
    return nullptr;
}

const SScreenRow* CScreenTable::rowOfCommand(int command) const {
    // Command 0 means none on many rows; without this check the first such row would be returned.
    if (command == 0)
        return nullptr;
    for (const SScreenRow& r : m_rows)
        if (r.command == command)
            return &r;
    return nullptr;
}

const SScreenRow* CScreenTable::rowOfViewName(const QString& name) const {
    // The name is trimmed and compared ignoring case, so " Chart " finds a row named "chart"; rows
    // without a view name are skipped.
    for (const SScreenRow& r : m_rows)
        if (r.viewName && name.trimmed().compare(QLatin1String(r.viewName), Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

std::vector<const SScreenRow*> CScreenTable::toolBarRows() const {
    std::vector<const SScreenRow*> bar;
    for (const SScreenRow& r : m_rows)
        if (r.place == EScreenPlace::ToolBar)
            bar.push_back(&r);
    return bar;
}

QStringList CScreenTable::viewNames() const {
    QStringList names;
    for (const SScreenRow& r : m_rows)
        if (r.viewName)
            names << QLatin1String(r.viewName);
    return names;
}

bool CScreenTable::add(SScreenRow row) {
    // Two names clash only when both are set and equal; a null on either side never clashes.
    auto same = [](const char* a, const char* b) { return a && b && QLatin1String(a) == QLatin1String(b); };
    for (const SScreenRow& r : m_rows) {
        // Kind, command and key count only when the new row has one, so any number of rows without
        // them can coexist.
        if ((row.kind && r.kind == row.kind) || (row.command != 0 && r.command == row.command) ||
            (row.hasKey() && r.hasKey() && r.key == row.key) || same(r.viewName, row.viewName) ||
            same(r.shotName, row.shotName))
            return false;
    }
    m_rows.push_back(std::move(row));
    return true;
}

void CScreenTable::remove(EViewKind kind) {
    // Removes every row of this kind; pointers got from the lookups may dangle after this or after
    // add, since both reshape the vector.
    std::erase_if(m_rows, [kind](const SScreenRow& r) { return r.kind == kind; });
}

CScreenTable& screenTable() {
    // A function-local static is made on the first call, so registrations in other files' static
    // objects find the table already built.
    static CScreenTable table;
    return table;
}

CScreenRegistration::CScreenRegistration(SScreenRow row) : m_kind(row.kind) {
    // The kind is copied before the row is moved into the table.
    m_added = screenTable().add(std::move(row));
}

CScreenRegistration::~CScreenRegistration() {
    // A row without a kind stays in the table, as remove finds rows by kind only.
    if (m_added && m_kind)
        screenTable().remove(*m_kind);
}

std::string toolBarCaption(const SScreenRow& row, int set) {
    if (set < 0 || set >= kToolBarSets)
        return {};
    // Example: a row with an empty caption message and command 12 takes the main menu text of
    // command 12 in set `set`.
    return row.captionMessage.empty() ? toolBarCommandCaption(set, row.command)
                                      : toolBarMessageCaption(set, row.captionMessage);
}

QKeySequence screenKey(EViewKind kind) {
    const SScreenRow* r = screenTable().row(kind);
    return r ? r->keySequence() : QKeySequence();
}

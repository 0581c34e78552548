#pragma once
// The injection map grid: 15 engine-speed rows by 19 petrol-time columns with
// their labels, a selection made with the mouse or the keyboard, the marked
// operating-point cell, the context menu "Poprawki" with its value dialogs and
// an in-place editor. The cells live in a CInjMapGrid; the hosting view sends
// the edits to the controller (regionHandler, cellHandler).
// Keys: the arrows move the cell (with Shift they span), Enter or a typed
// number opens the editor, + and - step the selection by 1, Esc clears the
// selection, the menu key opens "Poprawki". On a rectangle: Ctrl+I interpolates,
// Ctrl+G smooths, Ctrl+K scales, Ctrl+C copies it as text, Ctrl+V pastes text
// with its first value on the selection's first cell.

#include <QDialog>

#include "platform/uihost.h"
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "analysis/mapfromdrive.h"
#include "calib/injmap.h"
#include "calib/mapedit.h"

class QLabel;
class QMenu;
class QPushButton;
class IUiHost;

// The percent of scale: a number with two decimals at most, OK and Cancel.
class CMapScaleDlg : public QDialog {
public:
    CMapScaleDlg(IUiHost* host, QWidget* parent);
    // Hundredths of a percent once closed with OK.
    std::optional<int> pctHundredths() const { return m_pct; }
    QLineEdit* field() const { return m_field; }
    void accept() override;

private:
    IUiHost* m_host;
    QLineEdit* m_field;
    std::optional<int> m_pct;
};

// The in-place editor of one cell: Enter commits, Esc cancels.
class CMapEdit : public QLineEdit {
public:
    explicit CMapEdit(QWidget* parent);
    std::function<void(bool commit)> finished;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// The value dialog of add, subtract and set: one whole number with "%".
class CMapValueDlg : public QDialog {
public:
    // Messages go through the host (none: a plain box).
    CMapValueDlg(EMapRegionOp op, IUiHost* host, QWidget* parent);
    // The accepted amount once closed with OK.
    std::optional<int> amount() const { return m_amount; }
    QLineEdit* field() const { return m_field; }
    QPushButton* cancelButton() const { return m_cancel; }
    void accept() override;

private:
    EMapRegionOp m_op;
    IUiHost* m_host;
    QLineEdit* m_field;
    QPushButton* m_cancel = nullptr;
    std::optional<int> m_amount;
};

class CMapArray : public QWidget {
public:
    explicit CMapArray(QWidget* parent = nullptr);

    void setHost(IUiHost* host) { m_host = host; }
    CInjMapGrid& grid() { return m_grid; }
    const CInjMapGrid& grid() const { return m_grid; }

    // Called with the accepted amount after the local change.
    std::function<void(EMapRegionOp op, int amount)> regionHandler;
    // Called after the editor's commit with the value the controller is to be sent.
    std::function<void(int speedBand, int petrolBand, int value)> cellHandler;

    // The four menu commands (a dialog first for add, subtract and set).
    void onAdd() { runRegion(EMapRegionOp::Add); }
    void onSubtract() { runRegion(EMapRegionOp::Subtract); }
    void onSet() { runRegion(EMapRegionOp::Set); }
    void onClear() { runRegion(EMapRegionOp::Clear); }
    // The operation with an amount already accepted (the dialogs' result).
    void applyRegion(EMapRegionOp op, int amount);

    // ---- the proposal from a drive, a layer over the cells -----------------------------------
    // Each cell with a proposal shows it in its corner, framed; the menu then
    // offers to accept it for the selected cells (one cell, or many) or to drop it.
    void setProposal(const std::optional<TMapProposalCells>& proposal);
    const std::optional<TMapProposalCells>& proposal() const { return m_proposal; }
    // The selected cells that have a proposal.
    int selectedProposals() const;
    // Called by the menu's "accept" (with the selection) and "drop".
    std::function<void()> acceptProposalHandler;
    std::function<void()> discardProposalHandler;
    // The menu items' command ids (the screen's button is kMapDriveCommand).
    static constexpr int kMapDriveCommand = 32940;
    static constexpr int kAcceptProposalCommand = 32941;
    static constexpr int kDiscardProposalCommand = 32942;
    // An edit on the selection, computed on the cells the grid shows, with its
    // name ("smooth 2000–3500 rpm × 4–7 ms"); the hosting view sends it.
    std::function<void(const SMapComputed& edit, const std::string& what)> selectionEditHandler;
    // The selection as one rectangle; nothing for none or another shape.
    std::optional<SMapRect> selectionRect() const;
    void onInterpolate(EMapAlong along);
    void onSmooth();
    void onScale();  // the percent dialog first
    void applyScale(int pctHundredths);
    void onCopy();
    void onPaste();
    // Pastes a copied block with its first value on the selection's first cell.
    void pasteText(const std::string& text);

    // The context menu in the current language.
    QMenu* buildContextMenu(QWidget* parent);
    // Opens the in-place editor on a cell.
    void editCell(int speedBand, int petrolBand);
    // The keyboard's cell (arrows, clicks).
    int currentRow() const { return m_curRow; }
    int currentCol() const { return m_curCol; }
    CMapEdit* editor() const { return m_editor; }

    // Cell geometry, for drawing and for the tests.
    QRect cellRect(int speedBand, int petrolBand) const;
    QRect rowLabelRect(int row) const;
    QRect colLabelRect(int col) const;
    // The colour legend under the grid.
    QRect legendRect() const;
    // What a cell shows: one format for every cell (mapCellText).
    QString cellText(int speedBand, int petrolBand) const;
    // The colour of a value: a diverging scale, white at 0.
    static QColor valueColor(double v);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void runRegion(EMapRegionOp op);
    // The selection as one rectangle, or the message that one is needed.
    std::optional<SMapRect> requireRect();
    void say(const QString& text, EMsgIcon icon);
    // Row and column under a point: -1 for the label strip, nothing outside.
    bool hit(const QPoint& p, int& row, int& col) const;
    double cellW() const;
    double cellH() const;
    int titleHeight() const;   // the petrol-time axis title above the column labels
    int titleWidth() const;    // the engine-speed axis title left of the row labels
    int legendHeight() const;  // the colour legend under the grid
    void closeEditor(bool commit);
    // Opens the editor on the keyboard's cell with the typed text in it.
    void typeIntoCell(const QString& typed);

    CInjMapGrid m_grid;
    std::optional<TMapProposalCells> m_proposal;
    IUiHost* m_host = nullptr;
    int m_anchorRow = 0, m_anchorCol = 0;  // where a span starts
    int m_curRow = 0, m_curCol = 0;        // the keyboard's cell
    bool m_dragging = false;
    CMapEdit* m_editor = nullptr;
    int m_editRow = -1, m_editCol = -1;
};

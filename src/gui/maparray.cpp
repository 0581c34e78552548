/*
 * Edits the correction map as a grid. CMapArray paints the labels, axis titles, heat-coloured
 * cells, an optional proposal layer, the selection outline, the operating point and a colour
 * legend. The mouse and keys move a current cell and an anchor that build the selection in m_grid.
 * Region operations change m_grid and then call regionHandler, and a committed cell calls
 * cellHandler. Rectangle edits (interpolate, smooth, scale, paste) compute new values and pass
 * them with a label to selectionEditHandler. CMapEdit is the in-cell editor, and the two dialogs
 * ask for an amount or a percent.
 */
#include "maparray.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "errors/caught.h"
#include "lang/messages.h"
#include "lang/texttables.h"
#include "platform/uihost.h"
#include "qtuihost.h"
#include "screens/scales.h"
#include "uitext.h"
#include "theme.h"

namespace {

// A lookup that throws is logged and yields an empty string, so building a dialog or menu carries
// on.
QString tableText(const CMultiLangText& t, int32_t id) {
    auto r = catchError([&] { return QString::fromStdString(t.text(id)); });
    if (!r)
        logCaughtError("map table text", r.error().get());
    return r.value_or(QString());
}

// cellW divides the width left after the title strip by columns plus this share; for instance 10
// columns and 1130 px give 1130 / 11.3 = 100 px per cell and 130 px of labels.
constexpr double kLabelShare = 1.3;  // the row-label column is this many cells wide
// A cell the controller holds outside -50..+50: a yellow cell in a purple frame,
// unlike any colour of the -50..+50 scale.
const QColor kOutOfRangeFill(255, 232, 0);
// The proposal from a drive: a dashed teal frame and the proposed value in the cell's corner.
const QColor kProposalColor(0, 110, 120);
// Pen colour of the out-of-range frame and of the text inside such a cell.
const QColor kOutOfRangeColor(150, 0, 150);

// A value dialog: its field row above OK and Cancel (texts empty: the usual
// ones). Returns the Cancel button.
QPushButton* layOutValueDialog(QDialog* dlg, QHBoxLayout* row, const QString& ok, const QString& cancel) {
    // Empty texts fall back to "OK" and the translated Cancel.
    auto* okButton = new QPushButton(ok.isEmpty() ? QStringLiteral("OK") : ok, dlg);
    // OK is the default button, so Enter in the field accepts the dialog.
    okButton->setDefault(true);
    QObject::connect(okButton, &QPushButton::clicked, dlg, &QDialog::accept);
    auto* cancelButton = new QPushButton(cancel.isEmpty() ? uiText(msg::kCancel) : cancel, dlg);
    QObject::connect(cancelButton, &QPushButton::clicked, dlg, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    // The layout is installed on dlg, which then owns the field row and the button row.
    auto* all = new QVBoxLayout(dlg);
    all->addLayout(row);
    all->addLayout(buttons);
    return cancelButton;
}

}  // namespace

// ---- CMapEdit ---------------------------------------------------------------------------------

CMapEdit::CMapEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    // The validator allows partial input such as "-" while typing; the final text is checked where
    // it is committed.
    setValidator(new QIntValidator(-999, 999, this));
}

void CMapEdit::keyPressEvent(QKeyEvent* e) {
    // Return or Enter commits and Escape cancels; both stop here, so QLineEdit never handles them.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (finished)
            finished(true);
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        if (finished)
            finished(false);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// closeEditor hides the editor before it gives the focus back to the grid, so the focus-out that
// follows finds the editor hidden and does not report a second cancel.
void CMapEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Leaving the editor elsewhere cancels, as Esc does.
    if (isVisible() && finished)
        finished(false);
}

// ---- the value dialogs ---------------------------------------------------------------------------

CMapValueDlg::CMapValueDlg(EMapRegionOp op, IUiHost* host, QWidget* parent)
    : QDialog(parent), m_op(op), m_host(host) {
    // Each operation takes its own text table; any operation other than add and subtract uses the
    // set texts.
    QString caption, label, ok, cancel;
    auto fill = [&](const CMultiLangText& t, int32_t captionId, int32_t labelId, int32_t okId, int32_t cancelId) {
        caption = tableText(t, captionId);
        label = tableText(t, labelId);
        ok = tableText(t, okId);
        cancel = tableText(t, cancelId);
    };
    if (op == EMapRegionOp::Add)
        fill(CMapAddDlgTexts(), MapAddDlgId::kCaption, MapAddDlgId::kLabel, MapAddDlgId::kOk, MapAddDlgId::kCancel);
    else if (op == EMapRegionOp::Subtract)
        fill(CMapSubbDlgTexts(), MapSubbDlgId::kCaption, MapSubbDlgId::kLabel, MapSubbDlgId::kOk,
             MapSubbDlgId::kCancel);
    else
        fill(CMapSetDlgTexts(), MapSetDlgId::kCaption, MapSetDlgId::kLabel, MapSetDlgId::kOk, MapSetDlgId::kCancel);
    setWindowTitle(caption);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label, this));
    m_field = new QLineEdit(this);
    m_field->setValidator(new QIntValidator(-999, 999, this));
    m_field->setAlignment(Qt::AlignRight);
    // The field starts at 0, selected, so the first keystroke replaces it.
    m_field->setText(QStringLiteral("0"));
    m_field->selectAll();
    row->addWidget(m_field);
    row->addWidget(new QLabel(QStringLiteral("%"), this));
    // Cancel leaves the map as it is (so does Esc).
    m_cancel = layOutValueDialog(this, row, ok, cancel);
}

// Text that is not a number is refused just like an amount that acceptMapAmount rejects for this
// operation.
void CMapValueDlg::accept() {
    bool ok = false;
    int entered = m_field->text().toInt(&ok);
    std::optional<int> a = ok ? acceptMapAmount(m_op, entered) : std::nullopt;
    if (!a) {
        // A negative amount for add or subtract: say so and stay open.
        if (m_host) {
            m_host->messageBox(uiText(msg::kEnterPositiveNumber).toStdString(), EMsgIcon::None, EMsgButtons::Ok);
        } else {
            // Without a host the message box is built here, parented to the dialog, and freed once
            // it closes.
            std::unique_ptr<QMessageBox> box(
                CQtUiHost::buildMessageBox(this, uiText(msg::kEnterPositiveNumber), EMsgIcon::None, EMsgButtons::Ok));
            box->exec();
        }
        // The field gets the focus back with its text selected, so the user can retype at once.
        m_field->setFocus();
        m_field->selectAll();
        return;
    }
    // The amount is stored only on success; the caller reads it after exec returns Accepted.
    m_amount = a;
    QDialog::accept();
}

// ---- the percent of scale -------------------------------------------------------------------------

CMapScaleDlg::CMapScaleDlg(IUiHost* host, QWidget* parent) : QDialog(parent), m_host(host) {
    // Unlike the value dialog, the field has no validator: parseMapPercent judges the trimmed text
    // on OK.
    setWindowTitle(uiText(msg::kMapScaleMenu));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(uiText(msg::kMapScaleLabel), this));
    m_field = new QLineEdit(this);
    m_field->setAlignment(Qt::AlignRight);
    m_field->setText(QStringLiteral("0"));
    m_field->selectAll();
    row->addWidget(m_field);
    row->addWidget(new QLabel(QStringLiteral("%"), this));
    layOutValueDialog(this, row, QString(), QString());
}

void CMapScaleDlg::accept() {
    // A refused text leaves m_pct empty, which onScale also checks after an accepted exec.
    m_pct = parseMapPercent(m_field->text().trimmed().toStdString());
    if (!m_pct) {
        // Without a host nothing is said; the field is only reselected.
        if (m_host)
            m_host->messageBox(uiText(msg::kMapScaleRefused).toStdString(), EMsgIcon::Warning, EMsgButtons::Ok);
        m_field->setFocus();
        m_field->selectAll();
        return;
    }
    QDialog::accept();
}

// ---- CMapArray ------------------------------------------------------------------------------------

CMapArray::CMapArray(QWidget* parent) : QWidget(parent) {
    // Strong focus lets the grid take the keys after both a click and Tab.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
}

// The title strips follow the font: one text line plus 4 px; the legend takes two lines plus 6 px.
int CMapArray::titleHeight() const { return fontMetrics().height() + 4; }
int CMapArray::titleWidth() const { return fontMetrics().height() + 4; }
int CMapArray::legendHeight() const { return fontMetrics().height() * 2 + 6; }

double CMapArray::cellW() const { return (width() - titleWidth()) / (kMapGridCols + kLabelShare); }
// One extra row is counted for the column labels above the cells.
double CMapArray::cellH() const { return (height() - titleHeight() - legendHeight()) / double(kMapGridRows + 1); }

QRect CMapArray::cellRect(int speedBand, int petrolBand) const {
    // Speed bands run down the grid, petrol bands across it, under and beside the axis titles.
    double x0 = titleWidth() + cellW() * (kLabelShare + petrolBand), y0 = titleHeight() + cellH() * (speedBand + 1);
    return QRect(QPoint(int(std::round(x0)), int(std::round(y0))),
                 QPoint(int(std::round(x0 + cellW())) - 1, int(std::round(y0 + cellH())) - 1));
}

// The row label spans from the vertical title to the left edge of the row's first cell.
QRect CMapArray::rowLabelRect(int row) const {
    QRect c = cellRect(row, 0);
    return QRect(titleWidth(), c.top(), c.left() - titleWidth(), c.height());
}

QRect CMapArray::colLabelRect(int col) const {
    QRect c = cellRect(0, col);
    // The column label spans from the bottom of the title down to its column's first cell.
    return QRect(c.left(), titleHeight(), c.width(), c.top() - titleHeight());
}

QRect CMapArray::legendRect() const {
    // The legend sits 4 px under the last row and spans from the first to the last column.
    const QRect last = cellRect(kMapGridRows - 1, kMapGridCols - 1);
    const QRect first = cellRect(kMapGridRows - 1, 0);
    return QRect(first.left(), last.bottom() + 4, last.right() - first.left() + 1, legendHeight() - 4);
}

QString CMapArray::cellText(int speedBand, int petrolBand) const {
    return QString::fromStdString(mapCellText(m_grid.cellValue(speedBand, petrolBand)));
}

QColor CMapArray::valueColor(double v) {
    // The share t of the limit is clamped to 0..1. Any nonzero value moves at least 15 % toward
    // the far colour, and (t > 0) keeps 0 plain white. For example, at half the limit the factor
    // is 0.15 + 0.85 × 0.5 = 0.575, and a positive value gives red 255 − 41 × 0.575 ≈ 231, green ≈
    // 143, blue ≈ 131.
    double t = std::clamp(std::abs(v) / kMapValueLimit, 0.0, 1.0);
    // White at 0; warm (more gas) above, cool (less gas) below.
    QColor far = v >= 0 ? QColor(214, 60, 40) : QColor(40, 100, 210);
    auto mix = [t](int a, int b) { return int(std::round(a + (b - a) * (0.15 + 0.85 * t) * (t > 0))); };
    return QColor(mix(255, far.red()), mix(255, far.green()), mix(255, far.blue()));
}

// Layers are painted in order (cells, proposals, selection, operating point, focus, legend), and
// each later one lies over the earlier ones.
void CMapArray::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    QFont f = font();
    p.setFont(f);
    const QFontMetrics fm(f);
    const QColor labelBg = palette().color(QPalette::Button);
    const QColor lines = palette().color(QPalette::Mid);
    const QColor text = palette().color(QPalette::ButtonText);
    auto drawLabel = [&](const QRect& r, const std::string& label) {
        p.fillRect(r, labelBg);
        p.setPen(lines);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(text);
        p.drawText(r, Qt::AlignCenter, QString::fromStdString(label));
    };
    for (int c = 0; c < kMapGridCols; ++c)
        drawLabel(colLabelRect(c), mapPetrolLabel(c));
    for (int r = 0; r < kMapGridRows; ++r)
        drawLabel(rowLabelRect(r), mapSpeedLabel(r));
    // Fills the corner where the row-label column meets the column-label row.
    p.fillRect(QRect(titleWidth(), titleHeight(), rowLabelRect(0).width(), colLabelRect(0).height()), labelBg);

    // Axis titles with their units: petrol time across, engine speed down.
    const QRect firstCol = colLabelRect(0), lastCol = colLabelRect(kMapGridCols - 1);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(firstCol.left(), 0, lastCol.right() - firstCol.left(), titleHeight()), Qt::AlignCenter,
               uiText(msg::kReportAxisPetrol));
    const QRect firstRow = rowLabelRect(0), lastRow = rowLabelRect(kMapGridRows - 1);
    p.save();
    // Moves the origin to the middle of the rows and turns the painter by −90°, so the speed title
    // reads upward, centred on the rows.
    p.translate(0, (firstRow.top() + lastRow.bottom()) / 2.0);
    p.rotate(-90);
    const double rowsH = lastRow.bottom() - firstRow.top();
    p.drawText(QRectF(-rowsH / 2, 0, rowsH, titleWidth()), Qt::AlignCenter, uiText(msg::kMapSpeedAxis));
    p.restore();

    // Zeros faintly, so that the cells that correct stand out.
    QColor faint = palette().color(QPalette::PlaceholderText);
    for (int r = 0; r < kMapGridRows; ++r) {
        for (int c = 0; c < kMapGridCols; ++c) {
            QRect cr = cellRect(r, c);
            const double v = m_grid.cellValue(r, c);
            // The heat colour stays under a selection; the selection is outlined below.
            QColor bg = m_grid.isOutOfRange(r, c) ? kOutOfRangeFill : valueColor(v);
            p.fillRect(cr, bg);
            // Grid lines are the cell's own colour darkened by 30 %, so they stay visible on every
            // fill.
            p.setPen(blendColor(bg, Qt::black, 0.3));
            p.drawRect(cr.adjusted(0, 0, -1, -1));
            if (m_grid.isOutOfRange(r, c)) {
                p.setPen(QPen(kOutOfRangeColor, 2));
                p.drawRect(cr.adjusted(1, 1, -2, -2));
                p.setPen(kOutOfRangeColor);
            } else {
                p.setPen(mapCellIsZero(v) ? faint : QColor(Qt::black));
            }
            // Under a proposal the cell's own value keeps the left half.
            const bool proposed = m_proposal && (*m_proposal)[static_cast<size_t>(r)][static_cast<size_t>(c)];
            // A cell with a proposal keeps its own value in the left half; the proposal is drawn
            // in the right half later.
            p.drawText(proposed ? cr.adjusted(2, 0, -cr.width() / 2, 0) : cr, Qt::AlignCenter, cellText(r, c));
        }
    }
    // The proposal layer: the cell's value moves to the left, the proposal stands
    // in bold at the right, and the cell is framed dashed.
    if (m_proposal) {
        QFont small = f;
        small.setBold(true);
        for (int r = 0; r < kMapGridRows; ++r)
            for (int c = 0; c < kMapGridCols; ++c) {
                const std::optional<int>& v = (*m_proposal)[static_cast<size_t>(r)][static_cast<size_t>(c)];
                if (!v)
                    continue;
                const QRect cr = cellRect(r, c);
                // A translucent white patch keeps the proposal readable on any heat colour.
                p.fillRect(cr.adjusted(cr.width() / 2, 1, -1, -1), QColor(255, 255, 255, 200));
                p.setPen(QPen(kProposalColor, 2, Qt::DashLine));
                p.setBrush(Qt::NoBrush);
                p.drawRect(cr.adjusted(1, 1, -2, -2));
                p.setFont(small);
                p.setPen(kProposalColor);
                p.drawText(cr.adjusted(cr.width() / 2, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter,
                           QString::number(*v));
                // The normal font is restored after each proposal, so the remaining text is drawn
                // normal.
                p.setFont(f);
            }
    }
    // The selection: its outline, drawn where a selected cell meets one that is not.
    p.setPen(QPen(palette().color(QPalette::Highlight), 3, Qt::SolidLine, Qt::SquareCap));
    // An edge is drawn only where the neighbour is unselected or outside the grid. A rectangle
    // therefore gets one border, and scattered cells each get their own.
    for (int r = 0; r < kMapGridRows; ++r)
        for (int c = 0; c < kMapGridCols; ++c) {
            if (!m_grid.isSelected(r, c))
                continue;
            const QRect cr = cellRect(r, c).adjusted(1, 1, -1, -1);
            auto selected = [&](int rr, int cc) {
                return rr >= 0 && cc >= 0 && rr < kMapGridRows && cc < kMapGridCols && m_grid.isSelected(rr, cc);
            };
            if (!selected(r - 1, c))
                p.drawLine(cr.topLeft(), cr.topRight());
            if (!selected(r + 1, c))
                p.drawLine(cr.bottomLeft(), cr.bottomRight());
            if (!selected(r, c - 1))
                p.drawLine(cr.topLeft(), cr.bottomLeft());
            if (!selected(r, c + 1))
                p.drawLine(cr.topRight(), cr.bottomRight());
        }
    // The operating point: a thick black frame over everything else.
    QRect m = cellRect(m_grid.markedSpeedBand(), m_grid.markedPetrolBand());
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(m.adjusted(1, 1, -2, -2));
    if (hasFocus()) {
        p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        // A dotted frame marks the keyboard's current cell, and only while the grid has focus.
        p.drawRect(cellRect(m_curRow, m_curCol).adjusted(3, 3, -4, -4));
    }

    // The colour legend: -50 % .. +50 %, what each side does.
    const QRect lg = legendRect();
    // The legend is skipped when its area is too small to hold the bar.
    if (lg.width() > 40 && lg.height() > 4) {
        const QString less = QStringLiteral("-50 %  ") + uiText(msg::kMapLessGas);
        const QString more = uiText(msg::kMapMoreGas) + QStringLiteral("  +50 %");
        // The bar takes what both texts and 24 px leave, at least 60 px and at most half the
        // legend. For example, width 800 with texts of 150 and 170 px leaves 456 px, capped to
        // 400.
        const int barW = std::min(lg.width() / 2, std::max(60, lg.width() - fm.horizontalAdvance(less) -
                                                                 fm.horizontalAdvance(more) - 24));
        const QRect bar(lg.center().x() - barW / 2, lg.top() + 2, barW, std::max(4, fm.height() - 2));
        for (int x = 0; x < bar.width(); ++x) {
            // Each pixel column maps linearly from −limit at the left to +limit at the right;
            // max(1, …) prevents a division by zero on a one-pixel bar.
            const double v = -kMapValueLimit + 2 * kMapValueLimit * x / std::max(1, bar.width() - 1);
            p.fillRect(QRect(bar.left() + x, bar.top(), 1, bar.height()), valueColor(v));
        }
        p.setPen(lines);
        p.drawRect(bar.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(lg.left(), bar.top(), bar.left() - lg.left() - 8, bar.height()),
                   Qt::AlignRight | Qt::AlignVCenter, less);
        p.drawText(QRect(bar.right() + 8, bar.top(), lg.right() - bar.right() - 8, bar.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, more);
        p.drawText(QRect(bar.center().x() - 20, bar.bottom() + 1, 40, fm.height()), Qt::AlignCenter,
                   QStringLiteral("0"));
    }
}

// On the grid, row −1 is the column-label row and col −1 is the row-label column. Their shared
// corner is refused, and so are the title strips and everything below the last row.
bool CMapArray::hit(const QPoint& pt, int& row, int& col) const {
    if (pt.x() < 0 || pt.y() < 0 || pt.x() >= width() || pt.y() >= height())
        return false;
    if (pt.x() < titleWidth() || pt.y() < titleHeight())
        return false;
    // A point just below the title gives floor(small) − 1 = −1, the label row.
    row = int(std::floor((pt.y() - titleHeight()) / cellH())) - 1;
    if (row >= kMapGridRows)
        return false;  // the legend
    double cx = (pt.x() - titleWidth()) / cellW() - kLabelShare;
    col = cx < 0 ? -1 : int(std::floor(cx));
    // A point past the last column's rounded edge counts as the last column.
    col = std::min(col, kMapGridCols - 1);
    return !(row < 0 && col < 0);
}

void CMapArray::mousePressEvent(QMouseEvent* e) {
    setFocus();
    int row = 0, col = 0;
    // Other buttons, and clicks on nothing, go to the base class.
    if (e->button() != Qt::LeftButton || !hit(e->position().toPoint(), row, col))
        return QWidget::mousePressEvent(e);
    // Shift extends from the anchor; Ctrl adds to the selection instead of replacing it.
    bool extend = e->modifiers() & Qt::ShiftModifier;
    bool add = e->modifiers() & Qt::ControlModifier;
    if (row < 0 || col < 0) {
        // A label selects its whole column or row.
        if (!add)
            m_grid.clearSelection();
        if (row < 0)
            m_grid.selectSpan(0, col, kMapGridRows - 1, col);
        else
            m_grid.selectSpan(row, 0, row, kMapGridCols - 1);
        update();
        return;
    }
    if (extend) {
        if (!add)
            m_grid.clearSelection();
        // Shift keeps the anchor where it is, so repeated Shift clicks all span from the same
        // cell.
        m_grid.selectSpan(m_anchorRow, m_anchorCol, row, col);
    } else if (add) {
        // Ctrl toggles the cell and moves the anchor to it.
        m_grid.setSelected(row, col, !m_grid.isSelected(row, col));
        m_anchorRow = row;
        m_anchorCol = col;
    } else {
        m_grid.clearSelection();
        m_grid.setSelected(row, col, true);
        m_anchorRow = row;
        m_anchorCol = col;
    }
    m_curRow = row;
    m_curCol = col;
    m_dragging = true;
    update();
}

void CMapArray::mouseMoveEvent(QMouseEvent* e) {
    int row = 0, col = 0;
    // A drag follows only cells, never labels, and only while the left button is held.
    if (!m_dragging || !(e->buttons() & Qt::LeftButton) || !hit(e->position().toPoint(), row, col) || row < 0 ||
        col < 0)
        return;
    // Without Ctrl every move replaces the selection with the span from the anchor.
    if (!(e->modifiers() & Qt::ControlModifier))
        m_grid.clearSelection();
    m_grid.selectSpan(m_anchorRow, m_anchorCol, row, col);
    m_curRow = row;
    m_curCol = col;
    update();
}

void CMapArray::mouseDoubleClickEvent(QMouseEvent* e) {
    int row = 0, col = 0;
    if (hit(e->position().toPoint(), row, col) && row >= 0 && col >= 0)
        editCell(row, col);
}

void CMapArray::keyPressEvent(QKeyEvent* e) {
    int dr = 0, dc = 0;
    switch (e->key()) {
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    case Qt::Key_Return:
    // Enter opens the editor on the current cell, even if it is not selected.
    case Qt::Key_Enter: editCell(m_curRow, m_curCol); return;
    // A step of 1 on the selection, sent as the menu's add and subtract are.
    case Qt::Key_Plus: applyRegion(EMapRegionOp::Add, 1); return;
    case Qt::Key_Minus: applyRegion(EMapRegionOp::Subtract, 1); return;
    case Qt::Key_Escape:
        m_grid.clearSelection();
        update();
        return;
    case Qt::Key_I:
    case Qt::Key_G:
    case Qt::Key_K:
    case Qt::Key_C:
    case Qt::Key_V:
        // These letters act only with Ctrl; plain letters go to the base class.
        if (e->modifiers() & Qt::ControlModifier) {
            switch (e->key()) {
            case Qt::Key_I: onInterpolate(EMapAlong::Both); break;
            case Qt::Key_G: onSmooth(); break;
            case Qt::Key_K: onScale(); break;
            case Qt::Key_C: onCopy(); break;
            default: onPaste(); break;
            }
            return;
        }
        QWidget::keyPressEvent(e);
        return;
    case Qt::Key_Menu: {
        // The menu key opens the menu at the current cell's centre, since there is no mouse
        // position.
        QMenu* menu = buildContextMenu(this);
        menu->exec(mapToGlobal(cellRect(m_curRow, m_curCol).center()));
        menu->deleteLater();
        return;
    }
    default:
        // A number typed on the cell opens its editor with what was typed.
        if (e->text().size() == 1 && e->text()[0].isDigit() &&
            !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            typeIntoCell(e->text());
            return;
        }
        QWidget::keyPressEvent(e);
        return;
    }
    // Arrows move the current cell, clamped to the grid.
    m_curRow = std::clamp(m_curRow + dr, 0, kMapGridRows - 1);
    m_curCol = std::clamp(m_curCol + dc, 0, kMapGridCols - 1);
    // With Shift the selection is the span from the unchanged anchor; without it the anchor moves
    // along with a single selected cell.
    if (e->modifiers() & Qt::ShiftModifier) {
        m_grid.clearSelection();
        m_grid.selectSpan(m_anchorRow, m_anchorCol, m_curRow, m_curCol);
    } else {
        m_grid.clearSelection();
        m_grid.setSelected(m_curRow, m_curCol, true);
        m_anchorRow = m_curRow;
        m_anchorCol = m_curCol;
    }
    update();
}

// The caller owns the returned menu and deletes it later. The shortcuts are only displayed beside
// the items, because keyPressEvent handles these keys itself.
QMenu* CMapArray::buildContextMenu(QWidget* parent) {
    CMapTexts t;
    auto* menu = new QMenu(tableText(t, MapId::kCorrectionsMenu), parent);
    menu->addAction(tableText(t, MapId::kAdd), this, [this] { onAdd(); });
    menu->addAction(tableText(t, MapId::kSubtract), this, [this] { onSubtract(); });
    menu->addAction(tableText(t, MapId::kSet), this, [this] { onSet(); });
    menu->addAction(tableText(t, MapId::kClear), this, [this] { onClear(); });
    // The edits on a rectangle of cells.
    menu->addSeparator();
    // The rectangle edits are enabled only when the selection is exactly one rectangle.
    const bool rect = selectionRect().has_value();
    auto item = [&](std::string_view text, QKeySequence keys, auto f) {
        QAction* a = menu->addAction(uiText(text), this, f);
        a->setShortcut(keys);
        a->setEnabled(rect);
        return a;
    };
    item(msg::kMapInterpolateMenu, QKeySequence(Qt::CTRL | Qt::Key_I), [this] { onInterpolate(EMapAlong::Both); });
    item(msg::kMapInterpolateRowsMenu, QKeySequence(), [this] { onInterpolate(EMapAlong::Rows); });
    item(msg::kMapInterpolateColumnsMenu, QKeySequence(), [this] { onInterpolate(EMapAlong::Columns); });
    item(msg::kMapSmoothMenu, QKeySequence(Qt::CTRL | Qt::Key_G), [this] { onSmooth(); });
    item(msg::kMapScaleMenu, QKeySequence(Qt::CTRL | Qt::Key_K), [this] { onScale(); });
    menu->addSeparator();
    item(msg::kMapCopyMenu, QKeySequence(Qt::CTRL | Qt::Key_C), [this] { onCopy(); });
    // Paste needs only some selection, because it anchors at the first rectangle's top-left cell.
    item(msg::kMapPasteMenu, QKeySequence(Qt::CTRL | Qt::Key_V), [this] { onPaste(); })->setEnabled(m_grid.hasSelection());
    if (m_proposal) {
        menu->addSeparator();
        QAction* accept = menu->addAction(uiText(msg::kMapDriveAccept), this, [this] {
            if (acceptProposalHandler)
                acceptProposalHandler();
        });
        // The command ids in the items' data let code outside the grid find these two actions.
        accept->setData(kAcceptProposalCommand);
        // Accepting is enabled only when the selection covers at least one proposed cell.
        accept->setEnabled(selectedProposals() > 0);
        QAction* discard = menu->addAction(uiText(msg::kMapDriveDiscard), this, [this] {
            if (discardProposalHandler)
                discardProposalHandler();
        });
        discard->setData(kDiscardProposalCommand);
    }
    return menu;
}

void CMapArray::setProposal(const std::optional<TMapProposalCells>& proposal) {
    m_proposal = proposal;
    update();
}

// Counts the cells that are both selected and proposed; 0 when there is no proposal.
int CMapArray::selectedProposals() const {
    int n = 0;
    if (m_proposal)
        for (int r = 0; r < kMapGridRows; ++r)
            for (int c = 0; c < kMapGridCols; ++c)
                n += m_grid.isSelected(r, c) && (*m_proposal)[static_cast<size_t>(r)][static_cast<size_t>(c)] ? 1 : 0;
    return n;
}

std::optional<SMapRect> CMapArray::selectionRect() const {
    const std::vector<SMapRect> rects = m_grid.selectionRectangles();
    // No selection and several disjoint rectangles both give no rectangle.
    if (rects.size() != 1)
        return std::nullopt;
    return rects.front();
}

// Goes through the host when there is one, else shows a local box parented to the grid.
void CMapArray::say(const QString& text, EMsgIcon icon) {
    if (m_host) {
        m_host->messageBox(text.toStdString(), icon, EMsgButtons::Ok);
        return;
    }
    std::unique_ptr<QMessageBox> box(CQtUiHost::buildMessageBox(this, text, icon, EMsgButtons::Ok));
    box->exec();
}

// The user is told when the selection is not one rectangle; callers then stop.
std::optional<SMapRect> CMapArray::requireRect() {
    std::optional<SMapRect> rect = selectionRect();
    if (!rect)
        say(uiText(msg::kMapNeedsRectangle), EMsgIcon::Information);
    return rect;
}

void CMapArray::onInterpolate(EMapAlong along) {
    const std::optional<SMapRect> rect = requireRect();
    if (!rect || !selectionEditHandler)
        return;
    // The label names the direction, e.g. "interpolate rows " plus the rectangle; Both adds no
    // word.
    const std::string how = along == EMapAlong::Rows ? "rows " : along == EMapAlong::Columns ? "columns " : "";
    // m_grid is not changed here: the handler receives the computed values and the label.
    selectionEditHandler(mapInterpolate(m_grid.values(), *rect, along), "interpolate " + how + mapRectLabel(*rect));
}

void CMapArray::onSmooth() {
    const std::optional<SMapRect> rect = requireRect();
    if (!rect || !selectionEditHandler)
        return;
    selectionEditHandler(mapSmooth(m_grid.values(), *rect), "smooth " + mapRectLabel(*rect));
}

void CMapArray::onScale() {
    // The rectangle is checked before the dialog opens, and applyScale checks it again.
    if (!requireRect())
        return;
    CMapScaleDlg dlg(m_host, this);
    if (dlg.exec() != QDialog::Accepted || !dlg.pctHundredths())
        return;
    applyScale(*dlg.pctHundredths());
}

void CMapArray::applyScale(int pctHundredths) {
    const std::optional<SMapRect> rect = requireRect();
    if (!rect || !selectionEditHandler)
        return;
    selectionEditHandler(mapScale(m_grid.values(), *rect, pctHundredths),
                         "scale " + mapPercentText(pctHundredths) + " " + mapRectLabel(*rect));
}

void CMapArray::onCopy() {
    if (const std::optional<SMapRect> rect = requireRect())
        QApplication::clipboard()->setText(QString::fromStdString(mapBlockText(m_grid.values(), *rect)));
}

void CMapArray::onPaste() { pasteText(QApplication::clipboard()->text().toStdString()); }

void CMapArray::pasteText(const std::string& text) {
    // Without a selection or a handler, paste does nothing and says nothing.
    if (!m_grid.hasSelection() || !selectionEditHandler)
        return;
    // The block is placed at the top-left of the first selection rectangle and must fit in the
    // grid from there.
    const SMapRect first = m_grid.selectionRectangles().front();
    std::vector<std::vector<int>> rows;
    std::string why;
    if (!parseMapBlock(text, rows, why)) {
        say(uiText(msg::kMapPasteNotBlock), EMsgIcon::Warning);
        return;
    }
    if (!mapBlockFits(rows, first.speedBand, first.petrolBand)) {
        say(uiText(msg::kMapPasteDoesNotFit), EMsgIcon::Warning);
        return;
    }
    const SMapRect rect = mapBlockRect(rows, first.speedBand, first.petrolBand);
    // The selection becomes the pasted block's rectangle before the handler runs, so the pasted
    // area appears selected.
    m_grid.clearSelection();
    m_grid.selectSpan(rect.speedBand, rect.petrolBand, rect.speedBand + rect.speedBands - 1,
                      rect.petrolBand + rect.petrolBands - 1);
    update();
    selectionEditHandler(mapPaste(m_grid.values(), first.speedBand, first.petrolBand, rows),
                         "paste " + mapRectLabel(rect));
}

void CMapArray::contextMenuEvent(QContextMenuEvent* e) {
    // A click outside the selection selects the cell under the mouse first.
    int row = 0, col = 0;
    // Only a mouse-opened menu moves the selection; a keyboard-opened one keeps it.
    if (e->reason() == QContextMenuEvent::Mouse && hit(e->pos(), row, col) && row >= 0 && col >= 0 &&
        !m_grid.isSelected(row, col)) {
        m_grid.clearSelection();
        m_grid.setSelected(row, col, true);
        m_anchorRow = m_curRow = row;
        m_anchorCol = m_curCol = col;
        update();
    }
    QMenu* menu = buildContextMenu(this);
    menu->exec(e->globalPos());
    menu->deleteLater();
}

void CMapArray::runRegion(EMapRegionOp op) {
    if (!m_grid.hasSelection())
        return;
    int amount = 0;
    // Clear needs no amount; the other operations ask for one, and Cancel or a missing amount
    // stops there.
    if (op != EMapRegionOp::Clear) {
        CMapValueDlg dlg(op, m_host, this);
        if (dlg.exec() != QDialog::Accepted || !dlg.amount())
            return;
        amount = *dlg.amount();
    }
    applyRegion(op, amount);
}

void CMapArray::applyRegion(EMapRegionOp op, int amount) {
    if (!m_grid.hasSelection())
        return;
    // The grid changes and repaints first, then the handler is told, and the view is repainted
    // again after it.
    m_grid.applyToSelection(op, amount);
    update();
    if (regionHandler)
        regionHandler(op, amount);
    update();
}

void CMapArray::editCell(int speedBand, int petrolBand) {
    // The editor is created once and reused for every cell.
    if (!m_editor) {
        m_editor = new CMapEdit(this);
        m_editor->finished = [this](bool commit) { closeEditor(commit); };
    }
    m_editRow = speedBand;
    m_editCol = petrolBand;
    m_editor->setGeometry(cellRect(speedBand, petrolBand));
    // atoi keeps only the leading integer, so "12.5" opens as 12 and text that is not a number
    // opens as 0.
    m_editor->setText(QString::number(std::atoi(m_grid.text(speedBand, petrolBand).c_str())));
    m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus();
}

// The current cell is selected first if it is not, then its editor opens with the typed digit,
// unselected, and the cursor after it so typing goes on.
void CMapArray::typeIntoCell(const QString& typed) {
    if (!m_grid.isSelected(m_curRow, m_curCol)) {
        m_grid.clearSelection();
        m_grid.setSelected(m_curRow, m_curCol, true);
        m_anchorRow = m_curRow;
        m_anchorCol = m_curCol;
    }
    editCell(m_curRow, m_curCol);
    m_editor->setText(typed);
    m_editor->deselect();
    m_editor->end(false);
}

void CMapArray::closeEditor(bool commit) {
    if (!m_editor || m_editRow < 0)
        return;
    int speedBand = m_editRow, petrolBand = m_editCol;
    // The edit position is cleared before the editor is hidden and focus moves. The focus-out this
    // triggers then finds m_editRow at −1 and returns.
    m_editRow = m_editCol = -1;
    std::string text = m_editor->text().toStdString();
    m_editor->hide();
    setFocus();
    if (commit) {
        // commitEdit turns the text into the value the grid keeps, and that value is what
        // cellHandler receives.
        int v = m_grid.commitEdit(speedBand, petrolBand, text);
        update();
        if (cellHandler)
            cellHandler(speedBand, petrolBand, v);
    }
    update();
}

void CMapArray::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // An open editor is moved with its cell when the grid is resized.
    if (m_editor && m_editRow >= 0)
        m_editor->setGeometry(cellRect(m_editRow, m_editCol));
}

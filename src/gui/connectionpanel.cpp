/*
 * Builds a panel that lists serial ports, one row per port with the state and way-out texts that
 * portAdvice gives, plus connect and rescan buttons and a numbered list of checks. setPorts
 * rebuilds the rows and selects the port that preferredPort picks. Each row keeps its port number
 * as user data in the port column, and chosenPort, choosePort, stateText and wayOutText all read
 * it back from there. Selection, double-click and button clicks go out through onChosen, onConnect
 * and onRescan, each only when it is set. retranslate resets every text and rebuilds the rows from
 * the kept port list.
 */
#include "connectionpanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "lang/messages.h"
#include "uitext.h"

namespace {
enum EColumn { kPortColumn, kStateColumn, kWayOutColumn, kColumnCount };
}  // namespace

// Three passes, in order of preference. The chosen number counts only when it is above 0 and still
// listed; otherwise the first remembered port wins; otherwise the first Answering or Connected
// one; otherwise 0. Example: port 3 is remembered and port 5 answers. Chosen 7 gives 3, and chosen
// 5 gives 5.
int preferredPort(const std::vector<SPortState>& ports, int chosen) {
    for (const SPortState& p : ports)
        if (chosen > 0 && p.number == chosen)
            return chosen;
    for (const SPortState& p : ports)
        if (p.remembered)
            return p.number;
    for (const SPortState& p : ports)
        if (p.state == EPortState::Answering || p.state == EPortState::Connected)
            return p.number;
    return 0;
}

CConnectionPanel::CConnectionPanel(QWidget* parent)
    : QFrame(parent),
      m_title(new QLabel(this)),
      m_list(new QTreeWidget(this)),
      m_connect(new QPushButton(this)),
      m_rescan(new QPushButton(this)),
      m_checksTitle(new QLabel(this)),
      m_checks(new QLabel(this)),
      m_empty(new QLabel(this)) {
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QFont bold = font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_checksTitle->setFont(bold);
    m_list->setColumnCount(kColumnCount);
    m_list->setRootIsDecorated(false);
    m_list->setWordWrap(true);
    m_list->setUniformRowHeights(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionResizeMode(kPortColumn, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(kStateColumn, QHeaderView::Interactive);
    m_checks->setWordWrap(true);
    m_checks->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_empty->setWordWrap(true);
    m_empty->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_connect);
    buttons->addWidget(m_rescan);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_empty);
    layout->addLayout(buttons);
    layout->addWidget(m_checksTitle);
    layout->addWidget(m_checks);

    // Runs on selection changes made outside setPorts, because setPorts blocks the list's signals
    // while it rebuilds.
    QObject::connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (onChosen)
            onChosen(chosenPort());
    });
    QObject::connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (onConnect)
            onConnect();
    });
    QObject::connect(m_connect, &QPushButton::clicked, this, [this] {
        if (onConnect)
            onConnect();
    });
    QObject::connect(m_rescan, &QPushButton::clicked, this, [this] {
        if (onRescan)
            onRescan();
    });
    // m_ports is still empty here, so the rebuild inside retranslate shows the empty message and
    // disables Connect until the first setPorts.
    retranslate();
}

void CConnectionPanel::retranslate() {
    m_title->setText(uiText(msg::kConnectionNoController));
    m_list->setHeaderLabels({uiText(msg::kCliSerialPort), uiText(msg::kConnectionStateColumn),
                             uiText(msg::kConnectionWayOutColumn)});
    m_connect->setText(uiText(msg::kConnectionConnect));
    m_rescan->setText(uiText(msg::kConnectionRescan));
    m_checksTitle->setText(uiText(msg::kConnectionChecksTitle));
    // Numbering starts at 1 because i is pre-incremented, so the checks read "1. …", "2. …".
    QStringList lines;
    int i = 0;
    for (const std::string& check : connectionChecks())
        lines << QStringLiteral("%1. %2").arg(++i).arg(QString::fromStdString(check));
    m_checks->setText(lines.join(QLatin1Char('\n')));
    m_empty->setText(uiText(msg::kConnectionNoPorts));
    // The states' texts follow the language too.
    setPorts(m_ports, chosenPort());
}

void CConnectionPanel::setPorts(const std::vector<SPortState>& ports, int chosen) {
    m_ports = ports;
    const int selected = preferredPort(ports, chosen);
    // The blocker lasts to the end of the function, so clear() and setSelected() never reach
    // onChosen; only a user or choosePort selection does.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const SPortState& p : ports) {
        const SPortAdvice advice = portAdvice(p);
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(kPortColumn, QString::fromStdString(p.label));
        item->setText(kStateColumn, QString::fromStdString(advice.state));
        item->setText(kWayOutColumn, QString::fromStdString(advice.wayOut));
        item->setToolTip(kWayOutColumn, QString::fromStdString(advice.wayOut));
        // This stored number is the key that every lookup by port uses.
        item->setData(kPortColumn, Qt::UserRole, p.number);
        if (p.number == selected)
            item->setSelected(true);
    }
    // Sets the state column to a third of the list's width, but no less than 120 px. A 600-px list
    // gives 200, and a 300-px list gives 120.
    m_list->setColumnWidth(kStateColumn, qMax(m_list->width() / 3, 120));
    // With no ports, the empty message replaces the list and Connect is disabled; Rescan stays
    // usable.
    m_empty->setVisible(ports.empty());
    m_list->setVisible(!ports.empty());
    m_connect->setEnabled(!ports.empty());
}

int CConnectionPanel::chosenPort() const {
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    // Under single selection the first selected item is the only one. Returns 0 when nothing is
    // selected, the same "none" that preferredPort uses.
    return selected.isEmpty() ? 0 : selected.first()->data(kPortColumn, Qt::UserRole).toInt();
}

// Signals are not blocked here, so the selection reaches onChosen just as a click does. A number
// that is not listed changes nothing.
void CConnectionPanel::choosePort(int number) {
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (item->data(kPortColumn, Qt::UserRole).toInt() == number) {
            m_list->setCurrentItem(item);
            item->setSelected(true);
        }
    }
}

// Scans rows for the stored number and returns the first match's text, or an empty string when
// none matches.
QString CConnectionPanel::stateText(int number) const {
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->data(kPortColumn, Qt::UserRole).toInt() == number)
            return m_list->topLevelItem(i)->text(kStateColumn);
    return QString();
}

QString CConnectionPanel::wayOutText(int number) const {
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->data(kPortColumn, Qt::UserRole).toInt() == number)
            return m_list->topLevelItem(i)->text(kWayOutColumn);
    return QString();
}

/*
 * Builds the backup list dialog, one row per entry in the given order, with the date and either
 * the difference count, an unreadable mark or an altered mark. Altered rows are red, carry both
 * checksums in their tooltips and hold a flag under a custom item role. restorable reads that
 * flag, so the button, double-click and chosen all refuse such a row. No sorting is turned on
 * here, so a row's index equals its index in entries.
 */
#include "restoredialog.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "lang/messages.h"
#include "qtscale.h"
#include "uitext.h"
#include "workshop/workshoprecord.h"

CRestoreDialog::CRestoreDialog(const std::vector<SRestoreEntry>& entries, QWidget* parent)
    : QDialog(parent) {
    const CScreenInfo& s = screenInfo();
    setWindowTitle(uiText(msg::kRestoreBackupTitle));

    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({uiText(msg::kRestoreBackupDate), uiText(msg::kRestoreBackupDifferences)});
    for (const auto& e : entries) {
        // A negative difference count is shown as unreadable instead of a number.
        QString count = e.differences >= 0 ? QString::number(e.differences) : uiText(msg::kRestoreBackupUnreadable);
        // A backup changed since the workshop database kept it: marked, and refused.
        if (e.changed())
            count = uiText(msg::kRestoreBackupAltered);
        auto* item = new QTreeWidgetItem({QString::fromStdString(e.backup.date), count});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The full path goes in the first column's tooltip, since only the date is shown.
        item->setToolTip(0, QString::fromStdString(e.backup.path));
        if (e.changed()) {
            const QString why =
                QString::fromStdString(workshopBackupChangedText(e.visitId, e.keptSha256, e.sha256));
            item->setToolTip(0, QString::fromStdString(e.backup.path) + QStringLiteral("\n") + why);
            item->setToolTip(1, why);
            for (int column = 0; column < 2; ++column)
                item->setForeground(column, QBrush(Qt::red));
            // The flag is stored in column 0's data under kChangedRole; restorable reads it from
            // there.
            item->setData(0, kChangedRole, true);
        }
        m_list->addTopLevelItem(item);
    }
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->setMinimumSize(s.scaleX(380), s.scaleY(260));
    // The first row is made current, so the button starts enabled if that backup is restorable.
    // With no rows nothing is current, and the button starts disabled.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));

    m_restore = new QPushButton(uiText(msg::kRestoreBackupButton), this);
    m_restore->setDefault(true);
    m_restore->setEnabled(restorable(m_list->currentItem()));
    auto* cancel = new QPushButton(uiText(msg::kCancel), this);
    QObject::connect(m_restore, &QPushButton::clicked, this, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Double-clicking an altered row does nothing, so it cannot get around the disabled button.
    QObject::connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (restorable(item))
            accept();
    });
    QObject::connect(m_list, &QTreeWidget::currentItemChanged, this,
                     [this](QTreeWidgetItem* current) { m_restore->setEnabled(restorable(current)); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_restore);
    buttons->addWidget(cancel);
    auto* all = new QVBoxLayout(this);
    all->addWidget(m_list, 1);
    all->addLayout(buttons);
}

bool CRestoreDialog::restorable(const QTreeWidgetItem* item) {
    // A null item (no current row) is not restorable.
    return item && !item->data(0, kChangedRole).toBool();
}

int CRestoreDialog::chosen() const {
    QTreeWidgetItem* item = m_list->currentItem();
    // Gives -1 both when nothing is current and when the current row is an altered backup.
    return restorable(item) ? m_list->indexOfTopLevelItem(item) : -1;
}

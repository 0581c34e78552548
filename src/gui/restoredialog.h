#pragma once
// "Przywróć kopię ustawień": the connected controller's backups, newest first,
// each with its date and time and how many settings differ from what the
// controller holds now. A backup whose content changed since the workshop
// database kept its SHA-256 is marked ("zmieniona", both SHA-256 in its tip)
// and cannot be chosen. The frame asks the question and writes the chosen one.

#include <QDialog>

#include <vector>

#include "app/docresults.h"

class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;

class CRestoreDialog : public QDialog {
public:
    CRestoreDialog(const std::vector<SRestoreEntry>& entries, QWidget* parent = nullptr);

    // The chosen backup's index in the list; -1 when none (or a changed one) is chosen.
    int chosen() const;
    QTreeWidget* list() const { return m_list; }
    QPushButton* restoreButton() const { return m_restore; }

private:
    static constexpr int kChangedRole = Qt::UserRole + 1;
    static bool restorable(const QTreeWidgetItem* item);

    QTreeWidget* m_list = nullptr;
    QPushButton* m_restore = nullptr;
};

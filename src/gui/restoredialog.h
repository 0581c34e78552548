#pragma once
// "Przywróć kopię ustawień": the connected controller's backups, newest first,
// each with its date and time and how many settings differ from what the
// controller holds now. The frame asks the question and writes the chosen one.

#include <QDialog>

#include <vector>

#include "app/docresults.h"

class QTreeWidget;
class QPushButton;

class CRestoreDialog : public QDialog {
public:
    CRestoreDialog(const std::vector<SRestoreEntry>& entries, QWidget* parent = nullptr);

    // The chosen backup's index in the list; -1 when none is chosen.
    int chosen() const;
    QTreeWidget* list() const { return m_list; }
    QPushButton* restoreButton() const { return m_restore; }

private:
    QTreeWidget* m_list = nullptr;
    QPushButton* m_restore = nullptr;
};

#pragma once
// The "Warsztat" screen: a search field (searching as one types, after a
// short pause), the controllers and vehicles found, the visits of the one
// chosen and the events of the chosen visit; the vehicle dialog, forgetting
// the owner, the visit's report and restoring the visit's backup. The logic
// is CWorkshopScreen's; the database is read on a worker so that the event
// loop never waits for it, and the device work runs on the command runner.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mainmenuview.h"
#include "screens/workshopscreen.h"

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class CBackgroundTask;
class IWorkshopActions;

class CWorkshopView : public CMainMenuView {
public:
    // The pause after the last key before the search runs.
    static constexpr int kSearchDelayMs = 250;

    CWorkshopView(const SViewContext& ctx, QWidget* parent = nullptr);
    ~CWorkshopView() override;

    void initialUpdate() override;

    // The search field gets the focus, its text selected.
    void focusSearch();
    // The workshop command again on this screen: back to the search field, the lists kept.
    void commandRepeated() override { focusSearch(); }
    // Runs the search of the field's text now (the timer does it after typing).
    void searchNow();
    // No database read is under way or waiting.
    bool idle() const;

    void onVehicle();
    void onForgetOwner();
    void onRestoreBackup();
    // "Raport...": a menu of printing and saving the chosen visit's report.
    void onReport();
    // The print dialog, then the report's HTML printed through a QTextDocument.
    void printReport();
    // The file chosen through the host (.pdf or .html), written by the core's renderer.
    void saveReport();

    QLineEdit* searchField() const { return m_search; }
    QTreeWidget* controllerList() const { return m_controllers; }
    QTreeWidget* visitList() const { return m_visits; }
    QTreeWidget* eventList() const { return m_events; }
    QLabel* statusLabel() const { return m_status; }
    QPushButton* vehicleButton() const { return m_vehicle; }
    QPushButton* forgetButton() const { return m_forget; }
    QPushButton* restoreButton() const { return m_restore; }
    QPushButton* reportButton() const { return m_report; }
    // The serial of the chosen controller and the id of the chosen visit (0: none).
    std::string chosenSerial() const;
    int64_t chosenVisit() const;
    // The database file the screen reads.
    std::string databasePath() const;
    // The vehicle dialog is shown through this (exec by default); tests answer it.
    using TDialogRunner = std::function<int(QDialog&)>;
    static void setDialogRunner(TDialogRunner runner);
    // Shows a dialog of the workshop screens through the runner above.
    static int runDialog(QDialog& dialog);
    // The vehicle dialog for one serial number of the database at `path`: the
    // stored vehicle shown, the checked one saved on the worker. The dialog's answer.
    static int editVehicle(const SViewContext& ctx, const std::string& path, const std::string& serial,
                           QWidget* parent);

protected:
    // The columns follow the lists' new widths.
    void relayout() override;

private:
    IWorkshopActions* doc() const;
    // The chosen visit's report; false (said) when there is none.
    bool visitReport(SReportData& data);
    // A read of the database on the worker; `done` on the UI thread. A read
    // asked while another runs waits for it (the newest of each kind only).
    void query(int kind, std::function<void()> work, std::function<void()> done);
    void showControllers(const std::vector<SWorkshopControllerEntry>& list, const std::string& problem);
    void showVisits(const std::vector<SWorkshopVisit>& list);
    void showEvents();
    void loadVisits();
    void updateButtons();
    void translateTexts() override;
    void showData() override;
    // The serial the actions concern: the chosen controller, else the connected one.
    std::string actionSerial() const;

    std::shared_ptr<CWorkshopScreen> m_screen;
    CBackgroundTask* m_task;
    std::map<int, std::pair<std::function<void()>, std::function<void()>>> m_waiting;
    QTimer* m_searchTimer;
    QLabel* m_searchLabel;
    QLineEdit* m_search;
    QTreeWidget* m_controllers;
    QTreeWidget* m_visits;
    QTreeWidget* m_events;
    QLabel* m_status;
    QPushButton* m_vehicle;
    QPushButton* m_forget;
    QPushButton* m_restore;
    QPushButton* m_report;
    std::vector<SWorkshopControllerEntry> m_controllerData;
    std::vector<SWorkshopVisit> m_visitData;
    std::string m_wantSerial;   // keep this controller chosen across searches
    int64_t m_wantVisit = 0;    // and this visit
    bool m_filled = false;
};

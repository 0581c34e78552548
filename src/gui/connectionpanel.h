#pragma once
// The connection panel of the start picture while no controller is connected:
// the serial ports the program knows, each with its state as the last scan
// found it and the way out, the port to connect to, "Połącz", "Szukaj
// ponownie", and the three checks that solve most cases. The states and their
// texts are the core's (screens/portstates.h); the panel only lays them out.

#include <QFrame>

#include <functional>
#include <vector>

#include "screens/portstates.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// The port the choice falls on: the one chosen before while it is still
// listed, else the remembered one, else the first that answers, else none (0).
int preferredPort(const std::vector<SPortState>& ports, int chosen);

class CConnectionPanel : public QFrame {
public:
    explicit CConnectionPanel(QWidget* parent = nullptr);

    // The ports as they are now, the chosen one selected (see preferredPort).
    void setPorts(const std::vector<SPortState>& ports, int chosen);
    void retranslate();

    // The port selected (its number), 0 when none.
    int chosenPort() const;
    // Selects the row of port n, as a click on it does.
    void choosePort(int number);

    QTreeWidget* portList() const { return m_list; }
    QPushButton* connectButton() const { return m_connect; }
    QPushButton* rescanButton() const { return m_rescan; }
    QLabel* checksLabel() const { return m_checks; }
    // The texts of port n's row: its state and the way out; empty when not listed.
    QString stateText(int number) const;
    QString wayOutText(int number) const;

    // The fitter chose a port, asked to connect, asked for another scan.
    std::function<void(int port)> onChosen;
    std::function<void()> onConnect;
    std::function<void()> onRescan;

private:
    QLabel* m_title;
    QTreeWidget* m_list;
    QPushButton* m_connect;
    QPushButton* m_rescan;
    QLabel* m_checksTitle;
    QLabel* m_checks;
    QLabel* m_empty;
    std::vector<SPortState> m_ports;
};

#pragma once
// The about box: program name, version and what the program is for.

#include <QDialog>

class CAboutDialog : public QDialog {
public:
    explicit CAboutDialog(QWidget* parent = nullptr);
};

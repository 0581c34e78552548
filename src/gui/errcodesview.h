#pragma once
// The error-code screen: the controller's fault word as text, read again with
// "Wczytaj" (and every 40 ticks), cleared with "Kasuj".

#include "mainmenuview.h"

class QPlainTextEdit;
class QPushButton;

class CErrCodesView : public CMainMenuView {
public:
    CErrCodesView(const SViewContext& ctx, QWidget* parent = nullptr);
    void refreshView() override;
    void onTimerTick() override;

    void onReadErrors();
    void onClearErrors();

    QString shownText() const;
    QPushButton* readButton() const { return m_read; }
    QPushButton* clearButton() const { return m_clear; }

private:
    QPlainTextEdit* m_text;
    QPushButton* m_read;
    QPushButton* m_clear;
};

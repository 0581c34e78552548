#pragma once
// The wait window: a small box with a text and a moving bar, shown over the main
// window while work runs. The bar keeps moving as long as the event loop runs,
// so a frozen window is easy to tell from a busy one.

#include <QWidget>

class QTimer;

class CWaitDialog : public QWidget {
public:
    explicit CWaitDialog(QWidget* owner);
    void setText(const QString& text);
    QString text() const { return m_text; }
    // Shows the box centred over its owner (or the screen).
    void popUp();

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QString m_text;
    QTimer* m_anim;
    int m_phase = 0;
};

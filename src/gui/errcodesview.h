#pragma once
// The error-code screen: the controller's fault word as text, read again with
// "Wczytaj" (and every 40 ticks), cleared with "Kasuj".

#include <optional>

#include "lang/texttables.h"
#include "mainmenuview.h"
#include "screens/deviceactions.h"

class QPlainTextEdit;
class QPushButton;

class CErrCodesView : public CMainMenuView, private ILangWindow {
public:
    CErrCodesView(const SViewContext& ctx, QWidget* parent = nullptr);
    void onTimerTick() override;

    void onReadErrors();
    void onClearErrors();
    void showDecoded();

    QString shownText() const;
    QPushButton* readButton() const { return m_read; }
    QPushButton* clearButton() const { return m_clear; }

private:
    void translateTexts() override { m_texts.applyTexts(*this); }
    void showData() override;
    bool hasChild(int32_t id) const override;
    void setChildText(int32_t id, const std::string& text) override;
    void setCaption(const std::string&) override {}

    CErrCodesTexts m_texts;
    QPlainTextEdit* m_text;
    // The word last read, decoded again in a new language.
    std::optional<TErrorWord> m_word;
    QPushButton* m_read;
    QPushButton* m_clear;
};

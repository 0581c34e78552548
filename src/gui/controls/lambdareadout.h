#pragma once
// One lambda probe's read-out: a caption and a field with the voltage and the
// side of the mixture ("0.84 V bogato"), coloured by the side: lean orange,
// rich violet, between the plain value field. The strip and the dashboard show
// one per fitted probe.

#include <QWidget>

#include <optional>

#include "screens/stripformat.h"

class CColorStatic;

class CLambdaReadout : public QWidget {
public:
    // A short caption ("λ1") for the narrow strip; the long one is a message
    // ("Lambda 1") and stands in the tool tip either way.
    CLambdaReadout(int probe, bool shortCaption, QWidget* parent = nullptr);

    void showReading(const SLambdaReading& r);
    // Nothing measured: a dash on the plain field.
    void showEmpty();
    // The reading stopped coming: greyed, whatever its side.
    void setStale(bool stale);
    bool isStale() const { return m_stale; }
    // Texts in the current language (the shown reading's side word too).
    void retranslate();
    void setFonts(const QFont& caption, const QFont& value);
    // The short caption ("λ1") where the long one does not fit.
    void setShortCaption(bool shortCaption);
    // The width the read-out needs at its fonts for a reading such as "0.00 V" and the longest side word.
    int preferredWidth() const;

    int probe() const { return m_probe; }
    QString text() const;
    QString captionText() const;
    CColorStatic* field() const { return m_field; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void showLook();
    int captionWidth() const;
    int m_probe;
    bool m_short;
    CColorStatic* m_caption;
    CColorStatic* m_field;
    std::optional<SLambdaReading> m_reading;
    bool m_stale = false;
};

// The colour of a side's read-out field (the plain field between the sides).
QColor lambdaSideColor(ELambdaSide side);

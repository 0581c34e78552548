#pragma once
// Round dial gauges of the dashboard. A dial runs clockwise from the bottom, leaving
// a gap at the bottom for its caption; the needle points at the current value.

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

#include "screens/scales.h"

class CClock : public QWidget {
public:
    struct SMark {
        double value;
        QString label;
    };

    explicit CClock(QWidget* parent = nullptr);

    void setRange(double minimum, double maximum);
    double minimum() const { return m_min; }
    double maximum() const { return m_max; }
    void setMarks(std::vector<SMark> marks);
    const std::vector<SMark>& marks() const { return m_marks; }
    // The caption is kept as its Polish key and translated when shown.
    void setCaptionKey(const char* polish);
    QString caption() const;
    // Depth of the bottom gap as a part of the scale radius.
    void setGapDepth(double partOfRadius);

    // The digital read-out under the hub (none until set).
    void setReadout(EDial dial);
    QString readoutText() const;
    // Where the read-out is written (exposed for the tests).
    QRectF readoutRect() const;

    // Repaints only when the value changes.
    void setValue(double v);
    double value() const { return m_value; }
    int repaintRequests() const { return m_repaints; }

    // Geometry of the dial in the current size (exposed for the tests).
    QPointF centre() const;
    double radius() const;
    double startAngle() const;
    double valueAngle(double v) const;
    QPointF needleTip() const;
    // Where the number of a mark is written (its text's bounding box).
    QRectF markTextRect(size_t mark) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double scale() const;  // pens and fonts relative to the 280-pixel design dial
    // Face, scale, labels and caption: drawn once per size and language, since
    // only the needle moves with the live values.
    void paintFace(QPainter& p);
    QString faceKey() const;
    QFont markFont() const;

    double m_min = 0.0, m_max = 100.0;
    double m_value = 0.0;
    // Deep enough that the caption's box fits inside the face, under the scale's ends.
    double m_gapDepth = 0.45;
    std::vector<SMark> m_marks;
    const char* m_captionKey = "";
    std::optional<EDial> m_readout;
    int m_repaints = 0;
    QPixmap m_face;
    QString m_faceKey;
};

class CRPMClock : public CClock {
public:
    explicit CRPMClock(QWidget* parent = nullptr);
};

class CTemprLPGClock : public CClock {
public:
    explicit CTemprLPGClock(QWidget* parent = nullptr);
};

class CPressClock : public CClock {
public:
    explicit CPressClock(QWidget* parent = nullptr);
};

// The report as one A4 page of PDF: cairo draws, pango shapes every text (so
// Thai and Chinese come out right, with the fonts fontconfig finds for them),
// and cairo embeds the subsets of the fonts used.

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "lang/language.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "workshop/report.h"
#include "workshop/reportlayout.h"

namespace {

constexpr double kPageWidth = 595.276;   // A4 in points
constexpr double kPageHeight = 841.890;
constexpr double kMargin = 34;
// The content spans the sheet less both margins, 595.276 - 68 = 527.276 points, and each of the
// two columns takes half of that less the gap: (527.276 - 16) / 2 = 255.638 points.
constexpr double kContentWidth = kPageWidth - 2 * kMargin;
constexpr double kGap = 16;
constexpr double kColumnWidth = (kContentWidth - kGap) / 2;
// The default text size of every STextStyle, in points, since the page is drawn in points.
constexpr double kBodySize = 8.3;

// Channels run from 0 to 1, as cairo_set_source_rgb takes them.
struct SColour {
    double r, g, b;
};
constexpr SColour kInk{0.13, 0.13, 0.13};
constexpr SColour kGrey{0.36, 0.36, 0.36};
constexpr SColour kNavy{0.12, 0.23, 0.39};
constexpr SColour kWarning{0.69, 0.0, 0.0};
constexpr SColour kHeaderFill{0.93, 0.95, 0.97};
constexpr SColour kRule{0.72, 0.72, 0.72};

// Splits a 0xRRGGBB value into cairo's channels, so 0xFF8000 becomes (1, 0.502, 0).
SColour colourOf(unsigned rgb) {
    return {(rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// Callers start from these defaults (body size, regular weight, ink, left aligned, no line limit)
// and change only the fields they need.
struct STextStyle {
    double size = kBodySize;
    bool bold = false;
    SColour colour = kInk;
    PangoAlignment align = PANGO_ALIGN_LEFT;
    int maxLines = 0;  // 0: as many as the text needs
};

// Pango takes only valid UTF-8; a text from outside that is not keeps its
// readable part.
std::string validUtf8(const std::string& text) {
    // Valid text is returned as it is; only otherwise does g_utf8_make_valid rebuild it, replacing
    // the bad bytes with U+FFFD.
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        return text;
    gchar* fixed = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    // A null result from glib becomes an empty string; the glib copy is freed once it has been
    // copied out.
    std::string out = fixed ? fixed : "";
    g_free(fixed);
    return out;
}

// The face of the page: the desktop's sans-serif, whose fallbacks fontconfig
// picks for Thai. Chinese is drawn in the Simplified Chinese face, Latin
// letters and figures included (it has them): left to the fallbacks, the Han
// characters would come from the Japanese one, whose shapes differ.
struct SPageFace {
    const char* family;
    const char* language;  // for pango's choice of glyphs; null: the locale's
};

// Only Chinese gets its own family list, with Sans as the fallback, and a language tag; every
// other language keeps the context's default language.
SPageFace pageFace(int language) {
    if (language == kChinese)
        return {"Noto Sans CJK SC, Sans", "zh-cn"};
    return {"Sans", nullptr};
}

// Wraps a cairo context it does not own, with the face chosen once from the language; every part
// of the page is drawn through it, and each text is laid out afresh, so nothing carries over
// between calls.
class CPdfPainter {
public:
    CPdfPainter(cairo_t* cr, int language) : m_cr(cr), m_face(pageFace(language)) {}

    // Lays the text out in a box `width` wide at (x, y); draws it unless only
    // measuring. The height it takes.
    double text(const std::string& t, double x, double y, double width, const STextStyle& st, bool draw = true) {
        // A new layout is made on the context for each text and released at the end of the call.
        PangoLayout* layout = pango_cairo_create_layout(m_cr);
        cairo_font_options_t* options = cairo_font_options_create();
        // With metric hinting off, heights are not rounded to device units, so a text measured on
        // the recording surface in reportScale takes the same height when drawn on the PDF or the
        // PNG.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
        cairo_font_options_destroy(options);
        if (m_face.language)
            pango_context_set_language(pango_layout_get_context(layout),
                                       pango_language_from_string(m_face.language));
        PangoFontDescription* font = pango_font_description_from_string(m_face.family);
        // The size is absolute, in user units (points here), in pango's fixed-point units of
        // PANGO_SCALE per point.
        pango_font_description_set_absolute_size(font, st.size * PANGO_SCALE);
        pango_font_description_set_weight(font, st.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        const std::string valid = validUtf8(t);
        pango_layout_set_text(layout, valid.c_str(), -1);
        // Words wrap at the width, and a word longer than the width breaks between characters.
        pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, st.align);
        if (st.maxLines > 0) {
            // A negative height means a count of lines to pango: with maxLines 2 it keeps two
            // lines and ends the last with an ellipsis.
            pango_layout_set_height(layout, -st.maxLines);
            pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        }
        PangoRectangle logical;
        // Only the logical extents are needed: their height includes the line spacing the next
        // text must clear.
        pango_layout_get_extents(layout, nullptr, &logical);
        // With draw off, the layout is still built, so a caller can measure a text and then draw
        // it at a place that depends on its height.
        if (draw) {
            cairo_set_source_rgb(m_cr, st.colour.r, st.colour.g, st.colour.b);
            // pango_cairo_show_layout draws with the layout's top left at the current point, so
            // (x, y) is the top of the text box.
            cairo_move_to(m_cr, x, y);
            pango_cairo_show_layout(m_cr, layout);
        }
        g_object_unref(layout);
        return logical.height / static_cast<double>(PANGO_SCALE);
    }

    // Centred in a cell, vertically too.
    void cellText(const std::string& t, double x, double y, double w, double h, const STextStyle& st) {
        // Measures the height first, then draws centred horizontally, (h - th) / 2 below the cell
        // top: an 8-point line in an 11.2-point row starts 1.6 points down. A text taller than the
        // cell starts above it.
        const double th = text(t, x, y, w, st, false);
        STextStyle centred = st;
        centred.align = PANGO_ALIGN_CENTER;
        text(t, x, y + (h - th) / 2, w, centred);
    }

    // Each primitive sets its own colour (and width), so no earlier call's state leaks into the
    // next drawing.
    void fill(double x, double y, double w, double h, SColour c) {
        cairo_set_source_rgb(m_cr, c.r, c.g, c.b);
        cairo_rectangle(m_cr, x, y, w, h);
        cairo_fill(m_cr);
    }
    void stroke(double x, double y, double w, double h, SColour c, double line) {
        cairo_set_source_rgb(m_cr, c.r, c.g, c.b);
        cairo_set_line_width(m_cr, line);
        cairo_rectangle(m_cr, x, y, w, h);
        cairo_stroke(m_cr);
    }
    void line(double x1, double y1, double x2, double y2, SColour c, double width) {
        cairo_set_source_rgb(m_cr, c.r, c.g, c.b);
        cairo_set_line_width(m_cr, width);
        cairo_move_to(m_cr, x1, y1);
        cairo_line_to(m_cr, x2, y2);
        cairo_stroke(m_cr);
    }

    // A part's title with its rule; the height taken.
    double heading(const std::string& t, double x, double y, double w) {
        // A title is at most two lines of bold navy; the rule sits 1.2 points under the text, and
        // the returned height adds 4.5 so what follows clears the 1.1-wide rule.
        STextStyle st;
        st.size = 9.6;
        st.bold = true;
        st.colour = kNavy;
        st.maxLines = 2;
        const double h = text(t, x, y, w, st);
        line(x, y + h + 1.2, x + w, y + h + 1.2, kNavy, 1.1);
        return h + 4.5;
    }

    // Label and value rows; the height taken. A row without a value is one
    // text across the whole width.
    double rows(const std::vector<SReportRow>& rows, double x, double y, double w, double labelShare = 0.48) {
        // The label gets its share less a 4-point gap, and the value the rest, starting at w *
        // labelShare: in a 255.638-point column at 0.48, the label is 118.7 wide and the value
        // starts 122.7 in and is 132.9 wide.
        const double labelWidth = w * labelShare - 4, valueWidth = w * (1 - labelShare);
        STextStyle label, value;
        label.colour = kGrey;
        label.maxLines = 2;
        value.bold = true;
        value.maxLines = 3;
        double at = y;
        for (const SReportRow& r : rows) {
            double h = 0;
            // An empty value makes the label span the whole width in label style, as for the
            // single row reportInstallationRows gives when the controller holds no data.
            if (r.value.empty()) {
                h = text(r.label, x, at, w, label);
            } else {
                // The row takes the taller of its two texts, so a value wrapping to three lines
                // pushes the next row down.
                h = std::max(text(r.label, x, at, labelWidth, label), text(r.value, x + w * labelShare, at, valueWidth, value));
            }
            // Rows are spaced 1.6 points apart; the returned height includes the spacing after the
            // last row.
            at += h + 1.6;
        }
        return at - y;
    }

    cairo_t* cr() const { return m_cr; }

private:
    cairo_t* m_cr;
    SPageFace m_face;
};

// ---- the parts ------------------------------------------------------------------------------

double drawMap(CPdfPainter& p, const SReportData& d, int language, double y) {
    const double titleHeight = p.heading(reportText(language, msg::kReportMap), kMargin, y, kContentWidth);
    y += titleHeight;
    const double axisColumn = 13, labelColumn = 34;
    // The cell width is rounded down to a tenth of a point, so the table is never wider than the
    // content; the width left over is split on both sides to centre it.
    const double cellWidth = std::floor((kContentWidth - axisColumn - labelColumn) / kPetrolBands * 10) / 10;
    const double tableWidth = axisColumn + labelColumn + cellWidth * kPetrolBands;
    const double x0 = kMargin + (kContentWidth - tableWidth) / 2;
    const double headerHeight = 12, rowHeight = 11.2;
    const double cellsX = x0 + axisColumn + labelColumn;

    STextStyle axis;
    axis.bold = true;
    axis.size = 7.4;
    axis.maxLines = 1;
    STextStyle number;
    number.size = 7.2;
    number.maxLines = 1;

    // The petrol-time axis over the columns, then the column labels.
    p.fill(cellsX, y, cellWidth * kPetrolBands, headerHeight, kHeaderFill);
    // The petrol-time caption spans only the value columns, not the rpm label column.
    p.cellText(reportText(language, msg::kReportAxisPetrol), cellsX, y, cellWidth * kPetrolBands, headerHeight, axis);
    y += headerHeight;
    // The second header row also covers the rpm label column, whose corner stays empty.
    p.fill(x0 + axisColumn, y, labelColumn + cellWidth * kPetrolBands, headerHeight, kHeaderFill);
    for (int b = 0; b < kPetrolBands; ++b)
        p.cellText(std::to_string(b + kPetrolBandFirstMs), cellsX + b * cellWidth, y, cellWidth, headerHeight, number);
    // The grid lines start at the column-label row, so its top is kept; the caption row above
    // stays unruled.
    const double top = y;
    y += headerHeight;

    for (int s = 0; s < kSpeedBands; ++s) {
        const double ry = y + s * rowHeight;
        p.fill(x0 + axisColumn, ry, labelColumn, rowHeight, kHeaderFill);
        // Each row is labelled with the engine speed rpmOfSpeedBand gives for it.
        p.cellText(std::to_string(rpmOfSpeedBand(s)), x0 + axisColumn, ry, labelColumn, rowHeight, number);
        for (int b = 0; b < kPetrolBands; ++b) {
            const int v = d.map[static_cast<size_t>(s)][static_cast<size_t>(b)];
            // The fill colour comes from the value, and the figure is written white on the colours
            // mapTextLight counts as dark.
            const unsigned rgb = mapHeatColour(v);
            p.fill(cellsX + b * cellWidth, ry, cellWidth, rowHeight, colourOf(rgb));
            STextStyle cell = number;
            cell.colour = mapTextLight(rgb) ? SColour{1, 1, 1} : kInk;
            p.cellText(std::to_string(v), cellsX + b * cellWidth, ry, cellWidth, rowHeight, cell);
        }
    }
    const double bodyHeight = kSpeedBands * rowHeight;
    // The grid lines over the fills.
    for (int b = 0; b <= kPetrolBands; ++b)
        p.line(cellsX + b * cellWidth, top, cellsX + b * cellWidth, y + bodyHeight, kRule, 0.4);
    // All lines are drawn after all fills, so no later fill covers them; there is one more line
    // than bands in each direction, so the outer edges are ruled too.
    for (int s = 0; s <= kSpeedBands; ++s)
        p.line(x0 + axisColumn, y + s * rowHeight, cellsX + kPetrolBands * cellWidth, y + s * rowHeight, kRule, 0.4);
    // These close the top of the column-label row and the left side of the rpm label column, which
    // the loops above do not reach.
    p.line(x0 + axisColumn, top, cellsX + kPetrolBands * cellWidth, top, kRule, 0.4);
    p.line(x0 + axisColumn, top, x0 + axisColumn, y + bodyHeight, kRule, 0.4);

    // The engine-speed axis, turned along the rows.
    cairo_t* cr = p.cr();
    // Save and restore keep the translation and rotation from reaching the parts drawn later.
    cairo_save(cr);
    // The origin moves to the bottom left of the body and the x axis is turned to point up, so a
    // box bodyHeight + headerHeight long runs from the last row up to the column-label row, with
    // the caption read bottom to top. The box is one point narrower than its column, leaving a gap
    // before the labels.
    cairo_translate(cr, x0, y + bodyHeight);
    cairo_rotate(cr, -M_PI / 2);
    p.fill(0, 0, bodyHeight + headerHeight, axisColumn - 1, kHeaderFill);
    p.cellText(reportText(language, msg::kReportAxisRpm), 0, 0, bodyHeight + headerHeight, axisColumn - 1, axis);
    cairo_restore(cr);
    // The turned caption lies within these rows, so the height is the title, two header rows and
    // the body.
    return titleHeight + 2 * headerHeight + bodyHeight;
}

// The findings of the kept drive (or that none was found), then the map
// cells it visited as a small grid beside the sentence that counts them.
double drawDriveAnalysis(CPdfPainter& p, const SReportDriveAnalysis& a, int language, double y) {
    const double top = y;
    y += p.heading(reportText(language, msg::kDiagDriveAnalysis), kMargin, y, kContentWidth);
    STextStyle line;
    line.maxLines = 3;
    for (const std::string& text : reportDriveLines(a, language))
        y += p.text("\u2022 " + text, kMargin, y, kContentWidth, line) + 1;
    y += 4;
    STextStyle tick;
    tick.size = 5.6;
    tick.colour = kGrey;
    tick.maxLines = 1;
    const double label = 20, cw = 8.5, ch = 5.2;
    // The coverage grid uses cells of 8.5 by 5.2 points, far smaller than the map's; its tick row
    // is one point taller than a cell.
    p.fill(kMargin + label, y, cw * kPetrolBands, ch + 1, kHeaderFill);
    for (int b = 0; b < kPetrolBands; b += 2)
        p.cellText(std::to_string(b + kPetrolBandFirstMs), kMargin + label + b * cw, y, cw, ch + 1, tick);
    y += ch + 1;
    int gasCells = 0, petrolCells = 0;
    for (int s = 0; s < kSpeedBands; ++s) {
        if (s % 2 == 0)
            p.cellText(std::to_string(rpmOfSpeedBand(s)), kMargin, y + s * ch, label - 2, ch, tick);
        for (int b = 0; b < kPetrolBands; ++b) {
            const int g = a.gas[static_cast<size_t>(s)][static_cast<size_t>(b)];
            const int f = a.petrol[static_cast<size_t>(s)][static_cast<size_t>(b)];
            // Cells visited on gas and cells visited on petrol are counted separately, so a cell
            // visited both ways counts in both totals.
            gasCells += g > 0;
            petrolCells += f > 0;
            p.fill(kMargin + label + b * cw, y + s * ch, cw, ch, colourOf(coverageCellColour(g, f)));
        }
    }
    for (int b = 0; b <= kPetrolBands; ++b)
        p.line(kMargin + label + b * cw, y, kMargin + label + b * cw, y + kSpeedBands * ch, kRule, 0.3);
    for (int s = 0; s <= kSpeedBands; ++s)
        p.line(kMargin + label, y + s * ch, kMargin + label + kPetrolBands * cw, y + s * ch, kRule, 0.3);
    STextStyle caption;
    caption.colour = kGrey;
    caption.size = 8;
    caption.maxLines = 3;
    const double textX = kMargin + label + kPetrolBands * cw + 12;
    // The two counts fill the translated coverage sentence, set right of the grid and running to
    // the right margin.
    p.text(filledText(reportText(language, msg::kDiagCoverage), {std::to_string(gasCells), std::to_string(petrolCells)}),
           textX, y, kMargin + kContentWidth - textX, caption);
    // The caption's height is not added: it sits beside the grid, and the part ends where the grid
    // does.
    y += kSpeedBands * ch;
    return y - top;
}

double drawCurve(CPdfPainter& p, const SReportData& d, int language, double x, double y, double w) {
    const double titleHeight = p.heading(reportText(language, msg::kTimeCorrectionsTitle), x, y, w);
    y += titleHeight;
    // The chart box is 132 points tall under the title; the plot leaves 24 points on the left for
    // the percent ticks and 26 below for the band numbers and the axis caption.
    const double h = 132, left = 24, right = 6, top = 5, bottom = 26;
    const int range = reportCurveRange(d);
    const double plotW = w - left - right, plotH = h - top - bottom;
    // px puts band 1 at the plot's left edge and the last band at its right edge; py puts +range
    // at the top, -range at the bottom and 0 in the middle. With range 25 the plot is 101 points
    // tall, and 10 % lies 5 + 15 × 101 / 50 = 35.3 points below y.
    auto px = [&](int band) { return x + left + (band - 1) * plotW / (kReportCurveBands - 1); };
    auto py = [&](double pct) { return y + top + (range - pct) * plotH / (2.0 * range); };
    STextStyle tick;
    tick.size = 6.8;
    tick.colour = kGrey;
    tick.maxLines = 1;
    // Gridlines are labelled from -range upwards: range 25 gives -25, -20, ..., 25, and range 30
    // gives -30, -20, ..., 30. The zero line is drawn darker and thicker.
    const int step = range > 25 ? 10 : 5;
    for (int pct = -range; pct <= range; pct += step) {
        p.line(x + left, py(pct), x + w - right, py(pct), pct == 0 ? kGrey : SColour{0.87, 0.87, 0.87}, pct == 0 ? 0.8 : 0.5);
        STextStyle r = tick;
        r.align = PANGO_ALIGN_RIGHT;
        // Each tick label is measured without drawing, then drawn with its middle on its gridline.
        const double th = p.text(std::to_string(pct), x, 0, left - 3, r, false);
        p.text(std::to_string(pct), x, py(pct) - th / 2, left - 3, r);
    }
    for (int band = 1; band <= kReportCurveBands; ++band) {
        p.line(px(band), y + top + plotH, px(band), y + top + plotH + 2.5, kGrey, 0.6);
        // Every odd band and the last one are numbered, so with 20 bands the figures read 1, 3,
        // ..., 19, 20.
        if (band % 2 == 1 || band == kReportCurveBands)
            p.cellText(std::to_string(band), px(band) - 8, y + top + plotH + 4, 16, 9, tick);
    }
    STextStyle axisTitle = tick;
    axisTitle.align = PANGO_ALIGN_CENTER;
    p.text(reportText(language, msg::kReportAxisPetrol), x + left, y + top + plotH + 14, plotW, axisTitle);

    cairo_t* cr = p.cr();
    cairo_set_source_rgb(cr, 0.75, 0.22, 0.17);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int band = 1; band <= kReportCurveBands; ++band) {
        // Values are clamped to ±range, so a value beyond the chart's scale is drawn on its edge.
        const double v = std::clamp(d.curve[static_cast<size_t>(band - 1)], -range, range);
        if (band == 1)
            cairo_move_to(cr, px(band), py(v));
        else
            cairo_line_to(cr, px(band), py(v));
    }
    cairo_stroke(cr);
    // The dots go over the finished line at the same clamped points; each arc is filled alone,
    // since cairo_fill clears the path before the next arc.
    for (int band = 1; band <= kReportCurveBands; ++band) {
        const double v = std::clamp(d.curve[static_cast<size_t>(band - 1)], -range, range);
        cairo_arc(cr, px(band), py(v), 1.9, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    return titleHeight + h;
}

double drawCorrections(CPdfPainter& p, const SReportData& d, int language, double x, double y, double w) {
    double at = y + p.heading(reportText(language, msg::kReportCorrections), x, y, w);
    STextStyle caption;
    caption.colour = kGrey;
    at += p.text(reportText(language, msg::kCliMainCorrections), x, at, w, caption) + 2;
    const size_t n = d.mainCorrections.size();
    if (n == 0) {
        at += p.text(reportText(language, msg::kReportNotKnown), x, at, w, STextStyle{}) + 2;
    } else {
        // A cell is at most 34 points wide, and narrower when the cylinders would not fit: 8
        // corrections in a 255.6-point column get 31.95 points each.
        const double cw = std::min(34.0, w / static_cast<double>(n)), rh = 11.5;
        STextStyle head;
        head.size = 7.4;
        head.maxLines = 1;
        STextStyle value = head;
        value.bold = true;
        for (size_t i = 0; i < n; ++i) {
            const double cx = x + static_cast<double>(i) * cw;
            p.fill(cx, at, cw, rh, kHeaderFill);
            // The top row numbers the cylinders from 1, with each correction in bold below its
            // number.
            p.cellText(std::to_string(i + 1), cx, at, cw, rh, head);
            p.cellText(d.mainCorrections[i], cx, at + rh, cw, rh, value);
            p.stroke(cx, at, cw, rh, kRule, 0.4);
            p.stroke(cx, at + rh, cw, rh, kRule, 0.4);
        }
        at += 2 * rh + 4;
    }
    // The last calibration is one label and value row, with its text from reportCalibrationText.
    at += p.rows({{reportText(language, msg::kReportLastCalibration), reportCalibrationText(d, language)}}, x, at, w);
    return at - y;
}

// The closure is the std::string given when the surface or PNG stream is made; each chunk is
// appended, and the callback always reports success.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

namespace {

using TSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using TCairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Draws the page at its natural size, in points from the sheet's top left
// corner; where its lowest line ends.
double drawReport(cairo_t* cairo, const SReportData& d, int language) {
    CPdfPainter p(cairo, language);

    // Header: the title, then workshop, installer and date side by side.
    double y = kMargin;
    STextStyle big;
    big.size = 16;
    big.bold = true;
    big.colour = kNavy;
    big.maxLines = 2;
    // The title takes up to two lines, then a 4-point gap.
    y += p.text(reportText(language, msg::kReportTitle), kMargin, y, kContentWidth, big) + 4;
    const std::vector<SReportRow> header = reportHeaderRows(d, language);
    // Each header row takes a third of the width, label above value, and the header is as tall as
    // its tallest row.
    const double third = kContentWidth / 3;
    double headerHeight = 0;
    for (size_t i = 0; i < header.size(); ++i) {
        STextStyle label;
        label.colour = kGrey;
        label.size = 7.6;
        label.maxLines = 1;
        STextStyle value;
        value.bold = true;
        value.size = 9.4;
        value.maxLines = 2;
        const double x = kMargin + static_cast<double>(i) * third;
        const double lh = p.text(header[i].label, x, y, third - 8, label);
        headerHeight = std::max(headerHeight, lh + p.text(header[i].value, x, y + lh, third - 8, value));
    }
    y += headerHeight + 4;
    p.line(kMargin, y, kMargin + kContentWidth, y, kNavy, 1.8);
    y += 9;

    // Work begun on the controller and never finished, first: what the car may be left with.
    if (!d.unfinished.empty()) {
        // Unfinished work comes before everything else, in bold warning colour.
        y += p.heading(reportText(language, msg::kReportUnfinished), kMargin, y, kContentWidth);
        STextStyle warning;
        warning.bold = true;
        warning.colour = kWarning;
        warning.maxLines = 3;
        for (const std::string& line : d.unfinished)
            y += p.text("\u2022 " + line, kMargin, y, kContentWidth, warning) + 1;
        y += 8;
    }

    // Vehicle | controller and installation data.
    const double right = kMargin + kColumnWidth + kGap;
    // Both columns start at the same y and keep their own heights; the page moves on by the taller
    // one plus 9 points.
    double left = p.heading(reportText(language, msg::kReportVehicle), kMargin, y, kColumnWidth);
    left += p.rows(reportVehicleRows(d, language), kMargin, y + left, kColumnWidth);
    double r = p.heading(reportText(language, msg::kReportController), right, y, kColumnWidth);
    // Six points separate the controller rows from the installation title.
    r += p.rows(reportControllerRows(d, language), right, y + r, kColumnWidth) + 6;
    r += p.heading(reportText(language, msg::kReportInstallation), right, y + r, kColumnWidth);
    r += p.rows(reportInstallationRows(d, language), right, y + r, kColumnWidth);
    y += std::max(left, r) + 9;

    // Main settings | corrections and calibration.
    left = p.heading(reportText(language, msg::kReportMainSettings), kMargin, y, kColumnWidth);
    // Settings labels get 56 % of the column instead of the default 48 %.
    left += p.rows(d.mainSettings, kMargin, y + left, kColumnWidth, 0.56);
    r = drawCorrections(p, d, language, right, y, kColumnWidth);
    y += std::max(left, r) + 9;

    y += drawMap(p, d, language, y) + 10;

    // Curve | errors, next inspection, signature.
    const double bottomTop = y;
    const double curveHeight = drawCurve(p, d, language, kMargin, y, kColumnWidth);
    double at = y + p.heading(reportText(language, msg::kReportErrors), right, y, kColumnWidth);
    // The errors take what the page leaves above the next inspection and the
    // signature; those that do not fit are counted on the last line.
    const double inspectionHeight = 44, signatureHeight = 34;
    // Three at least: a page taller than the sheet is shrunk to fit below.
    const std::vector<std::string> errors = reportErrorLines(d, language);
    STextStyle errorStyle;
    errorStyle.maxLines = 2;
    // A one-line sample with both an ascender and a descender gives the height reserved for one
    // more line.
    const double lineHeight = p.text("\u2022 Ag", right, at, kColumnWidth, errorStyle, false);
    // The errors may run down to the space left above the next inspection and the signature
    // (841.89 - 34 - 34 - 44 = 729.89 points), but never stop higher than six sample lines below
    // their title. A page that then runs past the sheet is shrunk by reportScale.
    const double errorsEnd =
        std::max(kPageHeight - kMargin - signatureHeight - inspectionHeight, at + 6 * lineHeight + 3);
    for (size_t i = 0; i < errors.size(); ++i) {
        const std::string item = "\u2022 " + errors[i];
        const double h = p.text(item, right, at, kColumnWidth, errorStyle, false);
        const bool last = i + 1 == errors.size();
        // Each item but the last must leave one line free under it for the overflow line. The
        // count covers the item that did not fit: with 10 errors and 6 drawn, i is 6 and the line
        // reads "… (+4)".
        if (at + h + (last ? 0 : lineHeight) > errorsEnd) {
            at += p.text("\u2026 (+" + std::to_string(errors.size() - i) + ")", right, at, kColumnWidth, errorStyle) + 1;
            break;
        }
        at += p.text(item, right, at, kColumnWidth, errorStyle) + 1;
    }
    at += 7;
    at += p.heading(reportText(language, msg::kReportNextInspection), right, at, kColumnWidth);
    STextStyle inspection;
    inspection.bold = true;
    inspection.maxLines = 2;
    // An empty inspection text prints as a dash.
    at += p.text(d.nextInspection.empty() ? "\u2014" : d.nextInspection, right, at, kColumnWidth, inspection);

    // The drive analysis across the page, under both columns.
    double end = std::max(bottomTop + curveHeight, at);
    if (d.driveAnalysis)
        end += 10 + drawDriveAnalysis(p, *d.driveAnalysis, language, end + 10);

    // The signature line under whichever column ends lower.
    const double signY = end + 24;
    const double signX = kMargin + kContentWidth - 190;
    p.line(signX, signY, kMargin + kContentWidth, signY, kInk, 0.7);
    STextStyle sign;
    sign.colour = kGrey;
    sign.size = 7.6;
    sign.align = PANGO_ALIGN_CENTER;
    sign.maxLines = 1;
    p.text(reportText(language, msg::kReportSignature), signX, signY + 2, 190, sign);

    // This bottom, 14 points under the signature line, is what reportScale measures.
    return signY + 14;
}

// The scale that fits the page to the sheet: below 1 only when unusually long
// texts make it taller than A4. The page is drawn once onto a recording
// surface to measure it; that surface is dropped, never painted elsewhere:
// cairo keeps a copy of a recording painted onto a PDF page for the rest of
// the process, so every page is drawn straight onto its own target.
double reportScale(const SReportData& d, int language) {
    // The recording surface has no extents, so nothing drawn while measuring is clipped.
    TSurface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), cairo_surface_destroy);
    TCairo cr(cairo_create(recording.get()), cairo_destroy);
    const double bottom = drawReport(cr.get(), d, language);
    // The scale is the sheet's height inside the margins over the height drawn from the top
    // margin, capped at 1: a bottom at 1000 points gives 773.89 / 966 = 0.801.
    return std::min(1.0, (kPageHeight - 2 * kMargin) / (bottom - kMargin));
}

// Draws the page onto a sheet in points, shrunk by `scale` about its top.
void paintReport(cairo_t* cr, const SReportData& d, int language, double scale) {
    cairo_save(cr);
    // Centres the shrunk page across the content width and keeps its top at the margin.
    // Translating back by the margin after scaling makes drawReport's margin point land on that
    // origin: at scale 0.8 the page starts 34 + 527.276 × 0.1 = 86.7 points from the left.
    cairo_translate(cr, kMargin + kContentWidth * (1 - scale) / 2, kMargin);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -kMargin, -kMargin);
    drawReport(cr, d, language);
    cairo_restore(cr);
}

}  // namespace

std::string renderReportPdf(const SReportData& d, int language, std::string& why) {
    std::string bytes;
    // The stream surface sends every chunk of PDF to appendBytes, which collects them in bytes.
    TSurface surface(cairo_pdf_surface_create_for_stream(appendBytes, &bytes, kPageWidth, kPageHeight),
                     cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                   validUtf8(reportText(language, msg::kReportTitle)).c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "ORBINA Q385");
    // The scale is found on a separate recording surface before the real page is drawn; nothing
    // from that measuring pass is painted here.
    const double scale = reportScale(d, language);
    TCairo cr(cairo_create(surface.get()), cairo_destroy);
    paintReport(cr.get(), d, language, scale);
    cairo_show_page(cr.get());
    // The context is released before finishing; cairo_surface_finish writes the rest of the PDF
    // into bytes, and the status read after it covers that writing too.
    cr.reset();
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) {
        // The reason is cairo's own status text, and an empty result tells the caller the render
        // failed.
        why = cairo_status_to_string(status);
        return {};
    }
    return bytes;
}

std::string renderReportPng(const SReportData& d, int language, double dpi) {
    // At 72 points to the inch, 150 dpi gives lround(595.276 × 150 / 72) = 1240 by lround(841.89 ×
    // 150 / 72) = 1754 pixels.
    dpi = std::clamp(dpi, 30.0, 600.0);
    const int width = static_cast<int>(std::lround(kPageWidth * dpi / 72));
    const int height = static_cast<int>(std::lround(kPageHeight * dpi / 72));
    // The image has no alpha and starts zeroed, that is black, so it is painted white before the
    // page is drawn.
    TSurface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    const double scale = reportScale(d, language);
    TCairo cr(cairo_create(image.get()), cairo_destroy);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    // Scaling from points to pixels first lets paintReport work in points as it does for the PDF.
    cairo_scale(cr.get(), dpi / 72, dpi / 72);
    paintReport(cr.get(), d, language, scale);
    cr.reset();
    std::string bytes;
    // Any cairo failure gives an empty result with no reason attached.
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_write_to_png_stream(image.get(), appendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        return {};
    return bytes;
}

SReportWrite writeReportPdf(const SReportData& data, const std::string& path, int language) {
    std::string why;
    const std::string bytes = renderReportPdf(data, language, why);
    // An empty PDF means the render failed: cairo's reason goes verbatim into an error notice, ok
    // stays false and the target file is not touched. Otherwise writeReportFile writes the bytes.
    if (bytes.empty()) {
        SReportWrite r;
        r.notice = reportWriteFailure(path, CNotice(EMsgIcon::Error).verbatim(why));
        return r;
    }
    return writeReportFile(path, bytes);
}

/*
 * Unit tests for the GUI's screen scaling, dial and bar controls, LED and colour fields, text
 * fitting, and the Qt message-box and file-dialog adapters. Each test drives a widget or helper
 * directly and checks what it computes or paints. Screen scaling is program-wide state, so tests
 * that depend on it first call resetGuiState() or end with it. The message-box tests answer the
 * boxes with CBoxAnswerer instead of waiting for a user.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include <cmath>

#include "controls/bardisplay.h"
#include "controls/clock.h"
#include "controls/colorstatic.h"
#include "controls/fittext.h"
#include "controls/led.h"
#include "guitestsupport.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang_fixture.h"
#include "qtuihost.h"
#include "screens/gaugegeometry.h"

TEST(GuiScale, ScreenSizeAndScalingRules) {
    struct SizeCase {
        int sw, sh, ww, wh, w, h;
    } sizes[] = {
        {1280, 1024, 1280, 984, 1024, 746},  // large screen with a task bar: design size
        {800, 600, 800, 570, 800, 580},      // small screen: 800 x 580
        {640, 480, 0, 0, 800, 580},
        {1024, 768, 0, 0, 1024, 746},
        {900, 700, 900, 670, 900, 670},
    };
    // Each case feeds screen size and work-area size (0,0 when none is given) and expects the
    // logical window size. For example, 1280x1024 clamps to the 1024x746 design size, and 640x480
    // still reports 800x580.
    for (auto c : sizes) {
        screenInfo().init(c.sw, c.sh, c.ww, c.wh);
        EXPECT_EQ(screenInfo().width(), c.w) << c.sw << "x" << c.sh;
        EXPECT_EQ(screenInfo().height(), c.h) << c.sw << "x" << c.sh;
    }

    // The Qt adapters go through the same program-wide screen.
    screenInfo().init(800, 600, 800, 570);
    // At 800x580 horizontal values scale by 800/1024, so 512 becomes 400, and vertical values
    // scale by 580/746, so 540 becomes 420 (419.8 rounded).
    ASSERT_TRUE(screenInfo().isScaled());
    EXPECT_EQ(screenInfo().scaleX(512), 400);
    // The font expectations match the vertical ratio: 13*580/746 is 10.1, giving 10. Negative
    // inputs come back as positive pixel sizes, and the results shown are even numbers.
    EXPECT_EQ(scaledFontPixels(-13), 10);
    EXPECT_EQ(scaledFontPixels(-20), 16);  // -15.55 -> -16, even
    EXPECT_EQ(scaledFontPixels(24), 18);   // 18.66 -> 19 -> 18
    EXPECT_EQ(scaledFontPixels(-6), 6);    // never below a readable size
    // The scaled -10 would be about -7.8, rounded to -8, yet -10 comes back unchanged.
    EXPECT_EQ(screenInfo().scaleY(-10), -10);  // the scaled -8 is not smaller
    EXPECT_EQ(screenInfo().scaleY(540), 420);
    EXPECT_EQ(screenInfo().scaleY(95), 74);
    // Right and bottom are the exclusive edges: 612 -> 478, 473 -> 368.
    EXPECT_EQ(scaledRect(QRect(512, 373, 100, 100)), QRect(400, 290, 78, 78));
    // SRect keeps right and bottom as exclusive coordinates (3+50=53, 4+60=64), and the round trip
    // restores the same QRect.
    EXPECT_EQ(toQRect(toSRect(QRect(3, 4, 50, 60))), QRect(3, 4, 50, 60));
    EXPECT_EQ(toSRect(QRect(3, 4, 50, 60)), (SRect{3, 4, 53, 64}));

    // A screen at least as large as the design size turns scaling off, so every helper returns its
    // input unchanged.
    screenInfo().init(1920, 1080, 1920, 1040);
    EXPECT_FALSE(screenInfo().isScaled());
    EXPECT_EQ(screenInfo().scaleX(512), 512);
    EXPECT_EQ(scaledFontPixels(-13), 13);
    EXPECT_EQ(scaledRect(QRect(512, 373, 100, 100)), QRect(512, 373, 100, 100));
    // Restores the shared screen state so later tests do not inherit the 1920x1080 setup.
    resetGuiState();
}

// resetGuiState() comes first so the captions are read in the language and scale in force after a
// reset.
TEST(GuiClock, RangesMarksAndCaptions) {
    resetGuiState();
    CRPMClock rpm;
    CTemprLPGClock tempr;
    CPressClock press;
    struct Case {
        CClock* clock;
        double max;
        std::vector<std::pair<double, const char*>> marks;
        const char* caption;
    } cases[] = {
        {&rpm, 8000, {{0, "0"}, {1000, "1"}, {4000, "4"}, {8000, "8"}}, "RPM x 1000"},
        {&tempr, 80, {{0, "0"}, {10, "10"}, {50, "50"}, {80, "80"}}, "T. LPG [°C]"},
        {&press, 240, {{0, "0"}, {40, "40"}, {120, "120"}, {240, "240"}}, "Ciśnienie [kPa]"},
    };
    for (auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.clock->minimum(), 0);
        EXPECT_DOUBLE_EQ(c.clock->maximum(), c.max);
        EXPECT_EQ(c.clock->caption(), QString::fromUtf8(c.caption));
        const auto& marks = c.clock->marks();
        for (auto& [value, label] : c.marks) {
            auto it = std::find_if(marks.begin(), marks.end(), [&](const CClock::SMark& m) { return m.value == value; });
            ASSERT_NE(it, marks.end()) << c.caption << " " << value;
            EXPECT_EQ(it->label, QString::fromLatin1(label));
        }
    }
    // The mark counts follow the listed steps: 0 to 8000 by 1000 and 0 to 80 by 10 each give 9
    // marks, and 0 to 240 by 40 gives 7.
    EXPECT_EQ(rpm.marks().size(), 9u);
    EXPECT_EQ(tempr.marks().size(), 9u);
    EXPECT_EQ(press.marks().size(), 7u);
}

TEST(GuiClock, DigitalReadOutOfTheValueInsideTheFace) {
    resetGuiState();
    CRPMClock rpm;
    CTemprLPGClock tempr;
    CPressClock press;
    struct Case {
        CClock* clock;
        double value;
        const char* shown;
    } cases[] = {
        {&rpm, 2449.6, "2450 rpm"}, {&rpm, 9500, "9500 rpm"},  // beyond the scale the figures still tell
        {&tempr, 45.2, "45 °C"},    {&tempr, -3, "-3 °C"},
        {&press, 110.4, "110 kPa"},
    };
    // The readout rounds to whole units (2449.6 gives 2450) and still shows values outside the
    // dial's range, such as 9500 rpm or -3 °C.
    for (const Case& c : cases) {
        c.clock->resize(280, 280);
        c.clock->setValue(c.value);
        EXPECT_EQ(c.clock->readoutText(), QString::fromUtf8(c.shown));
        // Below the hub, above the caption's gap, inside the rim.
        const QRectF r = c.clock->readoutRect();
        const QPointF centre = c.clock->centre();
        const double R = c.clock->radius();
        // The bottom corners must lie 10 pixels inside the rim, and the bottom edge must sit above
        // the y of the scale's start point, which is where the gap's edge is.
        EXPECT_GT(r.top(), centre.y() + 12.5);
        for (QPointF corner : {r.bottomLeft(), r.bottomRight()})
            EXPECT_LT(std::hypot(corner.x() - centre.x(), corner.y() - centre.y()), R - 10) << c.shown;
        EXPECT_LT(r.bottom(), centre.y() + R * std::cos(c.clock->startAngle()));
    }
}

TEST(GuiClock, NeedleRunsClockwiseFromTheBottomGap) {
    CRPMClock c;
    c.resize(280, 280);
    double a0 = c.startAngle();
    EXPECT_GT(a0, 0.1);
    EXPECT_DOUBLE_EQ(c.valueAngle(0), a0);
    // The sweep ends at 6.28 minus the start angle, symmetric with the start angle about the
    // bottom of the dial.
    EXPECT_NEAR(c.valueAngle(8000), 6.28 - a0, 1e-12);
    // Zero lies left of the bottom, the middle straight up, the top of the scale right of the bottom.
    c.setValue(0);
    QPointF tip0 = c.needleTip();
    EXPECT_LT(tip0.x(), c.centre().x());
    EXPECT_GT(tip0.y(), c.centre().y());
    c.setValue(4000);
    QPointF tipMid = c.needleTip();
    EXPECT_NEAR(tipMid.x(), c.centre().x(), 1.0);
    EXPECT_LT(tipMid.y(), c.centre().y());
    c.setValue(8000);
    QPointF tipEnd = c.needleTip();
    EXPECT_GT(tipEnd.x(), c.centre().x());
    EXPECT_GT(tipEnd.y(), c.centre().y());
    // Beyond the scale the needle rests at its end instead of crossing the gap.
    c.setValue(12000);
    // 12000 is clamped to the end of the scale, so the tip lands where it did for 8000.
    EXPECT_NEAR(c.needleTip().x(), tipEnd.x(), 1e-9);
    // Only a change repaints.
    int n = c.repaintRequests();
    c.setValue(12000);
    EXPECT_EQ(c.repaintRequests(), n);
    c.setValue(100);
    EXPECT_EQ(c.repaintRequests(), n + 1);
}

TEST(GuiClock, TheNeedleNeverCoversANumber) {
    // Every dial, at the design size and at the small screen's, over its whole
    // sweep: the needle stays inside the ring of numbers.
    CRPMClock rpm;
    CTemprLPGClock tempr;
    CPressClock press;
    for (CClock* c : std::initializer_list<CClock*>{&rpm, &tempr, &press})
        for (int side : {280, 217, 456}) {
            c->resize(side, side);
            for (int step = 0; step <= 100; ++step) {
                c->setValue(c->minimum() + (c->maximum() - c->minimum()) * step / 100.0);
                QPointF from = c->centre(), to = c->needleTip();
                for (size_t m = 0; m < c->marks().size(); ++m) {
                    QRectF text = c->markTextRect(m);
                    ASSERT_FALSE(text.isEmpty());
                    for (int t = 0; t <= 50; ++t) {
                        QPointF p = from + (to - from) * (t / 50.0);
                        ASSERT_FALSE(text.contains(p))
                            << "mark " << c->marks()[m].label.toStdString() << " at value " << c->value()
                            << ", side " << side;
                    }
                }
            }
        }
}

TEST(GuiBars, ValuesOutsideTheRangeOrCellsAreIgnored) {
    resetGuiState();
    CInjTimesBarDisplay bars;
    bars.setRange(0, 30);
    bars.resize(600, 260);
    bars.setCellCount(4);
    // The first call on a cell in range with both values inside [0, 30] is accepted and stored.
    EXPECT_TRUE(bars.setValues(0, 4.5, 6.0));
    EXPECT_DOUBLE_EQ(bars.petrolValue(0), 4.5);
    EXPECT_DOUBLE_EQ(bars.lpgValue(0), 6.0);
    struct Case {
        int cell;
        double petrol, lpg;
    } ignored[] = {{4, 1, 1}, {-1, 1, 1}, {0, 31, 1}, {0, 1, -0.5}, {0, std::nan(""), 1}};
    for (auto c : ignored)
        EXPECT_FALSE(bars.setValues(c.cell, c.petrol, c.lpg)) << c.cell << " " << c.petrol << " " << c.lpg;
    EXPECT_DOUBLE_EQ(bars.petrolValue(0), 4.5);
    // The range is inclusive at both ends: 30 and 0 are accepted.
    EXPECT_TRUE(bars.setValues(3, 30, 0));

    // Layout: gap 15, bottom margin 60 at the design size.
    ASSERT_EQ(bars.cells().size(), 4u);
    EXPECT_EQ(bars.cells()[0].left, 15);
    // Five 15-pixel gaps (outside and between the 4 cells) leave 525 pixels, and 525/4 = 131.25
    // rounds to 131.
    EXPECT_EQ(bars.cells()[0].width, static_cast<int>(std::lround((600 - 5 * 15) / 4.0)));
    EXPECT_EQ(bars.barArea().top(), 5);
    // The bar area runs from y 5 down to 200, that is 260 minus the 60-pixel bottom margin, which
    // gives a height of 195.
    EXPECT_EQ(bars.barArea().top() + bars.barArea().height(), 200);

    // Painted: petrol left half red, LPG right half blue, from the value down.
    QImage img = bars.grab().toImage();
    const SBarCell& cell = bars.cells()[0];
    int top = bars.barTopFor(4.5);
    // A value maps linearly from the bottom: 195*4.5/30 = 29.25, rounded to 29, so the bar's top
    // is at 171.
    EXPECT_EQ(top, 200 - static_cast<int>(std::lround(195 * 4.5 / 30)));
    // Row 198 lies just above the bar area's bottom, inside every nonzero bar. The columns are
    // taken 2 pixels inside each edge of the cell.
    EXPECT_EQ(QColor(img.pixel(cell.left + 2, 198)), QColor(190, 0, 0));
    EXPECT_EQ(QColor(img.pixel(cell.left + cell.width - 3, 198)), QColor(0, 0, 190));
    // Above the bar: the ground, from the palette.
    EXPECT_EQ(QColor(img.pixel(cell.left + 2, top - 3)), bars.palette().color(QPalette::Window));

    // The single-value bar display follows the same rule: cell 7 of 8 and the maximum 20 are
    // accepted, while cell 8 and 20.01 are rejected.
    CGasTimesBarDisplay gas;
    gas.setRange(0, 20);
    gas.resize(400, 200);
    gas.setCellCount(8);
    EXPECT_TRUE(gas.setValue(7, 20));
    EXPECT_FALSE(gas.setValue(8, 1));
    EXPECT_FALSE(gas.setValue(0, 20.01));
    EXPECT_DOUBLE_EQ(gas.value(7), 20);
}

TEST(GuiControls, LedAndColourFields) {
    CLed led;
    led.resize(20, 20);
    led.setColor(QColor(0, 200, 0));
    // Pixel (12,12) lies near the LED's centre, where switching it on must raise green by more
    // than 60 while green stays the dominant channel.
    QColor offCentre = QColor(led.grab().toImage().pixel(12, 12));
    led.setOn(true);
    QColor onCentre = QColor(led.grab().toImage().pixel(12, 12));
    EXPECT_GT(onCentre.green(), offCentre.green() + 60);
    EXPECT_LT(onCentre.red(), onCentre.green());

    CColorStatic field;
    field.resize(120, 20);
    field.setColors(QColor(180, 0, 0), Qt::black);
    field.setText(QString::fromUtf8("Błąd komunikacji"));
    QImage img = field.grab().toImage();
    // Pixel (3,10) lies left of where the text starts, so it shows the background colour.
    EXPECT_EQ(QColor(img.pixel(3, 10)), QColor(180, 0, 0));
}

TEST(GuiControls, FittedTextShrinksInsteadOfClipping) {
    QFont f;
    f.setPixelSize(20);
    QString longText = QStringLiteral("Otomatik kalibrasyon");
    QSize box(60, 30);
    // The 20-pixel font cannot fit the 60x30 box, so fitFont must return a smaller pixel size that
    // does fit.
    EXPECT_FALSE(textFits(f, box, longText, true));
    QFont fitted = fitFont(f, box, longText, true);
    EXPECT_LT(fitted.pixelSize(), 20);
    EXPECT_TRUE(textFits(fitted, box, longText, true));
    // Text that fits keeps its font.
    EXPECT_EQ(fitFont(f, QSize(400, 40), QStringLiteral("LPG"), false).pixelSize(), 20);
}

TEST(GuiHost, FileFiltersInTheWindowsFormBecomeQtFilters) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Settings (*.ssf)|*.ssf||", "Settings (*.ssf)"},
        {"Settings (*.ssf)|*.ssf|All (*.*)|*.*||", "Settings (*.ssf);;All (*.*)"},
        {"Ustawienia|*.ssf", "Ustawienia (*.ssf)"},
        {"Firmware|*.hex;*.bin", "Firmware (*.hex *.bin)"},
        {"", ""},
    };
    // Windows filters are "description|pattern" pairs ended by "||". Pairs are joined with ";;", a
    // description without a pattern gets " (pattern)" appended, ";" between patterns becomes a
    // space, and an empty string stays empty.
    for (auto c : cases)
        EXPECT_EQ(qtFileFilter(c.in), QString::fromUtf8(c.out)) << c.in;
}

TEST(GuiHost, MessageBoxesCarryTheTitleIconAndButtons) {
    resetGuiState();
    struct Case {
        EMsgIcon icon;
        QMessageBox::Icon qicon;
        EMsgButtons buttons;
        QList<QMessageBox::StandardButton> qbuttons;
        QMessageBox::StandardButton def;
    } cases[] = {
        {EMsgIcon::None, QMessageBox::NoIcon, EMsgButtons::Ok, {QMessageBox::Ok}, QMessageBox::Ok},
        {EMsgIcon::Information, QMessageBox::Information, EMsgButtons::OkCancel,
         {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Ok},
        {EMsgIcon::Warning, QMessageBox::Warning, EMsgButtons::YesNo, {QMessageBox::Yes, QMessageBox::No},
         QMessageBox::Yes},
        {EMsgIcon::Error, QMessageBox::Critical, EMsgButtons::YesNoDefaultNo,
         {QMessageBox::Yes, QMessageBox::No}, QMessageBox::No},
        {EMsgIcon::Question, QMessageBox::Question, EMsgButtons::Ok, {QMessageBox::Ok}, QMessageBox::Ok},
    };
    for (auto& c : cases) {
        // buildMessageBox returns an owned box that is not shown, so its properties can be
        // inspected and the unique_ptr then frees it.
        std::unique_ptr<QMessageBox> box(CQtUiHost::buildMessageBox(nullptr, QStringLiteral("t"), c.icon, c.buttons));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("ORBINA Q385"));
        EXPECT_EQ(box->icon(), c.qicon);
        EXPECT_EQ(box->buttons().size(), c.qbuttons.size());
        for (auto b : c.qbuttons)
            EXPECT_NE(box->button(b), nullptr);
        // YesNoDefaultNo differs from YesNo only in the default button: No instead of Yes.
        EXPECT_EQ(box->defaultButton(), box->button(c.def));
    }
    std::unique_ptr<QMessageBox> yesNo(
        CQtUiHost::buildMessageBox(nullptr, QStringLiteral("t"), EMsgIcon::Question, EMsgButtons::YesNo));
    // After resetGuiState() the Yes and No buttons carry Polish text, not Qt's default labels.
    EXPECT_EQ(yesNo->button(QMessageBox::Yes)->text(), QStringLiteral("Tak"));
    EXPECT_EQ(yesNo->button(QMessageBox::No)->text(), QStringLiteral("Nie"));
}

TEST(GuiHost, AnsweredBoxesReturnTheButtonChosen) {
    resetGuiState();
    CQtUiHost host;
    struct Case {
        EMsgButtons buttons;
        QMessageBox::StandardButton click;
        EMsgResult result;
    } cases[] = {
        {EMsgButtons::Ok, QMessageBox::Ok, EMsgResult::Ok},
        {EMsgButtons::YesNo, QMessageBox::Yes, EMsgResult::Yes},
        {EMsgButtons::YesNoDefaultNo, QMessageBox::No, EMsgResult::No},
        {EMsgButtons::OkCancel, QMessageBox::Cancel, EMsgResult::Cancel},
    };
    for (auto c : cases) {
        // The answerer clicks the given standard button on the box that messageBox shows, and the
        // test checks that the click maps back to the matching EMsgResult.
        CBoxAnswerer answerer(c.click);
        EXPECT_EQ(host.messageBox("Pytanie", EMsgIcon::Question, c.buttons), c.result);
    }
}

TEST(GuiHost, NoticesOfTheCoreAreShownInTheWindowsLanguage) {
    resetGuiState();
    // The guard restores the current language when the test ends, because setCurrentLanguage
    // changes program-wide state.
    CLangStateGuard guard;
    CQtUiHost host;
    struct Case {
        int language;
        const char* told;
        const char* asked;
    } cases[] = {
        {kPolish, "BRAK POŁĄCZENIA: COM3", "Czy wpisać do sterownika kopię ustawień z 2026-12-14?"},
        {kEnglish, "NO CONNECTION: COM3", "Write the settings backup of this date to the controller: 2026-12-14?"},
    };
    for (const auto& c : cases) {
        setCurrentLanguage(c.language);
        {
            // Each answerer lives in its own block so it is gone before the next box appears; seen
            // then holds only that block's box.
            CBoxAnswerer answerer(QMessageBox::Ok);
            // The verbatim text is appended unchanged after the message translated into the
            // current language.
            host.tell(CNotice(msg::kNoConnection, EMsgIcon::Error).verbatim(": COM3"));
            ASSERT_EQ(answerer.seen.size(), 1u) << c.told;
            EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8(c.told));
            EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Critical);
            EXPECT_EQ(answerer.seen[0].title, QStringLiteral("ORBINA Q385"));
        }
        {
            CBoxAnswerer answerer(QMessageBox::No);
            const CNotice question = CNotice(msg::kRestoreBackupQuestion, EMsgIcon::Question).verbatim("2026-12-14?");
            EXPECT_EQ(host.ask(question, EMsgButtons::YesNo), EMsgResult::No);
            ASSERT_EQ(answerer.seen.size(), 1u) << c.asked;
            EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8(c.asked));
            EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Question);
        }
    }
}

TEST(GuiFitText, BreakHintsSplitLongWordsBetweenSyllables) {
    // U+00AD is the soft hyphen: invisible unless the line breaks at it.
    const QChar sh(0x00AD);
    struct Case {
        const char* text;
        const char* hinted;  // '|' marks a soft hyphen
    } cases[] = {
        {"Werkseinstellungen", "Werkseinstel|lun|gen"},
        {"Autokalibracja", "Auto|ka|li|bracja"},
        {"Автокалибровка", "Авто|ка|ли|бровка"},
        {"Autokalibrierung", "Auto|ka|li|brie|rung"},
        {"Kody błędów", "Kody błędów"},          // short words stay whole
        {"Ustawienia fabryczne", "Usta|wie|nia fabryczne"},  // "fa" is too short a piece
        {"ปรับจูนอัตโนมัติ", "ปรับจูนอัตโนมัติ"},  // Thai is broken by Qt itself
        {"Schaltschrank", "Schaltschrank"},      // no vowel-led split, "ch" kept
    };
    for (auto c : cases) {
        QString expected = QString::fromUtf8(c.hinted);
        // The '|' markers in the table stand for soft hyphens, so they are replaced before the
        // comparison.
        expected.replace(QLatin1Char('|'), sh);
        EXPECT_EQ(withBreakHints(QString::fromUtf8(c.text)), expected) << c.text;
    }
}

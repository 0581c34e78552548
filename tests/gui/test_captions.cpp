// The captions of the menu bar and of the status strip follow the window's font
// rule: they grow with the window, and long translations wrap before their font
// falls under the readable size.

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "bottomview.h"
#include "controls/colorstatic.h"
#include "controls/fittext.h"
#include "guitestsupport.h"
#include "lang/language.h"
#include "mainframe.h"
#include "qtuihost.h"
#include "theme.h"

namespace {

// The size a caption field's text is drawn at (the field fits it into its inside).
int drawnPixels(const CColorStatic* field) {
    const QSize inside = field->rect().adjusted(2, 1, -2, -1).size();
    return fitFont(field->font(), inside, field->text(), true).pixelSize();
}

TEST(GuiCaptions, MenuBarAndStripCaptionsGrowWithTheWindowAndStayReadable) {
    resetGuiState();
    CScriptedDevice device;
    device.connected = false;
    CQtUiHost host;
    CMainFrame frame(device, host);
    frame.show();
    const struct {
        int w, h;
    } sizes[] = {{1024, 746}, {1920, 1080}};
    for (int lang : {kRussian, kGerman, kSpanish, kChinese, kPolish}) {
        setUiLanguage(lang);
        frame.refreshTexts();
        int menuPixels[2] = {0, 0}, smallestCaption[2] = {1000, 1000};
        for (int i = 0; i < 2; ++i) {
            screenInfo().init(sizes[i].w, sizes[i].h, sizes[i].w, sizes[i].h);
            frame.resize(sizes[i].w, sizes[i].h - 40);
            spin(20);
            menuPixels[i] = frame.menuBar()->font().pixelSize();
            EXPECT_GE(menuPixels[i], kReadableFontPixels) << lang << " at " << sizes[i].w;
            EXPECT_LE(menuPixels[i], kLargestCaptionPixels) << lang << " at " << sizes[i].w;
            // The menus open in the menu bar's size.
            for (int m = 0; m < 4; ++m)
                EXPECT_EQ(frame.topMenu(m)->font().pixelSize(), menuPixels[i]) << lang << " menu " << m;
            CBottomView* strip = frame.bottomView();
            for (int f = 0; f < kStripValueCount; ++f) {
                const CColorStatic* caption = strip->captionField(static_cast<EStripValue>(f));
                ASSERT_FALSE(caption->text().isEmpty()) << lang << " caption " << f;
                const int px = drawnPixels(caption);
                smallestCaption[i] = std::min(smallestCaption[i], px);
                EXPECT_GE(px, kReadableFontPixels) << lang << " at " << sizes[i].w << ": \""
                                                   << caption->text().toStdString() << "\"";
            }
        }
        EXPECT_GT(menuPixels[1], menuPixels[0]) << lang << ": the menu bar grows with the window";
        // The fuel buttons and the link field grow with it too, their texts whole.
        CBottomView* strip = frame.bottomView();
        for (auto fuel : {CLPGDevDoc::EFuelSwitch::Petrol, CLPGDevDoc::EFuelSwitch::Auto, CLPGDevDoc::EFuelSwitch::Lpg}) {
            QPushButton* b = strip->fuelButton(fuel);
            EXPECT_GE(b->font().pixelSize(), kReadableFontPixels) << lang << " " << b->text().toStdString();
            EXPECT_TRUE(textFits(b->font(), b->contentsRect().size(), b->text(), false)) << lang;
        }
        EXPECT_GT(strip->linkField()->font().pixelSize(), scaledFontPixels(-13)) << lang;
        EXPECT_GE(smallestCaption[1], smallestCaption[0]) << lang << ": the strip's captions do not shrink";
        EXPECT_GT(frame.bottomView()->captionField(EStripValue::EngineSpeed)->font().pixelSize(),
                  scaledFontPixels(-13))
            << lang << ": the strip's captions grow with the window";
    }
    resetGuiState();
}

// The lightest and the darkest grey a widget is drawn with.
std::pair<int, int> lightnessRange(QWidget* w) {
    const QImage img = w->grab().toImage();
    int lo = 255, hi = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int l = QColor(img.pixel(x, y)).lightness();
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
    return {lo, hi};
}

TEST(GuiCaptions, StripCaptionsAndUnitsAreWrittenInThePalettesTextColour) {
    resetGuiState();
    CScriptedDevice device;
    CQtUiHost host;
    CMainFrame frame(device, host);
    frame.show();
    for (ETheme theme : {ETheme::Dark, ETheme::Light}) {
        applyTheme(theme);
        spin(20);
        const QColor ground = frame.bottomView()->palette().color(QPalette::Window);
        for (int f = 0; f < kStripValueCount; ++f) {
            CColorStatic* caption = frame.bottomView()->captionField(static_cast<EStripValue>(f));
            const auto [lo, hi] = lightnessRange(caption);
            // The text stands out from the ground: light letters on the dark one, dark on the light one.
            if (theme == ETheme::Dark)
                EXPECT_GT(hi - ground.lightness(), 100) << "caption " << f << " on the dark ground";
            else
                EXPECT_GT(ground.lightness() - lo, 100) << "caption " << f << " on the light ground";
        }
    }
    applyTheme(ETheme::Light);
    resetGuiState();
}

}  // namespace

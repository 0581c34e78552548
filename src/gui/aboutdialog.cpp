/*
 * Builds the about box: the logo on the left, the program's name in a large bold font, its version
 * and a word-wrapped description on the right, and an OK button below that accepts the dialog.
 * Every size and gap goes through the screen information's scaling, so the box keeps its
 * proportions on any display.
 */
#include "aboutdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/svgpicture.h"
#include "errors/caught.h"
#include "lang/texttables.h"
#include "platform/uihost.h"
#include "qtscale.h"
#include "lang/messages.h"
#include "uitext.h"

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent) {
    const CScreenInfo& s = screenInfo();
    // The title is the menu's own "O programie" (Polish should the table lack it).
    QString title = QString::fromUtf8("O programie");
    // If the lambda does not complete, the title keeps the Polish text set above, so the dialog
    // always has a title.
    runLogged("about box title",
              [&] { title = QString::fromStdString(CMainMenuTexts().text(MainMenuId::kAboutMenu)); });
    setWindowTitle(title);
    auto* logo = new CSvgPicture(QStringLiteral(":/pictures/logo.svg"), this);
    logo->setFixedSize(s.scaleX(96), s.scaleY(96));

    auto* name = new QLabel(QString::fromUtf8(kMessageTitle), this);
    QFont big = font();
    big.setPixelSize(scaledFontPixels(-22));
    big.setBold(true);
    name->setFont(big);
    auto* version = new QLabel(uiText(msg::kVersion) + QStringLiteral(" " Q385_VERSION_TEXT), this);
    auto* what = new QLabel(
        uiText(msg::kAboutProgram),
        this);
    what->setWordWrap(true);
    // Without a minimum width, the word-wrapped label could shrink to a narrow, tall column.
    what->setMinimumWidth(s.scaleX(320));

    auto* ok = new QPushButton(uiText(msg::kOk), this);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(version);
    text->addSpacing(s.scaleY(8));
    text->addWidget(what);
    // The stretch keeps name, version and description together at the top when the dialog is
    // taller than the text.
    text->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(logo, 0, Qt::AlignTop);
    top->addSpacing(s.scaleX(12));
    // Stretch factor 1 gives the text column all spare width, while the logo keeps its fixed
    // scaled size.
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(buttons);
}

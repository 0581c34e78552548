#include "aboutdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/svgpicture.h"
#include "platform/uihost.h"
#include "screenscale.h"
#include "uitext.h"

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent) {
    const CScreenScale& s = screenScale();
    setWindowTitle(uiText("O programie"));
    auto* logo = new CSvgPicture(QStringLiteral(":/pictures/logo.svg"), this);
    logo->setFixedSize(s.scaleX(96), s.scaleY(96));

    auto* name = new QLabel(QString::fromUtf8(kMessageTitle), this);
    QFont big = font();
    big.setPixelSize(s.fontPixelSize(-22));
    big.setBold(true);
    name->setFont(big);
    auto* version = new QLabel(uiText("Wersja") + QStringLiteral(" " Q385_VERSION_TEXT), this);
    auto* what = new QLabel(
        uiText("Program do konfiguracji i diagnostyki sterownika sekwencyjnego wtrysku gazu LPG/CNG."),
        this);
    what->setWordWrap(true);
    what->setMinimumWidth(s.scaleX(320));

    auto* ok = new QPushButton(uiText("OK"), this);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(version);
    text->addSpacing(s.scaleY(8));
    text->addWidget(what);
    text->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(logo, 0, Qt::AlignTop);
    top->addSpacing(s.scaleX(12));
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(buttons);
}
